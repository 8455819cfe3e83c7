/*
 * Extends the base own-rank row with a score, a sign-up button and an enter button, and hands
 * clicks on to the row's target. The two buttons share one spot, and resetData shows at most one
 * of them, or the award in their place. create runs initLayout after construction because the
 * listeners need shared_from_this, which a constructor cannot use.
 */
#include "ui/views/rankmatch/RankmatchRankSelfNode.h"

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/rankmatch/RankmatchRankTableCell.h"

namespace mj {
namespace {

constexpr float kButtonFromRight = 90;

}  // namespace

std::shared_ptr<RankmatchRankSelfNode> RankmatchRankSelfNode::create(const pf::Size& size) {
  auto row = std::make_shared<RankmatchRankSelfNode>(pf::Table{{"size", {{"width", size.width}, {"height", size.height}}}});
  row->initLayout();
  return row;
}

pf::NodePtr RankmatchRankSelfNode::newValueNode() { return newRankmatchScoreNode(score_, pf::Color4B(255, 236, 160, 255)); }

void RankmatchRankSelfNode::initLayout() {
  RankSelfNode::initLayout();
  const pf::Size size = getContentSize();
  std::weak_ptr<RankmatchRankSelfNode> weak = std::static_pointer_cast<RankmatchRankSelfNode>(shared_from_this());
  using Call = void (RankmatchRankSelfNodeTarget::*)(RankmatchRankSelfNode&, VKButton&);
  // Turns a target method into a click listener, so both buttons share the same checks. The row
  // owns the buttons and they hold the listeners, so a strong capture would keep the row alive for
  // good; hence the weak pointer.
  auto tell = [weak](Call call) {
    return [weak, call](VKButton& button, bool) {
      auto self = weak.lock();
      if (!self) return;
      if (auto target = self->target_.as<RankmatchRankSelfNodeTarget>()) ((*target).*call)(*self, button);
    };
  };
  signup_ = ButtonHelper::createButtonWithType(kA2GreenButton, "报   名");
  enter_ = ButtonHelper::createButtonWithType(kA2YellowButton, "进   入");
  for (const auto& button : {signup_, enter_}) {
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(size.width - kButtonFromRight, size.height / 2);
    button->setVisible(false);
    addChild(button, 5);
  }
  signup_->setClickedListener(tell(&RankmatchRankSelfNodeTarget::rankmatchRankSelfNodeClickedSignup));
  enter_->setClickedListener(tell(&RankmatchRankSelfNodeTarget::rankmatchRankSelfNodeClickedEnter));
}

void RankmatchRankSelfNode::resetData(const RankmatchRankDataPtr& row, const RankmatchRankConfigDataPtr& tier, bool signedUp,
                                      bool showAward) {
  // Without a row nothing changes: the previous player, tier and buttons stay as they were.
  if (!row) return;
  row_ = row;
  data_ = row;
  tier_ = tier;
  parts_.fillPlayer(*row, 0.45f, false);
  score_->setString(std::to_string(row->getValue()));
  // The award is refilled only when it will be seen, so while hidden it may still hold an earlier
  // tier. With showAward set both buttons are hidden; otherwise signedUp picks enter over sign-up.
  if (showAward) parts_.award->resetData(tier);
  parts_.award->setVisible(showAward);
  signup_->setVisible(!signedUp && !showAward);
  enter_->setVisible(signedUp && !showAward);
}

void RankmatchRankSelfNode::awardOnClicked(VKButton& button) {
  if (auto target = target_.as<RankmatchRankSelfNodeTarget>()) target->rankmatchRankSelfNodeClickedAward(*this, button);
}

}  // namespace mj
