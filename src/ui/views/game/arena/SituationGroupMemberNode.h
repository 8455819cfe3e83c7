#pragma once
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/arena/GroupMemberHeadNode.h"

namespace mj {

class SituationGroupMemberNode;

// What a member cell's owner (the row) offers: a tap on the member's head.
class SituationMemberHeadTarget : public virtual ViewTarget {
 public:
  virtual void clickedMemberHeadNode(SituationGroupMemberNode& member, GroupMemberHeadNode& head) = 0;
};

// One member of a standings row. Top to bottom: the head with the table-won flag at its top left,
// the nickname, "激战中" while the table plays, the points line (final result only), the gold line, then, below
// the collapsed row's edge, the bonus block and the arena title image. Its origin is the cell's
// top centre; the parts hang below it.
class SituationGroupMemberNode : public NodeBase {
 public:
  static constexpr float kWidth = 130;
  static constexpr float kHeadScale = 0.58f;
  static constexpr float kHeadY = -33;
  // The name stands under the head at full size: inside the scaled head it would shrink to a few
  // points and lie on the frame's lines.
  static constexpr int kNicknameWidth = 90;
  static constexpr float kNicknameSize = 16;
  static constexpr float kNicknameY = -68;
  static constexpr const char* kWonFlag = "#table_settle_jb_sl.png";
  static constexpr const char* kPointIcon = "#public_icon_jf.png";
  static constexpr const char* kGoldIcon = "res/image/icon/icon_small_gold.png";
  static constexpr const char* kPlayingText = "激战中";

  static std::shared_ptr<SituationGroupMemberNode> create();
  SituationGroupMemberNode();

  // Nothing for a missing member.
  void reloadView(const ArenaMemberDataPtr& member, bool isDone, bool isAllDone, bool isMyGroup);
  // True (the row collapsed) hides the bonus block and the title image; false shows them when the
  // member's table has settled.
  void setStretch(bool collapsed);
  ArenaMemberDataPtr getData() const { return data_; }

  // "%s(+%s)" for points won above 0, else "%s(%s)".
  static std::string pointsText(long long points, long long won);
  // The gold change with "+" in front from 0 up.
  static std::string goldText(long long gold);

  const GroupMemberHeadNodePtr& getHead() const { return head_; }
  const pf::LabelPtr& getNicknameLabel() const { return nicknameLabel_; }
  const pf::NodePtr& getWonFlag() const { return wonFlag_; }
  const pf::LabelPtr& getPlayingLabel() const { return playingLabel_; }
  const pf::NodePtr& getPointsLine() const { return pointsLine_; }
  const pf::LabelPtr& getPointsLabel() const { return pointsLabel_; }
  const pf::NodePtr& getGoldLine() const { return goldLine_; }
  const pf::LabelPtr& getGoldLabel() const { return goldLabel_; }
  const pf::NodePtr& getBonusBlock() const { return bonusBlock_; }
  const pf::LabelPtr& getBonusLabel() const { return bonusLabel_; }
  const pf::SpritePtr& getTitleImage() const { return titleImage_; }

 private:
  void initLayout();
  pf::NodePtr newLine(const std::string& icon, float iconScale, float y, pf::LabelPtr& label);
  void showSettled(const ArenaMemberData& member, bool isAllDone);
  void showPlaying();

  ArenaMemberDataPtr data_;
  bool isDone_ = false;
  bool collapsed_ = true;
  GroupMemberHeadNodePtr head_;
  pf::LabelPtr nicknameLabel_;
  pf::NodePtr wonFlag_;
  pf::LabelPtr playingLabel_;
  pf::NodePtr pointsLine_;
  pf::LabelPtr pointsLabel_;
  pf::NodePtr goldLine_;
  pf::LabelPtr goldLabel_;
  pf::NodePtr bonusBlock_;
  pf::LabelPtr bonusLabel_;
  pf::SpritePtr titleImage_;
};

using SituationGroupMemberNodePtr = std::shared_ptr<SituationGroupMemberNode>;

}  // namespace mj
