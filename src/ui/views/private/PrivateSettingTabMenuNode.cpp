/*
 * Shows a column of tabs and keeps track of the selected one. The owner sets the tabs and the
 * selected id first and then calls `reloadListView`; the grid asks back for each cell through
 * `gridCellAtIndex`. A tap moves the selection and then tells the target. The selected id and the
 * selected cell describe the same tab, so a tap changes both.
 */
#include "ui/views/private/PrivateSettingTabMenuNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {
namespace {

constexpr float kBackgroundCap = 16;  // the rounded corners of the tab background stay unstretched

}  // namespace

PrivateSettingTabMenuNodePtr PrivateSettingTabMenuNode::create(const pf::Table& params) {
  auto menu = std::make_shared<PrivateSettingTabMenuNode>(params);
  // `build` calls `shared_from_this`, which works only once a shared pointer owns the menu; called
  // from the constructor it would throw.
  menu->build();
  return menu;
}

PrivateSettingTabMenuNode::PrivateSettingTabMenuNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table size = params.is_object() ? params.value("size", pf::Table()) : pf::Table();
  size_ = size.is_object() ? pf::Size(size.value("width", kWidth), size.value("height", kHeight)) : pf::Size(kWidth, kHeight);
  setContentSize(size_);
}

void PrivateSettingTabMenuNode::build() {
  auto background = CompatDisplay::newScale9Sprite(std::string("#") + kBackgroundImage, pf::Vec2(0, 0), size_,
                                                   pf::Rect(kBackgroundCap, kBackgroundCap, kBackgroundCap, kBackgroundCap));
  background->setAnchorPoint(pf::Vec2(0, 0));
  addChild(background, 0);

  listView_ = std::make_shared<GridViewLayer>();
  listView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  listView_->setColumn(1);
  listView_->setCellSize(pf::Size(PrivateSettingTabCell::kWidth, PrivateSettingTabCell::kHeight));
  listView_->setIsFillTopDown(fillsFromTop());
  listView_->setAutoEnableScroll(true);
  listView_->setSize(size_);
  addChild(listView_, 1);
}

// Forgets the old cells before the grid asks for new ones. Until the selected tab's cell is made
// again there is no selected cell, though the selected id stays.
void PrivateSettingTabMenuNode::reloadListView() {
  cellList_.clear();
  selectedTabCell_.reset();
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->reloadView(std::nullopt, false);
}

pf::NodePtr PrivateSettingTabMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  // The grid counts from 1: with three tabs, indexes 1 to 3 read entries 0 to 2, while 0 and 4
  // give no cell.
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  const PrivateSettingTab& tab = dataSource_[index - 1];
  auto cell = PrivateSettingTabCell::create();
  cell->resetData(tab);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The menu keeps its cells in `cellList_`, so a strong pointer in the listener would close a
  // cycle and neither would be freed.
  std::weak_ptr<PrivateSettingTabMenuNode> self = std::static_pointer_cast<PrivateSettingTabMenuNode>(shared_from_this());
  cell->setClickedListener([self](VKButton& button, bool) {
    if (auto menu = self.lock()) menu->cellOnClicked(static_cast<PrivateSettingTabCell&>(button));
  });
  const bool selected = tab.id == selectedTabId_;
  cell->setSelected(selected);
  cell->setLocalZOrder(selected ? kSelectedZ : kRestingZ);
  if (selected) {
    selectedTabCell_ = cell;
    grid.setDefaultScrollIndex(index);
  }
  cellList_.push_back(cell);
  return cell;
}

void PrivateSettingTabMenuNode::cellOnClicked(PrivateSettingTabCell& cell) {
  if (!cell.getData() || cell.getData()->id == selectedTabId_) return;
  // There may be no selected cell, for example when the selected id matches none of the tabs.
  if (selectedTabCell_) {
    selectedTabCell_->setSelected(false);
    selectedTabCell_->setLocalZOrder(kRestingZ);
  }
  selectedTabCell_ = std::static_pointer_cast<PrivateSettingTabCell>(cell.shared_from_this());
  selectedTabCell_->setSelected(true);
  selectedTabCell_->setLocalZOrder(kSelectedZ);
  selectedTabId_ = cell.getData()->id;
  // A copy, so the tab given to the target stays valid even if the target reloads the menu and the
  // cell goes away. The target is told last and already finds the new selection in the menu.
  const PrivateSettingTab tab = *cell.getData();
  if (auto target = target_.as<PrivateSettingTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, tab);
}

}  // namespace mj
