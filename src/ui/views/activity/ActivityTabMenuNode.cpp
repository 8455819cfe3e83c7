/*
 * Builds a framed column of activity tabs from dataSource_ and reports the player's choice to the
 * target. reloadListView drops the old cells and starts the grid's reload, for which
 * gridCellAtIndex makes each cell and keeps it in cellList_; the later calls search that list by
 * activity id. selectedTabId_ decides which cell is marked, so the data source and the id have to
 * be set before a reload.
 */
#include "ui/views/activity/ActivityTabMenuNode.h"

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListener.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/models/st/STManager.h"
#include "ui/views/activity/ActivityArt.h"

namespace mj {
namespace {

// Height taken off the list in total: a column 515 high gets a list 503 high, placed at y = 6.
constexpr float kListShorter = 12;
constexpr int kSelectedZ = 10;

pf::Size sizeOf(const pf::Table& params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  return {pf::TableReader::fieldOr(size, "width", 192.f), pf::TableReader::fieldOr(size, "height", 515.f)};
}

}  // namespace

ActivityTabMenuNode::ActivityTabMenuNode(const pf::Table& params) : NodeBase(params) {
  ActivityArt::load();
  const pf::Size size = sizeOf(params);
  setContentSize(size);
  auto frame = pf::Scale9Sprite::create(ActivityArt::kPanel, pf::Rect(16, 16, 16, 16));
  frame->setPreferredSize(size);
  frame->setAnchorPoint(pf::Vec2(0, 0));
  addChild(frame, 0);
  listView_ = NodeBase::create<GridViewLayer>();
  listView_->setColumn(1);
  listView_->setCellSize(pf::Size(ActivityTabCell::kWidth, ActivityTabCell::kHeight));
  listView_->setCellPaddingSize(pf::Size(0, 0));
  listView_->setIsFillTopDown(true);
  listView_->setOnceUpdateCellCount(-1);
  listView_->setContentSize(pf::Size(ActivityTabCell::kWidth, size.height - kListShorter));
  // Cells can be wider than the column: at the default width of 192 the list starts at x = (192 -
  // 248) / 2 = -28.
  listView_->setPosition((size.width - ActivityTabCell::kWidth) / 2, kListShorter / 2);
  addChild(listView_, 1);
}

void ActivityTabMenuNode::onEnter() {
  NodeBase::onEnter();
  // A node can enter the scene more than once; the flag keeps it to one listener.
  if (!swallowing_) swallowTouchesOverColumn();
}

// A touch that begins over the column is kept from the dialog's content beneath it.
void ActivityTabMenuNode::swallowTouchesOverColumn() {
  swallowing_ = true;
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](const pf::Touch& touch) {
    // Returning false lets the touch go on to whatever lies below, so a hidden column blocks
    // nothing.
    if (!isVisible()) return false;
    const pf::Vec2 at = convertToNodeSpace(touch.getLocation());
    return at.x >= 0 && at.y >= 0 && at.x <= getContentSize().width && at.y <= getContentSize().height;
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void ActivityTabMenuNode::reloadListView() {
  cellList_.clear();
  selectedTabCell_ = nullptr;
  // Set here and not in the constructor, because shared_from_this needs the node to be owned by a
  // shared_ptr already.
  listView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->setAutoEnableScroll(false);
  std::optional<int> scrollTo;
  for (std::size_t i = 0; i < dataSource_.size(); ++i) {
    // The grid counts from 1, so the record at position 3 gives 4. With no selected id nothing
    // matches and scrollTo stays empty.
    if (dataSource_[i] && dataSource_[i]->getId() == selectedTabId_) scrollTo = static_cast<int>(i) + 1;
  }
  listView_->reloadView(scrollTo, true);
}

pf::NodePtr ActivityTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  // Undoes the grid's count from 1; at() throws for an index outside the data source instead of
  // reading past it.
  const ActivityDataPtr& record = dataSource_.at(static_cast<std::size_t>(index - 1));
  auto cell = ActivityTabCell::create();
  // The menu owns its cells through cellList_, so a strong pointer in the listener would form a
  // cycle and neither would be freed.
  std::weak_ptr<ActivityTabMenuNode> weak = std::static_pointer_cast<ActivityTabMenuNode>(shared_from_this());
  cell->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->cellOnClicked(static_cast<ActivityTabCell&>(button));
  });
  cell->resetData(record);
  if (record && record->getId() == selectedTabId_) {
    cell->setSelected(true);
    cell->setLocalZOrder(kSelectedZ);
    selectedTabCell_ = cell;
  }
  cellList_.push_back(cell);
  return cell;
}

void ActivityTabMenuNode::cellOnClicked(ActivityTabCell& cell) {
  const ActivityDataPtr record = cell.getData();
  if (!record || record->getId() == selectedTabId_) return;
  if (selectedTabCell_) selectedTabCell_->setSelected(false);
  cell.setSelected(true);
  cell.setLocalZOrder(kSelectedZ + 1);
  // The press arrives as a reference; the search finds the shared_ptr that owns the same cell.
  for (const auto& made : cellList_) {
    if (made.get() == &cell) selectedTabCell_ = made;
  }
  // Stored before the target is told, so a target that asks for the selected id gets the new one.
  selectedTabId_ = record->getId();
  // Keeps this menu alive until the method ends, even if the target lets go of it during the call.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<ActivityTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, record);
  gMgr().getSTManager()->stLEActivityTabClicked(record->getName(), record->getHasRedPoint());
}

// Clears the mark on the record as well as on the cell. The loop does not stop at the first match,
// so cells sharing an id are all updated; an id without a cell changes nothing.
void ActivityTabMenuNode::hideRedPoint(int id) {
  for (const auto& cell : cellList_) {
    if (!cell->getData() || cell->getData()->getId() != id) continue;
    cell->getData()->setHasRedPoint(false);
    cell->hideRedPoint();
  }
}

void ActivityTabMenuNode::hideBubble(int id) {
  for (const auto& cell : cellList_) {
    if (!cell->getData() || cell->getData()->getId() != id) continue;
    cell->getData()->setHasBubble(false);
    cell->hideBubble();
  }
}

// Matches by id, so the record may be a different object from the one the cell was made with.
void ActivityTabMenuNode::updateRedPointNum(const ActivityDataPtr& record) {
  if (!record) return;
  for (const auto& cell : cellList_) {
    if (cell->getData() && cell->getData()->getId() == record->getId()) cell->resetData(record);
  }
}

}  // namespace mj
