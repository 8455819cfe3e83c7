#pragma once
#include <array>
#include <memory>

#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/arena/RedEnvelopeButton.h"
#include "ui/views/game/arena/SituationGroupMemberNode.h"

namespace mj {

class SituationGroupCell;

// What a standings row's owner (the list) may offer; each callback does nothing unless overridden.
class SituationGroupCellTarget : public virtual ViewTarget {
 public:
  virtual void groupSettleCellArrowOnClicked(SituationGroupCell& cell, VKButton& button, bool expanded) {
    (void)cell, (void)button, (void)expanded;
  }
  virtual void clickedGroupOnlookers(SituationGroupCell& cell, VKButton& button) { (void)cell, (void)button; }
  virtual void clickedGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) { (void)cell, (void)button; }
  virtual void clickedGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) {
    (void)cell, (void)member;
  }
};

// One table of the match in the standings: its four players in their teams' columns (the player's
// team first, then the versus mark), a red envelope beside each member of a winning team, and at
// the row's left end the expand arrow (a settled table) or the watch button (a table still playing,
// once the player's own table has settled). Collapsed it is 124 high, expanded 215; its parts keep
// their distances from the row's top.
class SituationGroupCell : public TableViewCellBase, public SituationMemberHeadTarget {
 public:
  static constexpr float kMinHeight = 124;
  static constexpr float kMaxHeight = 215;
  static constexpr int kColumns = 4;
  static constexpr const char* kWatchText = "去\n围\n观";
  static constexpr const char* kWatchingText = "围\n观\n中";
  static constexpr const char* kArrowFrame = "#btn_jt_shang.png";
  static constexpr const char* kVersusFrame = "#table_settle_icon_pk.png";

  static std::shared_ptr<SituationGroupCell> create();
  SituationGroupCell();

  // The row of the standings record.
  void reloadView(const pf::Table& row);
  const pf::Table& getData() const { return data_; }
  // Shows the red envelope of each column whose team won; once shown it stays.
  void showRedEnvelopeBtn(const pf::Table& winStatus);
  float getMinHeight() const { return kMinHeight; }
  float getMaxHeight() const { return kMaxHeight; }
  float getHeight() const { return expanded_ ? kMaxHeight : kMinHeight; }
  bool getIsExpanded() const { return expanded_; }
  // Toggles between collapsed and expanded and tells the target.
  void arrowOnClicked();

  void clickedMemberHeadNode(SituationGroupMemberNode& member, GroupMemberHeadNode& head) override;

  // The centre x of a column's member in the row.
  static float memberX(int column);

  const std::array<SituationGroupMemberNodePtr, kColumns>& getMembers() const { return members_; }
  const std::array<RedEnvelopeButtonPtr, kColumns>& getRedEnvelopes() const { return envelopes_; }
  const VKButtonPtr& getArrowButton() const { return arrow_; }
  const VKButtonPtr& getWatchButton() const { return watch_; }
  const pf::LabelPtr& getWatchLabel() const { return watchLabel_; }
  const pf::NodePtr& getVersusMark() const { return versus_; }
  const pf::NodePtr& getParts() const { return parts_; }

 private:
  void initLayout();
  void initButtons();
  void applyHeight();
  void showWatchButton(const pf::Table& row);

  pf::Table data_ = pf::Table::object();
  bool expanded_ = false;
  pf::NodePtr parts_;
  std::array<SituationGroupMemberNodePtr, kColumns> members_;
  std::array<RedEnvelopeButtonPtr, kColumns> envelopes_;
  VKButtonPtr arrow_;
  pf::NodePtr arrowImage_;
  VKButtonPtr watch_;
  pf::LabelPtr watchLabel_;
  pf::NodePtr versus_;
};

using SituationGroupCellPtr = std::shared_ptr<SituationGroupCell>;

}  // namespace mj
