/*
 * Shows the rule manager's game types as a one-column grid and keeps track of which one is chosen.
 * reloadListView copies the records and has the grid rebuild; the grid asks gridCellAtIndex for
 * its cells, and the one whose id matches selectedTabId_ becomes selectedCell_. A short delayed
 * action then raises that cell and scrolls the list if needed. A click moves the choice to another
 * cell and reports it to the target.
 */
#include "ui/views/rules/RulesTabMenuNode.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/gameRules/RuleManager.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

RulesTabMenuNode::RulesTabMenuNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table size = params.is_object() ? params.value("size", pf::Table()) : pf::Table();
  size_ = size.is_object() ? pf::Size(size.value("width", kWidth), size.value("height", kHeight)) : pf::Size(kWidth, kHeight);
  // A markTabId that is missing or not an integer leaves the member's initial id in force.
  if (params.is_object() && params.contains("markTabId") && params["markTabId"].is_number_integer()) {
    selectedTabId_ = params["markTabId"].get<int>();
  }
  setContentSize(size_);
}

std::shared_ptr<RulesTabMenuNode> RulesTabMenuNode::create(const pf::Table& params) {
  auto menu = std::make_shared<RulesTabMenuNode>(params);
  menu->grid_ = std::make_shared<GridViewLayer>();
  // The grid needs a shared pointer to the menu, so it is wired here, once make_shared has
  // finished, and not in the constructor.
  menu->grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(menu));
  menu->grid_->setColumn(1);
  menu->grid_->setCellSize(pf::Size(RulesTabCell::kWidth, RulesTabCell::kHeight));
  menu->grid_->setViewPaddingRect(pf::Rect(0, 0, kRightMargin, 0));
  menu->grid_->setIsFillTopDown(true);
  menu->grid_->setAutoEnableScroll(true);
  menu->grid_->setOnceUpdateCellCount(-1);
  menu->grid_->setSize(pf::Size(kListWidth, menu->size_.height));
  // The list is wider than the default menu: (192 - 248) / 2 = -28, so it overhangs by 28 on both
  // sides.
  menu->grid_->setPosition((menu->size_.width - kListWidth) / 2, 0);
  menu->addChild(menu->grid_);
  return menu;
}

void RulesTabMenuNode::reloadListView() {
  tabs_ = gMgr().getRuleManager()->getTabDataArr();
  // Cleared before the grid rebuilds, so that a cell of the previous list is not raised when the
  // chosen id has no row in the new one.
  selectedCell_.reset();
  grid_->setCellNumber(static_cast<int>(tabs_.size()));
  grid_->reloadView(std::nullopt, false);
  std::weak_ptr<RulesTabMenuNode> self = std::static_pointer_cast<RulesTabMenuNode>(shared_from_this());
  runAction(pf::Sequence::create({pf::DelayTime::create(kRaiseDelay), pf::CallFunc::create([self] {
                                    if (auto menu = self.lock()) menu->raiseSelected();
                                  })}));
}

void RulesTabMenuNode::raiseSelected() {
  if (!selectedCell_) return;
  selectedCell_->setLocalZOrder(kChosenZ);
  const auto found = std::find_if(tabs_.begin(), tabs_.end(), [&](const RuleTabData& tab) { return tab.getTId() == selectedTabId_; });
  const float row = static_cast<float>(found - tabs_.begin() + 1);
  const float height = grid_->getViewSize().height;
  // Rows whose lower edge fits need no scrolling: in a view 515 high, row 5 ends at 480 and stays
  // put, while row 6 ends at 576 and goes on.
  if (row * RulesTabCell::kHeight <= height) return;
  // The offset counts upward from the place where the last row touches the bottom edge (0): the
  // chosen row comes to stand a little above the bottom, the last one as low as the list goes.
  const float lowest = height - grid_->getContainerSize().height;
  // std::clamp requires lowest to be no greater than 0, that is, a container at least as tall as
  // the view.
  const float offset = std::clamp((row - 1) * RulesTabCell::kHeight - height, lowest, 0.0f);
  grid_->setContentOffset(pf::Vec2(grid_->getContentOffset().x, offset), true);
}

pf::NodePtr RulesTabMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  (void)grid;
  // Grid indices start at 1, hence the index - 1 below.
  if (index < 1 || index > static_cast<int>(tabs_.size())) return nullptr;
  auto cell = RulesTabCell::create();
  cell->resetData(tabs_[index - 1]);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  std::weak_ptr<RulesTabMenuNode> self = std::static_pointer_cast<RulesTabMenuNode>(shared_from_this());
  // The weak pointer keeps the cell's listener from owning the menu that holds the grid.
  cell->setClickedListener([self](VKButton& button, bool) {
    if (auto menu = self.lock()) menu->cellOnClicked(static_cast<RulesTabCell&>(button));
  });
  if (tabs_[index - 1].getTId() == selectedTabId_) {
    cell->setSelected(true);
    selectedCell_ = cell;
  }
  return cell;
}

void RulesTabMenuNode::cellOnClicked(RulesTabCell& cell) {
  if (selectedCell_.get() == &cell) return;
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(kRestingZ);
  }
  selectedCell_ = std::static_pointer_cast<RulesTabCell>(cell.shared_from_this());
  selectedCell_->setSelected(true);
  selectedCell_->setLocalZOrder(kChosenZ);
  selectedTabId_ = cell.getData().getTId();
  // Copied so that the record stays valid for the whole call, even if the target reloads the list
  // and the cell goes away.
  const RuleTabData tab = cell.getData();
  if (auto target = target_.as<RulesTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, tab);
}

}  // namespace mj
