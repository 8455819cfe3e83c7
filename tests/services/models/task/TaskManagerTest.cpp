/*
 * Tests the daily task list, its rewards and its red dot against a loopback game server. A list
 * from the server is filtered by the task table and stored, and from it come the ids ready to
 * claim, the unread count and the claimed ids. A claim changes the task record and the unread
 * count when its answer arrives, while the claimed ids wait for the next list or push. Tests with
 * traffic call connectAs first, then serve() to install a list, and pump() to let later answers
 * and pushes land.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/models/task/TaskManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackVipTasks.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 63;
using Task = testsupport::LoopbackVipTasks::Task;

// The daily tasks against the loopback game server.
class TaskManagerTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    // Set before the managers below are created, so that local files go into the test's own
    // directory.
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    VKData()[kUid] = kPlayer;
    gMgr().getTodayManager();
    gMgr().getLoginManager()->setIsLogin(true);
    script = std::make_unique<testsupport::LoopbackVipTasks>(*server);
    gMgr().initPublishListener();  // the push listeners start as at start-up
  }
  void TearDown() override {
    // The script works on the server of the base fixture, so it is released before that fixture is
    // torn down.
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static TaskManager& tasks() { return *gMgr().getTaskManager(); }
  // The server holds the tasks and the client has taken its answer.
  void serve(std::vector<Task> list) {
    script->setPlayer(kPlayer, {.tasks = std::move(list)});
    // Recording starts before the request, so the answer cannot slip past the wait below.
    testsupport::BusRecorder answered({TaskManager::kResponseTaskInfo});
    ASSERT_TRUE(tasks().requestTaskInfo(kPlayer).ok);
    ASSERT_TRUE(stepUntil([&] { return !answered.events.empty(); }));
  }
  static std::vector<int> ids() {
    std::vector<int> out;
    // The list pointer may be null, which counts as no tasks.
    if (auto* list = tasks().getAllTaskData()) for (const auto& t : *list) out.push_back(t->getId());
    return out;
  }
  // The id must be in the current list, because the result of the lookup is used directly.
  static bool claimed(int id) { return tasks().getTaskDataWithId(id)->getIsDone(); }

  // Lets the answers and pushes in flight arrive.
  void pump() {
    // The waiting count covers answers to requests only. Pushes answer no request, so the traffic
    // has to settle as well.
    ASSERT_TRUE(stepUntil([] { return gSocketClient().getWaitingCount() == 0; }));
    settleTraffic();
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::LoopbackVipTasks> script;
};

TEST(TaskTableTest, TheNineRowsCarryTheirJumpsAndRewards) {
  testsupport::useSourceResources();
  TaskManager manager;
  ASSERT_EQ(manager.getTaskConfigDict().size(), 9u);
  struct Case {
    int id;
    int goal;
    bool special;
    int action;
    const char* param;
    int paramValue;
    std::size_t rewards;
  };
  // Row 1 reads: goal 5, not special, action 26 with hallId 203, two rewards. Row 3 has no
  // parameters, so its parameter table must be null.
  const Case cases[] = {{1, 5, false, 26, "hallId", 203, 2}, {3, 1, false, 10, nullptr, 0, 2},
                        {6, 1, true, 11, "tabId", 3, 3},     {9, 1, true, 11, "tabId", 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const TaskDataPtr row = manager.getTaskConfigDataWithId(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getMaxProgress(), c.goal);
    EXPECT_EQ(row->getIsSpecial(), c.special);
    EXPECT_EQ(row->getActionId(), c.action);
    if (c.param) EXPECT_EQ(row->getParamsTable()[c.param], c.paramValue);
    else EXPECT_TRUE(row->getParamsTable().is_null());
    EXPECT_EQ(row->getItemDataArr().size(), c.rewards);
  }
  EXPECT_EQ(manager.getTaskConfigDataWithId(10), nullptr);
  EXPECT_EQ(manager.getTaskConfigDataWithId(std::nullopt), nullptr);
  // The key mode is not part of a task and is dropped in the output.
  EXPECT_EQ(TaskData::create({{"id", 3}, {"progress", 1}, {"done", true}, {"mode", "x"}})->tostring(),
            R"({"done":true,"id":3,"progress":1})");
}

TEST_F(TaskManagerTest, TheListKeepsKnownTasksAndDrivesTheRedDot) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  testsupport::BusRecorder bus({"responseTaskInfo", "kDidUpdateTaskIsHasUnread"});
  EXPECT_TRUE(tasks().hasUndoneTask()) << "nothing claimed yet today";
  // Each entry is id, progress and claimed. Task 3 has reached its goal with 1 of 1, while task 1
  // stands at 2 of 5 and 7 is short of its goal too.
  serve({{10, 1, false}, {3, 1, false}, {7, 7, false}, {1, 2, false}});
  EXPECT_EQ(ids(), (std::vector<int>{3, 7, 1})) << "id 10 is unknown to the table";
  EXPECT_EQ(tasks().getEnableAwardIdList(), (std::vector<int>{3}));
  EXPECT_TRUE(tasks().getIsHasUnread());
  EXPECT_EQ(tasks().getUnreadNum(), 1);
  // The red dot is announced before the list.
  EXPECT_EQ(bus.names(), (std::vector<std::string>{"kDidUpdateTaskIsHasUnread", "responseTaskInfo"}));
  EXPECT_EQ(bus.events[1].second["data"].size(), 3u);

  serve({{3, 1, false}, {7, 20, false}, {8, 12, false}});
  EXPECT_EQ(tasks().getEnableAwardIdList(), (std::vector<int>{3, 7, 8})) << "12 of 10 counts as reached";
  EXPECT_EQ(tasks().getUnreadNum(), 3);
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_FALSE(tasks().getIsHasUnread()) << "logged out";
  gMgr().getLoginManager()->setIsLogin(true);

  // An empty list clears the red dot, yet with nothing claimed hasUndoneTask stays true.
  serve({});
  EXPECT_TRUE(ids().empty());
  EXPECT_FALSE(tasks().getIsHasUnread());
  EXPECT_EQ(tasks().getUnreadNum(), 0);
  EXPECT_TRUE(tasks().hasUndoneTask()) << "an empty claimed list";
  EXPECT_EQ(tasks().getDidDoneTaskIdList(), std::vector<int>{});
}

TEST_F(TaskManagerTest, ClaimsMarkTheTaskButTheClaimedListWaitsForTheNextList) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  serve({{1, 5, false}, {2, 5, false}, {3, 1, false}, {6, 1, true}});
  // Task 6 arrives already claimed, so it alone makes up the claimed list.
  EXPECT_EQ(tasks().getDidDoneTaskIdList(), std::vector<int>{6});
  testsupport::BusRecorder bus({"responseTaskAward", "responseAllTaskAward"});

  ASSERT_TRUE(tasks().requestTaskAward(kPlayer, 3).ok);
  pump();
  ASSERT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(bus.events[0].second["code"], NetCode::OK);
  EXPECT_EQ(bus.events[0].second["data"]["items"].size(), 2u);
  EXPECT_TRUE(claimed(3));
  EXPECT_EQ(tasks().getUnreadNum(), 2);
  EXPECT_EQ(tasks().getDidDoneTaskIdList(), std::vector<int>{6}) << "rewritten only by a list or a push";

  ASSERT_TRUE(tasks().requestAllTaskAward(kPlayer).ok);
  pump();
  EXPECT_EQ(bus.events[1].first, "responseAllTaskAward");
  // Tasks 1 and 2 were left to claim, and each gives two rewards.
  EXPECT_EQ(bus.events[1].second["data"]["items"].size(), 4u);
  EXPECT_TRUE(claimed(1));
  EXPECT_TRUE(claimed(2));
  EXPECT_FALSE(tasks().getIsHasUnread());
  EXPECT_TRUE(tasks().hasUndoneTask()) << "the claimed list still holds only task 6";

  // A list with all four tasks claimed rewrites the claimed ids, and with that hasUndoneTask turns
  // false.
  serve({{1, 5, true}, {2, 5, true}, {3, 1, true}, {6, 1, true}});
  EXPECT_FALSE(tasks().hasUndoneTask());
  EXPECT_EQ(tasks().requestTaskAward(kPlayer, std::nullopt).message, TaskManager::kBadParameters);
  EXPECT_EQ(tasks().requestAllTaskAward(std::nullopt).message, TaskManager::kBadParameters);
}

TEST_F(TaskManagerTest, ARefusedClaimCountsOnlyWhenItCarriesItems) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  serve({{3, 1, false}, {4, 1, false}, {5, 0, false}});
  testsupport::BusRecorder bus({"responseTaskAward", "responseAllTaskAward"});
  // The prepared answer lets a refusal code carry items. The items, not the code, decide whether
  // the task is marked: 3 is marked here, and 4 below, with the same code and no items, is not.
  server->setAnswer("user_get_task_award", {{"code", 2105}, {"items", pf::Table::array({{{"id", 201}, {"count", 2}}})}});
  tasks().requestTaskAward(kPlayer, 3);
  pump();
  EXPECT_TRUE(claimed(3)) << "items came with the refusal";
  server->setAnswer("user_get_task_award", {{"code", 2105}});
  tasks().requestTaskAward(kPlayer, 4);
  pump();
  EXPECT_FALSE(claimed(4));
  EXPECT_TRUE(bus.events[1].second["data"].is_null());
  // An id list alone does not mark task 4: without items it stays unclaimed and the event data is
  // null.
  server->setAnswer("user_get_all_task_award", {{"code", 2105}, {"ids", {4}}});
  tasks().requestAllTaskAward(kPlayer);
  pump();
  EXPECT_FALSE(claimed(4));
  EXPECT_TRUE(bus.events[2].second["data"].is_null());
}

TEST_F(TaskManagerTest, APushReachesTheTaskAndADayChangeAsksAgain) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  serve({{7, 3, false}, {9, 0, true}});
  testsupport::BusRecorder bus({"onPublishTask"});
  // The push takes task 7 from 3 to 20, which is its goal, so it joins the ids ready to claim.
  script->reach(*server->connectionOf(kPlayer), kPlayer, 7);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 1; }));
  ASSERT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(bus.events[0].second["data"]["progress"], 20);
  EXPECT_EQ(tasks().getEnableAwardIdList(), (std::vector<int>{7}));
  EXPECT_EQ(tasks().getDidDoneTaskIdList(), std::vector<int>{9});
  // A push for a task outside the list is still announced, but changes no record the event could
  // carry.
  server->push("on_usr_task", {{"id", 5}});
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_TRUE(bus.events[1].second["data"].is_null()) << "a task not in the list";

  // serve() has already sent a list request, so the day change is measured against this count.
  const std::size_t before = sent("user_get_task_info");
  sendMsg(EVENT_CHANGE_DAY);
  pump();
  EXPECT_EQ(sent("user_get_task_info"), before + 1);
}

TEST_F(TaskManagerTest, TheSystemInformationHandsItsTasksOver) {
  testsupport::BusRecorder bus({"responseTaskInfo"});
  // Tasks handed over directly are stored and announced with the OK code like an answer, without a
  // connection.
  tasks().updateTaskInfo(pf::Table::array({{{"id", 2}, {"progress", 5}}}));
  EXPECT_EQ(ids(), std::vector<int>{2});
  ASSERT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(bus.events[0].second["code"], NetCode::OK);
  EXPECT_TRUE(tasks().getIsHasUnread());
}

}  // namespace
}  // namespace mj
