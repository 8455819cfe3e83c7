#pragma once
#include <memory>

#include "services/models/item/AwardData.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/AlertViewArgs.h"
#include "platform/ui/ScrollView.h"

namespace mj {

// The new player's gift: a text, up to two buttons and a strip of the award's items (centred when
// they fit, scrolling sideways when they do not). It lays itself out from its row only; the kept
// award (`awardData`) is what the handler of its left button pays. A press of the left button
// reports once: a second one while the dialog closes does nothing.
class NewPlayerGiftAlertLayer : public NormalAlertLayer {
 public:
  static constexpr float kWidth = 618;
  static constexpr float kDefaultHeight = 458;
  static constexpr float kContentWidth = 550;
  static constexpr float kLeftMargin = 34;
  static constexpr float kTopMargin = 75;
  static constexpr float kStripBottom = 120;
  static constexpr float kStripHeight = 152;
  static constexpr float kCellWidth = 104;
  static constexpr float kButtonBottom = 30;
  static constexpr float kButtonOffset = 155;
  static constexpr const char* kScrollBarImage = "res/particle/search_china_grow.png";
  static constexpr const char* kDefaultMessage = "欢迎进入雀悦麻将!";

  // Params {info = the row, data = the award's table, awardData = the kept award}.
  static std::shared_ptr<NewPlayerGiftAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit NewPlayerGiftAlertLayer(const AlertViewArgs& args);

  const pf::ScrollViewPtr& getStrip() const { return strip_; }
  // The item views in the strip's content, in the award's order.
  const std::vector<pf::NodePtr>& getItemViews() const { return itemViews_; }

 protected:
  void initLayout(const pf::Table& row) override;

 private:
  void addButtons(const pf::Table& row, float height);
  VKButtonPtr makeButton(const pf::Table& row, const char* title, const char* type, bool left);
  void addStrip();
  void onLeft(VKButton& button);
  void onRight(VKButton& button);

  pf::Table params_;
  AwardDataPtr award_;
  pf::ScrollViewPtr strip_;
  std::vector<pf::NodePtr> itemViews_;
  bool leftPressed_ = false;
};

}  // namespace mj
