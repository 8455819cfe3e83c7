#pragma once
#include <memory>

#include "ui/uikit/LayerBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class PrivateGameProcessLayer;
using PrivateGameProcessLayerPtr = std::shared_ptr<PrivateGameProcessLayer>;

// The host's room settings page for ending the running series of rounds: the button and two
// warnings of what ending means. The button goes to the target (the dialog), which passes it on.
class PrivateGameProcessLayer : public LayerBase {
 public:
  static constexpr const char* kViewName = "PrivateGameProcessLayer";
  static constexpr const char* kFinishTitle = "结束本轮牌局";
  static constexpr const char* kCautionImage = "icon_red_caution.png";
  static constexpr float kDefaultWidth = 780;
  static constexpr float kDefaultHeight = 425;

  static PrivateGameProcessLayerPtr create(const pf::Table& params);
  explicit PrivateGameProcessLayer(const pf::Table& params);

  void finishTurnOnClicked();
  const VKButtonPtr& getFinishTurnButton() const { return finishTurnButton_; }

 private:
  void initLayout();

  pf::Size size_;
  VKButtonPtr finishTurnButton_;
};

}  // namespace mj
