#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/ItemIconBase.h"
#include "ui/uikit/RichLabel.h"

namespace mj {

// The reward icon of the sign-in calendars: the item's sign-in picture (not clipped, no frame) with
// the amount in white sprite digits, enlarged, at the bottom right.
class SignItemNode : public ItemIconBase {
 public:
  static constexpr float kSize = 120;
  static constexpr const char* kDigitAtlas = "res/texture/white_num.plist";

  // Parameter needCount: creates the count label.
  explicit SignItemNode(const pf::Table& params = pf::Table::object());

  // The picture shows the given address, else the catalogue row's sign-in picture.
  void resetData(const ItemDataPtr& item, const std::optional<std::string>& url = std::nullopt);
  std::shared_ptr<SignItemNode> setDefaultImage(const std::string& name);

  const RichLabelPtr& getCountLabel() const { return countLabel_; }
  void setCountLabel(const RichLabelPtr& label) { countLabel_ = label; }

  static std::string getCountStr(std::optional<long long> count, bool timed);
  static pf::Color3B getCountColor(std::optional<long long> count, bool timed);

  // Loads an atlas the first time it is asked for; the screen's controller takes this job over.
  static void addPlist(const std::string& plist);

 private:
  RichLabelPtr countLabel_;
};

}  // namespace mj
