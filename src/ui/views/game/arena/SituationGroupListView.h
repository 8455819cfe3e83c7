#pragma once
#include <memory>
#include <vector>

#include "platform/base/Table.h"
#include "platform/ui/ScrollView.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/arena/SituationGroupCell.h"

namespace mj {

class SituationGroupListView;

// What the standings list's owner (the panel) may offer; each callback does nothing unless overridden.
class SituationGroupListTarget : public virtual ViewTarget {
 public:
  virtual void clickedSituationGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) {
    (void)cell, (void)member;
  }
  virtual void clickedSituationGroupOnlookers(SituationGroupCell& cell, VKButton& button) { (void)cell, (void)button; }
  virtual void clickedSituationGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) { (void)cell, (void)button; }
  // Whether the rows now overflow the view (the list scrolls).
  virtual void situationGroupListViewStretch(SituationGroupListView& list, bool stretched) { (void)list, (void)stretched; }
};

// The standings' four column backgrounds (the player's team's widest, at the left) behind a
// vertical scroll view, 400 high, of the table rows. Rows stack from the top 9 points apart; the
// list scrolls only while they are taller than the view. Its origin is its bottom-left corner.
class SituationGroupListView : public NodeBase, public SituationGroupCellTarget {
 public:
  static constexpr float kWidth = 920;
  static constexpr float kHeight = 400;
  static constexpr float kRowGap = 9;
  static constexpr float kColumnGap = 10;
  static constexpr float kMyColumnWidth = 290;
  static constexpr float kColumnWidth = 200;
  static constexpr const char* kColumnImage = "res/image/alert/alert_public_a_02.png";

  static std::shared_ptr<SituationGroupListView> create();
  SituationGroupListView();

  // {list = rows}: every row rebuilt, collapsed, from the top.
  void reloadView(const pf::Table& info);
  // The content taller than the view: scrolling on and true; else off, at the top, and false.
  bool isStretchView();

  void groupSettleCellArrowOnClicked(SituationGroupCell& cell, VKButton& button, bool expanded) override;
  void clickedGroupOnlookers(SituationGroupCell& cell, VKButton& button) override;
  void clickedGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) override;
  void clickedGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) override;

  static float columnLeft(int column);
  static float columnWidth(int column) { return column == 0 ? kMyColumnWidth : kColumnWidth; }

  const std::vector<SituationGroupCellPtr>& getCells() const { return cells_; }
  const pf::ScrollViewPtr& getScrollView() const { return scrollView_; }
  float getContentHeight() const { return contentHeight_; }
  bool getIsScrollEnabled() const { return scrollEnabled_; }

 private:
  void initLayout();
  // Places the rows from the top with their current heights and sets the content height.
  void stackRows();
  void setScrollEnabled(bool enabled);

  pf::ScrollViewPtr scrollView_;
  std::vector<SituationGroupCellPtr> cells_;
  float contentHeight_ = 0;
  bool scrollEnabled_ = false;
};

using SituationGroupListViewPtr = std::shared_ptr<SituationGroupListView>;

}  // namespace mj
