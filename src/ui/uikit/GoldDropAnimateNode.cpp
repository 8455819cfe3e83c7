/*
 * Turns a coin count and two time limits into a shower of self-removing sprites. The constructor
 * reads the parameters, starts the sound, loads the atlas and lays out the columns. Each column
 * solves one acceleration from its height and queues its coins with random delays. When a delay
 * ends, a sprite is made that runs a looping spin beside a three-leg path, both started before it
 * joins the column. The callback hangs on a separate timer of the node, not on the coins.
 */
#include "ui/uikit/GoldDropAnimateNode.h"

#include <cmath>
#include <vector>

#include "services/configs/PlatformConfig.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/AudioManager.h"
#include "platform/base/Random.h"
#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Director.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

// Both frame bounds are inclusive, so the first kind has 35 frames and one turn lasts 35/60, about
// 0.58 s.
const std::array<GoldDropAnimateNode::GoldParams, 4>& GoldDropAnimateNode::goldKinds() {
  static const std::array<GoldParams, 4> kinds{{{"#gold_anim_1_%02d.png", 0, 34, 1.0f / 60},
                                                {"#gold_anim_2_%02d.png", 0, 32, 1.0f / 60},
                                                {"#gold_anim_3_%02d.png", 0, 32, 1.0f / 60},
                                                {"#gold_anim_4_%02d.png", 0, 28, 1.0f / 60}}};
  return kinds;
}

GoldDropAnimateNode::GoldDropAnimateNode(const pf::Table& params, Callback callback)
    : NodeBase(params), callback_(std::move(callback)) {
  // Parameters that are not a table become an empty one, so the lookups below fall back to their
  // defaults.
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  size_ = pf::Director::getInstance().getWinSize();
  if (p.contains("size") && p["size"].is_object())
    size_ = pf::Size(p["size"].value("width", 0.0f), p["size"].value("height", 0.0f));
  count_ = p.value("count", 0);
  minTotalTime_ = p.value("minTotalTime", 0.0);
  maxTotalTime_ = p.value("maxTotalTime", 0.0);
  shuaijian_ = p.value("shuaijian", 0.0);
  // Sound and atlas come before the layout, and initLayout() comes last because it reads the size,
  // count, times and callback set above.
  gAudioMgr().playEffect(kSound + kAudioFileSuffix);
  KitAtlas::addPlist(kAtlas);
  initLayout();
}

// Covering a distance d from rest takes sqrt(2d/a), so the three legs together take sqrt(2/a)
// times the sum of their roots. perRoot is that sqrt(2/a), and solving it for a gives the return
// value. With h = 600, s = 0.64 and 2 s, the distances are 900, 576 and 676, the roots 30 + 24 +
// 26 = 80, perRoot 0.025 and a = 3200.
double GoldDropAnimateNode::accelerationOf(double h, double minTotalTime, double s) {
  const double d1 = 1.5 * h, d2 = d1 * s, d3 = d2 + kSinkDepth;
  const double perRoot = minTotalTime / (std::sqrt(d1) + std::sqrt(d2) + std::sqrt(d3));
  return 2 / (perRoot * perRoot);
}

// The rise takes as long as a fall from its peak, y * s. For y = 900, a = 3200 and s = 0.64 the
// legs last 0.75, 0.6 and 0.65 s, which add up to the 2 s that accelerationOf() was given.
GoldDropAnimateNode::Legs GoldDropAnimateNode::legTimesOf(double y, double a, double s) {
  return {std::sqrt(2 * y / a), std::sqrt(2 * y * s / a), std::sqrt(2 * (y * s + kSinkDepth) / a)};
}

double GoldDropAnimateNode::totalTimeOf(double y, double a, double s) {
  const Legs legs = legTimesOf(y, a, s);
  return legs.fall + legs.rise + legs.sink;
}

void GoldDropAnimateNode::initLayout() {
  setContentSize(size_);
  const float width = size_.width / kColumns;
  for (int i = 0; i < kColumns; ++i) {
    auto column = pf::Node::create();
    column->setContentSize(pf::Size(width, size_.height));
    column->setPosition(static_cast<float>(i) * width, 0);
    addChild(column);
    // Integer division drops the remainder: a count of 23 gives 4 coins a column, 20 in all, and a
    // count below 5 gives none.
    newCell(column, count_ / kColumns);
  }
  // The timer waits the full maxTotalTime_ whatever the coins do; without a callback no timer is
  // started.
  if (!callback_) return;
  runAction(pf::Sequence::create({pf::DelayTime::create(static_cast<float>(maxTotalTime_)),
                                  pf::CallFunc::create([this] { callback_(*this); })}));
}

void GoldDropAnimateNode::newCell(const pf::NodePtr& column, int coins) {
  const double h = column->getContentSize().height, s = shuaijian_;
  const double a = accelerationOf(h, minTotalTime_, s);
  // A coin from the greatest height takes longest, so the time it leaves before maxTotalTime_ is
  // the room for delays, counted in hundredths of a second. With h = 600, a = 3200 and s = 0.64 it
  // needs about 2.56 s; a maximum of 3 s then allows delays from 0 to 0.44 s.
  const double longest = totalTimeOf(2.5 * h, a, s);
  // No room for delays: every coin starts at once.
  const int lastDelay = std::max(0, static_cast<int>(std::floor((maxTotalTime_ - longest) * 100)));
  const int widthLimit = static_cast<int>(column->getContentSize().width);
  pf::Node* cell = column.get();
  for (int i = 0; i < coins; ++i) {
    const float delay = static_cast<float>(pf::random().next(0, lastDelay)) / 100;
    // Position and height are drawn when the delay ends, not when the coin is queued. The lambda
    // holds a plain pointer to the column that runs it.
    column->runAction(pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create([cell, widthLimit, h, a, s] {
      const int x = pf::random().next(0, widthLimit);
      const int y = pf::random().next(static_cast<int>(1.5 * h), static_cast<int>(2.5 * h));
      newGoldSprite(*cell, static_cast<float>(x), static_cast<float>(y), a, s);
    })}));
  }
}

const GoldDropAnimateNode::GoldParams& GoldDropAnimateNode::getRandomGoldParams() {
  return goldKinds()[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(goldKinds().size()) - 1))];
}

void GoldDropAnimateNode::newGoldSprite(pf::Node& column, float x, float y, double a, double s) {
  const Legs legs = legTimesOf(y, a, s);
  const GoldParams& kind = getRandomGoldParams();
  const int n = kind.endFrame - kind.startFrame + 1;
  const int r = pf::random().next(0, n - 1);
  const std::string pattern = kind.format + 1;  // without the leading "#"
  auto frame = [&](int index) {
    return pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(
        DisplayHelpers::formatFrameIndex(pattern, kind.startFrame + index));
  };
  auto coin = pf::Sprite::createWithSpriteFrame(frame(r));
  // The anchor is the middle of the bottom edge, so at height 0 the coin stands on the area's edge
  // instead of being half below it.
  coin->setAnchorPoint(pf::Vec2(0.5f, 0));
  coin->setPosition(x, y);
  static const float kScales[] = {1, 0.8f, 0.6f};
  coin->setScale(kScales[pf::random().next(0, 2)]);
  // The spin starts after the frame shown and ends on it.
  std::vector<pf::SpriteFramePtr> frames;
  // Starting at r + 1 avoids showing frame r twice at the start. With n = 35 and r = 33 the order
  // is 34, 0, 1 and so on up to 33.
  for (int i = 1; i <= n; ++i) frames.push_back(frame((r + i) % n));
  coin->runAction(pf::RepeatForever::create(pf::Animate::create(pf::Animation::create(frames, kind.speed))));
  const float dx = static_cast<float>(pf::random().next(-50, 50));
  const float peak = static_cast<float>(y * s);
  // The drift dx is applied once in the rise and again in the sink. From x = 100 with dx = 20 and
  // a peak of 500 the coin goes to (100, 0), (120, 500) and (140, -100). The easing speeds up the
  // falls and slows the rise, and the last step removes the sprite so that finished coins do not
  // pile up in the column.
  coin->runAction(pf::Sequence::create(
      {pf::EaseSineIn::create(pf::MoveTo::create(static_cast<float>(legs.fall), pf::Vec2(x, 0))),
       pf::EaseSineOut::create(pf::MoveTo::create(static_cast<float>(legs.rise), pf::Vec2(x + dx, peak))),
       pf::EaseSineIn::create(pf::MoveTo::create(static_cast<float>(legs.sink), pf::Vec2(x + 2 * dx, -kSinkDepth))),
       pf::RemoveSelf::create()}));
  column.addChild(coin);
}

}  // namespace mj
