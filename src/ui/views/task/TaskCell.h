#pragma once
#include <memory>
#include <string>

#include "services/models/task/TaskData.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/NewAwardInfoNode.h"
#include "ui/uikit/NumberLabelNode.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

class TaskCell;

// What a task row's buttons tell its target (the task list).
class TaskCellTarget : public virtual ViewTarget {
 public:
  virtual void taskCellDidClickedAction(TaskCell& cell) = 0;
  virtual void taskCellDidClickedAward(TaskCell& cell) = 0;
};

// One daily task: icon, what to do and in which mode, the progress bar with its number, the
// special and VIP marks, the reward, and at the right one of go-to (not reached yet), claim
// (reached, not claimed) or the claimed stamp. Goal, texts and reward come from the task table,
// progress and claim state from the server's record.
class TaskCell : public TableViewCellBase {
 public:
  static constexpr float kBarWidth = 238;
  static constexpr float kBarHeight = 36;
  static constexpr float kLeastFill = 42;
  static constexpr const char* kGoTitle = "前  往";
  static constexpr const char* kClaimTitle = "领  取";
  static constexpr const char* kDefaultIcon = "icon_cj_default.png";

  // Parameters: size ({width, height}); default the screen's width less 100 by 138.
  explicit TaskCell(const pf::Table& params = pf::Table::object());

  void resetData(const TaskDataPtr& task);
  static std::string getContentText(const std::string& text) { return "任务说明：" + text; }
  static std::string getModeText(const std::string& text) { return "任务模式：" + text; }
  // The fill's width; 0 draws none.
  static float fillWidth(int progress, int goal);

  const TaskDataPtr& getTaskData() const { return task_; }
  const pf::LabelPtr& getContentLabel() const { return content_; }
  const pf::LabelPtr& getModeLabel() const { return mode_; }
  const pf::Scale9SpritePtr& getFill() const { return fill_; }
  const std::shared_ptr<NumberLabelNode>& getNumber() const { return number_; }
  const pf::NodePtr& getSpecialMark() const { return special_; }
  const pf::NodePtr& getVipMark() const { return vipMark_; }
  const std::shared_ptr<NewAwardInfoNode>& getAward() const { return award_; }
  const VKButtonPtr& getGoButton() const { return goButton_; }
  const VKButtonPtr& getClaimButton() const { return claimButton_; }
  const pf::NodePtr& getClaimedMark() const { return claimedMark_; }

 private:
  void build(const pf::Size& size);

  TaskDataPtr task_;
  std::shared_ptr<NetImage> icon_;
  pf::LabelPtr content_;
  pf::LabelPtr mode_;
  pf::Scale9SpritePtr fill_;
  std::shared_ptr<NumberLabelNode> number_;
  pf::NodePtr special_;
  pf::NodePtr vipMark_;
  std::shared_ptr<NewAwardInfoNode> award_;
  VKButtonPtr goButton_;
  VKButtonPtr claimButton_;
  pf::NodePtr claimedMark_;
};

using TaskCellPtr = std::shared_ptr<TaskCell>;

}  // namespace mj
