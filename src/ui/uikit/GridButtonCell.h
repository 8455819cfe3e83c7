#pragma once
#include <memory>

#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class GridButtonCell;
using GridButtonCellPtr = std::shared_ptr<GridButtonCell>;

// A button used as a grid cell: a touch on the part of the cell that the grid has scrolled out of
// sight neither presses nor clicks it.
class GridButtonCell : public VKButton, public GridViewHolder {
 public:
  using VKButton::VKButton;

  GridViewLayerPtr getGridView() const { return gridView_.lock(); }
  pf::NodePtr setGridView(const GridViewLayerPtr& grid) override;

  // Inside the cell and, when it belongs to a grid, inside the grid's own (visible) rectangle.
  bool containsWorldPoint(const pf::Vec2& worldPoint) const override;

 private:
  std::weak_ptr<GridViewLayer> gridView_;
};

}  // namespace mj
