/*
 * Declares the season strip of the arena page and the interface through which it reports clicks.
 * Data and selection are only stored by their setters and take effect on screen at the next
 * reloadListView.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/views/rankarena/RankarenaSeasonCell.h"

namespace mj {

class RankarenaSeasonMenuNode;

// The strip's owner implements this. It is called for a click on a season that was not selected,
// after the selection has moved.
struct RankarenaSeasonMenuTarget : public virtual ViewTarget {
  virtual void seasonMenuDidSelectedTab(RankarenaSeasonMenuNode& menu, const RankarenaSeasonDataPtr& season) = 0;
};

// The strip of season tabs along the top of the arena page, with shades over both ends; the selected
// season is brought to the middle.
class RankarenaSeasonMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kGap = 8;

  // {size}.
  explicit RankarenaSeasonMenuNode(const pf::Table& params = pf::Table::object());

  void setDataSource(std::vector<RankarenaSeasonDataPtr> seasons) { dataSource_ = std::move(seasons); }
  const std::vector<RankarenaSeasonDataPtr>& getDataSource() const { return dataSource_; }
  // An empty value means that no season is selected.
  void setSelectedTabId(std::optional<int> id) { selectedTabId_ = id; }
  std::optional<int> getSelectedTabId() const { return selectedTabId_; }
  const std::vector<RankarenaSeasonCellPtr>& getCellList() const { return cellList_; }
  const GridViewLayerPtr& getListView() const { return listView_; }

  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RankarenaSeasonCell& cell);

 private:
  std::vector<RankarenaSeasonDataPtr> dataSource_;
  std::optional<int> selectedTabId_;
  // Null after a reload until the selected season's tab is built.
  RankarenaSeasonCellPtr selectedCell_;
  // Tabs built since the last reload, in the order the grid asked for them.
  std::vector<RankarenaSeasonCellPtr> cellList_;
  GridViewLayerPtr listView_;
};

}  // namespace mj
