/*
 * Declares the round tab strip and the interface through which it reports a newly chosen tab. The
 * owner sets the model id, rounds, total and selected id, then calls reloadListView; later clicks
 * update the selected id before the target hears of them.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/views/rankmatch/RankmatchRoundCell.h"
#include "ui/views/rankmatch/RankmatchRoundTotalCell.h"

namespace mj {

class RankmatchRoundMenuNode;

// Called for a click that changes the selection, not for setSelectedTabId or a reload.
struct RankmatchRoundMenuTarget : public virtual ViewTarget {
  virtual void roundMenuDidSelectedTab(RankmatchRoundMenuNode& menu, const RankmatchRoundDataPtr& round) = 0;
};

// The strip of round tabs across the top of a ranked-match content, with the total board's tab fixed
// at its right end and shades over both ends.
class RankmatchRoundMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kHeight = 80;
  static constexpr float kGap = 8;

  // {size}.
  explicit RankmatchRoundMenuNode(const pf::Table& params = pf::Table::object());

  void setModelId(int id) { modelId_ = id; }
  void setDataSource(std::vector<RankmatchRoundDataPtr> rounds) { dataSource_ = std::move(rounds); }
  const std::vector<RankmatchRoundDataPtr>& getDataSource() const { return dataSource_; }
  // Null means no total tab: the next reload hides it and gives its room back to the list.
  void setTotalData(RankmatchRoundDataPtr total) { total_ = std::move(total); }
  // Takes effect at the next reloadListView; the tabs on screen keep their state until then.
  void setSelectedTabId(std::optional<int> id) { selectedTabId_ = id; }
  std::optional<int> getSelectedTabId() const { return selectedTabId_; }
  const GridViewLayerPtr& getListView() const { return listView_; }
  const std::vector<RankmatchRoundCellPtr>& getCellList() const { return cellList_; }
  const RankmatchRoundCellPtr& getSelectedCell() const { return selectedCell_; }
  const std::shared_ptr<RankmatchRoundTotalCell>& getTotalCell() const { return totalCell_; }

  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RankmatchRoundCell& cell);

 private:
  bool isSelected(const RankmatchRoundDataPtr& round) const;
  void placeTotalCell();

  int modelId_ = 0;
  std::vector<RankmatchRoundDataPtr> dataSource_;
  RankmatchRoundDataPtr total_;
  std::optional<int> selectedTabId_;
  // Points at the total tab or at one in cellList_, and is null while no built tab has the
  // selected id.
  RankmatchRoundCellPtr selectedCell_;
  // Tabs in the order the grid asked for them; cellOnClicked relies on entry i being grid index i
  // + 1.
  std::vector<RankmatchRoundCellPtr> cellList_;
  GridViewLayerPtr listView_;
  std::shared_ptr<RankmatchRoundTotalCell> totalCell_;
  pf::NodePtr leftShade_;
  pf::NodePtr rightShade_;
  pf::NodePtr totalShade_;
};

}  // namespace mj
