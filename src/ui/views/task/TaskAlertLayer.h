#pragma once
#include <memory>

#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/views/task/TaskListView.h"

namespace mj {

// The daily task window: the manager's tasks in order, each claimed here or done where its go-to
// button leads. Every opening asks the server for fresh progress; the window redraws on every info
// and claim answer, whoever asked, and shows the award of a claim.
class TaskAlertLayer : public AlertLayerBase, public FrameCloseTarget, public TaskListTarget {
 public:
  static constexpr float kWidth = 958;
  static constexpr float kHeight = 567;
  static constexpr float kListWidth = 884;
  static constexpr float kListHeight = 440;
  static constexpr const char* kTitleImage = "res/image/subpage/subpage_fonts_meiri.png";

  static std::shared_ptr<TaskAlertLayer> create(const pf::Table& params = pf::Table::object());
  explicit TaskAlertLayer(const pf::Table& params = pf::Table::object());
  static void registerView();

  void reloadView();
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void taskListCellDidClickedAction(TaskListView& list, TaskCell& cell) override;
  void taskListCellDidClickedAward(TaskListView& list, TaskCell& cell) override;
  void handleTaskInfo(const BusPayload& msg);
  void handleTaskAward(const BusPayload& msg);
  void handleAllTaskAward(const BusPayload& msg) { handleTaskAward(msg); }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::shared_ptr<TaskListView>& getListView() const { return listView_; }

 private:
  void initLayout();

  pf::Size size_;
  std::shared_ptr<TaskListView> listView_;
};

}  // namespace mj
