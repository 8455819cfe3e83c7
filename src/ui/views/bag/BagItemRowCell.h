#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/bag/BagItemCell.h"

namespace mj {

class BagItemRowCell;
using BagItemRowCellPtr = std::shared_ptr<BagItemRowCell>;

// What a grid row tells the list: one of its cells was tapped.
class BagItemRowTarget : public virtual ViewTarget {
 public:
  virtual void bagItemCellOnClicked(BagItemCell& cell) = 0;
};

// One row of the bag grid: `cellCount` cells, each centred in an equal share of the row. It
// remembers the cell holding the level-2 package and the first cell, from the left, whose item the
// player may wear now, for the tutorial.
class BagItemRowCell : public TableViewCellBase {
 public:
  static constexpr int kDefaultCellCount = 4;

  BagItemRowCell(const pf::Size& cellSize, const pf::Size& spacing, int cellCount = kDefaultCellCount);

  // Up to cellCount items; cells past them are emptied.
  void resetData(const ItemDataArr& items);
  void cellOnClicked(BagItemCell& cell);

  const std::vector<BagItemCellPtr>& getCells() const { return cells_; }
  const BagItemCellPtr& getLevelPackage() const { return levelPackage_; }
  const BagItemCellPtr& getEnableInstall() const { return enableInstall_; }

 private:
  std::vector<BagItemCellPtr> cells_;
  BagItemCellPtr levelPackage_;
  BagItemCellPtr enableInstall_;
};

}  // namespace mj
