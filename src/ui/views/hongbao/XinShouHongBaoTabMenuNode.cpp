/*
 * Keeps a one-column grid of tabs in step with a selected tab id. The caller sets the rows and the
 * selected id, then calls reloadListView, which has the grid ask gridCellAtIndex for its cells.
 * Taps and selectCellById both end in cellOnClicked, which moves the highlight and then tells the
 * target.
 */
#include "ui/views/hongbao/XinShouHongBaoTabMenuNode.h"

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListener.h"

namespace mj {
namespace {

constexpr float kListShorter = 12;
constexpr float kRightMargin = 20;
constexpr float kSinkWider = 80;
constexpr float kSinkLeft = 83;
constexpr int kSelectedZ = 10;

}  // namespace

XinShouHongBaoTabMenuNode::XinShouHongBaoTabMenuNode(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  listView_ = NodeBase::create<GridViewLayer>();
  listView_->setColumn(1);
  listView_->setCellSize(pf::Size(XinShouHongBaoTabCell::kWidth, XinShouHongBaoTabCell::kHeight));
  listView_->setCellPaddingSize(pf::Size(0, 0));
  listView_->setIsFillTopDown(true);
  listView_->setOnceUpdateCellCount(-1);
  listView_->setContentSize(pf::Size(XinShouHongBaoTabCell::kWidth, kHeight - kListShorter));
  // The cells are wider than the node: 230 - 20 - 248 puts the list at x = -38, past the left
  // edge. Half of kListShorter leaves 6 below the list and 6 above it.
  listView_->setPosition(kWidth - kRightMargin - XinShouHongBaoTabCell::kWidth, kListShorter / 2);
  addChild(listView_, 1);
}

void XinShouHongBaoTabMenuNode::onEnter() {
  NodeBase::onEnter();
  // The flag stays set after the first entry, so entering again does not add a second listener.
  if (!swallowing_) swallowTouches();
}

void XinShouHongBaoTabMenuNode::swallowTouches() {
  swallowing_ = true;
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](const pf::Touch& touch) {
    if (!isVisible()) return false;
    const pf::Vec2 at = convertToNodeSpace(touch.getLocation());
    // The kept area runs from x = -83 to 230 + 80 - 83 = 227 in the node's own coordinates, over
    // its full height.
    return at.x >= -kSinkLeft && at.x <= kWidth + kSinkWider - kSinkLeft && at.y >= 0 && at.y <= kHeight;
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void XinShouHongBaoTabMenuNode::reloadListView() {
  // The old cells go first, because gridCellAtIndex appends to cellList_ and sets selectedTabCell_
  // again as the grid is rebuilt.
  cellList_.clear();
  selectedTabCell_ = nullptr;
  // Set here and not in the constructor, where shared_from_this is not usable yet.
  listView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->setAutoEnableScroll(false);
  std::optional<int> scrollTo;
  for (std::size_t i = 0; i < dataSource_.size(); ++i) {
    // The grid counts from 1, so a match in dataSource_[2] scrolls to 3. An unset selectedTabId_
    // equals no tid and leaves scrollTo empty.
    if (pf::TableReader::fieldOr(dataSource_[i], "tid", 0LL) == selectedTabId_) scrollTo = static_cast<int>(i) + 1;
  }
  listView_->reloadView(scrollTo, true);
}

pf::NodePtr XinShouHongBaoTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  // Turns the grid's index, counted from 1, into a vector position; at() throws for an index
  // outside the rows.
  const pf::Table& row = dataSource_.at(static_cast<std::size_t>(index - 1));
  auto cell = XinShouHongBaoTabCell::create();
  // The menu owns its cells through cellList_, so a strong pointer in the listener would form a
  // cycle and keep both alive.
  std::weak_ptr<XinShouHongBaoTabMenuNode> weak =
      std::static_pointer_cast<XinShouHongBaoTabMenuNode>(shared_from_this());
  cell->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->cellOnClicked(static_cast<XinShouHongBaoTabCell&>(button));
  });
  cell->resetData(row);
  if (cell->getTid() == selectedTabId_) {
    cell->setSelected(true);
    cell->setLocalZOrder(kSelectedZ);
    selectedTabCell_ = cell;
  }
  cellList_.push_back(cell);
  return cell;
}

void XinShouHongBaoTabMenuNode::cellOnClicked(XinShouHongBaoTabCell& cell) {
  // Picking the tab already shown does nothing, and the target is not told.
  if (cell.getTid() == selectedTabId_) return;
  if (selectedTabCell_) selectedTabCell_->setSelected(false);
  cell.setSelected(true);
  cell.setLocalZOrder(kSelectedZ + 1);
  for (const auto& made : cellList_) {
    if (made.get() == &cell) selectedTabCell_ = made;
  }
  selectedTabId_ = cell.getTid();
  // The row is copied and the menu held, because the target may rebuild the tabs or drop the menu
  // during the call. The selection is already updated by then, so the target reads the new id.
  const pf::Table row = cell.getData();
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<XinShouHongBaoTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, row);
}

// Works on the cells made by the last reload; an id with no cell is ignored.
void XinShouHongBaoTabMenuNode::selectCellById(long long tid) {
  for (const auto& cell : cellList_) {
    if (cell->getTid() == tid) {
      cellOnClicked(*cell);
      // Leaves the loop at once, since the target may have refilled cellList_ during the call.
      return;
    }
  }
}

}  // namespace mj
