// Single play against the robots of a room, for beans kept on the device: no socket, no login.
#include "table/games/gameSingle/GameSingleManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/robot/RobotManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerData.h"
#include "table/seat/SeatRoundEnd.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"

namespace mj::aitest {
namespace {

// Base of the tests below. AiManager is reset before and after each test, so AI state from one
// round can't play into the next, and the seat manager is fetched before the publish listeners are
// started.
class GameSingleManagerTest : public AiRoundTest {
 protected:
  void SetUp() override {
    AiRoundTest::SetUp();
    AiManager::reset();
    gMgr().getSeatManager();
    gMgr().initPublishListener();  // the push listeners start as at start-up
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the AI goes first, while what the base fixture set up
    // is still there.
    AiManager::reset();
    AiRoundTest::TearDown();
  }
  static GameSingleManager& single() { return *gMgr().getGameSingleManager(); }
  static UserManager& user() { return *gMgr().getUserManager(); }
  // Lists uid and direction in the order of the player array, so a comparison checks the order of
  // the seats as well as who sits where. With no player array the list is empty.
  static std::vector<std::pair<int, int>> seating() {
    std::vector<std::pair<int, int>> seats;
    if (const auto* players = single().getPlayerDataArr()) {
      for (const auto& player : *players) seats.emplace_back(player->getUid(), player->getDirection());
    }
    return seats;
  }
};

// A table of two puts its robot opposite the player, a table of four fills right, top and left in
// that order. In the larger rooms the robot uids lie six apart: room 1023 gives -1003, -1009 and
// -1015.
TEST_F(GameSingleManagerTest, ARoomSeatsThePlayerWithItsRobotsAroundTheTable) {
  struct Case {
    int room;
    std::vector<std::pair<int, int>> seats;  // uid, direction
  };
  const Case cases[] = {
      {1011, {{kSelfRobotId, kBottomIndex}, {-1001, kTopIndex}}},
      {1023, {{kSelfRobotId, kBottomIndex}, {-1003, kRightIndex}, {-1009, kTopIndex}, {-1015, kLeftIndex}}},
      {1036, {{kSelfRobotId, kBottomIndex}, {-1006, kRightIndex}, {-1012, kTopIndex}, {-1018, kLeftIndex}}},
  };
  user().setBean(1000000);
  // The rooms are entered one after another without leaving, so each entry must replace the
  // seating of the room before.
  for (const Case& c : cases) {
    const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(c.room);
    ASSERT_TRUE(single().enterRoomWithData(room, false)) << c.room;
    EXPECT_EQ(seating(), c.seats) << c.room;
  }
  // Room 1013 names the same three robots as room 1023. Records are kept by uid, so a robot brings
  // its beans from one room to the other.
  EXPECT_EQ(gMgr().getRoomManager()->getRobotIdListWithRoomId(1013, 3), (std::vector<int>{-1003, -1009, -1015}));
}

// Robot beans are settled in two stages. On entry a robot keeps its stored gold if that reaches
// the room's minimum, else it gets the room's bean amount; updateRobotBean() then lifts those
// still below that amount. With minimum 30000 and amount 50000, robot -1009 enters with 35000 and
// starts with 50000, while -1015 keeps its 90000.
TEST_F(GameSingleManagerTest, BrokeRobotsSitWithTheRoomsBeansAndTheStartTopsUpTheRest) {
  RobotManager& robots = *gMgr().getRobotManager();
  robots.saveRobotData(-1009, {{"gold", 35000}});  // enough for 1023 (min 30000), below its bean amount
  robots.saveRobotData(-1015, {{"gold", 90000}});
  // Between the minimum of 30000 and the room's 50000: the player may sit down, and a top-up that
  // wrongly included the own seat would show.
  user().setBean(40000);
  // Entry by id reports success as 0, unlike enterRoomWithData(), which returns true.
  ASSERT_EQ(single().enterRoomWithId(102, 1023, false), 0);
  const auto beansOf = [](int uid) {
    for (const auto& player : *single().getPlayerDataArr()) {
      if (player->getUid() == uid) return player->getGold();
    }
    // A uid without a seat gives -1, which matches none of the expected amounts. The LL suffix is
    // needed because both returns of the lambda must deduce the same type.
    return -1LL;
  };
  EXPECT_EQ(beansOf(-1003), 50000) << "a new robot sits with the room's bean amount";
  EXPECT_EQ(beansOf(-1009), 35000) << "enough to sit: keeps its own";
  EXPECT_EQ(beansOf(-1015), 90000);
  EXPECT_EQ(beansOf(kSelfRobotId), 40000);
  single().updateRobotBean(*single().getGameRoomData());
  EXPECT_EQ(beansOf(-1009), 50000) << "topped up at the start";
  EXPECT_EQ(beansOf(-1015), 90000);
  EXPECT_EQ(beansOf(kSelfRobotId), 40000) << "the player is never topped up";
  EXPECT_EQ((*robots.getRobotData(-1009))["gold"], 35000) << "the file learns it at the settlement";
}

// Leaving is charged when a round was started and hasn't reached kSeatEnd: 16 * 300 = 4800, so
// 100000 beans become 95200. keepRoom has no effect on the price; it decides whether the room data
// outlive the exit.
TEST_F(GameSingleManagerTest, LeavingARunningRoundCostsSixteenBases) {
  struct Case {
    const char* what;
    bool start;
    bool ended;
    bool keepRoom;
    long long cost;
  };
  const Case cases[] = {{"a running round of base 300", true, false, false, 4800},
                        {"keeping the room for a change of table", true, false, true, 4800},
                        {"a round that has ended", true, true, false, 0},
                        {"no round", false, false, false, 0}};
  for (const Case& c : cases) {
    // Set again for each row, since the row before may have paid for leaving.
    user().setBean(100000);
    ASSERT_EQ(single().enterRoomWithId(101, 1012, false), 0);
    if (c.start) {
      ASSERT_TRUE(single().startGame()) << c.what;
      ASSERT_NE(single().getSeatData(), nullptr) << c.what;
      ASSERT_TRUE(single().getIsPlaying());
      // The status is set by hand instead of playing the round out, which shows that the exit goes
      // by the seat's status and not just by a round having been started.
      if (c.ended) single().getSeatData()->setStatus(kSeatEnd);
    }
    single().didExitScene(c.keepRoom);
    EXPECT_EQ(user().getBean(), 100000 - c.cost) << c.what;
    // The round is held by the single-play manager and by the seat manager; both must let go of
    // it, even when the room is kept.
    EXPECT_EQ(single().getSeatData(), nullptr) << c.what;
    EXPECT_EQ(gMgr().getSeatManager()->getSeatData(), nullptr) << c.what;
    EXPECT_EQ(single().getGameRoomData() != nullptr, c.keepRoom) << c.what;
  }
}

// Taking 5000 from 3000 stops at 0 instead of leaving -2000.
TEST_F(GameSingleManagerTest, BeansNeverGoBelowZeroAndTheOwnSeatIsNamedFromTheSettings) {
  user().setBean(3000);
  user().addBean(-5000);
  EXPECT_EQ(user().getBean(), 0);
  EXPECT_EQ(user().getSingleGamePlayerTable(kSelfRobotId)->value("nickname", ""), "自己");
  EXPECT_EQ(user().getSingleGamePlayerTable(kSelfRobotId)->value("lv", 0), 1);
  // The nickname is looked up in the store at each call, so a new one shows in the next table
  // without a restart.
  VKData()[kNickname] = "阿明";
  EXPECT_EQ(user().getSingleGamePlayerTable(kSelfRobotId)->value("nickname", ""), "阿明");
  const auto robot = user().getSingleGamePlayerTable(-1004);
  ASSERT_TRUE(robot);
  EXPECT_EQ(robot->value("city", ""), "上海");
  EXPECT_EQ(robot->value("lv", 0), 30);
  EXPECT_FALSE(robot->value("nickname", "").empty());
  // A uid outside single play gives no table at all, not one filled with defaults.
  EXPECT_EQ(user().getSingleGamePlayerTable(1000001), std::nullopt);
}

// The own seat wears the title text stored with the profile, a newcomer's without one; the seat
// and the round built from it keep that text.
TEST_F(GameSingleManagerTest, TheOwnSeatWearsTheStoredTitleTextOrANewcomers) {
  struct Case {
    const char* what;
    pf::Table stored;
    const char* title;
  };
  const Case cases[] = {{"nothing stored", pf::Table(), "雀坛新丁"}, {"a stored title", "牌桌常客", "牌桌常客"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A null row removes the key instead of storing null, so the first case really runs without a
    // stored title.
    if (c.stored.is_null()) VKData().erase(kTitle);
    else VKData()[kTitle] = c.stored;
    EXPECT_EQ(user().getSingleGamePlayerTable(kSelfRobotId)->value("title", pf::Table()), c.title);
    // Refilled per row because leaving the running round at the end of the loop costs beans.
    user().setBean(100000);
    ASSERT_EQ(single().enterRoomWithId(101, 1012, false), 0);
    const auto* players = single().getGameRoomData()->getPlayerDataArr();
    ASSERT_NE(players, nullptr);
    const auto own = std::find_if(players->begin(), players->end(), [](const auto& p) { return p->getUid() == kSelfRobotId; });
    ASSERT_NE(own, players->end()) << "the own seat is in the room";
    EXPECT_EQ((*own)->getTitle(), c.title);
    ASSERT_TRUE(single().startGame());
    const auto seated = single().getSeatData()->getPlayerDataWithUid(kSelfRobotId);
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(seated->getTitle(), c.title);
    single().didExitScene(false);
  }
}

TEST_F(GameSingleManagerTest, ChatStaysOnTheDevice) {
  std::vector<pf::Table> heard;
  // Registered before the request: no scheduler firing follows, so the message must arrive within
  // requestChat() itself.
  regMsg(this, [&](const std::string&, const BusPayload& p) { heard.push_back(p.data); }, EVENT_PUBLISH_CHAT);
  EXPECT_EQ(single().requestChat(kSelfRobotId, {{"type", 1}, {"content", "好牌"}}), true);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0]["chatData"]["content"], "好牌");
  // The listener refers to a local vector and must be gone before the test returns.
  unregAllMsg(this);
}

// Plays from quick entry to the saved records. With 3000 beans, hall 102 leads to room 1021; the
// AI then plays until EVENT_SEAT_END, and a second manager reads back what was written.
TEST_F(GameSingleManagerTest, AQuickEntryPlaysAWholeLocalRoundAndTheRobotFileKeepsItsResult) {
  // A fixed seed makes the deal and the play repeatable.
  pf::setRandom(std::make_shared<pf::Random>(10));
  user().setBean(3000);
  ASSERT_EQ(single().quickEnterRoomWithHallId(102, false), 0);
  ASSERT_EQ(single().getRoomData()->getRoomId(), 1021);
  bool ended = false;
  regMsg(this, [&](const std::string&, const BusPayload&) { ended = true; }, EVENT_SEAT_END);
  ASSERT_TRUE(single().startGame());
  auto seat = gMgr().getSeatManager();
  const auto round = single().getSeatData();
  ASSERT_NE(round, nullptr);
  ASSERT_EQ(round, seat->getSeatData());
  ASSERT_EQ(round->getPlayerDataArr().size(), 4u);
  // The test makes no moves for the own seat, so the round can reach its end only if that seat is
  // played for it too. The request comes before the AI starts.
  seat->requestHost(kSelfRobotId);
  AiManager::getInstance().startGameAi();
  // The limit turns a round that gets stuck into a failure instead of an endless loop.
  for (int i = 0; i < 20000 && !ended; ++i) fire();
  ASSERT_TRUE(ended) << "the round reaches its end";
  unregAllMsg(this);
  const auto settle = seat->getRoundEnd() ? seat->getRoundEnd()->getLocalSettleData() : nullptr;
  ASSERT_NE(settle, nullptr);
  // Records are saved with a delay; a manager that read the file right away would still find the
  // old state.
  fire();
  fire();  // the robot file's delayed save

  RobotManager fresh;  // a new manager over the same file
  fresh.init();
  long long deltas = 0;
  for (const auto& player : round->getPlayerDataArr()) {
    const auto stored = fresh.getRobotData(player->getUid());
    ASSERT_TRUE(stored) << player->getUid();
    EXPECT_EQ((*stored)["gold"], player->getGold()) << player->getUid();
    EXPECT_EQ((*stored)["wins"], player->getWins()) << player->getUid();
    EXPECT_EQ((*stored)["curWins"], player->getCurWins()) << player->getUid();
    // The player came with 3000; the robots had no records and sat down with 10000, the room's
    // bean amount.
    const long long start = player->getUid() == kSelfRobotId ? 3000 : 10000;
    // Sums the changes over the four seats. If one seat gains 600, the others together must lose
    // 600, so the sum is 0.
    deltas += (*stored)["gold"].get<long long>() - start;
  }
  EXPECT_EQ(deltas, 0) << "what one seat wins the others lose";
  // The own seat's record is also the player's bean balance, so both must read the same after
  // loading.
  EXPECT_EQ(fresh.getBean(), round->getPlayerDataWithUid(kSelfRobotId)->getGold());
}

}  // namespace
}  // namespace mj::aitest
