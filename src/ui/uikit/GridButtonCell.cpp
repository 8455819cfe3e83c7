/*
 * Narrows a button's touch test to the visible area of the grid that made it, holding that grid
 * only weakly.
 */
#include "ui/uikit/GridButtonCell.h"

#include "services/utils/NodeHelpers.h"

namespace mj {

pf::NodePtr GridButtonCell::setGridView(const GridViewLayerPtr& grid) {
  gridView_ = grid;
  return shared_from_this();
}

bool GridButtonCell::containsWorldPoint(const pf::Vec2& worldPoint) const {
  if (!VKButton::containsWorldPoint(worldPoint)) return false;
  const GridViewLayerPtr grid = getGridView();
  // Without a living grid the button's own test decides alone.
  return !grid || NodeHelpers::containsWorldPoint(*grid, worldPoint);
}

}  // namespace mj
