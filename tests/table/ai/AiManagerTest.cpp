#include "table/ai/AiManager.h"

#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatVariantRegistry.h"
#include "table/ai/AiFixture.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatWeakGameStore.h"
#include "table/ai/SeatManagerAiDriver.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/network/NetServices.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

using namespace mj::test;

// The seat driver's requests, noting when each one reached it.
class TimedDriver : public SeatManagerAiDriver {
 public:
  using SeatManagerAiDriver::SeatManagerAiDriver;
  struct Request {
    int uid;
    int action;
    double time;
  };
  void requestAction(const SeatActionDataPtr& action, int number) override {
    requests.push_back({action->getUid(), action->getAction(), now()});
    SeatManagerAiDriver::requestAction(action, number);
  }
  void requestHost(int uid) override {
    hosts.push_back(uid);
    SeatManagerAiDriver::requestHost(uid);
  }
  std::optional<Request> first(int uid) const {
    for (const Request& r : requests) {
      if (r.uid == uid) return r;
    }
    return std::nullopt;
  }
  static double now() { return pf::Director::getInstance().getScheduler().getTime(); }
  std::vector<Request> requests;
  std::vector<int> hosts;
};

class LoggedIn : public NetServices {
 public:
  bool getIsLogin() override { return true; }
};

class AiSchedulerTest : public AiRoundTest {
 protected:
  void SetUp() override {
    AiRoundTest::SetUp();
    setNetServices(std::make_shared<LoggedIn>());
    AiManager::reset();
    // Every draw is pinned, so that only the virtual clock decides when answers come: online, a
    // free draw now and then holds a step's answers for 2 to 5 s. Cases pin their own draws.
    fixRandom(9);
  }
  void TearDown() override {
    AiManager::reset();
    if (manager) manager->clear();
    driver.reset();
    manager.reset();
    setNetServices(nullptr);
    AiRoundTest::TearDown();
  }

  enum class Scene {
    kPengWindow,  // the own seat let the 2 of dots go: the next seat draws, the last may peng it
    kOwnClaim,    // the last seat let the west wind go: only the own seat may act, and it may peng
  };
  // Seats own, B, C, D in order; B is the banker. Single play moves the table into a single-play
  // hall with single-play uids.
  void makeTable(Scene scene, bool single) {
    own = single ? kSelfRobotId : kOwnUid;
    b = single ? -1001 : 11;
    c = single ? -1002 : 12;
    d = single ? -1003 : 13;
    const std::vector<int> ownHand = ids("1w 4w 7w 1s 4s 7s 5t 8t E S W W Z");
    const std::vector<int> bHand = ids("2w 3w 5w 6w 8w 9w 2s 3s 5s 6s 8s 9s B");
    const std::vector<int> cHand = ids("1t 3t 4t 6t 7t 9t Z Z F F N N B");
    const std::vector<int> dHand = ids("2t 2t 1w 4w 7w 1s 4s 7s 1t 4t 7t E B");
    const bool peng = scene == Scene::kPengWindow;
    const int discarder = peng ? own : d;
    const int tile = peng ? tileId("2t") : tileId("W");
    pf::Table last = {{"uid", discarder}, {"action", MjAction::kDiscard}, {"cards", {tile}}, {"number", 10},
                      {"nextUids", peng ? std::vector<int>{b, d} : std::vector<int>{own}}};
    pf::Table table = seatTable({own, b, c, d}, {ownHand, bHand, cHand, dHand}, b, last);
    table["playerCards"][peng ? 0 : 3]["outList"] = pf::Table::array({{{"card", tile}, {"status", 0}}});
    table["playerCards"][0]["isRobot"] = false;
    table["players"][0]["isRobot"] = false;
    if (single) table["room"] = {{"hall", 102}, {"room", 1021}};
    round = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, table);
    ASSERT_NE(round, nullptr);
    ASSERT_EQ(round->getIsSingle(), single);
    // Outside single play the table is a weak game: the seat driver answers it locally too.
    if (manager) manager->clear();
    manager = std::make_shared<SeatManager>();
    manager->init();
    manager->initPublishListener();
    manager->setWeakGameStore(std::make_shared<SeatWeakGameStore>(dir.str() + "vk_seat_data.dat"));
    manager->setSeatData(round);
    driver = std::make_unique<TimedDriver>(*manager);
    AiManager::getInstance().setSeatDriver(driver.get());
  }
  static void run(double seconds) {
    const double until = TimedDriver::now() + seconds;
    while (TimedDriver::now() < until - 1e-6) scheduler().update(0.01f);
  }
  // Runs until an answer is scheduled for a seat other than the drawer; gives the time.
  double runUntilScheduled() {
    for (int i = 0; i < 200 && ai().getWillActionMap().empty(); ++i) scheduler().update(0.01f);
    EXPECT_FALSE(ai().getWillActionMap().empty());
    return TimedDriver::now();
  }
  static AiManager& ai() { return AiManager::getInstance(); }

  int own = 0, b = 0, c = 0, d = 0;
  testsupport::TempDir dir;
  std::shared_ptr<SeatData> round;
  std::shared_ptr<SeatManager> manager;
  std::unique_ptr<TimedDriver> driver;
};

TEST_F(AiSchedulerTest, AnswersWaitTheirDelayAndTheDrawerATenthOfASecond) {
  struct Case {
    const char* what;
    bool single;
    int draw;      // every random draw
    double delay;  // of the peng answer
  };
  const std::vector<Case> cases = {
      {"single play, low draw", true, 8, 0.8},
      {"single play, high draw", true, 90, 0.8},
      {"online, the 8 % draw: 2 s", false, 8, 2.0},
      {"online, the other 92 %", false, 9, 0.8},
  };
  for (const Case& c0 : cases) {
    SetUp();
    fixRandom(c0.draw);
    makeTable(Scene::kPengWindow, c0.single);
    ai().startGameAi();
    const double scheduled = runUntilScheduled();
    run(c0.delay + 0.5);
    const auto draw = driver->first(b);
    const auto peng = driver->first(d);
    ASSERT_TRUE(draw && peng) << c0.what;
    EXPECT_EQ(draw->action, MjAction::kDraw) << c0.what;
    EXPECT_EQ(peng->action, MjAction::kPeng) << c0.what;
    EXPECT_NEAR(draw->time - scheduled, 0.1, 0.011) << c0.what;
    EXPECT_NEAR(peng->time - scheduled, c0.delay, 0.011) << c0.what;
    EXPECT_EQ(round->getLastActionData()->getAction(), MjAction::kPeng) << c0.what << ": the peng won the window";
    EXPECT_EQ(round->getLastActionData()->getUid(), d) << c0.what;
    TearDown();
  }
  SetUp();
}

TEST_F(AiSchedulerTest, ANewLastActionCancelsScheduledAnswersButNotTheDrawer) {
  makeTable(Scene::kPengWindow, true);
  ai().startGameAi();
  const double scheduled = runUntilScheduled();
  ASSERT_EQ(ai().getWillActionMap().count(d), 1u);

  // A host change while answers wait schedules nothing new.
  const auto timer = ai().getWillActionMap().at(d);
  sendMsg(EVENT_PUBLISH_HOST, pf::Table{{"uid", c}});
  EXPECT_EQ(ai().getWillActionMap().at(d), timer);

  sendMsg(EVENT_PUBLISH_LAST_ACTION);
  EXPECT_TRUE(ai().getWillActionMap().empty());
  run(2.0);
  const auto draw = driver->first(b);
  const auto peng = driver->first(d);
  ASSERT_TRUE(draw && peng);
  EXPECT_NEAR(draw->time - scheduled, 0.1, 0.011) << "the drawer's request is not withdrawn";
  EXPECT_GT(peng->time - scheduled, 0.8 + 0.04) << "the peng was computed again by a new step";
  EXPECT_EQ(round->getLastActionData()->getAction(), MjAction::kPeng);
}

TEST_F(AiSchedulerTest, TheOwnTimeOutTurnsOnAutoPlayOnlyWhenTheOwnSeatIsDue) {
  struct Case {
    const char* what;
    Scene scene;
    bool single;
    bool answered;  // the own seat already answered the window
    bool host;
  };
  const std::vector<Case> cases = {
      {"due, no answer pending", Scene::kOwnClaim, false, false, true},
      {"due, its answer pending", Scene::kOwnClaim, false, true, false},
      {"not among the next actors", Scene::kPengWindow, false, false, false},
      {"single play", Scene::kOwnClaim, true, false, false},
  };
  for (const Case& c0 : cases) {
    SetUp();
    makeTable(c0.scene, c0.single);
    if (c0.answered) {
      auto pass = SeatActionData::create({{"uid", own}, {"action", MjAction::kPass}});
      round->getPlayerCardsDataWithUid(own)->setTmpChangeActionData(pass);
    }
    sendMsg(EVENT_UI_TICKOVER);
    EXPECT_EQ(!driver->hosts.empty(), c0.host) << c0.what;
    EXPECT_EQ(round->getPlayerCardsDataWithUid(own)->getHost(), c0.host) << c0.what;
    TearDown();
  }
  SetUp();
}

TEST_F(AiSchedulerTest, TheWatchdogTimesTheOwnSeatOutAndTheAiTakesOver) {
  makeTable(Scene::kOwnClaim, false);
  ai().startGameAi();
  ASSERT_EQ(round->getTickTime(), 15) << "the action time of room 2021";
  run(16.9);
  EXPECT_TRUE(driver->requests.empty()) << "the own seat answers claims by hand";
  EXPECT_TRUE(driver->hosts.empty());
  run(0.2);
  EXPECT_EQ(driver->hosts, std::vector<int>{own}) << "17 s: the action time and 2 s";
  run(2.0);
  ASSERT_TRUE(driver->first(own).has_value()) << "on auto-play the AI plays the own seat";
}

TEST_F(AiSchedulerTest, ARoundDroppedWhileTheAiActionIsAppliedIsFreed) {
  makeTable(Scene::kPengWindow, true);
  ai().startGameAi();
  runUntilScheduled();
  for (int i = 0; i < 100 && !round->getIsActing(); ++i) scheduler().update(0.01f);
  ASSERT_TRUE(round->getIsActing()) << "the drawer's action is being applied step by step";

  const std::weak_ptr<SeatData> dropped = round;
  round.reset();
  manager->setSeatData(nullptr);
  EXPECT_TRUE(dropped.expired()) << "the round, its seats, tiles and actions are freed halfway";
  run(2.0);  // the robot's answers still pending find no round
}

TEST_F(AiSchedulerTest, StartThenStopCancelsEverything) {
  struct Case {
    const char* what;
    double before;  // time between start and stop; below 0: until the answers are scheduled
    bool restartFirst;
  };
  for (const Case& c0 : std::vector<Case>{{"at once", 0, false},
                                          {"a restart pending", 0, true},
                                          {"a little later", 0.03, false},
                                          {"the draw and the peng scheduled", -1, false}}) {
    SetUp();
    makeTable(Scene::kPengWindow, true);
    ai().startGameAi();
    if (c0.restartFirst) {
      ai().stopGameAi();
      ai().startGameAi();
      ai().startGameAi();  // already on: takes effect a second later
    }
    if (c0.before < 0) {
      runUntilScheduled();
    } else {
      run(c0.before);
    }
    ai().stopGameAi();
    EXPECT_FALSE(ai().hasTimeHandle()) << c0.what;
    run(20);
    EXPECT_TRUE(driver->requests.empty()) << c0.what;
    EXPECT_FALSE(ai().getEnableGameAi()) << c0.what;
    TearDown();
  }
  SetUp();
}

TEST_F(AiSchedulerTest, WithoutLoginOnlySinglePlayRuns) {
  setNetServices(nullptr);
  makeTable(Scene::kPengWindow, false);
  ai().startGameAi();
  EXPECT_FALSE(ai().getEnableGameAi());
  run(3);
  EXPECT_TRUE(driver->requests.empty());

  makeTable(Scene::kPengWindow, true);
  ai().startGameAi();
  run(3);
  EXPECT_FALSE(driver->requests.empty());
}

// The developer log shows what the scheduler did: a line for each decision step's tick, each test
// of whether it may act, each step of the weak-game catch-up, and the drawer's decision.
TEST_F(AiSchedulerTest, EveryStepWritesItsLineToTheAiLog) {
  testsupport::CapturedLog log;
  makeTable(Scene::kPengWindow, true);
  ai().startGameAi();
  runUntilScheduled();
  ai().immediateAction();
  ai().immediateConfirmLose();
  ai().immediateLack();
  const std::string text = log.text();
  for (const char* line : {"AiManager:startGameAi", "AiManager:didAction", "AiManager:delayAction", "AiManager:isEnableAction",
                           "AiManager:action", "AiManager:immediateAction", "AiManager:immediateConfirmLose",
                           "AiManager:immediateLack"}) {
    EXPECT_NE(text.find(std::string(" AI] ") + line + "\n"), std::string::npos) << line;
  }
  // The drawer's decision, by the base or the pre-arranged robot's own draw.
  EXPECT_NE(text.find("AiData:getDrawCardData uid:" + std::to_string(b) + "\n"), std::string::npos);
}

}  // namespace
}  // namespace mj::aitest
