#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The gold amount that rises beside a seat when a running payment is played: "+" and yellow
// digits on the win background for a receiver, "-" and blue digits on the loss background
// otherwise. The node itself always stays visible; only its inner group shows and hides.
class SeatRealTimeSettleAnimateNode : public NodeBase {
 public:
  using Done = std::function<void(SeatRealTimeSettleAnimateNode&)>;
  static constexpr float kRiseTime = 0.1f;
  static constexpr float kHoldTime = 1.3f;
  static constexpr float kStartY = -30;
  static constexpr float kLeastWidth = 226;
  static constexpr float kWidthMargin = 60;
  static constexpr float kHeight = 56;

  static std::shared_ptr<SeatRealTimeSettleAnimateNode> create();
  SeatRealTimeSettleAnimateNode();

  // Plays one amount; a call while one is still rising or held restarts it, and the earlier
  // call's `done` is not made.
  void playAnim(int status, std::optional<long long> deltaGold, Done done = nullptr);
  void hide() {}

  const pf::NodePtr& getRootNode() const { return rootNode_; }
  const pf::Scale9SpritePtr& getWinGoldBg() const { return winGoldBg_; }
  const pf::Scale9SpritePtr& getLoseGoldBg() const { return loseGoldBg_; }
  const RichLabelPtr& getGoldLabel() const { return goldLabel_; }

 private:
  pf::NodePtr rootNode_;
  pf::Scale9SpritePtr winGoldBg_, loseGoldBg_;
  RichLabelPtr goldLabel_;
};

}  // namespace mj
