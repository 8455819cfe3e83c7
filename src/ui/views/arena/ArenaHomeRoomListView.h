#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/arena/ArenaHomeRoomCell.h"

namespace mj {

// The arena rooms in one column, built once on the first reload: later reloads change neither the
// rows, nor the highlighted room, nor the badge. A tap moves the highlight and tells the target.
class ArenaHomeRoomListView : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kWidth = 400;
  static constexpr float kHeight = 350;
  static constexpr float kWideGap = 20;
  static constexpr float kNarrowGap = 5;

  ArenaHomeRoomListView();

  // {roomListConfig, selectedRoomIndex, zcwRoomId}.
  void reloadView(const pf::Table& info);
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void onCellClicked(ArenaHomeRoomCell& cell);

  struct Layout {
    float gap = 0;
    bool centred = false;
    bool scrolls = false;
  };
  // The gap between n cells of height h in a list of height H.
  static Layout layoutFor(int n, float h, float H);

  const GridViewLayerPtr& getGrid() const { return grid_; }
  const std::vector<pf::Table>& getRows() const { return rows_; }
  int getSelectedIndex() const { return selectedIndex_; }
  const ArenaHomeRoomCellPtr& getSelectedCell() const { return selectedCell_; }
  int getZCWRoomId() const { return zcwRoomId_; }

 private:
  GridViewLayerPtr grid_;
  std::vector<pf::Table> rows_;
  int selectedIndex_ = 1;
  ArenaHomeRoomCellPtr selectedCell_;
  int zcwRoomId_ = 0;
};

using ArenaHomeRoomListViewPtr = std::shared_ptr<ArenaHomeRoomListView>;

}  // namespace mj
