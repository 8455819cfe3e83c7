/*
 * Counts frame time and, when a step is full, freezes the sprite's current look in a plain sprite
 * that fades and removes itself.
 */
#include "ui/uikit/DragEffect.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

std::shared_ptr<DragEffect> DragEffect::create(const std::string& image, float x, float y, const pf::Table& params) {
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  auto sprite = std::make_shared<DragEffect>(p.value("fadeSheep", 0.3f), p.value("updateTime", 0.1f));
  sprite->setSpriteFrame(pf::Sprite::create(image)->getSpriteFrame());
  sprite->setPosition(x, y);
  return sprite;
}

DragEffect::DragEffect(float fadeSheep, float updateTime) : fadeSheep_(fadeSheep), updateTime_(updateTime) {}

void DragEffect::onEnterTransitionDidFinish() {
  pf::Sprite::onEnterTransitionDidFinish();
  scheduleUpdate();
}

void DragEffect::onExitTransitionDidStart() {
  unscheduleUpdate();
  pf::Sprite::onExitTransitionDidStart();
}

void DragEffect::updateNode__(float dt) {
  if (updateTime_ <= 0) return;
  countedTime_ += dt;
  if (countedTime_ < updateTime_) return;
  // The rest is kept: at a step of 0.1, an update of 0.25 makes one copy and leaves 0.15, so the
  // next update makes another at once.
  countedTime_ -= updateTime_;
  showShadowSprite__();
}

void DragEffect::showShadowSprite__() {
  pf::Node* parent = getParent();
  if (!parent) return;
  auto copy = pf::Sprite::createWithSpriteFrame(getSpriteFrame());
  copy->setOpacity(getOpacity());
  copy->setPosition(getPosition());
  copy->setScaleX(getScaleX());
  copy->setScaleY(getScaleY());
  copy->setRotation(getRotation());
  // The copy goes on the parent, not on this sprite, so it stays behind when the sprite moves on.
  parent->addChild(copy, getLocalZOrder() - 1);
  copy->runAction(pf::Sequence::create({pf::FadeOut::create(fadeSheep_), pf::RemoveSelf::create()}));
}

}  // namespace mj
