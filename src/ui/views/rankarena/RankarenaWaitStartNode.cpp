/*
 * Counts down to a season's start and tells its target when the time has passed. resetData writes
 * the text at once and then repeats tick every second on the time label. Both the first tick and a
 * later one can end the countdown, so the target may be called before resetData returns.
 */
#include "ui/views/rankarena/RankarenaWaitStartNode.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/utils/VKTime.h"

namespace mj {
namespace {

constexpr float kTitleBelowTop = 108;
constexpr float kLineGap = 20;
constexpr float kTextSize = 30;

}  // namespace

RankarenaWaitStartNode::RankarenaWaitStartNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 662.f), pf::TableReader::fieldOr(size, "height", 400.f)));
}

void RankarenaWaitStartNode::initLayout() {
  const pf::Size size = getContentSize();
  auto title = pf::Label::createWithSystemFont("距离活动开始", "", kTextSize);
  title->setAnchorPoint(pf::Vec2(0.5f, 1));
  title->setPosition(size.width / 2, size.height - kTitleBelowTop);
  addChild(title);
  // The text is a placeholder that the first tick replaces.
  time_ = pf::Label::createWithSystemFont("剩余1天12时21分12秒", "", kTextSize);
  time_->setAnchorPoint(pf::Vec2(0.5f, 1));
  time_->setPosition(size.width / 2, size.height - kTitleBelowTop - title->getContentSize().height - kLineGap);
  addChild(time_);
}

void RankarenaWaitStartNode::resetData(const RankarenaSeasonDataPtr& season) {
  data_ = season;
  end_ = season ? season->getStartTimestamp() : 0;
  // Stops the countdown of an earlier season, which would otherwise keep ticking beside the new
  // one.
  time_->stopAllActions();
  // False means that the start has already passed and the target has been told, so no repeating
  // action is needed.
  if (!tick()) return;
  std::weak_ptr<RankarenaWaitStartNode> weak = std::static_pointer_cast<RankarenaWaitStartNode>(shared_from_this());
  time_->runAction(pf::RepeatForever::create(pf::Sequence::create({pf::DelayTime::create(1), pf::CallFunc::create([weak] {
                                                                     if (auto self = weak.lock()) self->tick();
                                                                   })})));
}

bool RankarenaWaitStartNode::tick() {
  const std::int64_t now = VKTime::GetCurrentTime();
  // The comparison is strict: in the second when now equals end_ the label still reads "剩余0秒", and
  // the finish is reported once the clock moves on.
  if (now > end_) {
    time_->stopAllActions();
    time_->setString(kStarting);
    // The target may replace or drop this node in its handler, so the node is kept alive until the
    // call is over.
    const auto keepAlive = shared_from_this();
    if (auto target = target_.as<RankarenaWaitStartTarget>()) target->rankmatchWaitStartNodeFinishedShowRemainTime(*this);
    return false;
  }
  time_->setString(remainText(end_ - now));
  return true;
}

// Days, hours and minutes are left out when zero, but seconds are always written. 90061 seconds
// give "剩余1天1小时1分1秒" and 86405 give "剩余1天5秒". Negative input counts as 0.
std::string RankarenaWaitStartNode::remainText(std::int64_t seconds) {
  const std::int64_t r = std::max<std::int64_t>(seconds, 0);
  const std::int64_t days = r / 86400, hours = r / 3600 % 24, minutes = r / 60 % 60;
  std::string text = "剩余";
  if (days > 0) text += std::to_string(days) + "天";
  if (hours > 0) text += std::to_string(hours) + "小时";
  if (minutes > 0) text += std::to_string(minutes) + "分";
  return text + std::to_string(r % 60) + "秒";
}

}  // namespace mj
