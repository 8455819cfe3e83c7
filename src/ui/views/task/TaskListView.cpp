/*
 * Shows the tasks in a recycling table and passes row clicks on to the window. It keeps a bare
 * pointer to a vector owned elsewhere, so that vector must outlive its use here. Callers set the
 * data source, which sorts it, and then call reloadListView() to make the table read it again.
 */
#include "ui/views/task/TaskListView.h"

#include <algorithm>
#include <tuple>

#include "services/ManagerRegistry.h"
#include "services/models/task/TaskManager.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

TaskListView::TaskListView(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  const float screen = pf::Director::getInstance().getVisibleSize().width;
  build(pf::Size(pf::TableReader::fieldOr(size, "width", screen), pf::TableReader::fieldOr(size, "height", 445.0f)));
}

void TaskListView::build(const pf::Size& size) {
  setContentSize(size);
  TableViewParams table;
  table.viewSize = size;
  // Both callbacks read dataSource_ when the table calls them, so the table can be built before
  // there is a list and simply has no rows.
  table.numberOfCellsInTableView = [this](pf::TableView&) { return dataSource_ ? dataSource_->size() : 0; };
  table.tableCellAtIndex = [this](pf::TableView& view, std::size_t index) { return cellAtIndex(view, index); };
  table.cellSize = pf::Size(size.width, kRowHeight);
  tableView_ = DisplayHelpers::newTableView(table);
  addChild(tableView_);
}

bool TaskListView::comesBefore(const TaskData& a, const TaskData& b) {
  auto tasks = gMgr().getTaskManager();
  auto rank = [&tasks](const TaskData& task) {
    const TaskDataPtr row = tasks->getTaskConfigDataWithId(task.getId());
    const bool claimable = !task.getIsDone() && task.getProgress() >= (row ? row->getMaxProgress() : 0);
    const bool special = row && row->getIsSpecial();
    // Tuples compare left to right with false before true. A claimable task 7 ranks (false, false,
    // false, 7) and precedes an unfinished ordinary task 2 at (true, false, false, 2); the id
    // settles ties.
    return std::make_tuple(!claimable, task.getIsDone(), special, task.getId());
  };
  return rank(a) < rank(b);
}

void TaskListView::setDataSource(std::vector<TaskDataPtr>* list) {
  dataSource_ = list;
  if (!list || list->empty()) return;
  // This reorders the owner's vector for its other readers too. Entries are dereferenced while
  // sorting, so none may be null.
  std::stable_sort(list->begin(), list->end(), [](const TaskDataPtr& a, const TaskDataPtr& b) { return comesBefore(*a, *b); });
}

void TaskListView::reloadListView() {
  const float before = tableView_->getInnerContainerSize().height;
  const pf::Vec2 offset = tableView_->getInnerContainerPosition();
  tableView_->reloadData();
  // An old offset fits only content of the same height, such as five rows of 116 before and after.
  // If a row came or went, or nothing was laid out before, the table's own position stands.
  if (before > 0 && tableView_->getInnerContainerSize().height == before) tableView_->setInnerContainerPosition(offset);
}

pf::TableViewCellPtr TaskListView::cellAtIndex(pf::TableView& table, std::size_t index) {
  auto cell = std::dynamic_pointer_cast<TaskCell>(table.dequeueCell());
  if (!cell) {
    cell = std::make_shared<TaskCell>(pf::Table{{"size", {{"width", getContentSize().width}, {"height", kRowHeight}}}});
    // Needed only for new cells, as recycled ones keep their target. The list must be owned by a
    // shared_ptr for this.
    cell->setTarget(std::static_pointer_cast<TaskListView>(shared_from_this()));
  }
  cell->resetData(dataSource_ && index < dataSource_->size() ? (*dataSource_)[index] : nullptr);
  return cell;
}

void TaskListView::taskCellDidClickedAction(TaskCell& cell) {
  // The target may close the window and drop the list during this call; the local reference keeps
  // it alive until the call returns.
  auto keep = shared_from_this();
  if (auto target = target_.as<TaskListTarget>()) target->taskListCellDidClickedAction(*this, cell);
}

void TaskListView::taskCellDidClickedAward(TaskCell& cell) {
  auto keep = shared_from_this();
  if (auto target = target_.as<TaskListTarget>()) target->taskListCellDidClickedAward(*this, cell);
}

std::vector<int> TaskListView::shownIds() const {
  std::vector<int> ids;
  if (dataSource_) for (const TaskDataPtr& task : *dataSource_) ids.push_back(task->getId());
  return ids;
}

}  // namespace mj
