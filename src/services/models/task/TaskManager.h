#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/task/TaskData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// The daily tasks. The table says what each task is and what it pays; the server says, per player
// and day, how far each task has come and whether its reward has been claimed. The manager keeps
// the server's list (only ids the table knows), the red dot of the home menu's task button (tasks
// reached, not claimed and paying something), and the ids claimed so far today in the per-day
// store, which the exit dialog reads to remind the player of unclaimed tasks.
class TaskManager : public ManagerBase {
 public:
  static constexpr const char* kDidUpdateTaskIsHasUnread = "kDidUpdateTaskIsHasUnread";
  static constexpr const char* kResponseTaskInfo = "responseTaskInfo";
  static constexpr const char* kResponseTaskAward = "responseTaskAward";
  static constexpr const char* kResponseAllTaskAward = "responseAllTaskAward";
  static constexpr const char* kOnPublishTask = "onPublishTask";
  static constexpr const char* kBadParameters = "参数错误";

  void initConfig() override;
  void reloadConfig() override;
  void didUpdateConfig(const std::string&) override { reloadConfig(); }
  void initPublishListener() override;
  void didChangeDay() override;

  // The server's list itself (the task window sorts it in place); none before the first list.
  std::vector<TaskDataPtr>* getAllTaskData() { return tasks_ ? &*tasks_ : nullptr; }
  const std::map<int, TaskDataPtr>& getTaskConfigDict();
  TaskDataPtr getTaskConfigDataWithId(std::optional<int> id);
  TaskDataPtr getTaskDataWithId(int id) const;

  virtual bool getIsHasUnread();
  virtual int getUnreadNum() { return unreadNum_; }
  // Ids of the reached, unclaimed tasks in list order.
  std::vector<int> getEnableAwardIdList();
  // Tasks remain unclaimed today, as far as the claimed list written at the last list or push knows.
  virtual bool hasUndoneTask();
  std::optional<std::vector<int>> getDidDoneTaskIdList() const;
  void setDidDoneTaskIdList(const std::vector<int>& ids);
  void updateIsHasUnread();
  void updateDidDoneTaskIdList();
  TaskDataPtr removeDidAwardTaskData(int id);

  // A list in the form of the info answer, handed over with the system information.
  virtual void updateTaskInfo(const pf::Table& tasks);
  virtual SendResult requestTaskInfo(std::optional<std::int64_t> uid);
  virtual SendResult requestTaskAward(std::optional<std::int64_t> uid, std::optional<int> id);
  SendResult requestAllTaskAward(std::optional<std::int64_t> uid);

  // Reached: the server's progress has come to the table's goal.
  bool isReached(const TaskData& task);

 private:
  void ensureConfig();
  // Keeps the records the table knows as the list; returns the kept records' tables.
  pf::Table takeList(std::vector<TaskDataPtr> list);
  void onTaskInfo(RequestBase& answer, const pf::Table& sent);
  void onTaskAward(RequestBase& answer, const pf::Table& sent);
  void onAllTaskAward(RequestBase& answer, const pf::Table& sent);
  void onPublishTask(const pf::Table& pushed);

  std::optional<std::map<int, TaskDataPtr>> config_;
  std::optional<std::vector<TaskDataPtr>> tasks_;
  bool unread_ = false;
  int unreadNum_ = 0;
};

}  // namespace mj
