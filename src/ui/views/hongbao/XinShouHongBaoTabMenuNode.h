#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Table.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/views/hongbao/XinShouHongBaoTabCell.h"

namespace mj {

class XinShouHongBaoTabMenuNode;

// What the red-envelope tab column tells its target: another tab was picked.
struct XinShouHongBaoTabMenuTarget : public virtual ViewTarget {
  virtual void tabMenuDidSelectedTab(XinShouHongBaoTabMenuNode& menu, const pf::Table& row) = 0;
};

// The column of red-envelope tabs: one cell per tab row, filled top down, not scrollable, the
// selected one lit and drawn above its neighbours. Touches over the column (and a strip left of it)
// are kept from the panel below.
class XinShouHongBaoTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kWidth = 230;
  static constexpr float kHeight = 465;

  explicit XinShouHongBaoTabMenuNode(const pf::Table& params = pf::Table::object());

  void setSelectedTabId(std::optional<long long> tid) { selectedTabId_ = tid; }
  std::optional<long long> getSelectedTabId() const { return selectedTabId_; }
  void setDataSource(std::vector<pf::Table> rows) { dataSource_ = std::move(rows); }
  const std::vector<XinShouHongBaoTabCellPtr>& getCellList() const { return cellList_; }
  const XinShouHongBaoTabCellPtr& getSelectedTabCell() const { return selectedTabCell_; }

  void onEnter() override;
  void reloadListView();
  // As if the cell of that tab were tapped.
  void selectCellById(long long tid);
  void cellOnClicked(XinShouHongBaoTabCell& cell);
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

 private:
  void swallowTouches();

  std::optional<long long> selectedTabId_;
  XinShouHongBaoTabCellPtr selectedTabCell_;
  std::vector<pf::Table> dataSource_;
  std::vector<XinShouHongBaoTabCellPtr> cellList_;
  GridViewLayerPtr listView_;
  bool swallowing_ = false;
};

}  // namespace mj
