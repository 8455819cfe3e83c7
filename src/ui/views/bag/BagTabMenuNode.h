#pragma once
#include <memory>
#include <vector>

#include "services/models/bag/BagManager.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/bag/BagTabCell.h"

namespace mj {

class BagTabMenuNode;
using BagTabMenuNodePtr = std::shared_ptr<BagTabMenuNode>;

// The bag's vertical tab column, top down, in a one-column grid of the given height that scrolls
// only when the tabs do not fit it. Tapping a tab other than the selected one selects it, lifts it
// above its neighbours and tells the target tabMenuDidSelectedTab.
class BagTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr int kDefaultTabId = 1;

  // The column is the grid's width and the given height; its cells are made at once.
  static BagTabMenuNodePtr create(const BagManager::BagTabDataArr& tabs, float height);
  explicit BagTabMenuNode(const BagManager::BagTabDataArr& tabs) : dataSource_(tabs) {}

  const BagManager::BagTabDataArr& getDataSource() const { return dataSource_; }
  int getSelectedTabId() const { return selectedTabId_; }
  // Selects the cell of the id, without telling the target.
  void setSelectedTabId(int tabId);
  const std::vector<BagTabCellPtr>& getCells() const { return cells_; }
  const BagTabCellPtr& getSelectedTabCell() const { return selectedTabCell_; }
  const GridViewLayerPtr& getGridView() const { return grid_; }
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(BagTabCell& cell);

 private:
  void layOut(float height);
  void select(const BagTabCellPtr& cell);

  BagManager::BagTabDataArr dataSource_;
  GridViewLayerPtr grid_;
  std::vector<BagTabCellPtr> cells_;
  int selectedTabId_ = kDefaultTabId;
  BagTabCellPtr selectedTabCell_;
};

}  // namespace mj
