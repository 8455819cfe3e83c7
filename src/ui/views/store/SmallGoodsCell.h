#pragma once
#include <memory>

#include "ui/views/store/GoodsCell.h"

namespace mj {

class SmallGoodsCell;
using SmallGoodsCellPtr = std::shared_ptr<SmallGoodsCell>;

// The cell of the horizontal goods list: the goods cell on a plate of its own size, its name on a
// title plate, the sub-title while it applies and the price ratio whatever the switch says, and a
// shadowed price without a plate. No goods hides it.
class SmallGoodsCell : public GoodsCell {
 public:
  explicit SmallGoodsCell(const pf::Size& size) : GoodsCell(size, Look::Small) {}
};

}  // namespace mj
