/*
 * Positions the pieces of a row once, then rewrites their contents as players or vacant places
 * come and go. The owner must create the pieces before layOut, which makes the score frame itself
 * and treats only the sex plate as optional. Either fill method may follow the other on a reused
 * row, and both end in placeSex because the nickname's width has changed. Score and award contents
 * are left to the owner.
 */
#include "ui/views/rank/RankRowParts.h"

#include <algorithm>

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {

pf::LabelPtr newRowLabel(const std::string& text, float size) {
  auto label = pf::Label::createWithSystemFont(text, "", size);
  label->setTextColor(pf::Color4B(120, 60, 20, 255));
  return label;
}

void RankRowParts::layOut(pf::Node& parent, float width, float rankY, float upperY, float lowerY,
                          const char* scoreFrameFile) {
  rank->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  rank->setPosition(kRankX, rankY);
  parent.addChild(rank, 2);
  head->setAnchorPoint(pf::Vec2(0, 0.5f));
  // Scaled by 60 / 86 from its left edge, the head spans 102 to 162 and ends 4 short of the text
  // at 166.
  head->setScale(kHeadShown / RankHeadNode::kSize);
  head->setPosition(kHeadX, (upperY + lowerY) / 2);
  parent.addChild(head, 2);
  nickname->setAnchorPoint(pf::Vec2(0, 0.5f));
  nickname->setPosition(kTextX, upperY);
  parent.addChild(nickname, 2);
  if (sexBackground) parent.addChild(sexBackground, 2);
  parent.addChild(sexIcon, 3);
  levelPre->setAnchorPoint(pf::Vec2(0, 0.5f));
  levelPre->setPosition(kTextX, lowerY);
  parent.addChild(levelPre, 2);
  level->setAnchorPoint(pf::Vec2(0, 0.5f));
  // The level starts where its prefix ends, so the prefix needs its text before this runs.
  level->setPosition(kTextX + levelPre->getContentSize().width, lowerY);
  parent.addChild(level, 2);
  regionIcon->setPosition(kRegionIconX, lowerY);
  parent.addChild(regionIcon, 2);
  region->setAnchorPoint(pf::Vec2(0, 0.5f));
  region->setPosition(kRegionX, lowerY);
  parent.addChild(region, 2);
  const float middle = parent.getContentSize().height / 2;
  auto frame = CompatDisplay::newScale9Sprite(scoreFrameFile, pf::Vec2(width - kScoreFromRight, middle),
                                              pf::Size(kScoreWidth, kScoreHeight));
  // Stretched between caps that hold the rounded corners whole, for the small plate and the large
  // one alike: a stretch through a corner's curve puts a step into the rim.
  const pf::Size picture = frame->getOriginalSize();
  // The limit of half the picture less 1 leaves a middle to stretch. A picture of 40 by 20 gets
  // caps of 12 and 9, with a middle of 16 by 2.
  const float capX = std::min(kScoreFrameCap, picture.width / 2 - 1), capY = std::min(kScoreFrameCap, picture.height / 2 - 1);
  frame->setCapInsets(pf::Rect(capX, capY, picture.width - 2 * capX, picture.height - 2 * capY));
  scoreFrame = frame;
  parent.addChild(scoreFrame, 2);
  value->setPosition(width - kScoreFromRight, middle);
  parent.addChild(value, 3);
  // The award is anchored at its centre, so half its width is taken off as well: 80 wide on a row
  // of 662 gives 592, with its right edge 30 from the row's end.
  award->setPosition(width - kAwardFromRight - award->getContentSize().width / 2, middle);
  parent.addChild(award, 4);
  placeSex();
}

void RankRowParts::placeSex() {
  // The nickname is anchored at its left edge, so position plus width is its end: 166 + 100 + 16 =
  // 282 for a name 100 wide.
  const pf::Vec2 at(nickname->getPositionX() + nickname->getContentSize().width + kSexGap, nickname->getPositionY());
  sexIcon->setPosition(at);
  if (sexBackground) sexBackground->setPosition(at);
}

void RankRowParts::fillPlayer(RankPlayerData& row, float rankScale, bool emptyIsUnknown) {
  rank->setString(row.getRankString(rankScale));
  head->setSex(row.getSex());
  head->setIconUrl(row.getIconUrl());
  head->setVipInfo(row.getVipLevel(), row.getVipIcon());
  nickname->setString(row.getNickname());
  // Drops the leading character of the flag to get the bare frame name; substr(1) needs a string
  // that is not empty.
  sexIcon->setSpriteFrame(row.getSexFlag().substr(1));
  sexIcon->setVisible(true);
  if (sexBackground) sexBackground->setVisible(true);
  level->setString(std::to_string(row.getLv()));
  levelPre->setVisible(true);
  regionIcon->setVisible(true);
  const bool unknown = row.getCity().empty() && emptyIsUnknown;
  region->setString(unknown ? "未知" : row.getCity());
  placeSex();
}

void RankRowParts::fillVacant(const std::string& rankText) {
  rank->setString(rankText);
  head->setIconUrl(std::nullopt, std::string(ImageResConfig::PUBLIC_HEAD_DITU_PNG));
  head->setVipIconVisible(false);
  nickname->setString("虚位以待");
  sexIcon->setVisible(false);
  if (sexBackground) sexBackground->setVisible(false);
  // The level prefix and the region icon are not touched here. An owner that wants them gone hides
  // them itself, and fillPlayer shows them again.
  level->setString("");
  region->setString("");
  placeSex();
}

}  // namespace mj
