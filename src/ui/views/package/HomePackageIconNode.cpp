/*
 * Shows a package icon with an optional remaining-time label and a red point. The constructor
 * takes only the picture from its data and leaves label and point hidden; resetData then applies
 * the end time and the flags. The countdown runs as actions on the label itself, refreshing once a
 * second until the end has passed, so stopping the label's actions stops the countdown.
 */
#include "ui/views/package/HomePackageIconNode.h"

#include <algorithm>

#include "services/utils/TimeFunctions.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

namespace {

constexpr int kIconZ = 1, kTimeZ = 2, kRedPointZ = 3;
constexpr float kTimeY = 12;

bool flagOn(const pf::Table& pair, std::size_t index) {
  // A missing entry, a non-number or any number other than 1 counts as off.
  return pair.is_array() && index < pair.size() && pair[index].is_number() && pair[index].get<int>() == 1;
}

}  // namespace

HomePackageIconNode::HomePackageIconNode(const pf::Table& data, float deltaTime) : deltaTime_(deltaTime) {
  setContentSize(pf::Size(kSize, kSize));
  setOnScale(1.06f);
  const std::string picture = data.is_object() ? data.value("iconUrl", std::string()) : std::string();
  // Pictures of any height hang from the top edge.
  icon_ = CompatDisplay::newSprite("#" + picture, pf::Vec2(kSize / 2, kSize));
  icon_->setAnchorPoint(pf::Vec2(0.5f, 1));
  addChild(icon_, kIconZ);
  LabelParams text;
  text.size = kTimeFontSize;
  text.color = pf::Color3B{150, 40, 20};  // readable on the board's light plate
  timeLabel_ = DisplayHelpers::newVKLable(text);
  timeLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  timeLabel_->setPosition(kSize / 2, kTimeY);
  timeLabel_->setVisible(false);
  addChild(timeLabel_, kTimeZ);
  redPoint_ = newRedPoint({{"align", "left"}});
  redPoint_->setPosition(kSize * kRedPointX, kSize * kRedPointY);
  redPoint_->hide();
  addChild(redPoint_, kRedPointZ);
}

std::shared_ptr<RedPointNode> HomePackageIconNode::newRedPoint(const pf::Table& params) {
  return std::make_shared<RedPointNode>(params);
}

void HomePackageIconNode::resetData(const pf::Table& data, const pf::Table& redPoint) {
  if (!data.is_object()) return;
  data_ = data;
  const pf::Table& end = data_.value("endTimestamp", pf::Table());
  // An offer marked isForever starts no countdown, even when it carries an end.
  if (end.is_number() && !data_.value("isForever", false)) showStartRemainTime(end.get<std::int64_t>());
  if (flagOn(redPoint, 0) || flagOn(redPoint, 1)) {
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
  redPointData_ = redPoint;
}

void HomePackageIconNode::updateRedPoint(int index, int value) {
  // The index counts from 1. For 0 the subtraction wraps to a huge value, but the index < 1 test
  // returns before it is used.
  const std::size_t at = static_cast<std::size_t>(index - 1);
  if (!redPointData_.is_array() || index < 1 || at >= redPointData_.size()) return;
  redPointData_[at] = value;
  if (value == 1) {
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

void HomePackageIconNode::showStartRemainTime(std::int64_t end) { showRemainTime(VKTime::GetCurrentTime(), end); }

void HomePackageIconNode::showRemainTime(std::int64_t start, std::int64_t end) {
  timeLabel_->setVisible(true);
  startTimestamp_ = start;
  endTimestamp_ = end;
  startShowRemainTime();
}

void HomePackageIconNode::startShowRemainTime() {
  // Clears an earlier countdown first; otherwise two tickers would run on the label after a second
  // resetData.
  timeLabel_->stopAllActions();
  timeLabel_->setString(getRemainTime(endTimestamp_));
  // A raw pointer, because the label owns the action that captures it, and a shared pointer would
  // close an ownership cycle.
  pf::Label* label = timeLabel_.get();
  auto ticking = pf::RepeatForever::create(
      pf::Sequence::create({pf::CallFunc::create([this] { updateRemainTime(); }), pf::DelayTime::create(1)}));
  // The first refresh waits out what is left of the board's current second.
  timeLabel_->runAction(pf::Sequence::create({pf::DelayTime::create(std::max(0.0f, 1 - deltaTime_)),
                                              pf::CallFunc::create([label, ticking] { label->runAction(ticking); })}));
}

void HomePackageIconNode::updateRemainTime() {
  // The end second itself still counts as running: with an end of 1000 the label is refreshed at
  // 1000 and hidden at 1001.
  if (VKTime::GetCurrentTime() > endTimestamp_) return stopShowRemainTime();
  timeLabel_->setString(getRemainTime(endTimestamp_));
}

void HomePackageIconNode::stopShowRemainTime() {
  timeLabel_->setVisible(false);
  timeLabel_->stopAllActions();
}

}  // namespace mj
