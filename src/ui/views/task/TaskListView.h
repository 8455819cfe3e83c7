#pragma once
#include <memory>
#include <vector>

#include "services/models/task/TaskData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/task/TaskCell.h"
#include "platform/ui/TableView.h"

namespace mj {

class TaskListView;

// What the task list passes on to its target (the task window).
class TaskListTarget : public virtual ViewTarget {
 public:
  virtual void taskListCellDidClickedAction(TaskListView& list, TaskCell& cell) = 0;
  virtual void taskListCellDidClickedAward(TaskListView& list, TaskCell& cell) = 0;
};

// The daily tasks in a vertical table, claimable ones first, then unclaimed ordinary, unclaimed
// special and claimed ones, each group by id. A reload that leaves the list's height as it was keeps
// the scroll position, so a claim or a refresh does not jump to the top.
class TaskListView : public NodeBase, public TaskCellTarget {
 public:
  static constexpr float kRowHeight = 116;

  // Parameters: size ({width, height}); default the screen's width by 445.
  explicit TaskListView(const pf::Table& params = pf::Table::object());

  // The manager's list itself, sorted in place; none before the first list.
  void setDataSource(std::vector<TaskDataPtr>* list);
  void reloadListView();
  // The ordering of the list: a before b.
  static bool comesBefore(const TaskData& a, const TaskData& b);

  void taskCellDidClickedAction(TaskCell& cell) override;
  void taskCellDidClickedAward(TaskCell& cell) override;

  const pf::TableViewPtr& getTableView() const { return tableView_; }
  std::vector<int> shownIds() const;

 private:
  void build(const pf::Size& size);
  pf::TableViewCellPtr cellAtIndex(pf::TableView& table, std::size_t index);

  std::vector<TaskDataPtr>* dataSource_ = nullptr;
  pf::TableViewPtr tableView_;
};

}  // namespace mj
