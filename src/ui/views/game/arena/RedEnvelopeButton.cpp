/*
 * Stacks three envelope sprites in one node and uses that node as both the normal and the pressed
 * background, so a press changes the scale and not the picture.
 */
#include "ui/views/game/arena/RedEnvelopeButton.h"

#include "platform/render/Sprite.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

std::shared_ptr<RedEnvelopeButton> RedEnvelopeButton::create() {
  auto button = std::make_shared<RedEnvelopeButton>();
  auto look = std::make_shared<pf::Node>();
  auto body = pf::Sprite::create("#public_hongbao_bg.png");
  // The body's size becomes the size of the look and of the button, so the body is created first.
  // It is added last, and its z of 0 still keeps it behind the other two.
  const pf::Size size = body->getContentSize();
  look->setContentSize(size);
  look->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const pf::Vec2 centre(size.width / 2, size.height / 2);
  // The flap in front of the body, the seal in front of both.
  int z = 1;
  for (const char* part : {"#public_hongbao_bk.png", "#public_hongbao_jb.png"}) {
    auto sprite = pf::Sprite::create(part);
    sprite->setPosition(centre);
    look->addChild(sprite, z++);
  }
  body->setPosition(centre);
  look->addChild(body, 0);
  button->setContentSize(size);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  look->setPosition(centre);
  button->addChild(look);
  button->setNormalBackground(look);
  button->setOnBackground(look);
  button->setOnScale(kPressedScale);
  return button;
}

// Registers the atlas here, before create asks for the first sprite by its "#" name.
RedEnvelopeButton::RedEnvelopeButton() : VKButton(pf::Table{{"isSwallowTouches", false}}) { KitAtlas::addPlist(kAtlas); }

}  // namespace mj
