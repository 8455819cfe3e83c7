#pragma once
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/private/PrivateSettingPageLayer.h"

namespace mj {

class PrivateGameProcessLayer;
using PrivateGameProcessLayerPtr = std::shared_ptr<PrivateGameProcessLayer>;

// The host's room settings page for ending the running series of rounds: the button and two
// warnings of what ending means. The button goes to the target (the dialog), which passes it on.
class PrivateGameProcessLayer : public PrivateSettingPageLayer {
 public:
  static constexpr const char* kViewName = "PrivateGameProcessLayer";
  static constexpr const char* kFinishTitle = "结束本轮牌局";
  static constexpr const char* kCautionImage = "icon_red_caution.png";

  static PrivateGameProcessLayerPtr create(const pf::Table& params);
  using PrivateSettingPageLayer::PrivateSettingPageLayer;

  void finishTurnOnClicked();
  const VKButtonPtr& getFinishTurnButton() const { return finishTurnButton_; }

 private:
  void initLayout();

  VKButtonPtr finishTurnButton_;
};

}  // namespace mj
