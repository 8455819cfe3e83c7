/*
 * Switches one panel between the empty, full and half looks. The two public animations with a bowl
 * load their layout node on first use, keep it, and hide it instead of removing it, so later calls
 * only restart its timeline through playRange. Coin bursts run as a loop of their own: startGold
 * waits, playGoldAnim plays and calls startGold again, until stopBursts clears the timers. The
 * scheduled callbacks hold a plain pointer to this object, so it has to live as long as the
 * panel's actions do.
 */
#include "ui/views/package/TreasureBowlAnims.h"

#include <cstdio>
#include <vector>

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/LayoutReader.h"

namespace mj {
namespace {

// Each full drop ends on the frame where its loop begins, so the handover shows no jump.
// kFrameRate turns the burst's frame count into seconds: 60 / 60 = 1.
constexpr int kFullDropEnd = 325, kFullLoopEnd = 543, kHalfEnd = 226, kGoldFrames = 60;
constexpr float kFrameRate = 60;
constexpr int kBowlZ = 2, kGoldZ = 3;
constexpr int kGrowTag = 71;
constexpr int kGlowTurnFrames = 15;
// 60 / 360 * 2 is about 0.33 s a picture, so the 15 pictures take 5 s for their 30°.
constexpr float kGlowTurnStep = 60.0f / 360 * 2;  // seconds per 2°
constexpr std::uint8_t kSecondGlowOpacity = 230;  // 90 %

// Maps bursts 2, 5 and 6 to slots 0, 1 and 2; any other number also lands in slot 2.
int burstIndex(int n) { return n == 2 ? 0 : n == 5 ? 1 : 2; }

}  // namespace

// Any of the three pictures may be null, which is why each use checks first. The panel is held by
// reference and must outlive this object.
TreasureBowlAnims::TreasureBowlAnims(pf::Node& panel, pf::SpritePtr bowl, pf::SpritePtr glow1, pf::SpritePtr glow2)
    : panel_(panel), bowl_(std::move(bowl)), glow1_(std::move(glow1)), glow2_(std::move(glow2)) {
  for (const auto& glow : {glow1_, glow2_}) {
    if (glow) glow->setOpacity(0);
  }
}

pf::NodePtr TreasureBowlAnims::getGoldNode(int n) const { return gold_[burstIndex(n)]; }

// The node parameter refers to full_ or half_, so the assignment fills that field and the next
// call reuses it.
pf::NodePtr TreasureBowlAnims::bowlNode(pf::NodePtr& node, const char* file) {
  if (!node) {
    node = pf::LayoutReader::createNode(file);
    // An empty node stands in for a layout that cannot be loaded, so callers can use the result
    // unchecked.
    if (!node) node = pf::Node::create();
    if (bowl_) node->setPosition(bowl_->getPosition());
    // The coin layer stays behind its bowl.
    if (auto coins = node->getChildByName("Sprite_coins")) coins->setLocalZOrder(-1);
    panel_.addChild(node, kBowlZ);
  }
  node->setVisible(true);
  return node;
}

void TreasureBowlAnims::playRange(const pf::NodePtr& node, const char* file, int from, int to, bool loop,
                                  std::function<void()> then) {
  // Ends the previous timeline first; two of them would drive the same node at once. A handover
  // still queued on the node is dropped with it.
  node->stopAllActions();
  auto timeline = pf::LayoutReader::createTimeline(file);
  // Without a timeline the follow-up is not called either.
  if (!timeline) return;
  node->runAction(timeline);
  if (then) {
    // A weak hold: a timeline stopped before its last frame must not keep itself alive.
    timeline->setLastFrameCallFunc([weak = std::weak_ptr(timeline), then] {
      const std::function<void()> next = then;  // the reset below drops this closure
      if (auto self = weak.lock()) self->setLastFrameCallFunc(nullptr);
      next();
    });
  }
  timeline->gotoFrameAndPlay(from, to, loop);
}

void TreasureBowlAnims::playEmptyTreasureAnim() {
  look_ = Look::kEmpty;
  if (full_) full_->setVisible(false);
  if (half_) half_->setVisible(false);
  // Clears the old restart chains before startGold below, or burst 2 would run twice over.
  stopBursts();
  if (bowl_) {
    bowl_->setVisible(true);
    bowl_->setColor(pf::Color3B(128, 128, 128));
    bowl_->setOpacity(255);
  }
  for (const auto& glow : {glow1_, glow2_}) {
    if (glow) glow->setOpacity(0);
  }
  startGold(2, 0);
}

void TreasureBowlAnims::playFullTreasureAnim() {
  look_ = Look::kFull;
  if (half_) half_->setVisible(false);
  if (bowl_) bowl_->setVisible(false);
  if (glow1_) glow1_->setOpacity(255);
  if (glow2_) glow2_->setOpacity(kSecondGlowOpacity);
  playGrowAnim();
  auto node = bowlNode(full_, kFullFile);
  // Plays the drop once, then hands over to the endless shimmer.
  playRange(node, kFullFile, 0, kFullDropEnd, false, [this] {
    // Switched outside the running timeline's own step.
    full_->runAction(pf::CallFunc::create([this] { playRange(full_, kFullFile, kFullDropEnd, kFullLoopEnd, true); }));
  });
}

void TreasureBowlAnims::playHalfTreasureAnim(bool moving) {
  look_ = Look::kHalf;
  // Also stops a drop still in progress, so its follow-up cannot start the shimmer behind the half
  // bowl.
  hideFull();
  if (bowl_) bowl_->setVisible(false);
  for (const auto& glow : {glow1_, glow2_}) {
    if (glow) glow->setOpacity(0);
  }
  auto node = bowlNode(half_, kHalfFile);
  playRange(node, kHalfFile, 0, kHalfEnd, true);
  if (moving) {
    if (auto coins = node->getChildByName("Sprite_coins")) {
      const pf::Vec2 at = coins->getPosition();
      // The coins start 50 lower, wait 0.4 s and rise in 0.2 s, settling at 0.6 s; the glow below
      // reaches its opacity at 0.7 s.
      coins->setPosition(at.x, at.y - 50);
      coins->runAction(pf::Sequence::create({pf::DelayTime::create(0.4f), pf::MoveTo::create(0.2f, at)}));
    }
    if (glow2_) {
      glow2_->runAction(pf::Sequence::create({pf::DelayTime::create(0.5f), pf::FadeTo::create(0.2f, kSecondGlowOpacity),
                                              pf::CallFunc::create([this] { playGrowAnim(); })}));
    }
  } else {
    if (glow2_) glow2_->setOpacity(kSecondGlowOpacity);
    playGrowAnim();
  }
  stopBursts();
  // Different first delays keep bursts 5 and 6 from starting together with burst 2.
  std::uniform_real_distribution<float> five(0.5f, 1.0f), six(0.33f, 0.67f);
  startGold(2, 0);
  startGold(5, five(random_));
  startGold(6, six(random_));
}

void TreasureBowlAnims::hideFull() {
  if (full_) {
    full_->stopAllActions();
    full_->setVisible(false);
  }
}

// 360° a minute. The rays repeat every 30°, so their turn is played as their turned pictures, 2°
// apart; the round glow looks the same at every angle. A turned sprite would have the software
// renderer turn a copy of the picture each frame.
void TreasureBowlAnims::playGrowAnim() {
  // The tag shows a turn already running, so repeated calls neither restart nor double it.
  if (!glow1_ || glow1_->getActionByTag(kGrowTag)) return;
  std::vector<pf::SpriteFramePtr> frames;
  for (int i = 0; i < kGlowTurnFrames; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "jbp_glow1_%02d.png", i);
    if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) frames.push_back(frame);
  }
  if (frames.empty()) return;
  auto turn = pf::RepeatForever::create(pf::Animate::create(pf::Animation::create(frames, kGlowTurnStep)));
  turn->setTag(kGrowTag);
  glow1_->runAction(turn);
}

void TreasureBowlAnims::stopBursts() {
  // The timers go first in importance: a pending restart would make a hidden burst visible again.
  if (timers_) timers_->stopAllActions();
  for (const auto& node : gold_) {
    if (!node) continue;
    node->stopAllActions();
    node->setVisible(false);
  }
}

void TreasureBowlAnims::startGold(int n, float delay) {
  auto start = pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create([this, n] { playGoldAnim(n); })});
  // Restarts run on a node of their own, so stopping them touches no other action of the panel.
  if (!timers_) {
    timers_ = pf::Node::create();
    panel_.addChild(timers_);
  }
  timers_->runAction(start);
}

void TreasureBowlAnims::playGoldAnim(int n) {
  pf::NodePtr& node = gold_[burstIndex(n)];
  if (!node) {
    node = pf::LayoutReader::createNode(kGoldFile);
    if (!node) node = pf::Node::create();
    panel_.addChild(node, kGoldZ);
  }
  const pf::Size size = panel_.getContentSize();
  // The spot lies at 10–20 % of the width and 25–40 % of the height. The upper pause bound is 5 *
  // n, so n must be at least 2 for a valid range.
  std::uniform_int_distribution<int> across(10, 20), up(25, 40), pause(10, 5 * n);
  node->setPosition(size.width * across(random_) / 100.0f, size.height * up(random_) / 100.0f);
  node->setVisible(true);
  playRange(node, kGoldFile, 0, kGoldFrames, false);
  const float length = kGoldFrames / kFrameRate;
  // Counted from the burst's start, in tenths of its 1 s length: burst 2 always waits 1 s, burst 5
  // between 1 and 2.5 s, burst 6 between 1 and 3 s. The wait is never shorter than the burst
  // itself.
  const float wait = length * pause(random_) / 10.0f;
  startGold(n, wait);
}

}  // namespace mj
