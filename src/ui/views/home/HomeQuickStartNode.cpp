/*
 * Builds the quick-start face from sprites, sized to the button picture, and lets the default face
 * change its hall title. titleSprite_ stays null on a face made from a frame name, which is how
 * setHallTitle tells the two apart.
 */
#include "ui/views/home/HomeQuickStartNode.h"

#include "platform/render/SpriteFrameCache.h"

namespace mj {

HomeQuickStartNode::HomeQuickStartNode(const std::string& frameName) {
  auto face = pf::Sprite::create(frameName.empty() ? kDefaultFace : frameName);
  const pf::Size size = face->getContentSize();
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  face->setPosition(size.width / 2, size.height / 2);
  addChild(face);
  if (!frameName.empty()) return;
  auto words = pf::Sprite::create("#home_btn_ksks_fonts.png");
  words->setPosition(size.width / 2, size.height * 0.62f);
  addChild(words);
  hallTitle_ = kFirstTitle;
  titleSprite_ = pf::Sprite::create(std::string("#") + kFirstTitle);
  titleSprite_->setPosition(size.width / 2, size.height * 0.3f);
  addChild(titleSprite_);
}

void HomeQuickStartNode::setHallTitle(const std::string& frameName) {
  if (!titleSprite_) return;
  // The cache takes the bare name, while Sprite::create above takes it with a leading "#". An
  // unknown name leaves both hallTitle_ and the picture as they were, so they keep matching.
  auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
  if (!frame) return;
  hallTitle_ = frameName;
  titleSprite_->setSpriteFrame(frame);
}

}  // namespace mj
