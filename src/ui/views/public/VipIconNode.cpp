/*
 * Draws a digit label over a crown sprite and changes both through setLevelIcon, which also
 * records what was last asked for.
 */
#include "ui/views/public/VipIconNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

VipIconNode::VipIconNode(const pf::Table& params) : NodeBase(params) {
  KitAtlas::addPlist("texture/vip.plist");
  crown_ = pf::Sprite::create();
  addChild(crown_);
  levelLabel_ = RichLabel::create(pf::Table{{"charSpace", -3}});
  levelLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  levelLabel_->setPosition(0, -3);
  addChild(levelLabel_, 1);
}

void VipIconNode::setLevelIcon(const std::string& levelMarkup, const std::string& crownFrame) {
  levelMarkup_ = levelMarkup;
  crownFrame_ = crownFrame;
  // Without a level record there is no crown to name: the badge shows its digits alone.
  crown_->setVisible(!crownFrame.empty());
  if (crownFrame.empty()) return levelLabel_->setString(levelMarkup);
  // The sprite made here only serves to resolve the name to a frame. If the result is no Sprite,
  // the crown keeps its earlier frame.
  if (auto image = std::dynamic_pointer_cast<pf::Sprite>(CompatDisplay::newSprite(crownFrame))) {
    crown_->setSpriteFrame(image->getSpriteFrame());
  }
  levelLabel_->setString(levelMarkup);
}

}  // namespace mj
