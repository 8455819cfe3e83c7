#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class PrivatePauseLayer;
using PrivatePauseLayerPtr = std::shared_ptr<PrivatePauseLayer>;

// What the pause panel reports to its target (the private table overlay).
struct PrivatePauseLayerTarget : public virtual ViewTarget {
  virtual void pauseLayerContinueOnClicked() {}
  virtual void pauseLayerFinishOnClicked() {}
};

// The band over the upper table while a round of a private room is paused: the pause panel with
// its explanation and a tip behind a question mark, or, once the player chose to continue, the
// restore panel. Below it "继续本轮" for everybody and "结束本轮" for the host. Created hidden.
class PrivatePauseLayer : public NodeBase {
 public:
  static constexpr const char* kPauseTitle = "牌局暂停";
  static constexpr const char* kPauseLine1 = "还有一轮牌局未结束，可邀请返回房间继续";
  static constexpr const char* kPauseLine2 = "游戏或直接由房主结束本轮牌局";
  static constexpr const char* kTipText =
      "结束本轮牌局，已扣除体力不退回；\n本轮牌局结束前，不可开始下一轮；\n只有房主可以结束本轮牌局。";
  static constexpr const char* kRestoreTitle = "牌局恢复中";
  static constexpr const char* kRestoreLine1 = "您已选择继续本局牌局，请耐心等待您的牌友确认。";
  static constexpr const char* kRestoreLine2 = "（牌局恢复过程退出牌桌，需重新确认）";
  static constexpr const char* kFinishTitle = "结束本轮";
  static constexpr const char* kContinueTitle = "继续本轮";
  static constexpr float kTipShowTime = 5;
  static constexpr float kBandHeight = 300;
  static constexpr float kButtonGap = 40;

  static PrivatePauseLayerPtr create();
  PrivatePauseLayer();

  // Shows the layer with the pause panel and the buttons of the role (made on first need).
  void showBtn(bool isHost);
  void setPausePanelVisible(bool visible);
  void setRestorePanelVisible(bool visible);
  // The question mark: flips the tip; a tip that has shown hides by itself 5 s later.
  void questionOnClicked();
  void continueOnClicked();
  void finishOnClicked();

  const pf::NodePtr& getBackground() const { return background_; }
  const pf::NodePtr& getPausePanel() const { return pausePanel_; }
  const pf::NodePtr& getRestorePanel() const { return restorePanel_; }
  const pf::NodePtr& getTipBox() const { return tipBox_; }
  const VKButtonPtr& getQuestionButton() const { return questionButton_; }
  // None until the first showBtn that needs them.
  const VKButtonPtr& getFinishButton() const { return finishButton_; }
  const VKButtonPtr& getContinueButton() const { return continueButton_; }

 private:
  void initLayout();
  pf::NodePtr newPausePanel();
  pf::NodePtr newRestorePanel();
  // The button in `button`, made on first need.
  VKButtonPtr ensureButton(VKButtonPtr& button, int typeId, const char* title, void (PrivatePauseLayer::*onClicked)());
  void hideButtons();

  pf::NodePtr background_, pausePanel_, restorePanel_, tipBox_;
  VKButtonPtr questionButton_, finishButton_, continueButton_;
};

}  // namespace mj
