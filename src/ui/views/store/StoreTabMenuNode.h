#pragma once
#include <memory>

#include "services/models/store/StoreManager.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/store/StoreTabCell.h"

namespace mj {

class StoreTabMenuNode;
using StoreTabMenuNodePtr = std::shared_ptr<StoreTabMenuNode>;

// The store's tab column: one column of tab cells from the top, scrolling only when the tabs do
// not fit above the screen's bottom. The cells come over the frames after a reload, each lit when
// its tab is the selected id at that moment; setting the id changes no cell already made. Tapping
// another tab lights it, raises it over its neighbours and tells the target tabMenuDidSelectedTab.
class StoreTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kTopPadding = 12;
  static constexpr float kBottomKeep = 50;
  static constexpr float kExtraHeight = 15;
  static constexpr int kRestingZ = 1;
  static constexpr int kChosenZ = 100;

  static StoreTabMenuNodePtr create(const pf::Size& size = pf::Size(192, 515));

  const StoreManager::TabArr& getDataSource() const { return dataSource_; }
  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int tabId) { selectedTabId_ = tabId; }
  const StoreTabCellPtr& getSelectedTabCell() const { return selectedCell_; }
  const GridViewLayerPtr& getGrid() const { return grid_; }

  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(StoreTabCell& cell);

 private:
  StoreManager::TabArr dataSource_;
  int selectedTabId_ = 0;
  GridViewLayerPtr grid_;
  StoreTabCellPtr selectedCell_;
};

}  // namespace mj
