#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/store/GoodsCell.h"
#include "ui/views/store/StoreViewTargets.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

class GoodsRowCell;
using GoodsRowCellPtr = std::shared_ptr<GoodsRowCell>;

// One row of the goods list: up to three goods cells kept together in the middle of the row, on a
// shelf that shows while the row holds goods. A tap on a cell goes on to the target.
class GoodsRowCell : public TableViewCellBase, public GoodsCellTarget {
 public:
  static constexpr float kOuterMargin = 30;
  static constexpr float kShelfHeight = 40;
  static constexpr float kShelfExtraWidth = 40;
  static constexpr const char* kShelfImage = "res/image/shop/shop_bg_jia.png";

  GoodsRowCell(const pf::Size& cellSize, int cellCount, float width);
  // Where slot i (from 0) stands: the x of its centre in a row of that width.
  static float slotX(int i, float rowWidth, float cellWidth);

  void resetData(const std::vector<std::shared_ptr<GoodsData>>& goods);
  void goodsCellOnClicked(GoodsCell& cell) override;

  const std::vector<GoodsCellPtr>& getCellArr() const { return cells_; }
  const pf::Scale9SpritePtr& getShelf() const { return shelf_; }

 private:
  std::vector<GoodsCellPtr> cells_;
  pf::Scale9SpritePtr shelf_;
  pf::Size cellSize_;
  float width_ = 0;
};

}  // namespace mj
