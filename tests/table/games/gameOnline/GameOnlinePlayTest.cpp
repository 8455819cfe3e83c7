// Online gold-table play and weak games against the loopback game server, over the real socket.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatManagerFixture.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "table/seat/SeatRoundEnd.h"
#include "table/seat/SeatWillAction.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj::test {
namespace {

// Plays the online game manager and the seat manager against a scripted loopback server over a
// real socket. SetUp builds fresh managers, sets the own user and connects. A test then pushes
// tables or scripts answers and steps until the requests the server has received, or the events on
// the message bus, show the effect. The managers outlive a single case, so tests that loop over
// rounds drop the round with setSeatData(nullptr) before the next start. Request counts also run
// on through a whole test, which is why many checks compare against a count taken just before.
const int kOwn = SeatRoundTest::kOwnUid;
using Mode = testsupport::LoopbackGameServer::Mode;

// Re-exports two helpers of the seat fixture so that free functions can call them as statics,
// without running as a test of that fixture.
struct Tables : SeatRoundTest {
  using SeatRoundTest::gameStart;
  using SeatRoundTest::seatTable;
  // GoogleTest leaves TestBody pure virtual; the empty override makes this a concrete type.
  void TestBody() override {}
};

// A start table of room 2021 (four seats), the own seat first.
pf::Table startTable(const std::vector<int>& uids) {
  // Needs at least one uid, since uids[0] also becomes the own uid passed to seatTable. Four hands
  // are dealt, so callers give four uids, in seat order.
  pf::Table table = Tables::seatTable(uids, {kNineGates, kHandB, kHandC, kHandD}, uids[0], Tables::gameStart());
  table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 1000}, {"gameType", 2}};
  return table;
}

// Holds the two managers under test and a temporary directory. The managers come from the
// registry, so a test and the code it drives work on the same objects.
class GameOnlinePlayTest : public testsupport::NetworkFixture {
 protected:
  // The order matters: the registry is reset before anything is stored in its managers, and the
  // user data and the listeners are in place before the socket opens, so a push cannot arrive
  // unheard.
  void SetUp() override {
    NetworkFixture::SetUp();
    resetManagerRegistry();
    VKData()[kUid] = kOwn;
    // 20000 gold is enough for room 2021, which enterRoom2021 relies on; the settlement test later
    // raises it to 31000.
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kOwn}, {"gold", 20000}}));
    seat = gMgr().getSeatManager();
    online = gMgr().getGameOnlineManager();
    gMgr().initPublishListener();  // the push listeners start as at start-up
    // The store lives in this test's own directory, so a weak game saved by one test is not found
    // by the next.
    seat->setWeakGameStore(std::make_shared<SeatWeakGameStore>(dir.str() + "vk_seat_data.dat"));
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    // Waits for both ends: a push sent before the server has accepted the client would have
    // nowhere to go. A fatal failure in SetUp also keeps GoogleTest from running the test body.
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }
  // The fixture lets go of its shared pointers before the registry is reset, so it does not keep
  // the old managers alive. The network goes down last, after its users.
  void TearDown() override {
    seat.reset();
    online.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  // Counts the requests received since the test began; take the count first when only new ones
  // matter.
  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }
  // Steps until the server has seen `count` requests of the name.
  bool waitFor(const char* name, std::size_t count) {
    // Reaching more than `count` also ends the wait, so a test that forbids extra requests must
    // compare sent() exactly afterwards.
    return stepUntil([&] { return sent(name) >= count; }, 0.05f, 400);
  }
  void enterRoom2021() { ASSERT_EQ(online->enterRoomWithId(202, 2021, false), 0); }
  // A running weak game: the others are server robots.
  pf::Table weakSnapshot(std::int64_t lastTime, int ownCharge = ChargeStatus::kInit) {
    // The age of the last action and the own seat's charge status are the two inputs of the weak
    // game id rule, so both are parameters. Index 0 is the own seat because its uid is passed
    // first.
    pf::Table table = startTable({kOwn, 11, 12, 13});
    table["gameId"] = 4242;
    table["lastTime"] = lastTime;
    table["playerCards"][0]["chargeStatus"] = ownCharge;
    return table;
  }

  // The own seat wins nine gates on the last seat's characters 5, at a table of people each
  // holding the gold given (none: the table names none); the round then waits for its settlement.
  void winNineGates(std::optional<long long> gold) {
    // The own hand 1112345678999 in characters is completed by the 5 that seat 1000004 has just
    // discarded. Only the own uid is in nextUids, so no other seat is asked about that tile.
    pf::Table table = Tables::seatTable({kOwn, 1000002, 1000003, 1000004},
                                        {ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w"), kHandB, kHandC, kHandD}, kOwn,
                                        {{"number", 4}, {"uid", 1000004}, {"action", MjAction::kDiscard},
                                         {"cards", ids("5w")}, {"nextUids", {kOwn}}});
    table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 10}, {"gameType", 2}};
    if (gold) {
      // The loop variable is a reference; a copy would leave the gold out of the pushed table.
      for (pf::Table& player : table["players"]) player["gold"] = *gold;
    }
    server->push(ON_SEAT_START, table);
    // The win may only follow once the start has been played out, hence the wait for the end of
    // the actioning as well as for the round.
    ASSERT_TRUE(stepUntil([&] { return seat->getSeatData() != nullptr && !seat->getIsActioning(); }));
    // Number 5 follows the discard's number 4. The 88 points at base 10 give 880, the change used
    // in the settle pushes of the tests.
    server->push(ON_SEAT_LAST_ACTION, {{"number", 5}, {"action", MjAction::kChowWin}, {"uid", kOwn}, {"fromUid", 1000004},
                                       {"cards", ids("5w")},
                                       {"huList", {{{"uid", kOwn}, {"allPoint", 88}, {"points", {1}}}}}});
    // Ended is not settled: the round stops here without a settlement, and the caller pushes one.
    ASSERT_TRUE(stepUntil([&] { return seat->getRoundEnd() && seat->getRoundEnd()->getIsEnded(); }));
  }

  testsupport::TempDir dir;
  std::shared_ptr<SeatManager> seat;
  std::shared_ptr<GameOnlineManager> online;
};

// The settle push has one listener, the online mode manager, which hands the settlement to the
// round before it announces it: whoever hears the announcement finds the round settled, in
// whatever order the managers' listeners were started.
TEST_F(GameOnlinePlayTest, TheRoundIsSettledBeforeTheSettlementIsAnnounced) {
  struct Case {
    const char* what;
    bool onlineFirst;
  };
  // The manager order is swapped between the cases, because listeners started in a lucky order
  // could hide a settlement that is announced too early.
  for (const Case c : {Case{"as at start-up", false}, Case{"the online manager's listeners first", true}}) {
    SCOPED_TRACE(c.what);
    // SetUp has already started the listeners, so they are cleared first; otherwise the second
    // start would add to them and the order under test would not be the real one.
    gMgr().clearPublishListener();
    if (c.onlineFirst) {
      online->initPublishListener();
      seat->initPublishListener();
    } else {
      gMgr().initPublishListener();
    }
    EXPECT_EQ(getMsgManager()->getListenerCount(ON_SEAT_SETTLE), 1u);
    ASSERT_NO_FATAL_FAILURE(winNineGates(std::nullopt));
    // An optional tells three outcomes apart: not announced yet, announced with the round
    // unsettled, and announced with it settled.
    std::optional<bool> settledWhenAnnounced;
    // The state is read inside the handler, at the moment of the announcement. A check after the
    // step would also pass if the round were settled just after the event.
    regMsg(this, [&](const std::string&, const BusPayload&) {
      settledWhenAnnounced = seat->getRoundEnd() && seat->getRoundEnd()->getIsDidSettle();
    }, EVENT_PUBLISH_SETTLE);
    server->push(ON_SEAT_SETTLE, {{"gameId", 0},
                                  {"settles", {{{"uid", kOwn}, {"gold", 9000}, {"deltaGold", 880}},
                                               {{"uid", 1000004}, {"gold", 120}, {"deltaGold", -880}}}}});
    ASSERT_TRUE(stepUntil([&] { return settledWhenAnnounced.has_value(); }));
    EXPECT_TRUE(*settledWhenAnnounced);
    // The handler refers to locals of this pass, so it must be gone before they are.
    unregAllMsg(this);
    // Without this the next winNineGates would find the old round and its wait for a started one
    // would end at once.
    seat->setSeatData(nullptr);
  }
}

// The same startGame call is made twice: alone it sends an enter request, and with four players
// seated it sends ready.
TEST_F(GameOnlinePlayTest, AlonePlayerEntersAndAfterTheStartWithFourPlayersGetsReady) {
  // Both requests are held without an answer, so the change from entering to waiting for ready can
  // come only from the pushed start table.
  server->setMode(REQUEST_SEAT_ENTER, Mode::Hold);
  server->setMode(REQUEST_SEAT_READY, Mode::Hold);
  enterRoom2021();
  EXPECT_FALSE(online->getIsWaitReady());
  ASSERT_TRUE(online->startGame());
  ASSERT_TRUE(waitFor(REQUEST_SEAT_ENTER, 1));
  const pf::Table enter = server->receivedNamed(REQUEST_SEAT_ENTER)[0].record;
  EXPECT_EQ(enter["uid"], kOwn);
  EXPECT_EQ(enter["hall"], 202);
  EXPECT_EQ(enter["room"], 2021);
  EXPECT_EQ(enter["ai"], 0);

  server->push(ON_SEAT_START, startTable({kOwn, 1000002, 1000003, 1000004}));
  ASSERT_TRUE(stepUntil([&] { return online->getSeatData() != nullptr; }));
  EXPECT_EQ(online->getPlayerDataArr()->size(), 4u);
  EXPECT_TRUE(online->getIsWaitReady());
  ASSERT_TRUE(online->startGame());
  ASSERT_TRUE(waitFor(REQUEST_SEAT_READY, 1));
  // The second startGame must not enter again; the count still stands at the single enter of the
  // first call.
  EXPECT_EQ(sent(REQUEST_SEAT_ENTER), 1u);
}

TEST_F(GameOnlinePlayTest, EveryEnterAnswerCountsAVisitAndAGoldErrorAsksForTheProfile) {
  testsupport::BusRecorder bus({EVENT_SEAT_ERROR, EVENT_RESPONSE_ENTER});
  // Each enter is refused over gold, which shows that the visit is counted by the answer and not
  // by success.
  server->setAnswer(REQUEST_SEAT_ENTER, {{"code", NetCode::SEAT::LACK_OF_GOLD}});
  EXPECT_EQ(online->getLateHallId(), std::nullopt);
  for (std::size_t entry = 1; entry <= 6; ++entry) {
    ASSERT_TRUE(online->requestEnter(kOwn, 203, 2031).ok);
    // A refused enter raises two events, the seat error and then the enter response, so after
    // entry 3 the recorder holds 6.
    ASSERT_TRUE(stepUntil([&] { return bus.events.size() >= 2 * entry; }));
    EXPECT_EQ(online->getLateHallId(), 203);
    // Five visits do not yet name a favourite hall: entry 5 still gives nullopt and entry 6 gives
    // 203.
    EXPECT_EQ(online->getEnterMostHall(), entry < 6 ? std::nullopt : std::optional<int>(203)) << entry;
  }
  EXPECT_EQ(VKData()[kHallEnterInfoDict]["203"], (pf::Table{{"hallId", 203}, {"count", 6}}));
  EXPECT_EQ(bus.events[0].first, EVENT_SEAT_ERROR);
  EXPECT_EQ(bus.events[0].second["code"], NetCode::SEAT::LACK_OF_GOLD);
  EXPECT_EQ(bus.events[1].first, EVENT_RESPONSE_ENTER);
  // One profile request follows each gold error, so six refusals lead to six requests.
  ASSERT_TRUE(waitFor(REQUEST_USER_INFO, 6));
  EXPECT_EQ(server->receivedNamed(REQUEST_USER_INFO)[0].record["uid"], kOwn);
}

TEST_F(GameOnlinePlayTest, SeatErrorsAfterReadyAndEnterAreAnswered) {
  enterRoom2021();
  struct Case {
    const char* what;
    const char* request;
    int code;
    const char* expected;
  };
  // Each row names a request, the code it is refused with and the request the manager must then
  // send by itself.
  const Case cases[] = {
      {"not entered after ready: enter again with the hall only", REQUEST_SEAT_READY, NetCode::SEAT::NOT_ENTER,
       REQUEST_SEAT_ENTER},
      {"already entered after enter: ready", REQUEST_SEAT_ENTER, NetCode::SEAT::ALREADY_ENTER, REQUEST_SEAT_READY},
      {"a table already started: restore", REQUEST_SEAT_CHANGE, NetCode::SEAT::SEAT_START, REQUEST_SEAT_RESTORE},
  };
  for (const Case& c : cases) {
    server->setAnswer(c.request, {{"code", c.code}});
    // The follow-up is held, so that its own answer cannot set off a further request while the
    // case is checked.
    server->setMode(c.expected, Mode::Hold);
    const std::size_t before = sent(c.expected);
    // The names are C strings, so one side is made a std::string to compare the text; == on two
    // pointers would compare addresses.
    if (c.request == std::string(REQUEST_SEAT_READY)) online->requestReady(kOwn, 202, 2021);
    if (c.request == std::string(REQUEST_SEAT_ENTER)) online->requestEnter(kOwn, 202, 2021);
    if (c.request == std::string(REQUEST_SEAT_CHANGE)) online->requestChange(kOwn, 202, 2021);
    ASSERT_TRUE(waitFor(c.expected, before + 1)) << c.what;
    const pf::Table record = server->receivedNamed(c.expected).back().record;
    if (c.code == NetCode::SEAT::NOT_ENTER) {
      EXPECT_EQ(record["hall"], 202) << c.what;
      // Both a missing room key and a null one count as entering with the hall only.
      EXPECT_FALSE(record.contains("room") && !record["room"].is_null()) << c.what;
    }
    // The modes and answers must be restored, since the rows overlap: enter is held as the
    // follow-up of the first row and is the answered request of the second.
    server->setMode(c.expected, Mode::Answer);
    server->setAnswer(c.request, {{"code", 200}});
  }
}

// Between rounds and during a round alike, the delayed push is announced and ends the keepalive.
// Only the player list differs: it falls from 4 to 1 between rounds and stays at 4 while a round
// plays.
TEST_F(GameOnlinePlayTest, TheLeavePushActsThreeSecondsLaterOnlyWhenNoRoundPlays) {
  testsupport::BusRecorder bus({EVENT_PUBLISH_LEAVE});
  for (const bool playing : {false, true}) {
    SCOPED_TRACE(playing ? "a round plays" : "between rounds");
    bus.events.clear();
    seat->onPublishStart(startTable({kOwn, 1000002, 1000003, 1000004}));
    ASSERT_EQ(online->getPlayerDataArr()->size(), 4u);
    // Setting the status to ended is what turns the started round into the time between rounds;
    // the other pass leaves it playing.
    if (!playing) seat->getSeatData()->setStatus(kSeatEnd);
    // Set to true first, so that the false seen later must come from the leave push.
    online->setKeepalive(true);
    testsupport::BusRecorder arrived({ON_SEAT_LEAVE});
    server->push(ON_SEAT_LEAVE, {{"uid", 1000003}});
    // The steps are only 0.01 long, so hardly any of the three seconds has passed when the arrival
    // is noticed.
    ASSERT_TRUE(stepUntil([&] { return !arrived.events.empty(); }, 0.01f));
    // Steps to just under the limit, where nothing may have changed; the 0.2 that follows makes
    // 3.1 in all and passes it.
    step(2.9f);
    EXPECT_TRUE(bus.events.empty()) << "not yet";
    EXPECT_EQ(online->getPlayerDataArr()->size(), 4u);
    step(0.2f);
    ASSERT_EQ(bus.events.size(), 1u);
    EXPECT_EQ(bus.events[0].second["uid"], 1000003);
    EXPECT_FALSE(online->getKeepalive());
    EXPECT_EQ(online->getPlayerDataArr()->size(), playing ? 4u : 1u);
    seat->setSeatData(nullptr);
  }
}

// A chat line stays on the device when nobody else would read it: with no round at all, or with
// robots in the other seats.
TEST_F(GameOnlinePlayTest, ChatAloneOrAtAWeakGameIsShownAtOnceAndNeverReachesTheServer) {
  testsupport::BusRecorder bus({EVENT_PUBLISH_CHAT});
  const pf::Table chat = {{"type", 1}, {"tagId", 3}, {"content", "快点吧"}};
  struct Case {
    const char* what;
    std::vector<int> uids;
    bool oneLeftAfterTheRound;
    bool local;
  };
  // The round's own players decide, not the room record that a leave push has reset: the others
  // still sit at the table.
  const Case cases[] = {{"alone", {}, false, true},
                        {"a weak game", {kOwn, 11, 12, 13}, false, true},
                        {"with other players", {kOwn, 1000002, 1000003, 1000004}, false, false},
                        {"one of them left after the round", {kOwn, 1000002, 1000003, 1000004}, true, false}};
  for (const Case& c : cases) {
    bus.events.clear();
    enterRoom2021();
    if (!c.uids.empty()) seat->onPublishStart(startTable(c.uids));
    if (c.oneLeftAfterTheRound) {
      // The round must have ended, since a leave push during play would not empty the room record.
      seat->getSeatData()->setStatus(kSeatEnd);
      testsupport::BusRecorder arrived({ON_SEAT_LEAVE});
      server->push(ON_SEAT_LEAVE, {{"uid", 1000003}});
      ASSERT_TRUE(stepUntil([&] { return !arrived.events.empty(); }, 0.01f));
      // Longer than the three-second delay of the leave push, so the room record has been reset
      // before the chat is sent.
      step(3.1f);
      ASSERT_EQ(online->getPlayerDataArr()->size(), 1u) << "the room record holds the player alone";
    }
    // Cleared again because the set-up above may have raised events of its own.
    bus.events.clear();
    const std::size_t before = sent(REQUEST_SEAT_CHAT);
    ASSERT_EQ(online->requestChat(kOwn, chat), true) << c.what;
    // Two steps leave time for the local event to be delivered and for a request that should not
    // have been sent to reach the server, so the unchanged count below means something.
    step(0.1f);
    step(0.1f);
    if (c.local) {
      ASSERT_EQ(bus.events.size(), 1u) << c.what;
      EXPECT_EQ(bus.events[0].second["uid"], kOwn);
      EXPECT_EQ(bus.events[0].second["chatData"], chat);
      EXPECT_EQ(sent(REQUEST_SEAT_CHAT), before) << c.what;
    } else {
      ASSERT_TRUE(waitFor(REQUEST_SEAT_CHAT, before + 1)) << c.what;
      // The chat travels as JSON text in the content field, so it is parsed back before it is
      // compared.
      EXPECT_EQ(pf::Table::parse(server->receivedNamed(REQUEST_SEAT_CHAT).back().record["content"].get<std::string>()),
                chat);
    }
    seat->setSeatData(nullptr);
  }
}

TEST_F(GameOnlinePlayTest, TheWeakGameIdFollowsTheNinetySecondRule) {
  const std::int64_t now = VKTime::GetCurrentTime();
  struct Case {
    const char* what;
    std::int64_t lastTime;
    int charge;
    int id;
  };
  // The limit is inclusive: an age of 90 still gives the id, 91 gives 0. A negative age, as with
  // now + 5, gives 0 too. A seat that has given up or won out keeps the id whatever the age.
  const Case cases[] = {
      {"last action 90 s ago", now - 90, ChargeStatus::kInit, 4242},
      {"last action 91 s ago", now - 91, ChargeStatus::kInit, 0},
      {"a server clock before the last action", now + 5, ChargeStatus::kInit, 0},
      {"the own seat gave up long ago", now - 100000, ChargeStatus::kGiveUp, 4242},
      {"the own seat won out long ago", now - 100000, ChargeStatus::kWinEnd, 4242},
  };
  for (const Case& c : cases) {
    // Each save replaces the snapshot before it, so the rows do not affect one another.
    online->saveWeakGame(weakSnapshot(c.lastTime, c.charge));
    EXPECT_EQ(online->getWeakGameId(), c.id) << c.what;
  }
  online->saveWeakGame(std::nullopt);
  EXPECT_EQ(online->getWeakGameId(), 0);
  // The stored settlement has no lastTime at all, so the age rule cannot apply, and the id is
  // taken from the settlement itself.
  online->saveWeakSettle(pf::Table{{"gameId", 77}, {"settles", pf::Table::array()}});
  EXPECT_EQ(online->getWeakGameId(), 77) << "a stored settlement however old";
}

// Settle rows are bounded as the item pushes are: an amount no balance can hold is refused with a
// line, the seat keeps the gold it had and the card shows no change it cannot count.
TEST_F(GameOnlinePlayTest, ASettleRowNoBalanceCanHoldIsRefusedAndTheSeatKeepsItsGold) {
  testsupport::TempDir logs;
  // Sends the log to a directory of this test, where its file can be read back.
  Log::load().setUserDataPathProvider([&] { return logs.str(); });
  constexpr long long kMost = std::numeric_limits<long long>::max();
  struct Case {
    const char* what;
    pf::Table row;
    bool goldKept;
    long long shownChange;
    const char* logged;
  };
  // Flushes first, because lines still in the logger's buffer would be missing from the file. The
  // whole file is returned.
  auto logText = [] {
    Log::get()->flush();
    std::ifstream in(Log::get()->getFilePath());
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  // The fields are judged one by one. A refused gold leaves the seat's gold alone but still shows
  // the change of 880; a refused change shows 0 but still takes the gold of 9000; a refused bonus
  // touches neither.
  const Case cases[] = {
      {"gold 2^63-1", {{"gold", kMost}, {"deltaGold", 880}}, true, 880, "uid 1000001's gold 9223372036854775807 is refused"},
      {"gold below 0", {{"gold", -5}, {"deltaGold", 880}}, true, 880, "uid 1000001's gold -5 is refused"},
      {"a change of 2^63-1", {{"gold", 9000}, {"deltaGold", kMost}}, false, 0,
       "uid 1000001's deltaGold 9223372036854775807 is refused"},
      {"a bonus of 2^63-1", {{"gold", 9000}, {"deltaGold", 880}, {"equipAddGold", kMost}}, false, 880,
       "uid 1000001's equipAddGold 9223372036854775807 is refused"},
      {"a sound row", {{"gold", 9000}, {"deltaGold", 880}}, false, 880, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(winNineGates(5000));
    // Keeps hold of the round, so that its gold can be read before and after the settlement from
    // the same object.
    const auto round = seat->getSeatData();
    const long long before = round->getGoldWithUid(kOwn);
    pf::Table row = c.row;
    row["uid"] = kOwn;
    testsupport::BusRecorder bus({EVENT_PUBLISH_SETTLE});
    // The log file grows over all the rows, so its length is noted here and only the text after it
    // is searched below.
    const std::size_t logged = logText().size();
    server->push(ON_SEAT_SETTLE, {{"gameId", 0}, {"settles", {row, {{"uid", 1000004}, {"gold", 120}, {"deltaGold", -880}}}}});
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    EXPECT_EQ(round->getGoldWithUid(kOwn), c.goldKept ? before : 9000);
    // The other player's row is taken in each case: one bad amount does not throw away the rest of
    // the settlement.
    EXPECT_EQ(round->getGoldWithUid(1000004), 120);
    const auto record = seat->getRoundEnd()->getLocalSettleData();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->getSettlePlayerDataWithUid(kOwn), nullptr);
    EXPECT_EQ(record->getSettlePlayerDataWithUid(kOwn)->getDeltaGold(), c.shownChange);
    EXPECT_FALSE(record->getSettlePlayerDataWithUid(kOwn)->getBeClear()) << "a refused gold is no clear-out";
    const std::string log = logText().substr(logged);
    if (c.logged) {
      EXPECT_NE(log.find(std::string("ERROR SeatOnlineSettlePlayerData: ") + c.logged + ": no balance holds it"), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("ERROR SeatOnlineSettlePlayerData"), std::string::npos) << log;
    }
    seat->setSeatData(nullptr);
  }
  // The path provider refers to the local directory, so the logger is reset before that directory
  // goes out of scope.
  Log::reset();
}

TEST_F(GameOnlinePlayTest, AStoredSettlementGoesFirstAndARefusedOneStaysWithTheProfileAskedAgain) {
  testsupport::BusRecorder bus({EVENT_RESPONSE_SETTLE});
  server->setAnswer(REQUEST_SEAT_SETTLE, {{"code", NetCode::SEAT::ACTION_FAILURE}});
  // With the profile answer held back, the 31000 set by the settlement is not overwritten, and
  // entering room 2022 below can rely on it.
  server->setMode(REQUEST_USER_INFO, Mode::Hold);
  // The own row adds up with the user data of SetUp: 20000 + 11000 = 31000.
  const pf::Table settle = {{"gameId", 4242},
                            {"roomId", 2021},
                            {"settles", {{{"uid", kOwn}, {"gold", 31000}, {"deltaGold", 11000}, {"winStatus", 1}},
                                         {{"uid", 11}, {"gold", 9000}, {"deltaGold", -11000}, {"winStatus", -1}}}},
                            {"clearUids", pf::Table::array()}};
  // A snapshot is stored first, so that its absence after requestSettle proves it was dropped.
  online->saveWeakGame(weakSnapshot(VKTime::GetCurrentTime()));
  ASSERT_TRUE(online->requestSettle(settle, true).ok);
  EXPECT_EQ(gMgr().getUserManager()->getGold(), 31000) << "shown before any answer";
  EXPECT_FALSE(online->getWeakGameStore().getWeakGame()) << "the snapshot is gone";
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(bus.events[0].second["code"], NetCode::SEAT::ACTION_FAILURE);
  ASSERT_TRUE(online->getWeakGameStore().getPendingSettle()) << "a refused settlement stays stored";
  ASSERT_TRUE(waitFor(REQUEST_USER_INFO, 1)) << "the server's gold is asked for again";

  // The next enter sends the stored settlement first, no longer keeping the table.
  server->setAnswer(REQUEST_SEAT_SETTLE, {{"code", 200}});
  server->setMode(REQUEST_SEAT_ENTER, Mode::Hold);
  ASSERT_EQ(online->enterRoomWithId(202, 2022, false), 0) << "31000 fits 2022";
  ASSERT_TRUE(online->startGame());
  ASSERT_TRUE(waitFor(REQUEST_SEAT_ENTER, 1));
  // The list also holds the settle request refused earlier, so both searches run from the end and
  // find the latest of each name.
  const auto& received = server->received();
  const auto settleAt = std::find_if(received.rbegin(), received.rend(),
                                     [](const auto& r) { return r.name == REQUEST_SEAT_SETTLE; });
  const auto enterAt = std::find_if(received.rbegin(), received.rend(),
                                    [](const auto& r) { return r.name == REQUEST_SEAT_ENTER; });
  ASSERT_NE(settleAt, received.rend());
  // Distances are counted from the end, so the larger one belongs to the earlier request.
  EXPECT_GT(settleAt - received.rbegin(), enterAt - received.rbegin()) << "the settlement goes before the enter";
  EXPECT_EQ(settleAt->record["keepalive"], 0);
  EXPECT_EQ(settleAt->record["gameId"], 4242);
  // Only the accepting answer clears the stored settlement; the refusal above had left it in
  // place.
  ASSERT_TRUE(stepUntil([&] { return !online->getWeakGameStore().getPendingSettle(); }));
}

// A file that cannot be read as a store counts as no data: opening it must not fail, and neither a
// game nor a settlement may come out of it.
TEST_F(GameOnlinePlayTest, ADamagedWeakGameFileStartsEmpty) {
  const std::string path = dir.str() + "damaged_seat_data.dat";
  { std::ofstream(path, std::ios::binary) << "no state file"; }
  SeatWeakGameStore store(path);
  EXPECT_FALSE(store.getWeakGame());
  EXPECT_FALSE(store.getPendingSettle());
  // Stepping gives any delayed work time to run; stores newly opened on the same path must then
  // still be empty.
  step(0.2f);
  EXPECT_FALSE(SeatWeakGameStore(path).getPendingSettle());
  EXPECT_EQ(SeatWeakGameStore(path).getStoredWeakGame(), nullptr);
}

// A seat request the server refuses over the player's gold brings the player's own record back
// once, whichever request it was; other refusals do not ask for it.
TEST_F(GameOnlinePlayTest, AGoldRefusalOfASeatRequestAsksOnceForTheOwnRecord) {
  server->push(ON_SEAT_START, startTable({kOwn, 1000002, 1000003, 1000004}));
  ASSERT_TRUE(stepUntil([&] { return seat->getSeatData() != nullptr && !seat->getIsActioning(); }));
  // Guards the set-up: with a local round the requests would not go to the server, and there would
  // be no refusal to test.
  ASSERT_FALSE(seat->isLocalPublish());
  namespace Seat = NetCode::SEAT;
  struct Request {
    const char* name;
    const char* answerEvent;
    std::function<void()> send;
  };
  // Each row pairs a request with the event its answer raises. The sending is wrapped in a void
  // lambda, as the ASSERT macros require.
  const Request requests[] = {
      {REQUEST_SEAT_HOST, EVENT_RESPONSE_HOST, [&] { ASSERT_TRUE(seat->requestHost(kOwn).ok); }},
      {REQUEST_SEAT_ACTION, EVENT_RESPONSE_ACTION,
       [&] {
         // The action is built when it is sent, not with the table, and reads the round that is
         // current at that time.
         const auto discard = SeatWillAction::createWillAction(seat->getSeatData().get(), kOwn, MjAction::kDiscard,
                                                               CardData::create(tileId("1s")), nullptr);
         ASSERT_TRUE(seat->requestAction(discard).ok);
       }},
  };
  struct Case {
    int code;
    std::size_t profiles;
  };
  // The three refusals over gold ask for the profile once; a refusal for another reason and the
  // code 4242 do not.
  const Case cases[] = {{Seat::LACK_OF_GOLD, 1}, {Seat::TOO_MUCH_GOLD, 1}, {Seat::GOLD_MISMATCHING, 1},
                        {Seat::TREASURE_UNFINISHED, 0}, {4242, 0}};
  for (const Request& request : requests) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(request.name) + " refused with " + std::to_string(c.code));
      server->setAnswer(request.name, {{"code", c.code}});
      testsupport::BusRecorder bus({EVENT_SEAT_ERROR, request.answerEvent});
      const std::size_t before = sent(REQUEST_USER_INFO);
      request.send();
      ASSERT_TRUE(stepUntil([&] { return bus.events.size() >= 2; }, 0.05f, 400));
      // The wait above ends at the second event, so these steps give a late or repeated profile
      // request time to show up before the exact count.
      step(0.25f);
      step(0.25f);
      EXPECT_EQ(bus.names(), (std::vector<std::string>{EVENT_SEAT_ERROR, request.answerEvent}));
      ASSERT_EQ(sent(REQUEST_USER_INFO) - before, c.profiles);
      if (c.profiles) {
        EXPECT_EQ(server->receivedNamed(REQUEST_USER_INFO).back().record["uid"], kOwn);
      }
    }
  }
}

// The room a start table is tested in is the catalogue's room of the table's room id (or the
// driver's room when the table names none): an arena room's robots are the server's to play, so
// their seats keep the server's deal; an online room's robots are the device's, dealt anew.
TEST_F(GameOnlinePlayTest, AStartTableIsTestedInTheCataloguesRoomOfItsId) {
  struct Case {
    const char* what;
    pf::Table room;
    bool weak;
  };
  // The second row gives the same result as the first without a hall, and the last row keeps the
  // arena room's result although it names hall 202: the room id decides.
  const Case cases[] = {
      {"an online room named with its hall", {{"hall", 202}, {"room", 2021}}, true},
      {"an online room named by its id alone", {{"room", 2021}}, true},
      {"an arena room named by its id alone", {{"room", 5021}}, false},
      {"an arena room whose table names another hall", {{"hall", 202}, {"room", 5021}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Table table = startTable({kOwn, 11, 12, 13});
    table["gameId"] = 77;
    table["room"] = c.room;
    EXPECT_EQ(seat->isWeakGameWithSeatTable(table), c.weak);
    server->push(ON_SEAT_START, table);
    ASSERT_TRUE(stepUntil([&] { return seat->getSeatData() != nullptr && !seat->getIsActioning(); }));
    // Uid 12 is one of the three robots that startTable seats next to the own player.
    const auto robot = seat->getSeatData()->getPlayerCardsDataWithUid(12);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->getAiParams().has_value(), c.weak) << "robot parameters come with the device's deal";
    seat->setSeatData(nullptr);
  }
  // A table without a room is tested in the driver's room.
  pf::Table roomless = startTable({kOwn, 11, 12, 13});
  roomless.erase("room");
  // The tables are spelled out as pf::Table because the elements of a braced list must all have
  // one type.
  for (const auto& [room, weak] : {std::pair{pf::Table{{"hall", 502}, {"room", 5021}}, false},
                                   std::pair{pf::Table{{"hall", 202}, {"room", 2021}}, true}}) {
    seat->setRoomData(room);
    EXPECT_EQ(seat->isWeakGameWithSeatTable(roomless), weak) << room.dump();
  }
}

}  // namespace
}  // namespace mj::test
