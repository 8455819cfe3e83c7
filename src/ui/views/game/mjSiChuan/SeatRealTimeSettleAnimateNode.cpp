/*
 * Keeps one hidden group, holding two stretchable backgrounds and a rich-text label, and replays
 * it for each amount. A call to playAnim writes the label, shows one of the backgrounds, fits both
 * to the text and restarts the group's rise, hold and hide sequence. The caller's callback runs as
 * the last step of that sequence, so a caller can chain amounts.
 */
#include "ui/views/game/mjSiChuan/SeatRealTimeSettleAnimateNode.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "services/configs/IdConfig.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/NumberFunctions.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

namespace {

constexpr float kBgX = 30;
// The stretch border: the inner rectangle starts at (80, 20) and is 1 x 1.
const pf::Rect kBgInsets(80, 20, 1, 1);

pf::Scale9SpritePtr newBackground(const char* frame) {
  auto bg = pf::Scale9Sprite::create(frame, kBgInsets);
  bg->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  bg->setPosition(kBgX, 0);
  bg->setVisible(false);
  return bg;
}

}  // namespace

std::shared_ptr<SeatRealTimeSettleAnimateNode> SeatRealTimeSettleAnimateNode::create() {
  return NodeBase::create<SeatRealTimeSettleAnimateNode>();
}

SeatRealTimeSettleAnimateNode::SeatRealTimeSettleAnimateNode() {
  KitAtlas::addPlist("res/texture/table_public.plist");
  KitAtlas::addPlist("res/texture/table_word_num.plist");
  KitAtlas::addPlist("res/texture/table_sichuan.plist");
  rootNode_ = pf::Node::create();
  rootNode_->setPosition(0, kStartY);
  rootNode_->setVisible(false);
  addChild(rootNode_);
  winGoldBg_ = newBackground("#table_fonts_num_bg.png");
  loseGoldBg_ = newBackground("#table_fonts_num_bg_2.png");
  rootNode_->addChild(winGoldBg_);
  rootNode_->addChild(loseGoldBg_);
  goldLabel_ = RichLabel::create(pf::Table{{"charSpace", 0}});
  goldLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  goldLabel_->setPosition(0, 0);
  rootNode_->addChild(goldLabel_);
}

void SeatRealTimeSettleAnimateNode::playAnim(int status, std::optional<long long> deltaGold, Done done) {
  const long long amount = std::llabs(deltaGold.value_or(0));
  const bool isWin = status == kWinStatus;
  // The sign follows the status alone and the digits are the absolute amount: -500 with the win
  // status reads "+500". A missing amount counts as 0.
  const std::string code = (isWin ? "+" : "-") + std::to_string(amount);
  goldLabel_->setString(formatNumberStr(code, isWin ? "#table_word_num_y_" : "#table_word_num_b_"));
  winGoldBg_->setVisible(isWin);
  loseGoldBg_->setVisible(!isWin);
  // Measured after setString, since the width depends on the new text. A label 200 wide gives 260;
  // one 100 wide gives 160, which is raised to 226.
  const pf::Size bgSize(std::max(goldLabel_->getSize().width + kWidthMargin, kLeastWidth), kHeight);
  winGoldBg_->setPreferredSize(bgSize);
  loseGoldBg_->setPreferredSize(bgSize);

  rootNode_->stopAllActions();
  rootNode_->setVisible(true);
  rootNode_->setPosition(0, kStartY);
  // Takes 0.1 + 1.3 = 1.4 s. Hide comes before the callback, so a callback that replays this node
  // is not hidden afterwards.
  rootNode_->runAction(pf::Sequence::create(
      {pf::MoveTo::create(kRiseTime, pf::Vec2(0, 0)), pf::DelayTime::create(kHoldTime), pf::Hide::create(),
       pf::CallFunc::create([this, done = std::move(done)] {
         if (done) done(*this);
       })}));
}

}  // namespace mj
