/*
 * Checks the task window against a task model that records requests instead of sending them. A
 * test feeds progress records into the model, opens the window through the running scene's dialog
 * stack, then taps row buttons and looks at the recorded claims, the scenes entered or the redrawn
 * list. Server answers are played by changing the model and then sending the award message.
 */
#include "ui/views/task/TaskAlertLayer.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/task/TaskManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/reward/RewardViews.h"
#include "ui/views/vip/VipTaskViews.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"

namespace mj {
namespace {

// The task model without a server: it counts the requests the window sends.
class CountingTasks : public TaskManager {
 public:
  // Both requests report true and leave the tasks as they are, so progress changes only when a
  // test changes the model itself.
  SendResult requestTaskInfo(std::optional<std::int64_t>) override {
    ++infoAsked;
    return {true, ""};
  }
  SendResult requestTaskAward(std::optional<std::int64_t>, std::optional<int> id) override {
    // A claim without an id is recorded as 0, which keeps it visible in the list and apart from
    // the ids used here.
    claimed.push_back(id.value_or(0));
    return {true, ""};
  }
  int infoAsked = 0;
  std::vector<int> claimed;
};

// One progress record as the model takes it. The done flag alone does not make a row claimed; the
// progress must have reached the goal as well.
struct Row {
  int id;
  int progress;
  bool done;
};

class TaskAlertLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    gMgr().getTodayManager();
    VKData()[kUid] = 78;
    // The counting model takes the manager's place before the store is entered, so the scene opens
    // with it already registered.
    tasks = replace<CountingTasks, TaskManager>(kTaskManagerPath);
    enterStore();
  }
  void hold(std::initializer_list<Row> rows) {
    pf::Table list = pf::Table::array();
    for (const Row& r : rows) list.push_back({{"id", r.id}, {"progress", r.progress}, {"done", r.done}});
    tasks->updateTaskInfo(list);
  }
  std::shared_ptr<TaskAlertLayer> open() {
    auto layer = std::dynamic_pointer_cast<TaskAlertLayer>(
        alerts().openView("TaskAlertLayer", {AlertId::kTaskAlertLayer, pf::Table::object(), nullptr}));
    settle();
    return layer;
  }
  // Looked up from the running scene on each call, because a test may change scenes between two
  // openings.
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }
  // Searches only the cells the table has in use, so the result is null for an unknown id and also
  // for a task scrolled out of view. Scroll the row into view before asking for it.
  static TaskCell* rowOf(TaskAlertLayer& layer, int id) {
    for (const auto& cell : layer.getListView()->getTableView()->getCellsInUse()) {
      auto* row = dynamic_cast<TaskCell*>(cell.get());
      if (row && row->getTaskData() && row->getTaskData()->getId() == id) return row;
    }
    return nullptr;
  }

  std::shared_ptr<CountingTasks> tasks;
  // The scenes the jumps asked for, each with its first argument; the scene makers registered in
  // the last test fill it.
  std::vector<std::pair<std::string, pf::Table>> entered;
};

TEST_F(TaskAlertLayerTest, ClaimableFirstThenOrdinarySpecialAndClaimedLast) {
  // Task 3 has reached its goal of 1 and leads. Tasks 1 (3 of 5) and 7 (0 of 20) are still open, 9
  // is the special one, and 6 is already claimed and goes last.
  hold({{1, 3, false}, {3, 1, false}, {6, 1, true}, {7, 0, false}, {9, 0, false}});
  auto layer = open();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(tasks->infoAsked, 1) << "every opening asks for fresh progress";
  EXPECT_EQ(layer->getListView()->shownIds(), (std::vector<int>{3, 1, 7, 9, 6}));
  testsupport::screenshot("task_window_five_tasks");
}

TEST_F(TaskAlertLayerTest, ARowShowsOneOfGoClaimOrClaimedAndItsProgress) {
  struct Case {
    Row row;
    bool go, claim, stamp;
    float fill;
    long shown;
    long goal;
  };
  // A full bar is 238 wide, so 3 of 5 gives 142.8. One of 20 would be 11.9 but is drawn at 42, the
  // least width for a started task. Progress past the goal is cut: 25 of 20 shows 20 and a full
  // bar. Task 1 is marked done at 3 of 5 and still offers the go button, while task 3, done at its
  // goal, gets the stamp.
  const Case cases[] = {
      {{7, 1, false}, true, false, false, 42, 1, 20},
      {{7, 0, false}, true, false, false, 0, 0, 20},
      {{7, 25, false}, false, true, false, 238, 20, 20},
      {{1, 3, true}, true, false, false, 142.8f, 3, 5},
      {{3, 1, true}, false, false, true, 238, 1, 1},
  };
  // One cell serves all the cases, as a reused table row would, so each reset must also undo what
  // the previous task left visible.
  auto shared = std::make_shared<TaskCell>(pf::Table{{"size", {{"width", 884}, {"height", 116}}}});
  TaskCell& cell = *shared;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row.id) + " at " + std::to_string(c.row.progress));
    cell.resetData(TaskData::create({{"id", c.row.id}, {"progress", c.row.progress}, {"done", c.row.done}}));
    EXPECT_EQ(cell.getGoButton()->isVisible(), c.go);
    EXPECT_EQ(cell.getClaimButton()->isVisible(), c.claim);
    EXPECT_EQ(cell.getClaimedMark()->isVisible(), c.stamp);
    // A hidden fill counts as width 0, which is how the case without progress is met.
    EXPECT_NEAR(cell.getFill()->isVisible() ? cell.getFill()->getContentSize().width : 0, c.fill, 0.01);
    EXPECT_EQ(cell.getNumber()->getLeftNumber(), c.shown);
    EXPECT_EQ(cell.getNumber()->getRightNumber(), c.goal);
    EXPECT_TRUE(cell.getVipMark()->isVisible()) << "the VIP mark on every row";
  }
  cell.resetData(TaskData::create({{"id", 9}, {"progress", 0}}));
  EXPECT_TRUE(cell.getSpecialMark()->isVisible());
  EXPECT_EQ(cell.getContentLabel()->getString(), "任务说明：进行1次充值");
  EXPECT_EQ(cell.getModeLabel()->getString(), "任务模式：任意模式");
  EXPECT_EQ(cell.getAward()->getDataSource()->size(), 3u);
}

TEST_F(TaskAlertLayerTest, AClaimGoesToTheManagerAndTheAnswerRedrawsInPlace) {
  hold({{1, 5, false}, {2, 5, false}, {3, 1, false}, {4, 1, false}, {5, 1, false},
        {6, 1, false}, {7, 20, false}, {8, 10, false}, {9, 1, false}});
  auto layer = open();
  pf::TableView& table = *layer->getListView()->getTableView();
  const float view = table.getContentSize().height;
  const float inner = table.getInnerContainerSize().height;
  // Without more rows than fit, the scroll position could not move and the later check of it would
  // prove nothing.
  ASSERT_GT(inner, view);
  // view - inner is the container's position at the top of the list; adding 116 * 4 scrolls down
  // by four row heights, which brings the row of task 8 into use for the lookup and the tap.
  const pf::Vec2 scrolled(0, view - inner + 116 * 4);
  table.setInnerContainerPosition(scrolled);
  TaskCell* row = rowOf(*layer, 8);
  ASSERT_NE(row, nullptr);
  testsupport::tap(*row->getClaimButton());
  EXPECT_EQ(tasks->claimed, std::vector<int>{8});

  // The model is updated before the message, since the window redraws from it when the answer
  // arrives. Task 8 stays in the list after this call and moves to its end.
  tasks->removeDidAwardTaskData(8);
  sendMsg(TaskManager::kResponseTaskAward, pf::Table{{"code", 200}, {"data", {{"items", {{{"id", 101}, {"count", 5000}}}}}}});
  settle();
  EXPECT_EQ(table.getInnerContainerPosition().y, scrolled.y) << "the list stays where it was";
  EXPECT_EQ(layer->getListView()->shownIds().back(), 8) << "claimed ones go last";
  EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kGainAward), nullptr);

  // The award dialog from the first answer is still open, so the count is compared before and
  // after instead of looking for an empty stack.
  const std::size_t open = alerts().getAlertArr().size();
  sendMsg(TaskManager::kResponseTaskAward, pf::Table{{"code", 2105}});
  EXPECT_EQ(alerts().getAlertArr().size(), open) << "no award, no dialog";
}

TEST_F(TaskAlertLayerTest, GoToJumpsWhereTheTaskIsDone) {
  for (const char* name : {"BagScene", "StoreScene", "ChooseMjModeScene"}) {
    // The three target scenes are replaced by plain ones that note their name and first argument.
    // A jump without arguments is noted as an empty table, which matches the bag's null record.
    SceneRegistry::getInstance().registerScene(name, [this, name](const SceneRegistry::Args& args) {
      entered.emplace_back(name, args.empty() ? pf::Table() : args[0]);
      return SceneBase::create<SceneBase>();
    });
  }
  struct Case {
    int id;
    const char* scene;
    pf::Table record;
  };
  const Case cases[] = {
      {9, "StoreScene", {{"tabId", 1}, {"subTabId", nullptr}}},
      {3, "BagScene", nullptr},
      {1, "ChooseMjModeScene", {{"isRoomPick", true}, {"hallId", 203}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case starts from a scene that is not among the recorded three. The record is cleared
    // after entering it, so the single entry expected below is the jump itself.
    enter("GainScene");
    settle();
    entered.clear();
    // Progress 0 and not done gives the row its go button, which the tap below needs.
    hold({{c.id, 0, false}});
    auto layer = open();
    TaskCell* row = rowOf(*layer, c.id);
    ASSERT_NE(row, nullptr);
    testsupport::tap(*row->getGoButton());
    settle();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].first, c.scene);
    EXPECT_EQ(entered[0].second, c.record);
  }
}

}  // namespace
}  // namespace mj
