#include "ui/views/private/ConfirmButtonSprite.h"

namespace mj {

ConfirmButtonSpritePtr ConfirmButtonSprite::create() {
  auto box = NodeBase::create<ConfirmButtonSprite>();
  box->build();
  return box;
}

void ConfirmButtonSprite::build() {
  auto box = pf::Sprite::create(kBoxImage);
  const pf::Size size = box ? box->getContentSize() : pf::Size();
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  if (box) {
    box->setPosition(size.width / 2, size.height / 2);
    addChild(box);
  }
  nikeSprite_ = pf::Sprite::create(kTickImage);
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
