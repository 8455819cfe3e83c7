#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/arena/ArenaRuleTabCell.h"

namespace mj {

class ArenaRuleTabMenuNode;

// What the tab column tells its target: another tab was chosen.
struct ArenaRuleTabMenuTarget : public virtual ViewTarget {
  virtual void tabMenuDidSelectedTab(ArenaRuleTabMenuNode& menu, const ArenaRuleTab& tab) {
    (void)menu;
    (void)tab;
  }
};

// The arena rules dialog's tab column: one tab per row, the selected one raised above the others.
// Touches on the column do not reach what lies below it.
class ArenaRuleTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr int kRaisedZ = 100;
  static constexpr int kRestingZ = 1;
  static constexpr float kSwallowMargin = 10;

  explicit ArenaRuleTabMenuNode(const pf::Size& size);
  // The grid needs the menu as its target, so the menu is made through create.
  static std::shared_ptr<ArenaRuleTabMenuNode> create(const pf::Size& size);

  const std::vector<ArenaRuleTab>& getDataSource() const { return dataSource_; }
  void setDataSource(std::vector<ArenaRuleTab> tabs) { dataSource_ = std::move(tabs); }
  const std::vector<ArenaRuleTabCellPtr>& getCellList() const { return cellList_; }
  const GridViewLayerPtr& getListView() const { return listView_; }
  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int tid) { selectedTabId_ = tid; }
  const ArenaRuleTabCellPtr& getSelectedTabCell() const { return selectedCell_; }
  void setSelectedTabCell(const ArenaRuleTabCellPtr& cell) { selectedCell_ = cell; }

  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(ArenaRuleTabCell& cell);

 private:
  pf::Size size_;
  std::vector<ArenaRuleTab> dataSource_;
  std::vector<ArenaRuleTabCellPtr> cellList_;
  GridViewLayerPtr listView_;
  int selectedTabId_ = 1;
  ArenaRuleTabCellPtr selectedCell_;
};

}  // namespace mj
