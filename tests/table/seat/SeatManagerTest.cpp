/*
 * Drives the seat manager without a server: tables and action records go in as bus messages or
 * direct calls, and timers are run by hand through fire() and settle(). An accepted action first
 * takes its number and is announced once it has been played out, so checks before and after
 * settle() see different stages. The tests cover the numbering of actions, single play and weak
 * games answered on the client, the local deal, the choice of round class by room, gold pushes and
 * the events queued for the statistics. They share the fixture's manager and its list of bus
 * events.
 */
#include "table/seat/SeatManager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <typeindex>

#include "services/configs/IdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STManager.h"
#include "table/seat/SeatManagerFixture.h"
#include "table/seat/SeatStatisticsView.h"
#include "services/configs/GameModeConfig.h"
#include "services/models/room/RoomData.h"
#include "table/seat/mjDaZhong/DaZhongSeatData.h"
#include "table/seat/mjErRen/ErRenSeatData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "table/seat/mjSiChuan/FengKuangXueZhanSeatData.h"
#include "table/seat/mjSiChuan/XueLiuChengHeSeatData.h"
#include "table/seat/mjSiChuan/XueZhanDaoDiSeatData.h"
#include "table/ai/AiManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/RulesLogFile.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"

namespace mj::test {
namespace {

// With kOwn in hall 202 these three make a weak game. Replacing kB by kHuman2 turns it into a
// server-driven table, where actions come in as pushes.
constexpr int kB = 11, kC = 12, kD = 13;
const int kOwn = SeatRoundTest::kOwnUid;
constexpr int kHuman2 = 1000002;

// ---------------------------------------------------------------- the robot scheduler

TEST_F(SeatManagerTest, InitHandsTheRobotSchedulerItsDriverAndTheDriversEndTakesItBack) {
  // Asked before getInstance(), so that the call below cannot be what creates the scheduler.
  ASSERT_TRUE(AiManager::hasInstance()) << "created by the init";
  AiManager& ai = AiManager::getInstance();
  start(scriptedTable({kSelfRobotId, -1001, -1002, -1003}, 102));
  ASSERT_NE(manager->getSeatData(), nullptr);
  ASSERT_NE(ai.getSeatDriver(), nullptr);
  EXPECT_EQ(ai.getSeatDriver()->getSeatData(), manager->getSeatData());

  // A newer driver takes over; the end of the older one leaves it in place.
  auto older = manager;
  // Both managers are alive here on purpose: the second init() has to replace the driver while the
  // first is still registered. The new one has no round yet, hence the null seat data.
  manager = std::make_shared<SeatManager>();
  manager->init();
  EXPECT_EQ(ai.getSeatDriver()->getSeatData(), nullptr);
  // Ending the older manager may withdraw just its own registration. If it cleared whatever driver
  // is set, the newer table would be left without robots.
  older->clear();
  older.reset();
  ASSERT_NE(ai.getSeatDriver(), nullptr);
  const pf::Table single = scriptedTable({kSelfRobotId, -1001, -1002, -1003}, 102);
  manager->setSeatData(SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, single));
  EXPECT_EQ(ai.getSeatDriver()->getSeatData(), manager->getSeatData());

  // Without a driver the scheduler has no table: its bus events find nothing to do.
  manager->clear();
  manager.reset();
  EXPECT_EQ(ai.getSeatDriver(), nullptr);
  // Start and tick messages, and the timers run after them, must get along with a null driver; the
  // check is that nothing here dereferences it.
  sendMsg(EVENT_START_GAMEAI);
  sendMsg(EVENT_UI_TICKOVER);
  scheduler().update(15);
  AiManager::reset();
  manager = std::make_shared<SeatManager>();  // for the fixture's tear-down
}

// ---------------------------------------------------------------- ordering

class SeatOrderTest : public SeatManagerTest {
 protected:
  // A server-driven table (two humans) whose action 4 was the own seat's draw of a bamboo 1.
  void startAtFour() {
    // With action 4 already on the table, the next record has to carry number 5. The draw names
    // kOwn in nextUids, so the own seat is the one to discard.
    pf::Table table = scriptedTable({kOwn, kHuman2, kC, kD}, 202);
    table["lastAction"] = {{"action", MjAction::kDraw}, {"uid", kOwn}, {"cards", ids("1s")}, {"number", 4},
                           {"nextUids", {kOwn}}};
    start(table);
    ASSERT_NE(manager->getSeatData(), nullptr);
    ASSERT_FALSE(manager->isLocalPublish());
    ASSERT_EQ(manager->getNumber(), 4);
  }
  static pf::Table record(int number, int uid, int action, int tile, std::vector<int> next) {
    return {{"number", number}, {"uid", uid}, {"action", action}, {"cards", {tile}}, {"nextUids", next}};
  }
  // Goes in through the bus message, the route on which a pushed action reaches the manager.
  void push(const pf::Table& table) { sendMsg(ON_SEAT_LAST_ACTION, pf::Table{{"data", table}}); }
};

TEST_F(SeatOrderTest, RecordsApplyOnlyInNumberOrder) {
  testing::RulesLogFile log;
  startAtFour();
  // Traced from number 4: 5 is taken, 7 is refused because the last number is 5, 6 is taken, and
  // after playing out 8 is refused because the last number is 6. The refused 7 is not kept for
  // later, or it would have followed 6.
  const pf::Table five = record(5, kOwn, MjAction::kDiscard, tileId("1s"), {kHuman2});
  const pf::Table six = record(6, kHuman2, MjAction::kDraw, tileId("2t"), {kHuman2});
  const pf::Table seven = record(7, kHuman2, MjAction::kDiscard, tileId("2t"), {kC});
  const pf::Table eight = record(8, kC, MjAction::kDraw, tileId("8t"), {kC});
  // A seat that is not at the table: dropped without using up a number.
  push(record(5, 777, MjAction::kDraw, tileId("3t"), {777}));
  push(five);
  push(seven);
  push(six);
  // The numbers were judged while pushing, before this call plays the queue out: the log names 5
  // as the last number when 7 arrives.
  settle();
  EXPECT_EQ(manager->getNumber(), 6);
  EXPECT_EQ(manager->getSeatData()->getLastActionData()->getNumber(), 6);
  EXPECT_EQ(count(EVENT_PUBLISH_LAST_ACTION), 2);
  push(eight);
  settle();
  EXPECT_EQ(manager->getNumber(), 6);
  EXPECT_EQ(count(EVENT_PUBLISH_LAST_ACTION), 2);

  std::vector<std::string> orderLines;
  // Keeps just the lines about the order, since the dropped record of uid 777 is no matter of
  // numbering and must not appear among them.
  for (const std::string& line : log.lines()) {
    if (line.find("顺序号错误") != std::string::npos) orderLines.push_back(line);
  }
  EXPECT_EQ(orderLines, (std::vector<std::string>{"MANAGER] 顺序号错误 number=7, lastNumber=5",
                                                  "MANAGER] 顺序号错误 number=8, lastNumber=6"}));
}

TEST_F(SeatOrderTest, ReplacingTheRoundDropsTheQueueAndTheCompletion) {
  startAtFour();
  // Two records in a row, so that one is being played while the other is still waiting when the
  // round is replaced.
  push(record(5, kOwn, MjAction::kDiscard, tileId("1s"), {kHuman2}));
  push(record(6, kHuman2, MjAction::kDraw, tileId("2t"), {kHuman2}));
  ASSERT_TRUE(manager->getIsActioning());
  manager->setSeatData(nullptr);
  EXPECT_FALSE(manager->getIsActioning());
  EXPECT_EQ(manager->getTmpActionCount(), 0u);
  // Runs the timers far beyond what both records need. A completion still armed from the old round
  // would announce an action here.
  for (int i = 0; i < 40; ++i) fire();
  EXPECT_EQ(count(EVENT_PUBLISH_LAST_ACTION), 0);
  EXPECT_EQ(manager->getNumber(), 0);
}

// ---------------------------------------------------------------- local answers

TEST_F(SeatManagerTest, SinglePlayAnswersHostThroughThePushPath) {
  // The own seat uses kSelfRobotId and the others negative uids, which together with hall 102 is
  // single play.
  start(scriptedTable({kSelfRobotId, -1001, -1002, -1003}, 102));
  ASSERT_TRUE(manager->getIsSingle());
  EXPECT_TRUE(manager->requestHost(-1002).ok);
  EXPECT_TRUE(manager->getSeatData()->getPlayerCardsDataWithUid(-1002)->getHost());
  // The change is told as a push, the way a server would tell the table, and not also as a
  // response; a listener to both would otherwise handle it twice.
  EXPECT_EQ(count(EVENT_PUBLISH_HOST), 1);
  EXPECT_EQ(count(EVENT_RESPONSE_HOST), 0);
  EXPECT_TRUE(manager->requestNohost(-1002).ok);
  EXPECT_FALSE(manager->getSeatData()->getPlayerCardsDataWithUid(-1002)->getHost());
  // Local tables are never restored from the server.
  EXPECT_FALSE(manager->requestRestore(kSelfRobotId).ok);
}

TEST_F(SeatManagerTest, WeakGameDiscardComesBackInsideTheCall) {
  // The client deals a weak game itself; the own seat is made the banker.
  VKData()[kDebugBankerIndex] = 1;
  start(scriptedTable({kOwn, kB, kC, kD}, 202));
  ASSERT_TRUE(manager->getIsWeakGame());
  const auto own = manager->getSeatData()->getPlayerCardsDataWithUid(kOwn);
  // Fourteen tiles and a drawn tile show that the own seat was made banker and may discard first.
  ASSERT_EQ(own->getHandCardDataArr()->size(), 14u);
  ASSERT_NE(own->getDrawCardData(), nullptr);
  ASSERT_TRUE(manager->isLocalPublish());
  EXPECT_EQ(manager->getNumber(), 1);

  // Discards whatever tile lies first, because the client deals this game itself and the hand is
  // not known beforehand.
  const SeatActionDataPtr discard = propose(kOwn, MjAction::kDiscard, own->getHandCardDataArr()->front()->getId());
  ASSERT_TRUE(manager->requestAction(discard).ok);
  // Re-delivered and started before the call returned.
  EXPECT_EQ(discard->getNumber(), 2);
  EXPECT_EQ(manager->getNumber(), 2);
  // The call has numbered and started the discard, but its announcement waits for settle(). Code
  // that runs right after requestAction() therefore sees number 2 with the action still under way.
  EXPECT_TRUE(manager->getIsActioning());
  settle();
  EXPECT_EQ(count(EVENT_PUBLISH_LAST_ACTION), 1);
  EXPECT_EQ(manager->getSeatData()->getLastActionData()->getAction(), MjAction::kDiscard);

  // The stored weak game follows the table and survives a reload.
  for (int i = 0; i < 4; ++i) fire();
  // A second store on the same path has to read the file, so this proves what was written and not
  // what the manager holds in memory.
  SeatWeakGameStore reloaded(weakGamePath());
  ASSERT_TRUE(reloaded.getWeakGame().has_value());
  EXPECT_EQ((*reloaded.getWeakGame())["lastAction"]["number"], 2);

  // A draw keeps the tile asked for while a copy is unseen.
  const int wanted = *manager->getSeatData()->getOneRemainCardId();
  // checkActionData() numbers the draw 3, one after the discard, and is called directly here, so
  // the draw is examined without being sent through requestAction().
  const SeatActionDataPtr draw = propose(kB, MjAction::kDraw, wanted);
  draw->setCards(std::vector<int>{wanted});
  ASSERT_TRUE(manager->checkActionData(draw));
  EXPECT_EQ(draw->getNumber(), 3);
  ASSERT_TRUE(draw->getFirstCard());
  EXPECT_EQ(draw->getFirstCard()->getId(), wanted);
}

// ---------------------------------------------------------------- local deal

TEST_F(SeatManagerTest, LocalDealGivesTheBankerFourteenTilesAndNumbersFromTwo) {
  const pf::Table players = {{{"uid", kSelfRobotId}, {"gold", 5000}}, {{"uid", -1001}, {"isRobot", true}},
                             {{"uid", -1002}, {"isRobot", true}}, {{"uid", -1003}, {"isRobot", true}}};
  const pf::Table gameRoom = {{"room", {{"hall", 102}, {"room", 1021}, {"gameType", kGuoBiaoDaZhongGame}}},
                              {"players", players}};
  // The setting counts seats from 1, the arrays from 0: banker 3 is playerCards[2] and players[2].
  for (int banker = 1; banker <= 4; ++banker) {
    SCOPED_TRACE(banker);
    VKData()[kDebugBankerIndex] = banker;
    const pf::Table table = manager->createSingleGame(kSelfRobotId, gameRoom);
    ASSERT_EQ(table["playerCards"].size(), 4u);
    // Indexed by tile id and filled over all four hands. A tile exists four times, so a higher
    // count would mean that the deal handed out a copy twice.
    std::vector<int> counts(80, 0);
    for (std::size_t i = 0; i < 4; ++i) {
      const pf::Table& seat = table["playerCards"][i];
      const bool isBanker = static_cast<int>(i) == banker - 1;
      // The banker's fourteen already include the drawn tile, which is named again under "draw";
      // the other seats hold thirteen and have no such entry.
      EXPECT_EQ(seat["handList"].size(), isBanker ? 14u : 13u);
      EXPECT_EQ(seat.contains("draw"), isBanker);
      for (const pf::Table& id : seat["handList"]) ++counts[id.get<int>()];
    }
    for (int id = 1; id <= 34; ++id) EXPECT_LE(counts[id], 4) << id;
    const int bankerUid = table["players"][banker - 1]["uid"];
    EXPECT_EQ(table["bid"], bankerUid);
    EXPECT_EQ(table["lastAction"]["number"], 1);
    EXPECT_EQ(table["lastAction"]["uid"], bankerUid);
    EXPECT_EQ(table["lastAction"]["action"], MjAction::kGameStart);
    // The banker acts first, so nextUids holds that one uid, as an array even for a single seat.
    EXPECT_EQ(table["lastAction"]["nextUids"], pf::Table({bankerUid}));
    EXPECT_EQ(table["status"], kSeatPlaying);

    // Starts the dealt table for real, to show that a round can be built from it and that its
    // start action counts as number 1.
    start(table);
    ASSERT_NE(manager->getSeatData(), nullptr);
    EXPECT_EQ(manager->getNumber(), 1);
    const auto hand = manager->getSeatData()->getPlayerCardsDataWithUid(bankerUid);
    // The start has number 1, so the banker's first discard gets 2. It is checked but not played,
    // as the next turn of the loop replaces the round.
    const SeatActionDataPtr first = propose(bankerUid, MjAction::kDiscard, hand->getHandCardDataArr()->front()->getId());
    ASSERT_TRUE(manager->checkActionData(first));
    EXPECT_EQ(first->getNumber(), 2);
  }
}

}  // namespace
}  // namespace mj::test

namespace mj::test {
namespace {

TEST_F(SeatManagerTest, RoundClassesByGameTypeAndTheWeakGameTest) {
  // An unknown game type gives a null pointer, as 7 does below, so the result has to be tested
  // before its className is read.
  ASSERT_NE(SeatManager::getSeatDataClassWithGameType(kGuoBiaoErRenGame), nullptr);
  EXPECT_EQ(SeatManager::getSeatDataClassWithGameType(kGuoBiaoErRenGame)->className, "ErRenSeatData");
  EXPECT_EQ(SeatManager::getSeatDataClassWithGameType(kGuoBiaoDaZhongGame)->className, "DaZhongSeatData");
  EXPECT_EQ(SeatManager::getSeatDataClassWithGameType(kSiChuanXueLiuGame)->className, "XueLiuChengHeSeatData");
  EXPECT_EQ(SeatManager::getSeatDataClassWithGameType(7), nullptr);

  struct Case {
    const char* name;
    int hall;
    std::vector<int> uids;
    bool weak;
  };
  // Two things decide: the hall, and whether the player's opponents are all server robots. {kOwn,
  // 1, 2, 3} is weak in hall 202 but not in 502 or 402, and a single further human, 1000002, is
  // enough to rule it out.
  const Case cases[] = {
      {"three server robots and the player", 202, {kOwn, 1, 2, 3}, true},
      {"two robots and two humans", 202, {kOwn, 1000002, 2, 3}, false},
      {"arena tables never are", 502, {kOwn, 1, 2, 3}, false},
      {"friend-room tables never are", 402, {kOwn, 1, 2, 3}, false},
      {"single-play robots have negative ids", 102, {kSelfRobotId, -1001, -1002, -1003}, false},
      {"two-player table against a robot", 201, {kOwn, 5}, true},
  };
  for (const Case& c : cases) {
    // No hands are given, since the answer has to follow from the players and the room alone.
    pf::Table table = seatTable(c.uids, {}, c.uids[0], gameStart());
    table["room"] = {{"hall", c.hall}, {"room", c.hall * 10 + 1}};
    EXPECT_EQ(manager->isWeakGameWithSeatTable(table), c.weak) << c.name;
  }
}

// A server's start table names its hall and room and the room's stake; the round takes its
// variant and its action time from the room catalogue. A game type the table names still holds.
TEST_F(SeatManagerTest, AStartPushBuildsTheVariantOfItsRoom) {
  struct Case {
    const char* what;
    pf::Table room;
    std::type_index model;
    int tickTime;
  };
  // The last row tests precedence: hall 202 would give DaZhongSeatData and 15 seconds, but the
  // table's own gameType and actionTime win, with XueZhanDaoDiSeatData and 8 seconds.
  const Case cases[] = {
      {"two-player room", {{"hall", 201}, {"room", 2011}, {"base", 100}}, typeid(ErRenSeatData), 15},
      {"popular room", {{"hall", 202}, {"room", 2021}, {"base", 1000}}, typeid(DaZhongSeatData), 15},
      {"blood-flowing room", {{"hall", 203}, {"room", 2031}, {"base", 1000}}, typeid(XueLiuChengHeSeatData), 15},
      {"crazy blood-battle room", {{"hall", 204}, {"room", 2041}, {"base", 1000}}, typeid(FengKuangXueZhanSeatData), 15},
      {"Guiyang room", {{"hall", 205}, {"room", 2051}, {"base", 1000}}, typeid(GuiYangZhuoJiSeatData), 15},
      {"blood-battle room", {{"hall", 206}, {"room", 2061}, {"base", 1000}}, typeid(XueZhanDaoDiSeatData), 15},
      {"single-play popular room, hall and room only", {{"hall", 102}, {"room", 1021}}, typeid(DaZhongSeatData), 20},
      {"a game type and an action time the table names", {{"hall", 202}, {"room", 2022}, {"gameType", kSiChuanXueZhanGame}, {"actionTime", 8}},
       typeid(XueZhanDaoDiSeatData), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The two-player round needs a table of two seats; the other variants get four.
    const bool two = c.model == typeid(ErRenSeatData);
    const std::vector<int> uids = two ? std::vector<int>{kOwn, kHuman2} : std::vector<int>{kOwn, kHuman2, 1000003, 1000004};
    pf::Table table = seatTable(uids, {kNineGates}, kOwn, gameStart());
    table["room"] = c.room;
    start(table);
    const auto round = manager->getSeatData();
    ASSERT_NE(round, nullptr);
    // typeid applied to a reference to a polymorphic class yields the class of the object behind
    // it, here the variant that was built, and not SeatData.
    const SeatData& model = *round;
    EXPECT_EQ(std::type_index(typeid(model)), c.model);
    EXPECT_EQ(round->getTickTime(), c.tickTime);
    ASSERT_NE(round->getRoomData(), nullptr);
    EXPECT_EQ(round->getRoomData()->getRoomId(), c.room["room"].get<int>());
    // The driver keeps the room record, as the screens and the statistics read it.
    EXPECT_EQ(manager->getRoomData().value("roomId", 0), c.room["room"].get<int>());
    EXPECT_EQ(manager->getRoomData().value("actionTime", 0), c.tickTime);
  }
  // A room the catalogue lacks gives no round; a round without a room record counts down 10 s.
  pf::Table unknown = seatTable({kOwn, kHuman2, 1000003, 1000004}, {kNineGates}, kOwn, gameStart());
  // Room 2029 is not in the catalogue and no game type is named, so there is nothing to choose a
  // round class by.
  unknown["room"] = {{"hall", 202}, {"room", 2029}};
  // Removes the round of the last case, which would otherwise pass for a result of the next start;
  // clearing the events does the same for the count of announcements.
  manager->setSeatData(nullptr);
  events.clear();
  start(unknown);
  EXPECT_EQ(manager->getSeatData(), nullptr);
  EXPECT_EQ(count(EVENT_PUBLISH_START), 1) << "announced without a model";
  // The game type alone is enough to build the round. The room record stays null, so the countdown
  // falls back to 10.
  unknown["room"]["gameType"] = kGuoBiaoDaZhongGame;
  start(unknown);
  ASSERT_NE(manager->getSeatData(), nullptr);
  EXPECT_EQ(manager->getSeatData()->getRoomData(), nullptr);
  EXPECT_EQ(manager->getSeatData()->getTickTime(), 10);
}

// The server's gold push is the seat's gold, also while a running settlement of the round is
// still unconfirmed; the round's other seats keep theirs.
TEST_F(SeatManagerTest, AGoldPushSetsTheSeatsGoldAsTheServerGivesIt) {
  pf::Table table = seatTable({kOwn, kHuman2, 1000003, 1000004}, {kNineGates}, kOwn, gameStart());
  table["room"] = {{"hall", 203}, {"room", 2031}, {"base", 1000}};
  for (pf::Table& player : table["players"]) player["gold"] = 5000;
  start(table);
  const auto round = manager->getSeatData();
  ASSERT_NE(round, nullptr);
  const auto player = round->getPlayerDataWithUid(kHuman2);
  ASSERT_TRUE(player->getIsLocalSettle());
  // Leaves an unconfirmed -1000 on the seat. The push of 8000 must then read as 8000 and not as
  // 8000 - 1000 = 7000, because the server's figure replaces the running one.
  player->addSettleGold(-1000);
  sendMsg(ON_USER_GOLD, pf::Table{{"data", {{"uid", kHuman2}, {"gold", 8000}}}});
  EXPECT_EQ(round->getGoldWithUid(kHuman2), 8000);
  EXPECT_EQ(round->getGoldWithUid(kOwn), 5000);
  sendMsg(ON_USER_GOLD, pf::Table{{"data", {{"uid", kHuman2}}}});
  EXPECT_EQ(round->getGoldWithUid(kHuman2), 8000) << "a push without gold changes nothing";
}

// The national-standard rounds have no give-up choice: a give-up push changes nothing in them and
// is still announced.
TEST_F(SeatManagerTest, AGiveUpPushLeavesAPopularRoundAsItWas) {
  pf::Table table = seatTable({kOwn, kHuman2, 1000003, 1000004}, {kNineGates}, kOwn, gameStart());
  for (pf::Table& player : table["players"]) player["gold"] = 5000;
  start(table);
  ASSERT_NE(manager->getSeatData(), nullptr);
  int announced = 0;
  regMsg(this, [&announced](const std::string&, const BusPayload&) { ++announced; }, EVENT_PUBLISH_CONFIRM_LOSE);
  // Both answers are tried, and each push also names a gold of 300. Neither the choice nor that
  // gold may reach the seat, which stays at 5000.
  for (bool lose : {false, true}) manager->onPublishConfirmLose({{"uid", kHuman2}, {"lose", lose}, {"gold", 300}});
  EXPECT_EQ(manager->getSeatData()->getGoldWithUid(kHuman2), 5000);
  EXPECT_EQ(announced, 2);
}

// ---------------------------------------------------------------- statistics

class SeatStatisticsTest : public SeatManagerTest {
 protected:
  void SetUp() override {
    SeatManagerTest::SetUp();
    gMgr().getSTManager()->startSendEventScheduler();  // events stay queued where the test reads them
  }
  // The labels of the queued events of that id, without the gold in front.
  static std::vector<std::string> labels(int id) {
    std::vector<std::string> found;
    for (const STEvent& event : gMgr().getSTManager()->getAllEvent()) {
      // Cuts up to and including the first semicolon. A label without one is returned whole,
      // because npos + 1 wraps round to 0.
      if (event.id == id) found.push_back(event.label.substr(event.label.find(';') + 1));
    }
    return found;
  }
};

// A weak game's start is counted with the levels and deal ids its robots were given; the own seat
// put on auto-play is counted, a robot's is not.
TEST_F(SeatStatisticsTest, AWeakGamesStartAndTheOwnSeatsAutoPlayAreCounted) {
  VKData()[kDebugBankerIndex] = 1;
  start(scriptedTable({kOwn, kB, kC, kD}, 202));
  ASSERT_TRUE(manager->getIsWeakGame());
  const auto round = manager->getSeatData();
  std::string seats;
  bool anyLevel = false;
  // Builds the expected seat part of the label in the order of the directions: uid, whether the
  // seat is a human, level and deal id. A robot seat thus reads like "11,false,<level>,<dealId>;",
  // with "nil" for a value it was not given.
  for (int direction = kBottomIndex; direction <= kLeftIndex; ++direction) {
    const auto hand = round->getPlayerCardsDataWithDirection(direction);
    const pf::Table params = hand->getAiParams().value_or(pf::Table::object());
    const auto text = [&params](const char* key) {
      return params.contains(key) ? params[key].dump() : std::string("nil");
    };
    anyLevel = anyLevel || params.contains("level");
    seats += std::to_string(hand->getUid()) + (hand->getRobot() ? ",false," : ",true,") + text("level") + "," +
             text("dealId") + ";";
  }
  // Without this check the test would also pass if no robot had been given parameters, since both
  // sides would then read "nil" throughout.
  ASSERT_TRUE(anyLevel) << "the robots were given their parameters";
  const auto starts = labels(kLESeatStart);
  ASSERT_EQ(starts.size(), 1u);
  // rfind() with position 0 tests whether the label begins with the text; whatever follows the
  // seats is left open.
  EXPECT_EQ(starts[0].rfind(std::to_string(round->getGameId()) + ";2021;" + seats, 0), 0u) << starts[0];

  // The robot is put on auto-play first, while the list is still empty, so an event counted for it
  // cannot be confused with that of the own seat.
  ASSERT_TRUE(manager->requestHost(kB).ok);
  EXPECT_TRUE(labels(kLESeatBeAuto).empty()) << "a robot's auto-play is not the player's";
  ASSERT_TRUE(manager->requestHost(kOwn).ok);
  EXPECT_EQ(labels(kLESeatBeAuto).size(), 1u);
}

// The settlement of a drawn weak game is counted with each seat's ready hand and robot level.
// The statistics hand the luck line the round's room record: it moves by the room's stake and
// caps the player's luck by the room's bounds.
TEST_F(SeatStatisticsTest, TheRoundsRoomGoesToTheStatisticsWithItsStakeAndBounds) {
  // The table names just hall, room and base. The bounds checked below, 2000 and 30000, therefore
  // have to come from the room's catalogue entry, while the stake of 500 has to come from the
  // table.
  pf::Table table = seatTable({kOwn, kB, kC, kD}, {}, kOwn, gameStart());
  table["room"] = {{"hall", 203}, {"room", 2031}, {"base", 500}};
  const auto round = SeatData::create(table);
  const pf::Table room = SeatStatisticsView::of(*round)["room"];
  EXPECT_EQ(room.value("roomId", 0), 2031);
  EXPECT_EQ(room.value("hallId", 0), 203);
  EXPECT_EQ(room.value("modeType", 0), kGameOnlineMode);
  EXPECT_EQ(room.value("base", 0), 500) << "the table's stake";
  EXPECT_EQ(room.value("min", 0), 2000);
  EXPECT_EQ(room.value("max", 0), 30000);
}

TEST_F(SeatStatisticsTest, AWeakGamesSettlementCarriesTheReadyHandsAndTheRobotLevels) {
  VKData()[kDebugBankerIndex] = 1;
  start(scriptedTable({kOwn, kB, kC, kD}, 202));
  const auto round = manager->getSeatData();
  const auto own = round->getPlayerCardsDataWithUid(kOwn);
  ASSERT_TRUE(manager->requestAction(propose(kOwn, MjAction::kDiscard, own->getHandCardDataArr()->front()->getId())).ok);
  // The discard, number 2, is played out first, because the draw pushed next carries number 3 and
  // would be refused by the order check otherwise.
  settle();
  // The next draw finds the wall empty: a drawn game.
  sendMsg(ON_SEAT_LAST_ACTION, pf::Table{{"data", {{"number", 3}, {"uid", kB}, {"action", MjAction::kDraw}, {"nextUids", {kB}}}}});
  settle();
  // The statistics event is expected at the end of the round, so the status is asserted before the
  // label is looked for.
  ASSERT_EQ(round->getStatus(), kSeatEnd);
  const auto settles = labels(kLESeatLocalSettle);
  ASSERT_EQ(settles.size(), 1u);
  std::vector<std::string> fields;
  std::stringstream label(settles[0]);
  for (std::string field; std::getline(label, field, ';');) fields.push_back(field);
  // The row of a seat is field 2 + direction, so the split must yield enough fields before the
  // loop indexes them.
  ASSERT_GE(fields.size(), 6u) << settles[0];
  for (int direction = kBottomIndex; direction <= kLeftIndex; ++direction) {
    SCOPED_TRACE(direction);
    const auto hand = round->getPlayerCardsDataWithDirection(direction);
    std::vector<std::string> row;
    std::stringstream cells(fields[2 + static_cast<std::size_t>(direction)]);
    for (std::string cell; std::getline(cells, cell, ',');) row.push_back(cell);
    // Ten cells are required before cells 0, 5 and 9 are read as the uid, the ready hand and the
    // robot level.
    ASSERT_EQ(row.size(), 10u) << fields[2 + static_cast<std::size_t>(direction)];
    EXPECT_EQ(row[0], std::to_string(hand->getUid()));
    EXPECT_EQ(row[5], round->getIsXiaJiaoWithUid(hand->getUid()) ? "true" : "false");
    const pf::Table params = hand->getAiParams().value_or(pf::Table::object());
    // A seat without a level, such as one that was given no robot parameters, is written as "nil",
    // the same form the start event uses.
    EXPECT_EQ(row[9], params.contains("level") ? params["level"].dump() : "nil");
  }
}

TEST_F(SeatManagerTest, TheSurrenderOfferOfARoomIsTheGoodsOfItsFirstRow) {
  // Room 2037 and the room id 0 both expect 0, so a caller gets a plain number for them too and
  // has to be ready for it.
  const struct {
    int room, goods;
  } cases[] = {{2046, 209}, {2037, 0}, {2031, 201}, {5041, 203}, {1066, 248}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(manager->getGiveUpRechargeGoodsId(c.room), c.goods) << c.room;
}

}  // namespace
}  // namespace mj::test
