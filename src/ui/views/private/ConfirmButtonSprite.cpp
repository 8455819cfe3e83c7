/*
 * Builds a tick box from two stacked sprites and toggles the tick by visibility alone, so a change
 * of state creates no nodes. create() runs build() once the object exists, as build() adds
 * children to it.
 */
#include "ui/views/private/ConfirmButtonSprite.h"

#include "ui/uikit/KitAtlas.h"

namespace mj {

ConfirmButtonSpritePtr ConfirmButtonSprite::create() {
  auto box = NodeBase::create<ConfirmButtonSprite>();
  box->build();
  return box;
}

void ConfirmButtonSprite::build() {
  KitAtlas::addPlist(kAtlas);
  auto box = pf::Sprite::create(std::string("#") + kBoxImage);
  const pf::Size size = box ? box->getContentSize() : pf::Size();
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  if (box) {
    box->setPosition(size.width / 2, size.height / 2);
    addChild(box);
  }
  // The tick starts hidden to match confirm_, which begins as false.
  nikeSprite_ = pf::Sprite::create(std::string("#") + kTickImage);
  if (nikeSprite_) {
    nikeSprite_->setPosition(size.width / 2, size.height / 2);
    nikeSprite_->setVisible(false);
    addChild(nikeSprite_, 1);
  }
}

void ConfirmButtonSprite::setConfirm(bool confirm) {
  if (confirm == confirm_) return;
  confirm_ = confirm;
  if (nikeSprite_) nikeSprite_->setVisible(confirm);
}

}  // namespace mj
