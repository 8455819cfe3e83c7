/*
 * Shows the settings tabs as a one-column grid and tracks which is chosen. reloadListView starts
 * the grid, which asks gridCellAtIndex for its cells; taps come back to cellOnClicked, which moves
 * the highlight and tells the target. selectedTabId_ holds the choice even while no cell for it
 * exists, and selectedCell_ is the lit cell once it has been built.
 */
#include "ui/views/setting/SettingTabMenuNode.h"

#include "services/ManagerRegistry.h"
#include "services/models/setting/SettingManager.h"

namespace mj {

SettingTabMenuNode::SettingTabMenuNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table size = params.is_object() ? params.value("size", pf::Table()) : pf::Table();
  size_ = size.is_object() ? pf::Size(size.value("width", kWidth), size.value("height", kHeight)) : pf::Size(kWidth, kHeight);
  // A tabId that is missing or not a whole number leaves the default of 1.
  if (params.is_object() && params.contains("tabId") && params["tabId"].is_number_integer()) {
    selectedTabId_ = params["tabId"].get<int>();
  }
  tabs_ = gMgr().getSettingManager()->getTabDataArr();
  setContentSize(size_);
}

std::shared_ptr<SettingTabMenuNode> SettingTabMenuNode::create(const pf::Table& params) {
  auto menu = std::make_shared<SettingTabMenuNode>(params);
  menu->grid_ = std::make_shared<GridViewLayer>();
  // The menu can name itself as the grid's target only once a shared_ptr owns it, so this is done
  // here and not in the constructor.
  menu->grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(menu));
  menu->grid_->setColumn(1);
  menu->grid_->setCellSize(pf::Size(SettingTabCell::kWidth, SettingTabCell::kHeight));
  menu->grid_->setIsFillTopDown(true);
  menu->grid_->setAutoEnableScroll(true);
  menu->grid_->setSize(menu->size_);
  menu->addChild(menu->grid_);
  return menu;
}

// The cells come one per frame, so the selected id set right after creation is the one lit.
void SettingTabMenuNode::reloadListView() {
  // Forgets the cell of the previous list; gridCellAtIndex sets it again when it builds the chosen
  // tab.
  selectedCell_.reset();
  grid_->setCellNumber(static_cast<int>(tabs_.size()));
  grid_->reloadView(std::nullopt, false);
}

pf::NodePtr SettingTabMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  (void)grid;
  // Grid indexes start at 1: with 3 tabs, index 1 reads tabs_[0], index 3 reads tabs_[2], and 0 or
  // 4 gives no cell.
  if (index < 1 || index > static_cast<int>(tabs_.size())) return nullptr;
  auto cell = SettingTabCell::create();
  cell->resetData(tabs_[index - 1]);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // A weak pointer, because the menu holds the grid and selectedCell_; a strong one in the
  // listener would form a cycle and keep the menu alive.
  std::weak_ptr<SettingTabMenuNode> self = std::static_pointer_cast<SettingTabMenuNode>(shared_from_this());
  cell->setClickedListener([self](VKButton& button, bool) {
    if (auto menu = self.lock()) menu->cellOnClicked(static_cast<SettingTabCell&>(button));
  });
  const bool chosen = tabs_[index - 1]->getTId() == selectedTabId_;
  cell->setSelected(chosen);
  cell->setLocalZOrder(chosen ? kChosenZ : kRestingZ);
  if (chosen) selectedCell_ = cell;
  return cell;
}

void SettingTabMenuNode::cellOnClicked(SettingTabCell& cell) {
  if (selectedCell_.get() == &cell || !cell.getData()) return;
  // Empty when the chosen cell has not been built yet or no tab has the selected id.
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(kRestingZ);
  }
  selectedCell_ = std::static_pointer_cast<SettingTabCell>(cell.shared_from_this());
  selectedCell_->setSelected(true);
  selectedCell_->setLocalZOrder(kChosenZ);
  selectedTabId_ = cell.getData()->getTId();
  const SettingTabDataPtr tab = cell.getData();
  // Called last, so a target that asks the menu for its selected tab already gets the new one.
  if (auto target = target_.as<SettingTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, tab);
}

}  // namespace mj
