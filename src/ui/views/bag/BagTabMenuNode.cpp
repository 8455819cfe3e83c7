#include "ui/views/bag/BagTabMenuNode.h"

#include "ui/views/bag/BagViewTargets.h"

namespace mj {
namespace {

constexpr int kCellZ = 1;
constexpr int kSelectedZ = 2;

}  // namespace

// Five tabs always fit the column, so it is laid out once and never scrolls.
BagTabMenuNode::BagTabMenuNode(const BagManager::BagTabDataArr& tabs) : dataSource_(tabs) {
  const float height = BagTabCell::kHeight * static_cast<float>(tabs.size());
  setContentSize(pf::Size(BagTabCell::kWidth, height));
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    auto cell = BagTabCell::create();
    cell->resetData(tabs[i]);
    cell->setPosition(BagTabCell::kWidth / 2, height - BagTabCell::kHeight * (static_cast<float>(i) + 0.5f));
    cell->setClickedListener([this](VKButton& button, bool) { cellOnClicked(static_cast<BagTabCell&>(button)); });
    addChild(cell, kCellZ);
    cells_.push_back(std::move(cell));
  }
}

void BagTabMenuNode::setSelectedTabId(int tabId) {
  selectedTabId_ = tabId;
  for (const auto& cell : cells_) {
    if (cell->getData() && cell->getData()->getTId() == tabId) select(cell);
  }
}

void BagTabMenuNode::select(const BagTabCellPtr& cell) {
  if (selectedTabCell_ && selectedTabCell_ != cell) {
    selectedTabCell_->setSelected(false);
    selectedTabCell_->setLocalZOrder(kCellZ);
  }
  selectedTabCell_ = cell;
  cell->setSelected(true);
  cell->setLocalZOrder(kSelectedZ);
}

void BagTabMenuNode::cellOnClicked(BagTabCell& cell) {
  if (!cell.getData() || cell.getData()->getTId() == selectedTabId_) return;
  for (const auto& each : cells_) {
    if (each.get() == &cell) select(each);
  }
  selectedTabId_ = cell.getData()->getTId();
  const BagTabDataPtr tab = cell.getData();
  if (auto target = target_.as<BagTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, *tab);
}

}  // namespace mj
