/*
 * Places a fixed set of goods cells on a shelf and refills them whenever the row is reused. The
 * row's content size must be set before resetData, which takes the cells' height from it, while
 * their x comes from the width given at construction.
 */
#include "ui/views/store/GoodsRowCell.h"

namespace mj {

float GoodsRowCell::slotX(int i, float rowWidth, float cellWidth) {
  float margin = kOuterMargin;
  // The gap is what each third has left beside its cell. With cells of 231, a row of 1200 gives
  // 380 - 231 = 149, above the limit of 77; the gap becomes 77, the margin 138 and the centres
  // 292, 600 and 908.
  float gap = (rowWidth - 2 * margin) / 3 - cellWidth;
  // A wide row keeps its three cells together in the middle.
  if (gap > cellWidth / 3) {
    gap = cellWidth / 3;
    margin = (rowWidth - 3 * (cellWidth + gap)) / 2;
  }
  return (cellWidth + gap) * (static_cast<float>(i) + 0.5f) + margin;
}

GoodsRowCell::GoodsRowCell(const pf::Size& cellSize, int cellCount, float width) : cellSize_(cellSize), width_(width) {
  shelf_ = pf::Scale9Sprite::create(kShelfImage);
  shelf_->setPreferredSize(pf::Size(width + kShelfExtraWidth, kShelfHeight));
  shelf_->setAnchorPoint(pf::Vec2(0.5f, 0));
  shelf_->setPosition(width / 2, 0);
  addChild(shelf_);
  for (int i = 0; i < cellCount; ++i) {
    auto cell = std::make_shared<GoodsCell>(cellSize);
    cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    cells_.push_back(cell);
    addChild(cell, 1);
  }
}

void GoodsRowCell::resetData(const std::vector<std::shared_ptr<GoodsData>>& goods) {
  // The target is set here because shared_from_this cannot be used in the constructor. All cells
  // get it together, so checking the first is enough.
  if (!cells_.empty() && !cells_.front()->getTarget()) {
    for (const auto& cell : cells_) cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  const float rowHeight = getContentSize().height;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // Slots past the end of the goods get null, which clears what a reused row showed before.
    cells_[i]->resetData(i < goods.size() ? goods[i] : nullptr);
    cells_[i]->setPosition(slotX(static_cast<int>(i), width_, cellSize_.width), rowHeight / 2);
  }
  shelf_->setVisible(!goods.empty());
}

void GoodsRowCell::goodsCellOnClicked(GoodsCell& cell) {
  if (auto target = target_.as<GoodsCellTarget>()) target->goodsCellOnClicked(cell);
}

}  // namespace mj
