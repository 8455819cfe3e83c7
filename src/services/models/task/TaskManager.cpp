/*
 * Joins two sources by task id: config rows with goal and rewards, and the server's list with
 * progress and claimed state. Info answers and updateTaskInfo both go through takeList, which
 * replaces the list, stores today's claimed ids and recomputes the red dot. Claims and pushes
 * change single records and then recompute it. State is updated before the matching response or
 * push event is sent, so listeners read current values. Until a first list arrives tasks_ is unset
 * and getTaskDataWithId finds nothing.
 */
#include "services/models/task/TaskManager.h"

#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/TaskConfig.h"
#include "services/models/item/AwardData.h"
#include "services/models/login/LoginManager.h"
#include "services/network/NetCode.h"
#include "services/network/publish/user/UserPublishes.h"
#include "services/network/request/profile/ProfileRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

// Keeps the claimed ids apart per player: uid 42 appends "42" to the key, and without a stored uid
// the bare key is used.
std::string doneListKey() {
  const auto uid = storedUid();
  return std::string(kTodayDidDoneTaskIdList) + (uid ? std::to_string(*uid) : std::string());
}

// Null when the answer holds no award of this type; awardTable accepts that null.
AwardDataPtr awardOf(RequestBase& answer) {
  const auto* built = std::any_cast<AwardDataPtr>(&answer.getResponseModel());
  return built ? *built : nullptr;
}

pf::Table awardTable(const AwardDataPtr& award) { return award ? award->toTable() : pf::Table(); }

}  // namespace

// ---- table ----

void TaskManager::initConfig() {
  // Starts a fresh map, so rows gone from the table disappear as well. References from
  // getTaskConfigDict must not be held across this call.
  config_.emplace();
  for (const pf::Table& row : TaskConfig().get().rows()) {
    // Of two rows with the same id the later one stays.
    if (auto record = TaskData::create(row)) (*config_)[record->getId()] = record;
  }
}

void TaskManager::reloadConfig() {
  TaskConfig().reload();
  initConfig();
}

void TaskManager::ensureConfig() {
  if (!config_) initConfig();
}

const std::map<int, TaskDataPtr>& TaskManager::getTaskConfigDict() {
  ensureConfig();
  return *config_;
}

TaskDataPtr TaskManager::getTaskConfigDataWithId(std::optional<int> id) {
  if (!id) return nullptr;
  const auto& dict = getTaskConfigDict();
  const auto found = dict.find(*id);
  return found == dict.end() ? nullptr : found->second;
}

TaskDataPtr TaskManager::getTaskDataWithId(int id) const {
  if (!tasks_) return nullptr;
  for (const TaskDataPtr& task : *tasks_) {
    if (task->getId() == id) return task;
  }
  return nullptr;
}

// A task without a table row does not count as reached. With a goal of 5, progress 4 gives false,
// 5 or 6 gives true.
bool TaskManager::isReached(const TaskData& task) {
  const TaskDataPtr row = getTaskConfigDataWithId(task.getId());
  return row && task.getProgress() >= row->getMaxProgress();
}

// ---- red dot and claimed list ----

bool TaskManager::getIsHasUnread() { return gMgr().getLoginManager()->getIsLogin() && unread_; }

std::vector<int> TaskManager::getEnableAwardIdList() {
  std::vector<int> ids;
  if (!tasks_) return ids;
  for (const TaskDataPtr& task : *tasks_) {
    if (!task->getIsDone() && isReached(*task)) ids.push_back(task->getId());
  }
  return ids;
}

// Stricter than getEnableAwardIdList, because a row without reward items is not counted: of three
// reached, unclaimed tasks, one paying nothing, the number is 2 while that list has three ids. The
// event is sent even when the number stays the same.
void TaskManager::updateIsHasUnread() {
  int count = 0;
  if (tasks_) {
    for (const TaskDataPtr& task : *tasks_) {
      const TaskDataPtr row = getTaskConfigDataWithId(task->getId());
      if (!row || task->getIsDone() || row->getItemDataArr().empty()) continue;
      if (task->getProgress() >= row->getMaxProgress()) ++count;
    }
  }
  unreadNum_ = count;
  unread_ = count > 0;
  sendMsg(kDidUpdateTaskIsHasUnread);
}

// None means no list is stored for today; an empty list means one was stored with nothing claimed.
std::optional<std::vector<int>> TaskManager::getDidDoneTaskIdList() const {
  const pf::Table stored = getTodayValue(doneListKey());
  if (!stored.is_array()) return std::nullopt;
  std::vector<int> ids;
  for (const pf::Table& id : stored) {
    if (id.is_number_integer()) ids.push_back(id.get<int>());
  }
  return ids;
}

void TaskManager::setDidDoneTaskIdList(const std::vector<int>& ids) { setTodayValue(doneListKey(), pf::Table(ids)); }

void TaskManager::updateDidDoneTaskIdList() {
  std::vector<int> ids;
  if (tasks_) {
    for (const TaskDataPtr& task : *tasks_) {
      if (task->getIsDone()) ids.push_back(task->getId());
    }
  }
  setDidDoneTaskIdList(ids);
}

bool TaskManager::hasUndoneTask() {
  const auto claimed = getDidDoneTaskIdList();
  // With no claims on record the answer is true, even before a task list has arrived.
  if (!claimed || claimed->empty()) return true;
  // Compares sizes, not ids: 5 tasks with 3 claimed give true, 5 with 5 give false.
  return tasks_ && tasks_->size() > claimed->size();
}

// Despite the name the record stays in the list and only gets its done flag, so the list's order
// and size hold. Returns null for an id not in the list.
TaskDataPtr TaskManager::removeDidAwardTaskData(int id) {
  TaskDataPtr task = getTaskDataWithId(id);
  if (task) task->setIsDone(true);
  return task;
}

// ---- lists ----

pf::Table TaskManager::takeList(std::vector<TaskDataPtr> list) {
  // Tasks the table does not know are left out: nothing could show or pay them.
  for (auto it = list.end(); it != list.begin();) {
    // Stepping back first suits erase, which returns the position after the removed record: with
    // ids 1, 2, 3 and 2 unknown, the walk still visits 3, 2, 1 once each.
    --it;
    if (!getTaskConfigDataWithId((*it)->getId())) it = list.erase(it);
  }
  tasks_ = std::move(list);
  // This and the red dot both read tasks_, so they have to follow the assignment above.
  updateDidDoneTaskIdList();
  updateIsHasUnread();
  pf::Table data = pf::Table::array();
  for (const TaskDataPtr& task : *tasks_) data.push_back(task->toTable());
  return data;
}

void TaskManager::updateTaskInfo(const pf::Table& tasks) {
  std::vector<TaskDataPtr> list;
  // Anything but an array counts as no tasks, and the empty list then replaces the one held.
  if (tasks.is_array()) {
    for (const pf::Table& entry : tasks) {
      if (auto record = TaskData::create(entry)) list.push_back(record);
    }
  }
  const pf::Table data = takeList(std::move(list));
  sendMsg(kResponseTaskInfo, pf::Table{{"code", NetCode::OK}, {"data", data}});
}

SendResult TaskManager::requestTaskInfo(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestTaskInfo>(*this, pf::Table{{"uid", *uid}}, &TaskManager::onTaskInfo);
}

void TaskManager::onTaskInfo(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  pf::Table data;
  // A failed answer leaves the held list, the claimed ids and the red dot as they were; only the
  // event goes out.
  if (code == NetCode::OK) {
    // The request has built the records; an answer without tasks gives an empty list.
    const auto* built = std::any_cast<std::vector<TaskDataPtr>>(&answer.getResponseModel());
    data = takeList(built ? *built : std::vector<TaskDataPtr>());
    // takeList has returned an empty array here; null lets listeners tell an answer without a task
    // list from an empty list.
    if (!built) data = nullptr;
  }
  sendMsg(kResponseTaskInfo, pf::Table{{"code", code}, {"data", data}});
}

// ---- claims ----

SendResult TaskManager::requestTaskAward(std::optional<std::int64_t> uid, std::optional<int> id) {
  if (!uid || !id) return {false, kBadParameters};
  return sendToGameServer<RequestTaskAward>(*this, pf::Table{{"uid", *uid}, {"id", *id}}, &TaskManager::onTaskAward);
}

void TaskManager::onTaskAward(RequestBase& answer, const pf::Table& sent) {
  const int code = answer.getCode();
  const AwardDataPtr award = awardOf(answer);
  // Items granted mean the reward went out, whatever the code says.
  if (code == NetCode::OK || (award && !award->getItems().empty())) {
    // The id comes from the request's own parameters, not from the answer. The record must be
    // marked before the red dot is recomputed, or the task just claimed would still count.
    removeDidAwardTaskData(pf::TableReader::fieldOr(sent, "id", 0));
    updateIsHasUnread();
  }
  sendMsg(kResponseTaskAward, pf::Table{{"code", code}, {"data", awardTable(award)}});
}

SendResult TaskManager::requestAllTaskAward(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestAllTaskAward>(*this, pf::Table{{"uid", *uid}}, &TaskManager::onAllTaskAward);
}

void TaskManager::onAllTaskAward(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  pf::Table data;
  if (code == NetCode::OK) {
    const pf::Table& response = answer.getResponseTable();
    // Built from the raw response, which also carries the claimed ids, rather than taken from the
    // response model as for a single claim.
    data = awardTable(AwardData::create(response));
    const pf::Table& ids = pf::TableReader::field(response, "ids");
    if (ids.is_array()) {
      for (const pf::Table& id : ids) {
        // Only tasks the answer names are marked claimed; ids missing from the held list are
        // ignored.
        if (id.is_number_integer()) removeDidAwardTaskData(id.get<int>());
      }
    }
    updateIsHasUnread();
  }
  sendMsg(kResponseAllTaskAward, pf::Table{{"code", code}, {"data", data}});
}

// ---- push and day ----

void TaskManager::initPublishListener() {
  // Drops earlier listeners first, so that calling this again does not handle one push twice.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishTask>([this](PublishBase& push) { onPublishTask(push.getResponseTable()); }));
}

void TaskManager::onPublishTask(const pf::Table& pushed) {
  TaskDataPtr task;
  if (const auto id = pf::TableReader::fieldAs<int>(pushed, "id")) {
    task = getTaskDataWithId(*id);
    // Only the id is read from the push, and the progress is raised to the table's goal: 2 of 5
    // becomes 5 of 5. The done flag is untouched, so the task now shows as claimable.
    if (const TaskDataPtr row = task ? getTaskConfigDataWithId(*id) : nullptr) task->setProgress(row->getMaxProgress());
  }
  updateDidDoneTaskIdList();
  updateIsHasUnread();
  // Sent for an unknown id too, with an empty Table as data.
  sendMsg(kOnPublishTask, pf::Table{{"data", task ? task->toTable() : pf::Table()}});
}

// Progress and claims belong to a day, so a new list is asked for. Without a stored uid
// requestTaskInfo refuses and nothing is sent.
void TaskManager::didChangeDay() { requestTaskInfo(storedUid()); }

}  // namespace mj
