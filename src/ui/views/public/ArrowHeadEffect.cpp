/*
 * Drives two independent looping animations, an arrow that bobs beside the node's origin and a
 * glow that pulses around it. The setters change the stored parameters or the glow and then go
 * through setDir, which restarts the arrow from its rest position. create applies the glow first
 * and the direction last, so the first setDir call merely makes the sprite and the second one
 * poses it.
 */
#include "ui/views/public/ArrowHeadEffect.h"

#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr const char* kArrowImage = "image/guide/zy_jiantou_green.png";
constexpr const char* kLightImage1 = "image/guide/zy_ksks_grow_01.png";
constexpr const char* kLightImage2 = "image/guide/zy_ksks_grow_02.png";

struct Pose {
  float rotation;
  pf::Vec2 place;  // in units of the distance to the target
  pf::Vec2 bob;    // the first bob, in units of the signed move length
};

// The unrotated image points left. The arrow sits on the side opposite to its direction: one that
// points left stands at positive x.
Pose poseOf(ArrowHeadEffect::Dir dir) {
  switch (dir) {
    case ArrowHeadEffect::Dir::Up: return {90, {0, -1}, {0, -1}};
    case ArrowHeadEffect::Dir::Right: return {180, {-1, 0}, {-1, 0}};
    case ArrowHeadEffect::Dir::Left: return {0, {1, 0}, {1, 0}};
    case ArrowHeadEffect::Dir::Down: break;
  }
  return {270, {0, 1}, {0, 1}};
}

pf::FiniteTimeActionPtr eased(const pf::ActionIntervalPtr& action) { return pf::EaseSineInOut::create(action); }

}  // namespace

std::shared_ptr<ArrowHeadEffect> ArrowHeadEffect::create(const Params& params) {
  auto effect = std::make_shared<ArrowHeadEffect>(params);
  if (params.lightSize) {
    effect->setLightScaleOfSize(*params.lightSize);
  } else {
    effect->setLightScale(params.lightScale);
  }
  effect->setDir(params.dir);
  return effect;
}

ArrowHeadEffect::ArrowHeadEffect(const Params& params) : params_(params) {}

// Needs the effect to be held by a shared_ptr already, so the setters cannot be called from the
// constructor.
std::shared_ptr<ArrowHeadEffect> ArrowHeadEffect::self() {
  return std::static_pointer_cast<ArrowHeadEffect>(shared_from_this());
}

std::shared_ptr<ArrowHeadEffect> ArrowHeadEffect::setDir(std::optional<Dir> dir) {
  if (!arrow_) {
    arrow_ = pf::Sprite::create(kArrowImage);
    addChild(arrow_);
  }
  if (!dir) return self();
  dir_ = dir;
  const Pose pose = poseOf(*dir);
  // With the defaults L is 10 * -1 = -10, so a Down arrow resting at y 100 moves to 90 and back,
  // 0.25 seconds each way.
  const float L = params_.moveLen * params_.mode, half = params_.moveActionTime / 2;
  // MoveBy is relative: an old loop left running would add to the new one, and a bob cut short
  // would shift the rest position if it were not set again.
  arrow_->stopAllActions();
  arrow_->setRotation(pose.rotation);
  arrow_->setPosition(pose.place * params_.dirSpace);
  arrow_->runAction(pf::RepeatForever::create(pf::Sequence::create(
      {eased(pf::MoveBy::create(half, pose.bob * L)), eased(pf::MoveBy::create(half, pose.bob * -L))})));
  return self();
}

std::shared_ptr<ArrowHeadEffect> ArrowHeadEffect::setDirMoveLen(std::optional<float> length) {
  if (length) params_.moveLen = *length;
  return setDir(dir_);
}

std::shared_ptr<ArrowHeadEffect> ArrowHeadEffect::setDirSpace(std::optional<float> distance) {
  if (distance) params_.dirSpace = *distance;
  return setDir(dir_);
}

std::shared_ptr<ArrowHeadEffect> ArrowHeadEffect::setLightScaleOfSize(const pf::Size& size) {
  checkAndCreateLight(size.width, size.height);
  return setDir(dir_);
}

std::shared_ptr<ArrowHeadEffect> ArrowHeadEffect::setLightScale(std::optional<float> x, std::optional<float> y) {
  // The fallback is evaluated even when y is given, so x is tested before it is read. On the base
  // of 200, x = 2 alone gives 400 by 400, y = 2 alone 200 by 400.
  const float sx = x.value_or(1), sy = y.value_or(x && !y ? *x : 1);
  return setLightScaleOfSize(pf::Size(kBaseLight * sx, kBaseLight * sy));
}

void ArrowHeadEffect::checkAndCreateLight(float w, float h) {
  if (params_.lightModel == LightModel::Null) return;
  if (light_) light_->removeFromParent();
  light_ = pf::Node::create();
  const float half = params_.faceActionTime / 2;
  // Just the 1 by 1 patch at (25, 25) stretches, so the frame's border keeps its thickness at any
  // size.
  const pf::Rect insets(25, 25, 1, 1);
  // The two images fade in turn, so the glow seems to breathe.
  auto first = pf::Scale9Sprite::create(kLightImage1, insets);
  first->setPreferredSize(pf::Size(w, h));
  first->runAction(pf::RepeatForever::create(pf::Sequence::create({pf::FadeOut::create(half), pf::FadeIn::create(half)})));
  auto second = pf::Scale9Sprite::create(kLightImage2, insets);
  second->setPreferredSize(pf::Size(w, h));
  // Starts invisible, in the opposite phase to the first image; both loops last the same time and
  // so stay opposed.
  second->setOpacity(0);
  second->runAction(pf::RepeatForever::create(pf::Sequence::create({pf::FadeIn::create(half), pf::FadeOut::create(half)})));
  light_->addChild(first);
  light_->addChild(second);
  // The pulse is a fixed number of units, not a proportion: a width of 200 swings between 195 and
  // 210. The factors divide by w and h, so neither may be zero.
  light_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({eased(pf::ScaleTo::create(half, (w - 5) / w, (h - 5) / h)),
                            eased(pf::ScaleTo::create(half, (w + 10) / w, (h + 10) / h))})));
  addChild(light_, -1);  // below the arrow, however often it is replaced
}

}  // namespace mj
