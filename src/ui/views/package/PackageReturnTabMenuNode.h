#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/package/PackageReturnCell.h"

namespace mj {

class PackageReturnTabMenuNode;

// What the tab list's host answers: another tab was chosen.
class PackageReturnTabMenuTarget : public virtual ViewTarget {
 public:
  virtual void tabMenuDidSelectedTab(PackageReturnTabMenuNode& menu, const pf::Table& row) = 0;
};

// The returning-player dialog's tab column: one cell per row, top down, without scrolling; the
// selected cell is drawn above the others. Tapping the selected tab again does nothing.
class PackageReturnTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  // {size}; a default size without it.
  explicit PackageReturnTabMenuNode(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<PackageReturnTabMenuNode> create(const pf::Table& params = pf::Table::object());

  void setSelectedTabId(int tid) { selectedTabId_ = tid; }
  int getSelectedTabId() const { return selectedTabId_; }
  void setDataSource(const pf::Table& rows) { dataSource_ = rows; }
  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(PackageReturnCell& cell);
  // Selects the cell of that tab as a tap on it would, without telling the target.
  void selectCell(int tid);

  const std::vector<std::shared_ptr<PackageReturnCell>>& getCells() const { return cells_; }
  const std::shared_ptr<PackageReturnCell>& getSelectedCell() const { return selectedCell_; }

 private:
  void build();
  void select(const std::shared_ptr<PackageReturnCell>& cell);

  pf::Table dataSource_ = pf::Table::array();
  std::vector<std::shared_ptr<PackageReturnCell>> cells_;
  GridViewLayerPtr list_;
  int selectedTabId_ = 0;
  std::shared_ptr<PackageReturnCell> selectedCell_;
  pf::Size size_;
};

}  // namespace mj
