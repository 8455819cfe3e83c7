/*
 * Builds the activity button's face and keeps its animation going. The constructor stacks the
 * pictures, placed by fractions of the face's size, and then starts one repeating sequence on the
 * node itself. That sequence works as a clock: its callbacks start short actions on the flash, the
 * icon, the icon's copy and the glow, and its delays give those actions time to finish. A pass has
 * to leave the parts as it found them, because the next one starts from that state.
 */
#include "ui/views/home/HomeActivityAnimNode.h"

#include <cstdio>
#include <vector>

#include "platform/ui/RichText.h"
#include "services/utils/MarkupFunctions.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/ParticleSystem.h"

namespace mj {

namespace {

constexpr float kSquashTime = 0.25f;
constexpr float kGlowFade = 0.5f;
constexpr float kSpreadTime = 0.5f;
constexpr float kRise = 4;

// The flash's frames, kept in the animation cache under its name.
pf::AnimationPtr flashAnimation() {
  // Frames that can't be found are skipped. With none at all the result is null and nothing is
  // cached, so a later call looks for them again.
  auto& cache = pf::AnimationCache::getInstance();
  if (auto cached = cache.findAnimation(HomeActivityAnimNode::kAnimationName)) return cached;
  std::vector<pf::SpriteFramePtr> frames;
  for (int i = 1; i <= HomeActivityAnimNode::kFrameCount; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%02d.png", HomeActivityAnimNode::kAnimationName, i);
    if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) frames.push_back(frame);
  }
  if (frames.empty()) return nullptr;
  auto animation = pf::Animation::create(frames, HomeActivityAnimNode::kFrameTime);
  cache.addAnimation(animation, HomeActivityAnimNode::kAnimationName);
  return animation;
}

}  // namespace

HomeActivityAnimNode::HomeActivityAnimNode(const std::optional<pf::Size>& size) {
  auto frame = pf::Sprite::create("#home_btn_01.png");
  const pf::Size face = size.value_or(frame->getContentSize());
  setContentSize(face);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  frame->setPosition(face.width / 2, face.height / 2);
  addChild(frame);
  if (auto particle = pf::ParticleSystem::create("particle/home_btn_activity.plist")) {
    particle->setPosition(face.width / 2, face.height * 0.6f);
    particle->setVisible(false);
    addChild(particle, 1);
    particle_ = particle;
  }
  const pf::Vec2 iconAt(face.width / 2, face.height * 0.6f);
  // Both sprites start at the same spot. The copy never moves, so its position also serves as the
  // icon's resting place.
  for (pf::SpritePtr* icon : {&icon_, &iconCopy_}) {
    *icon = pf::Sprite::create("#home_icon_hd_01.png");
    (*icon)->setPosition(iconAt);
    addChild(*icon, 2);
  }
  iconCopy_->setVisible(false);
  auto label = pf::RichText::createWithXML(getTextWithFontFromat("活动", "#ffffff", 20));
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(face.width / 2, face.height * 0.18f);
  addChild(label, 2);
  glow_ = pf::Sprite::create("#home_btn_ksks_grow4.png");
  glow_->setBlendMode(pf::BlendMode::Additive);
  glow_->setPosition(face.width / 2, face.height * 0.3f);
  glow_->setVisible(false);
  addChild(glow_, 3);
  flash_ = pf::Sprite::create();
  flash_->setPosition(face.width / 2, face.height / 2);
  flash_->setVisible(false);
  addChild(flash_, 4);
  playCycle();
}

void HomeActivityAnimNode::playCycle() {
  auto animation = flashAnimation();
  // Without an animation the wait is still 0.05 × 6 = 0.3 s, so the later steps keep their timing.
  // A pass then takes 0.3 + 0.25 + 0.5 + 5.25 = 6.3 s.
  const float flashTime = animation ? animation->getDuration() : kFrameTime * kFrameCount;
  auto cycle = pf::Sequence::create(
      {pf::CallFunc::create([this, animation] {
         flash_->setVisible(true);
         if (animation) flash_->runAction(pf::Sequence::create({pf::Animate::create(animation), pf::Hide::create()}));
       }),
       pf::DelayTime::create(flashTime), pf::CallFunc::create([this] { squashIcon(); }), pf::DelayTime::create(kSquashTime),
       pf::CallFunc::create([this] { spreadCopy(); }), pf::DelayTime::create(kSpreadTime), pf::CallFunc::create([this] {
         // The spread leaves the copy at scale 1.5 and opacity 0; both are reset here for the next
         // pass.
         iconCopy_->setScale(1);
         iconCopy_->setOpacity(255);
         iconCopy_->setVisible(false);
         if (particle_) particle_->setVisible(false);
         flash_->setVisible(false);
       }),
       // The rest counts from the flash's end, through the squash and the spread.
       pf::DelayTime::create(kCycleRest - kSquashTime - kSpreadTime)});
  auto forever = pf::RepeatForever::create(cycle);
  forever->setTag(kCycleTag);
  runAction(forever);
}

void HomeActivityAnimNode::squashIcon() {
  // Narrows the icon to 0.8 of its width while it rises; spreadCopy undoes both.
  icon_->runAction(pf::Spawn::create({pf::ScaleTo::create(kSquashTime, 0.8f, 1), pf::MoveBy::create(kSquashTime, pf::Vec2(0, kRise))}));
  glow_->stopAllActions();
  // The previous pass faded the glow to 0, so without this it would show only once.
  glow_->setOpacity(255);
  glow_->setVisible(true);
  glow_->runAction(pf::Sequence::create({pf::FadeOut::create(kGlowFade), pf::Hide::create()}));
}

void HomeActivityAnimNode::spreadCopy() {
  icon_->stopAllActions();
  // The rise is a relative move: without this return the icon would climb 4 points a pass, 40
  // after ten.
  icon_->setScale(1);
  icon_->setPosition(iconCopy_->getPosition());
  iconCopy_->setVisible(true);
  iconCopy_->runAction(pf::Spawn::create({pf::ScaleTo::create(kSpreadTime, 1.5f), pf::FadeOut::create(kSpreadTime)}));
  if (particle_) particle_->setVisible(true);
}

}  // namespace mj
