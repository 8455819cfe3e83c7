#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/VKButton.h"
#include "ui/views/private/PrivateSettingPageLayer.h"

namespace mj {

class PrivateVerifyLayer;
using PrivateVerifyLayerPtr = std::shared_ptr<PrivateVerifyLayer>;

// The host's room settings page for strangers: nobody may enter, or they apply with a
// verification message. One radio group, the selected option disabled; a choice reports
// `applyFriendAuth` to the target (the dialog), the preselection does not.
class PrivateVerifyLayer : public PrivateSettingPageLayer {
 public:
  static constexpr const char* kViewName = "PrivateVerifyLayer";
  static constexpr int kNobody = 1;
  static constexpr int kVerify = 0;

  static PrivateVerifyLayerPtr create(const pf::Table& params);
  explicit PrivateVerifyLayer(const pf::Table& params);

  // The value of the selected option; none before an option exists.
  std::optional<int> getApplyFriendAuth() const;
  // The options in their order, each tagged with its value.
  const std::vector<VKButtonPtr>& getOptions() const { return options_; }
  const VKButtonPtr& getSelectedOption() const { return selected_; }
  // A choice as a tap makes it: the former option is enabled again and the target told.
  void optionOnClicked(const VKButtonPtr& option);

 private:
  void initLayout();
  void select(const VKButtonPtr& option);

  int applyFriendAuth_ = kVerify;
  std::vector<VKButtonPtr> options_;
  VKButtonPtr selected_;
};

}  // namespace mj
