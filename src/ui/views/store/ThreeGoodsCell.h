#pragma once
#include <array>
#include <memory>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/store/GoodsCell.h"
#include "ui/views/store/StoreViewTargets.h"

namespace mj {

class ThreeGoodsCell;
using ThreeGoodsCellPtr = std::shared_ptr<ThreeGoodsCell>;

// A row 212 high with three goods cells, each a third of its width; a tap on one of them goes to
// the target's goodsCellOnClicked with that cell alone.
class ThreeGoodsCell : public TableViewCellBase, public GoodsCellTarget {
 public:
  static constexpr float kHeight = 212;

  explicit ThreeGoodsCell(float width);

  // Resets the cells in turn; a cell without goods hides.
  void resetData(const std::array<std::shared_ptr<const GoodsData>, 3>& goods);
  void goodsCellOnClicked(GoodsCell& cell) override;

  const GoodsCellPtr& getCell1() const { return cells_[0]; }
  const GoodsCellPtr& getCell2() const { return cells_[1]; }
  const GoodsCellPtr& getCell3() const { return cells_[2]; }

 private:
  std::array<GoodsCellPtr, 3> cells_;
};

}  // namespace mj
