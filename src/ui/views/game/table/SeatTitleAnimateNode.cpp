/*
 * Plays a title badge over a growing glow, as two independent children of a fixed-size node. A
 * play adds its own pair and both children are removed when done, so no state is kept between
 * calls. The glow is optional: without its atlas or frames the badge plays alone.
 */
#include "ui/views/game/table/SeatTitleAnimateNode.h"

#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationCache.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kGlowStartScale = 110.0f / 37;
constexpr float kGlowEndScale = 200.0f / 37;
constexpr std::uint8_t kGlowOpacity = 204;
constexpr std::uint8_t kGlowEndOpacity = 127;

}  // namespace

SeatTitleAnimateNode::SeatTitleAnimateNode() {
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  setContentSize(pf::Size(kWidth, kHeight));
}

pf::AnimationPtr SeatTitleAnimateNode::glowAnimation() {
  auto& cache = pf::AnimationCache::getInstance();
  // Once the animation is cached, the atlas file is neither looked for nor loaded again.
  if (auto cached = cache.findAnimation(kGlowName)) return cached;
  if (!pf::FileUtils::getInstance().isFileExist(kGlowAtlas)) return nullptr;
  KitAtlas::addPlist(kGlowAtlas);
  return DisplayHelpers::addAnimationCache(kGlowName, "_%02d", 1, kGlowFrames, kGlowFrameTime, false);
}

void SeatTitleAnimateNode::playGlow() {
  using namespace pf;
  const auto glow = glowAnimation();
  if (!glow || glow->getFrames().empty()) return;
  auto sprite = Sprite::createWithSpriteFrame(glow->getFrames().front());
  sprite->setPosition(kWidth / 2, kHeight / 2);
  sprite->setScale(kGlowStartScale);
  sprite->setOpacity(kGlowOpacity);
  addChild(sprite, 0);
  // The first frame is already on show during the 0.5 s delay. Then 8 frames of 0.125 s take 1 s,
  // as long as the fade and the growth, so all three end together before the sprite is removed.
  sprite->runAction(Sequence::create(
      {DelayTime::create(kGlowDelay),
       Spawn::create({Animate::create(glow), FadeTo::create(kGlowTime, kGlowEndOpacity), ScaleTo::create(kGlowTime, kGlowEndScale)}),
       RemoveSelf::create()}));
}

void SeatTitleAnimateNode::playAnim(int titleId) {
  playGlow();
  auto badge = NodeBase::create<TitleAnimNode>(titleId);
  badge->setPosition(kWidth / 2, kHeight / 2);
  addChild(badge, 1);
  // The callback is handed to the badge itself, so a strong pointer in it could keep the badge
  // alive; the badge may also be gone by the time it runs.
  std::weak_ptr<TitleAnimNode> weak = badge;
  badge->play([weak] {
    auto shown = weak.lock();
    if (!shown) return;
    NodeHelpers::fadeChildrenToOpacity(*shown, kBadgeFadeTime, 0);
    NodeHelpers::performWithDelay(*shown, [weak] {
      if (auto gone = weak.lock()) gone->removeFromParent();
    }, kBadgeFadeTime);
  });
}

}  // namespace mj
