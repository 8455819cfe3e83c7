/*
 * Shows the time left until a round starts, with a sign-up or enter button when that round is the
 * next one. resetData stores the start time and restarts a one-second loop on the label, and each
 * tick rewrites the text. Once the start has passed, tick ends the loop, shows the starting text
 * and tells the target. initLayout has to run before resetData, which uses the label and buttons
 * unchecked.
 */
#include "ui/views/rankmatch/RankmatchWaitStartNode.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kButtonFromRight = 90;
constexpr float kTextSize = 30;

}  // namespace

RankmatchWaitStartNode::RankmatchWaitStartNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 662.f), pf::TableReader::fieldOr(size, "height", kHeight)));
}

void RankmatchWaitStartNode::initLayout() {
  const pf::Size size = getContentSize();
  addChild(CompatDisplay::newScale9Sprite(ImageResConfig::ALERT_FRAME_19_PNG, pf::Vec2(size.width / 2, size.height / 2), size,
                                          pf::Rect(10, 10, 1, 1)),
           0);
  label_ = pf::Label::createWithSystemFont("距离活动开始:剩余 天 时", "", kTextSize);
  label_->setTextColor(pf::Color4B(120, 60, 20, 255));
  label_->setPosition(size.width / 2, size.height / 2);
  addChild(label_, 1);
  notStartPart_ = pf::Node::create();
  addChild(notStartPart_, 1);
  signupPart_ = pf::Node::create();
  signupPart_->setVisible(false);
  addChild(signupPart_, 2);
  // The node owns the buttons that hold these listeners, so they keep only a weak pointer; a
  // strong one would be a cycle that never frees the node.
  std::weak_ptr<RankmatchWaitStartNode> weak = std::static_pointer_cast<RankmatchWaitStartNode>(shared_from_this());
  auto tell = [weak](void (RankmatchWaitStartTarget::*call)(RankmatchWaitStartNode&)) {
    return [weak, call](VKButton&, bool) {
      auto self = weak.lock();
      if (!self) return;
      if (auto target = self->target_.as<RankmatchWaitStartTarget>()) ((*target).*call)(*self);
    };
  };
  signup_ = ButtonHelper::createButtonWithType(kA2GreenButton, "报    名");
  enter_ = ButtonHelper::createButtonWithType(kA2YellowButton, "进    入");
  for (const auto& button : {signup_, enter_}) {
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // Both buttons share one centre, at x 572 for a width of 662, and resetData shows one of them.
    // Their parent signupPart_ hides both until the round is the next one.
    button->setPosition(size.width - kButtonFromRight, size.height / 2);
    signupPart_->addChild(button);
  }
  signup_->setClickedListener(tell(&RankmatchWaitStartTarget::rankmatchWaitStartNodeClickedSignup));
  enter_->setClickedListener(tell(&RankmatchWaitStartTarget::rankmatchWaitStartNodeClickedEnter));
  enter_->setVisible(false);
}

void RankmatchWaitStartNode::resetData(const RankmatchRoundDataPtr& round, bool isNext) {
  data_ = round;
  const bool signedUp = round && gMgr().getRankmatchManager()->isDidSignupForRoundId(round->getId());
  signup_->setVisible(!signedUp);
  enter_->setVisible(signedUp);
  // Without a round the end is 0, which the current time has long passed, so the first tick
  // reports the finish at once.
  end_ = round ? round->getStartTimestamp() : 0;
  restartTicker();
  const pf::Size size = getContentSize();
  signupPart_->setVisible(isNext);
  notStartPart_->setVisible(!isNext);
  // For the next round the text is centred in the width that remains after kButtonShift, leaving
  // room for the button on the right.
  label_->setPositionX(isNext ? (size.width - kButtonShift) / 2 : size.width / 2);
}

void RankmatchWaitStartNode::restartTicker() {
  // Stops the loop of an earlier round first, or two loops would write to the same label.
  label_->stopAllActions();
  // The first tick runs at once so the text is right without a second's wait; if the start has
  // already passed, no loop is begun.
  if (!tick()) return;
  std::weak_ptr<RankmatchWaitStartNode> weak = std::static_pointer_cast<RankmatchWaitStartNode>(shared_from_this());
  label_->runAction(pf::RepeatForever::create(pf::Sequence::create({pf::DelayTime::create(1), pf::CallFunc::create([weak] {
                                                                      if (auto self = weak.lock()) self->tick();
                                                                    })})));
}

bool RankmatchWaitStartNode::tick() {
  const std::int64_t now = VKTime::GetCurrentTime();
  // The comparison is strict: at the very second of the start the label still shows 0 seconds, and
  // the finish comes with a later tick.
  if (now > end_) {
    label_->stopAllActions();
    label_->setString(kStarting);
    // The target may drop this node during the call, so a strong pointer holds it until tick
    // returns.
    const auto keepAlive = shared_from_this();
    if (auto target = target_.as<RankmatchWaitStartTarget>()) target->rankmatchWaitStartNodeFinishedShowRemainTime(*this);
    return false;
  }
  label_->setString(std::string(kPrefix) + remainText(end_ - now));
  return true;
}

std::string RankmatchWaitStartNode::remainText(std::int64_t seconds) {
  // A negative remainder counts as 0. The two largest units are shown, and a smaller unit that is
  // 0 may borrow from the larger one.
  const std::int64_t r = std::max<std::int64_t>(seconds, 0);
  std::int64_t s = r % 60, m = r / 60 % 60, h = r / 3600 % 24, d = r / 86400;
  // Exactly two days become 1 day 24 hours. One day and 30 minutes become 24 hours 30 minutes, as
  // no full day is left to show.
  if (d > 0 && h == 0) {
    d -= 1;
    h = 24;
  }
  // The borrows run from large to small because each can set up the next. 86400 seconds become 24
  // hours and then 23 hours 60 minutes; 3600 seconds become 60 minutes here and 59 minutes 60
  // seconds below.
  if (d == 0 && h > 0 && m == 0) {
    h -= 1;
    m = 60;
  }
  // A single minute is not split: 120 seconds read 1 minute 60 seconds, but 60 seconds read 1
  // minute 0 seconds.
  if (d == 0 && h == 0 && m > 1 && s == 0) {
    m -= 1;
    s = 60;
  }
  char text[64];
  if (d > 0) std::snprintf(text, sizeof text, "%lld天%lld时", static_cast<long long>(d), static_cast<long long>(h));
  else if (h > 0) std::snprintf(text, sizeof text, "%lld时%lld分", static_cast<long long>(h), static_cast<long long>(m));
  else if (m > 0) std::snprintf(text, sizeof text, "%lld分%lld秒", static_cast<long long>(m), static_cast<long long>(s));
  else std::snprintf(text, sizeof text, "%lld秒", static_cast<long long>(s));
  return text;
}

}  // namespace mj
