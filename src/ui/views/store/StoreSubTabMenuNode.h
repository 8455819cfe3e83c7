#pragma once
#include <memory>

#include "services/models/store/StoreManager.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/store/StoreSubTabCell.h"

namespace mj {

class StoreSubTabMenuNode;
using StoreSubTabMenuNodePtr = std::shared_ptr<StoreSubTabMenuNode>;

// The item tab's sub-tab bar over a dark band: one row of cells from the left, neighbours
// overlapping by half a point, scrolling sideways only when the sub-tabs do not fit. Selection and
// taps work as in the tab column; the target hears tabMenuDidSelectedSubTab.
class StoreSubTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kHeight = 52;
  static constexpr float kSlotWidth = 121.5f;
  static constexpr float kSlotHeight = 53;
  static constexpr float kCellWidth = 122;
  static constexpr int kRestingZ = 1;
  static constexpr int kChosenZ = 100;

  // Without a width: the screen's.
  static StoreSubTabMenuNodePtr create(std::optional<float> width = std::nullopt);

  const StoreManager::TabArr& getDataSource() const { return dataSource_; }
  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int tabId) { selectedTabId_ = tabId; }
  const StoreSubTabCellPtr& getSelectedTabCell() const { return selectedCell_; }
  const GridViewLayerPtr& getGrid() const { return grid_; }

  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(StoreSubTabCell& cell);

 private:
  StoreManager::TabArr dataSource_;
  int selectedTabId_ = 1;
  GridViewLayerPtr grid_;
  StoreSubTabCellPtr selectedCell_;
};

}  // namespace mj
