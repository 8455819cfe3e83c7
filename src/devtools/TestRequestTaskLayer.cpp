/*
 * Sends the task list request and one award request per task id, with the uid read at each tap.
 * All four award buttons share one answer event, so its toast does not tell which task was
 * answered.
 */
#include "devtools/TestRequestTaskLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/task/TaskManager.h"

namespace mj {

std::shared_ptr<TestRequestTaskLayer> TestRequestTaskLayer::create() { return TestLayerBase::make<TestRequestTaskLayer>(); }

void TestRequestTaskLayer::buildContent() {
  addButton("获取任务列表", [] { gMgr().getTaskManager()->requestTaskInfo(storedUid()); });
  for (int id = 1; id <= 4; ++id) {
    // The id is captured by value, since the loop variable is gone when the button is tapped.
    addButton("领取任务奖励(" + std::to_string(id) + ")", [id] { gMgr().getTaskManager()->requestTaskAward(storedUid(), id); });
  }
  layoutColumn(80);
  listenWithCodeToast("responseTaskInfo", "获取任务列表");
  listenWithCodeToast("responseTaskAward", "领取任务奖励");
}

}  // namespace mj
