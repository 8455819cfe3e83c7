#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/views/activity/ActivityTabCell.h"

namespace mj {

class ActivityTabMenuNode;

// What the tab list tells its target: the player picked another tab.
struct ActivityTabMenuTarget : public virtual ViewTarget {
  virtual void tabMenuDidSelectedTab(ActivityTabMenuNode& menu, const ActivityDataPtr& record) = 0;
};

// The column of tabs on the left of the activity centre: one cell per record in a scrolling list,
// the selected one marked and brought to the middle, each with its red point or bubble. It writes
// back only the records' red-point and bubble flags.
class ActivityTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  explicit ActivityTabMenuNode(const pf::Table& params = pf::Table::object());

  void setDataSource(std::vector<ActivityDataPtr> list) { dataSource_ = std::move(list); }
  const std::vector<ActivityDataPtr>& getDataSource() const { return dataSource_; }
  void setSelectedTabId(std::optional<int> id) { selectedTabId_ = id; }
  std::optional<int> getSelectedTabId() const { return selectedTabId_; }
  const ActivityTabCellPtr& getSelectedTabCell() const { return selectedTabCell_; }
  const std::vector<ActivityTabCellPtr>& getCellList() const { return cellList_; }
  const GridViewLayerPtr& getListView() const { return listView_; }

  void onEnter() override;
  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(ActivityTabCell& cell);
  void hideRedPoint(int id);
  void hideBubble(int id);
  void updateRedPointNum(const ActivityDataPtr& record);

 private:
  void swallowTouchesOverColumn();

  std::vector<ActivityDataPtr> dataSource_;
  std::optional<int> selectedTabId_;
  ActivityTabCellPtr selectedTabCell_;
  std::vector<ActivityTabCellPtr> cellList_;
  GridViewLayerPtr listView_;
  bool swallowing_ = false;
};

}  // namespace mj
