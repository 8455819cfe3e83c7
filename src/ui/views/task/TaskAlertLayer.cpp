/*
 * Runs the daily task window and keeps it in step with the task manager. On entering, it
 * subscribes to three bus messages and asks for fresh progress; each answer sorts and redraws the
 * list, and a claim answer also reloads the screen's profile and may open the award dialog. Row
 * clicks arrive through the list: go-to runs the action configured for the task, while claim sends
 * a request whose answer comes back later over the bus.
 */
#include "ui/views/task/TaskAlertLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/st/STManager.h"
#include "services/models/task/TaskManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

// With the list's height of 440 this reaches 470 of the frame's 567, leaving 97 above it for the
// title.
constexpr float kListBottom = 30;

// Read afresh for each request, so a uid stored in the meantime is picked up.
std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

// Null while there is no app, so callers test the result before using it.
ScreenContextPtr screenNow() { return app() ? app()->getScreen() : nullptr; }

}  // namespace

void TaskAlertLayer::registerView() {
  AlertViewRegistry::registerView("TaskAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

std::shared_ptr<TaskAlertLayer> TaskAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<TaskAlertLayer>(params);
  // Layout is a second step because it calls shared_from_this(), which throws while the
  // constructor is still running.
  layer->initLayout();
  return layer;
}

TaskAlertLayer::TaskAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  size_ = pf::Size(pf::TableReader::fieldOr(size, "width", kWidth), pf::TableReader::fieldOr(size, "height", kHeight));
  // The plists go in before initLayout() builds the frame and list; without a screen they are
  // skipped.
  if (const ScreenContextPtr screen = screenNow()) {
    screen->addPlist(PlistResConfig::SUBPAGE_PLIST);
    screen->addPlist(PlistResConfig::ALERT_PLIST);
  }
  setId(AlertId::kTaskAlertLayer);
  setEnableOutside(true);
}

void TaskAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(size_);
  root->setPosition(root->getPositionX(), root->getPositionY() - 10);  // 10 below the centre
  auto self = std::static_pointer_cast<TaskAlertLayer>(shared_from_this());
  auto frame = std::make_shared<SubAlertFrameNode>(pf::Table{
      {"titleUrl", kTitleImage}, {"showFrameBg", true}, {"size", {{"width", size_.width}, {"height", size_.height}}}});
  frame->setTarget(self);
  root->addChild(frame, 0);
  listView_ = std::make_shared<TaskListView>(pf::Table{{"size", {{"width", kListWidth}, {"height", kListHeight}}}});
  listView_->setPosition((size_.width - kListWidth) / 2, kListBottom);
  listView_->setTarget(self);
  root->addChild(listView_, 1);
  // Draws what the manager already holds, so the window need not wait for the server's answer.
  reloadView();
}

void TaskAlertLayer::reloadView() {
  // Set again on each reload because setting also sorts: new progress or a claim can move a task
  // to another group.
  listView_->setDataSource(gMgr().getTaskManager()->getAllTaskData());
  listView_->reloadListView();
}

void TaskAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void TaskAlertLayer::taskListCellDidClickedAction(TaskListView&, TaskCell& cell) {
  const TaskDataPtr& task = cell.getTaskData();
  // The server's record supplies only the id here; the action and its parameters belong to the
  // configured row.
  const TaskDataPtr row = task ? gMgr().getTaskManager()->getTaskConfigDataWithId(task->getId()) : nullptr;
  const ScreenContextPtr screen = screenNow();
  if (!row || !screen) return;
  const pf::Table& params = row->getParamsTable();
  // An action whose parameters are not a table gets an empty one instead.
  screen->doEventAction(row->getActionId(), params.is_object() ? params : pf::Table::object());
}

void TaskAlertLayer::taskListCellDidClickedAward(TaskListView&, TaskCell& cell) {
  // Nothing is redrawn at this point; the row changes once handleTaskAward() receives the answer.
  if (const TaskDataPtr& task = cell.getTaskData()) gMgr().getTaskManager()->requestTaskAward(storedUid(), task->getId());
}

void TaskAlertLayer::handleTaskInfo(const BusPayload&) { reloadView(); }

void TaskAlertLayer::handleTaskAward(const BusPayload& msg) {
  if (const ScreenContextPtr screen = screenNow()) screen->reloadProfile();
  reloadView();
  const pf::Table& award = pf::TableReader::field(msg.data, "data");
  // The dialog opens on the root layer holding this window. With another parent, or an answer
  // without "data", it is left out, but the profile and rows are already refreshed.
  auto* alerts = dynamic_cast<AlertRootLayer*>(getParent());
  if (alerts && !award.is_null()) RewardAlertOpeners(*alerts).showGainAwardAlert(award);
}

void TaskAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Handlers are registered before the request goes out, so its answer finds them in place.
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleTaskInfo(msg); }, TaskManager::kResponseTaskInfo);
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleTaskAward(msg); }, TaskManager::kResponseTaskAward);
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleAllTaskAward(msg); }, TaskManager::kResponseAllTaskAward);
  gMgr().getTaskManager()->requestTaskInfo(storedUid());
}

void TaskAlertLayer::onExitTransitionStart() {
  // The handlers hold a raw this, so they must be gone before the layer can be destroyed.
  unregAllMsg(this);
  if (STManager* st = gVKSTMgr()) st->stAlertDuration("任务", VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
