/*
 * Replaces the win count of the blood-flowing total with the round's gold change.
 * newSettleTotalNode picks between the inherited no-win picture and a centred label, which
 * newWinCountNode builds from the words and digits chosen by getWinCountNodeStyle.
 */
#include "ui/views/game/mjSiChuan/XueZhanDaoDiPlayerSettleDetailNode.h"

#include <cstdlib>

#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"

namespace mj {

XueZhanDaoDiPlayerSettleDetailNode::WinCountStyle XueZhanDaoDiPlayerSettleDetailNode::getWinCountNodeStyle(
    long long amount) {
  // Zero takes the winning style, so only a real loss turns blue.
  if (amount >= 0) return {"gong", "yin", "#fonts_yellow_", ""};
  return {"gong2", "shu", "#fonts_blue_", "2"};
}

pf::NodePtr XueZhanDaoDiPlayerSettleDetailNode::newWinCountNode(long long amount) {
  const WinCountStyle style = getWinCountNodeStyle(amount);
  KitAtlas::addPlist("texture/fonts_yellow.plist");
  KitAtlas::addPlist("texture/fonts_blue.plist");
  auto word = [](const std::string& name) { return "<img src='#table_settle_fonts_" + name + ".png' />"; };
  auto label = RichLabel::create();
  label->setName("winCountNode");
  // For -1200 the words are gong2 and shu, the digits come from "1200" with the blue prefix, and
  // the unit picture's name ends in "2". The sign is dropped because the word already tells it.
  label->setString(word(style.firstWord) + word(style.secondWord) + " " +
                   formatNumberStr(std::to_string(std::llabs(amount)), style.digitPrefix, 0.7) + " " +
                   word(getGoldFontName() + style.unitSuffix));
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return label;
}

pf::NodePtr XueZhanDaoDiPlayerSettleDetailNode::newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row,
                                                                   const pf::Size& size) {
  // The won tiles decide here, not the gold: a seat that won tiles but lost gold overall still
  // gets the label, in the losing style.
  if (!row || !row->getWinCardDataArr() || row->getWinCardDataArr()->empty()) {
    return XueLiuChengHePlayerSettleDetailNode::newSettleTotalNode(row, size);
  }
  auto area = pf::Node::create();
  area->setContentSize(size);
  auto total = newWinCountNode(row->getDeltaGold());
  fitWidth(*total, size.width);
  total->setPosition(size.width / 2, size.height / 2);
  area->addChild(total);
  return area;
}

}  // namespace mj
