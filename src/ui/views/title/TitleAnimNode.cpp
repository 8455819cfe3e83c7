/*
 * Plays the show of a title badge: the badge drops in, its name plate is revealed through a
 * clipping stencil, and a frame effect runs over it. The title id picks one of three families,
 * which decides the effect frames and whether playBigFire or playPlain runs. play builds the
 * sprites on first use, puts them back to their starting state with reset, and starts the actions
 * together; their order on screen comes from the delay at the head of each sequence.
 */
#include "ui/views/title/TitleAnimNode.h"

#include <string>

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

constexpr float kPlateBelow = 21;
constexpr float kStencilAside = 300;
constexpr pf::Vec2 kStreakFrom{-150, 0};
constexpr pf::Vec2 kStreakTo{150, 0};
constexpr pf::Vec2 kStarAt{98, 0};

std::string badgeFrame(int id, const char* suffix) { return "bdage_icon_" + std::to_string(id) + suffix + ".png"; }

// Puts a delay before the steps, so each part's start can be read as seconds from the call to
// play.
pf::ActionPtr after(float delay, std::vector<pf::FiniteTimeActionPtr> steps) {
  steps.insert(steps.begin(), pf::DelayTime::create(delay));
  return pf::Sequence::create(std::move(steps));
}

}  // namespace

// Ids are grouped by range: 150 gives Blue, 250 gives Fire and 301 gives BigFire.
TitleAnimNode::Family TitleAnimNode::familyOf(int titleId) {
  if (titleId > 300) return Family::BigFire;
  if (titleId > 200 && titleId < 300) return Family::Fire;
  return Family::Blue;
}

TitleAnimNode::TitleAnimNode(int titleId) : titleId_(titleId), family_(familyOf(titleId)) {
  auto& files = pf::FileUtils::getInstance();
  hasResources_ = true;
  // Each of the three effect atlases must exist, whatever the family; one missing file turns the
  // show off. The badge atlas below is added if present but does not count for this.
  for (const char* atlas : {kBlueAtlas, kFireAtlas, kBigFireAtlas}) {
    if (files.isFileExist(atlas)) {
      KitAtlas::addPlist(atlas);
    } else {
      hasResources_ = false;
    }
  }
  if (files.isFileExist(kBadgeAtlas)) KitAtlas::addPlist(kBadgeAtlas);
}

pf::AnimationPtr TitleAnimNode::effectAnimation() {
  switch (family_) {
    case Family::BigFire:
      return DisplayHelpers::addAnimationCache("title_big_fire", "_%02d", 1, 10, kFrameTime, false);
    case Family::Fire:
      return DisplayHelpers::addAnimationCache("badge_fire_frame", "_%02d", 1, 11, kFrameTime, false);
    case Family::Blue:
      break;
  }
  return DisplayHelpers::addAnimationCache("badge_blue_frame", "_%02d", 1, 10, kFrameTime, false);
}

void TitleAnimNode::initLayout() {
  badge_ = pf::Sprite::createWithSpriteFrameName(badgeFrame(titleId_, ""));
  addChild(badge_, 0);
  // Stencil and plate use the same picture, so the clip lets through only the shape of the
  // lettering. What is added to the clip later, such as the streak, shows only inside it.
  stencil_ = pf::Sprite::createWithSpriteFrameName(badgeFrame(titleId_, "text"));
  clip_ = pf::ClippingNode::create(stencil_);
  clip_->setAlphaThreshold(0.05f);
  clip_->setPosition(0, -kPlateBelow);
  addChild(clip_, 1);
  plate_ = pf::Sprite::createWithSpriteFrameName(badgeFrame(titleId_, "text"));
  clip_->addChild(plate_, 0);
  animation_ = effectAnimation();
  // Without frames an empty sprite is made, so effect_ can be used below with no null check.
  effect_ = animation_ && !animation_->getFrames().empty() ? pf::Sprite::createWithSpriteFrame(animation_->getFrames().front())
                                                           : pf::Sprite::create();
  effect_->setVisible(false);
  if (family_ == Family::BigFire) {
    streak_ = pf::Sprite::createWithSpriteFrameName("badge_white.png");
    streak_->setBlendMode(pf::BlendMode::Additive);
    clip_->addChild(streak_, 1);
    star_ = pf::Sprite::create(kStar);
    clip_->addChild(star_, 2);
    effect_->setBlendMode(pf::BlendMode::Additive);
    clip_->addChild(effect_, 3);
  } else {
    addChild(effect_, 2);
  }
}

// Actions are stopped before the values are set, or a running one would overwrite them on its next
// step. This lets a second play start from the same picture as the first.
void TitleAnimNode::reset() {
  if (!built_) return;
  badge_->stopAllActions();
  badge_->setScale(4);
  badge_->setOpacity(0);
  effect_->stopAllActions();
  effect_->setVisible(false);
  // The show ends with a fade to 0, and playPlain only makes the effect visible again. Without
  // this line its second run would show nothing.
  effect_->setOpacity(255);
  if (family_ == Family::BigFire) {
    clip_->stopAllActions();
    clip_->setScale(0.5f);
    plate_->stopAllActions();
    plate_->setScale(0.5f);
    plate_->setOpacity(50);
    streak_->stopAllActions();
    streak_->setPosition(kStreakFrom);
    streak_->setOpacity(180);
    star_->stopAllActions();
    star_->setPosition(kStarAt);
    star_->setScale(0.4f);
    star_->setRotation(0);
    star_->setVisible(false);
    effect_->setScale(0.7f);
  } else {
    stencil_->stopAllActions();
    // Only the plain families move the stencil. Starting 300 to the left, it hides the plate until
    // playPlain slides it in.
    stencil_->setPosition(-kStencilAside, 0);
  }
}

void TitleAnimNode::play(const std::function<void()>& callback) {
  if (!hasResources_) {
    // With no show to wait for, the callback runs at once, inside this call. Otherwise it comes
    // after kPlayTime, a fixed time that does not depend on when the actions end.
    if (callback) callback();
    return;
  }
  if (!built_) {
    initLayout();
    built_ = badge_ != nullptr;
  }
  reset();
  if (built_) {
    // The badge lands from scale 4 to 1 in 0.08 s, then bounces through 1.2 and 0.9 and rests at 1
    // after 0.29 s.
    badge_->runAction(pf::Sequence::create({pf::Spawn::create({pf::ScaleTo::create(0.08f, 1), pf::FadeIn::create(0.08f)}),
                                            pf::ScaleTo::create(0.08f, 1.2f), pf::ScaleTo::create(0.08f, 0.9f),
                                            pf::ScaleTo::create(0.05f, 1)}));
    if (family_ == Family::BigFire) {
      playBigFire();
    } else {
      playPlain();
    }
  }
  NodeHelpers::performWithDelay(*this, [callback] {
    if (callback) callback();
  }, kPlayTime);
}

void TitleAnimNode::playBigFire() {
  // The plate group swells to 1.3 and settles at 0.24 + 4 * 0.08 = 0.56 s, just before the streak
  // and the fire start at 0.6 s.
  clip_->runAction(after(0.24f, {pf::ScaleTo::create(0.08f, 1.1f), pf::ScaleTo::create(0.08f, 1.3f),
                                 pf::ScaleTo::create(0.08f, 1.1f), pf::ScaleTo::create(0.08f, 1)}));
  plate_->runAction(after(0.24f, {pf::Spawn::create({pf::ScaleTo::create(0.08f, 1), pf::FadeIn::create(0.08f)})}));
  // The action runs on the streak itself, so a plain pointer is enough; a shared one would make
  // the sprite and its action hold each other.
  streak_->runAction(after(0.6f, {pf::MoveTo::create(0.4f, kStreakTo), pf::CallFunc::create([streak = streak_.get()] { streak->setPosition(kStreakFrom); })}));
  // The star appears at 0.9 s, turns to 45 degrees, then shrinks to nothing on the way to 90 and
  // is hidden at 1.25 s.
  star_->runAction(after(0.9f, {pf::Show::create(), pf::RotateTo::create(0.1f, 45),
                                pf::Spawn::create({pf::RotateTo::create(0.25f, 90), pf::ScaleTo::create(0.25f, 0)}),
                                pf::Hide::create()}));
  std::vector<pf::FiniteTimeActionPtr> fire = {pf::FadeIn::create(0.01f), pf::Show::create()};
  if (animation_) fire.push_back(pf::Animate::create(animation_));
  fire.push_back(pf::FadeOut::create(0.05f));
  fire.push_back(pf::Hide::create());
  effect_->runAction(after(0.6f, std::move(fire)));
}

void TitleAnimNode::playPlain() {
  // The stencil reaches its place at 0.6 s, and from then on the whole plate is visible.
  stencil_->runAction(after(0.5f, {pf::MoveTo::create(0.1f, pf::Vec2(0, 0))}));
  std::vector<pf::FiniteTimeActionPtr> glow = {pf::Show::create()};
  if (animation_) glow.push_back(pf::Animate::create(animation_));
  glow.push_back(pf::FadeOut::create(0.05f));
  effect_->runAction(after(0.5f, std::move(glow)));
}

void TitleAnimNode::onExit() {
  // Releases the animation on exit. Both play methods test animation_ and leave out the frame step
  // when it is null.
  animation_.reset();
  NodeBase::onExit();
}

}  // namespace mj
