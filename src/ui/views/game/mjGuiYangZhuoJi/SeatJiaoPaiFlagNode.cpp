/*
 * Shows one of three word pictures for a seat and fades it in after a delay. The sprite doubles as
 * the shown state: while it exists further calls change nothing, and clear drops it so that the
 * next call can choose a word afresh.
 */
#include "ui/views/game/mjGuiYangZhuoJi/SeatJiaoPaiFlagNode.h"

#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

SeatJiaoPaiFlagNode::SeatJiaoPaiFlagNode() {
  KitAtlas::addPlist("res/texture/table_sichuan.plist");  // the won word
  KitAtlas::addPlist("res/texture/table_guiyang.plist");  // the waiting and not-waiting words
}

const char* SeatJiaoPaiFlagNode::frameOf(bool isJiaoZui, bool isWin) {
  // The won word needs both flags; a win without isJiaoZui falls through to the not-waiting word.
  if (isJiaoZui && isWin) return "#table_word_hupai.png";
  return isJiaoZui ? "#table_word_jiaoz.png" : "#table_word_weijiaoz.png";
}

void SeatJiaoPaiFlagNode::setJiaoZuiFlat(bool isJiaoZui, bool isWin) {
  if (sprite_) return;
  sprite_ = pf::Sprite::create(frameOf(isJiaoZui, isWin));
  sprite_->setAnchorPoint({0, 0});
  // Starts transparent, so nothing is seen during the delay before the fade.
  sprite_->setOpacity(0);
  addChild(sprite_);
  setContentSize(sprite_->getContentSize());
  sprite_->runAction(pf::Sequence::create({pf::DelayTime::create(kFadeDelay), pf::FadeIn::create(kFadeTime)}));
}

void SeatJiaoPaiFlagNode::clear() {
  if (sprite_) sprite_->removeFromParent();
  sprite_ = nullptr;
}

}  // namespace mj
