#pragma once
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/models/rank/RankPlayerData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/rank/RankAwardNode.h"
#include "ui/views/rank/RankHeadNode.h"

namespace mj {

// The pieces of a leaderboard row, shared by the list rows and the own row: the place, the head, the
// nickname with its sex sign, "等级:" and the level, the region, the score box and the award icon.
struct RankRowParts {
  static constexpr float kRankX = 56;
  static constexpr float kHeadX = 102;
  static constexpr float kHeadShown = 60;
  static constexpr float kTextX = 166;
  static constexpr float kRegionIconX = 250;
  static constexpr float kRegionX = 264;
  static constexpr float kScoreFromRight = 214;
  static constexpr float kScoreWidth = 124;
  static constexpr float kScoreHeight = 58;
  // The score frame's caps, wider than the corners of its larger picture.
  static constexpr float kScoreFrameCap = 12;
  static constexpr float kAwardFromRight = 30;
  static constexpr float kSexGap = 16;

  RichLabelPtr rank;
  RankHeadNodePtr head;
  pf::LabelPtr nickname;
  pf::NodePtr sexBackground;  // the own row only
  pf::SpritePtr sexIcon;
  pf::LabelPtr levelPre;
  pf::LabelPtr level;
  pf::NodePtr regionIcon;
  pf::LabelPtr region;
  pf::NodePtr scoreFrame;
  pf::NodePtr value;
  RankAwardNodePtr award;

  // Places the pieces on a row of the width: the upper and lower text lines at their heights, the
  // place label at its own height, the score frame from the file.
  void layOut(pf::Node& parent, float width, float rankY, float upperY, float lowerY, const char* scoreFrameFile);
  // The sex sign (and its plate) 16 beyond the nickname's end.
  void placeSex();
  // Fills the pieces from a player's row: the place at the scale, head, VIP, nickname, sex, level,
  // and the city, "未知" when missing (and when empty, with emptyIsUnknown).
  void fillPlayer(RankPlayerData& row, float rankScale, bool emptyIsUnknown);
  // A place nobody holds yet: the place, "虚位以待" and the default head; the rest empty.
  void fillVacant(const std::string& rankText);
};

pf::LabelPtr newRowLabel(const std::string& text, float size);

}  // namespace mj
