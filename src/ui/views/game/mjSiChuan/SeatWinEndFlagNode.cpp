/*
 * The word sprite exists only while the mark is shown, so its presence doubles as the shown state.
 */
#include "ui/views/game/mjSiChuan/SeatWinEndFlagNode.h"

#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

std::shared_ptr<SeatWinEndFlagNode> SeatWinEndFlagNode::create() { return NodeBase::create<SeatWinEndFlagNode>(); }

SeatWinEndFlagNode::SeatWinEndFlagNode() { KitAtlas::addPlist("res/texture/table_sichuan.plist"); }

const pf::SpritePtr& SeatWinEndFlagNode::getSprite() {
  // Returning early keeps a repeated show from restarting the delay.
  if (sprite_) return sprite_;
  sprite_ = pf::Sprite::create(kWordFrame);
  sprite_->setAnchorPoint(pf::Vec2(0, 0));
  sprite_->setPosition(0, 0);
  setContentSize(sprite_->getContentSize());
  sprite_->setOpacity(0);
  // Fully visible 2.2 s after creation.
  sprite_->runAction(pf::Sequence::create({pf::DelayTime::create(kShowDelay), pf::FadeIn::create(kFadeTime)}));
  addChild(sprite_);
  return sprite_;
}

SeatWinEndFlagNode& SeatWinEndFlagNode::show() {
  getSprite();
  setVisible(true);
  return *this;
}

SeatWinEndFlagNode& SeatWinEndFlagNode::hide() {
  // Dropping the sprite also drops a fade still pending on it; without a word, only the visibility
  // changes.
  if (sprite_) {
    sprite_->removeFromParent();
    sprite_.reset();
  }
  setVisible(false);
  return *this;
}

}  // namespace mj
