#include "ui/views/store/ThreeGoodsCell.h"

namespace mj {

ThreeGoodsCell::ThreeGoodsCell(float width) {
  setContentSize(pf::Size(width, kHeight));
  const float third = width / 3;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i] = std::make_shared<GoodsCell>(pf::Size(third, kHeight));
    cells_[i]->setAnchorPoint(pf::Vec2(0, 0));
    cells_[i]->setPosition(third * static_cast<float>(i), 0);
    addChild(cells_[i]);
  }
}

void ThreeGoodsCell::resetData(const std::array<std::shared_ptr<const GoodsData>, 3>& goods) {
  // The cells report to the row, which exists as a shared object only once it is made.
  if (!cells_[0]->getTarget()) {
    for (const auto& cell : cells_) cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->resetData(goods[i]);
}

void ThreeGoodsCell::goodsCellOnClicked(GoodsCell& cell) {
  if (auto target = target_.as<GoodsCellTarget>()) target->goodsCellOnClicked(cell);
}

}  // namespace mj
