/*
 * Creates a fixed set of cells once and refills them whenever the table reuses the row. Taps are
 * passed to the target unchanged, while the cells found for the tutorial are read by the list
 * after each refill.
 */
#include "ui/views/bag/BagItemRowCell.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/bag/BagManager.h"

namespace mj {

BagItemRowCell::BagItemRowCell(const pf::Size& cellSize, const pf::Size& spacing, int cellCount) {
  const float share = cellSize.width + spacing.width;
  setContentSize(pf::Size(share * static_cast<float>(cellCount), cellSize.height + spacing.height));
  for (int i = 0; i < cellCount; ++i) {
    auto cell = BagItemCell::create();
    // With 100-wide cells and a spacing of 10, each share is 110, so the centres lie at 55, 165
    // and so on.
    cell->setPosition(share * (static_cast<float>(i) + 0.5f), getContentSize().height / 2);
    cell->setClickedListener([this](VKButton& button, bool) { cellOnClicked(static_cast<BagItemCell&>(button)); });
    addChild(cell);
    cells_.push_back(std::move(cell));
  }
}

void BagItemRowCell::resetData(const ItemDataArr& items) {
  levelPackage_ = nullptr;
  enableInstall_ = nullptr;
  auto bag = gMgr().getBagManager();
  // Runs over the cells, not the items, so that a reused row with fewer items clears what its last
  // squares showed.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const ItemDataPtr item = i < items.size() ? items[i] : nullptr;
    cells_[i]->resetData(item);
    if (!item) continue;
    if (item->getId() == ItemId::kTowLevelPackage) levelPackage_ = cells_[i];
    if (!enableInstall_ && bag->isEnableInstall(*item).enable) enableInstall_ = cells_[i];
  }
}

void BagItemRowCell::cellOnClicked(BagItemCell& cell) {
  if (auto target = target_.as<BagItemRowTarget>()) target->bagItemCellOnClicked(cell);
}

}  // namespace mj
