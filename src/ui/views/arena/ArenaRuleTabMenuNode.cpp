/*
 * Runs a one-column list of tab buttons on a GridViewLayer and tells its target when the choice
 * changes. The owner sets the tabs and the selected id, then calls reloadListView, and the grid
 * asks gridCellAtIndex for its rows. A click updates the selected cell and id in place, without a
 * reload, before the target hears of it.
 */
#include "ui/views/arena/ArenaRuleTabMenuNode.h"

#include "platform/render/LayerColor.h"

namespace mj {

namespace {
constexpr pf::Color4B kFrameColor{0, 0, 0, 60};
}

ArenaRuleTabMenuNode::ArenaRuleTabMenuNode(const pf::Size& size) : size_(size) {
  setContentSize(size);
}

std::shared_ptr<ArenaRuleTabMenuNode> ArenaRuleTabMenuNode::create(const pf::Size& size) {
  auto menu = std::make_shared<ArenaRuleTabMenuNode>(size);
  // A touch on the column or just beside it stays here.
  const pf::Size swallowSize(size.width + 2 * kSwallowMargin, size.height + 2 * kSwallowMargin);
  auto empty = std::make_shared<pf::Node>();
  empty->setContentSize(swallowSize);
  auto swallow = VKButton::createWithNode(swallowSize, empty);
  // Shifted by the margin so that it juts out equally on all sides: a 200 by 470 column gets a 220
  // by 490 button at (-10, -10).
  swallow->setPosition(-kSwallowMargin, -kSwallowMargin);
  menu->addChild(swallow, 0);
  menu->addChild(pf::LayerColor::create(kFrameColor, size.width, size.height), 1);
  menu->listView_ = std::make_shared<GridViewLayer>();
  menu->listView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(menu));
  menu->listView_->setSize(size);
  menu->addChild(menu->listView_, 2);
  return menu;
}

void ArenaRuleTabMenuNode::reloadListView() {
  // gridCellAtIndex appends to the list and sets selectedCell_ only on a matching id, so both must
  // start empty. If no tab has the selected id, selectedCell_ stays null.
  cellList_.clear();
  selectedCell_.reset();
  listView_->setColumn(1);
  listView_->setCellSize(pf::Size(size_.width, ArenaRuleTabCell::kHeight));
  listView_->setCellPaddingSize(pf::Size(0, 0));
  listView_->setIsFillTopDown(true);
  // The tabs scroll even when they all fit.
  listView_->setAutoEnableScroll(false);
  listView_->setOnceUpdateCellCount(-1);
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->reloadView(std::nullopt, false);
}

pf::NodePtr ArenaRuleTabMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  // Grid indices start at 1: with two tabs, 1 and 2 map to entries 0 and 1, while 0 and 3 give no
  // cell.
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  auto cell = std::make_shared<ArenaRuleTabCell>(pf::Size(size_.width, ArenaRuleTabCell::kHeight));
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  cell->resetData(dataSource_[index - 1]);
  // The menu holds its cells in cellList_, so a shared pointer in the listener would close a cycle
  // and keep both alive.
  std::weak_ptr<ArenaRuleTabMenuNode> self = std::static_pointer_cast<ArenaRuleTabMenuNode>(shared_from_this());
  cell->setClickedListener([self](VKButton& button, bool) {
    if (auto menu = self.lock()) menu->cellOnClicked(static_cast<ArenaRuleTabCell&>(button));
  });
  if (dataSource_[index - 1].tid == selectedTabId_) {
    cell->setSelected(true);
    cell->setLocalZOrder(kRaisedZ);
    selectedCell_ = cell;
    grid.setDefaultScrollIndex(index);
  }
  cellList_.push_back(cell);
  return cell;
}

void ArenaRuleTabMenuNode::cellOnClicked(ArenaRuleTabCell& cell) {
  // A tap on the tab already selected is ignored, so the target hears only of changes.
  if (cell.getData().tid == selectedTabId_) return;
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(kRestingZ);
  }
  selectedCell_ = std::static_pointer_cast<ArenaRuleTabCell>(cell.shared_from_this());
  selectedCell_->setSelected(true);
  selectedCell_->setLocalZOrder(kRaisedZ);
  selectedTabId_ = cell.getData().tid;
  // Copied so that the target's record stays intact even if its callback reloads the list or
  // resets the cell.
  const ArenaRuleTab tab = cell.getData();
  if (auto target = target_.as<ArenaRuleTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, tab);
}

}  // namespace mj
