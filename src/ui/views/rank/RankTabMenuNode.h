#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "services/models/rank/RankData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class RankTabMenuNode;

// What the tab menu tells its target: the player picked another tab.
struct RankTabMenuTarget : public virtual ViewTarget {
  virtual void modelMenuDidSelectedTab(NodeBase& menu, const RankDataPtr& tab) = 0;
};

// The column of leaderboard tabs: one button per tab, made by the tab's button view name, the
// selected one marked, drawn above the others and brought to the middle.
class RankTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kCellWidth = 224;
  static constexpr float kCellHeight = 100;

  // {size}.
  explicit RankTabMenuNode(const pf::Table& params = pf::Table::object());

  void setDataSource(std::vector<RankDataPtr> list) { dataSource_ = std::move(list); }
  const std::vector<RankDataPtr>& getDataSource() const { return dataSource_; }
  void setSelectedTabId(std::optional<int> id) { selectedTabId_ = id; }
  std::optional<int> getSelectedTabId() const { return selectedTabId_; }
  const VKButtonPtr& getSelectedCell() const { return selectedCell_; }
  const std::vector<VKButtonPtr>& getCellList() const { return cellList_; }
  const GridViewLayerPtr& getListView() const { return listView_; }

  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(VKButton& button);

  // The tab shown by a button made by this menu; none for another node.
  static RankDataPtr tabOf(const pf::Node& button);

 private:
  std::vector<RankDataPtr> dataSource_;
  std::optional<int> selectedTabId_;
  VKButtonPtr selectedCell_;
  std::vector<VKButtonPtr> cellList_;
  GridViewLayerPtr listView_;
};

// Lays a one-column tab grid out as both leaderboard menus do: cells 224 × 100 without gaps, margins
// 10 left and top and 30 right, 12 shorter than the menu, always scrolling, built at once.
void layOutTabColumn(GridViewLayer& grid, const pf::Size& menu, int count);

}  // namespace mj
