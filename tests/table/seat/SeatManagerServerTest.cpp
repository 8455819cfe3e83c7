/*
 * Runs the seat driver against a loopback game server over a real socket, checking what it asks of
 * that server and what it announces on the message bus. A test builds a table record, feeds it in
 * as a start push or through onPublishStart(), scripts the server's answer and steps the loop
 * until the reply is back. Requests are judged by the records the server received, effects by a
 * BusRecorder and the manager's state. A check placed right after a call sees the state before the
 * answer, one placed after stepping sees the state it left. The later tests cover restores and
 * refused deals.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatManagerFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"
#include "support/NetworkFixture.h"

namespace mj::test {
namespace {

const int kOwn = SeatRoundTest::kOwnUid;
// The size of the uids decides who drives the table: {kOwn, 1000002, 12, 13} in hall 202 is played
// from the server's pushes, while {kOwn, 11, 12, 13} in the same hall is a weak game, which asks
// for no restore.
constexpr int kHuman2 = 1000002, kC = 12, kD = 13;

// The seat tables of the round fixture.
struct Tables : SeatRoundTest {
  using SeatRoundTest::gameStart;
  using SeatRoundTest::seatTable;
  // gtest leaves TestBody() pure virtual, so this empty body makes Tables a concrete class. The
  // tests here create no instance of it; they call the helpers republished above as static
  // functions.
  void TestBody() override {}
};

// The seat driver at a server-driven table, over the real socket client to the loopback server.
class SeatManagerServerTest : public testsupport::NetworkFixture {
 protected:
  // The order counts: VKData is emptied before the own uid is written, the uid is in place before
  // the manager is built and initialised, and the connection comes last, so that a fully wired
  // manager meets the first traffic.
  void SetUp() override {
    NetworkFixture::SetUp();
    resetVKData();
    VKData()[kUid] = kOwn;
    manager = std::make_shared<SeatManager>();
    manager->init();
    manager->initPublishListener();
    // The store writes below the fixture's own temporary directory, so a weak game or pending
    // settlement kept by one test is not found by the next.
    manager->setWeakGameStore(std::make_shared<SeatWeakGameStore>(dir.str() + "vk_seat_data.dat"));
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    // Client and server notice the connection separately, so both must report it. A failed
    // assertion in SetUp() also keeps gtest from running the test body without a connection.
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }
  // The manager is cleared and released while VKData and the network are still up; both are taken
  // down after it, in the reverse of SetUp().
  void TearDown() override {
    manager->clear();
    manager.reset();
    resetVKData();
    NetworkFixture::TearDown();
  }

  // Declared before manager, and members are destroyed in reverse order, so the directory of the
  // store's file outlives the manager that uses the store.
  testsupport::TempDir dir;
  std::shared_ptr<SeatManager> manager;
};

// Follows one refused action: the request goes out marked with the next number, the server answers
// SEAT_NUMBER_ERROR, and the client announces the error, drops its mark and asks for the whole
// table again.
TEST_F(SeatManagerServerTest, NumberErrorClearsThePendingMarkAndAsksForARestore) {
  pf::Table table = Tables::seatTable({kOwn, kHuman2, kC, kD}, {kNineGates, kHandB, kHandC, kHandD}, kOwn,
                                               Tables::gameStart());
  table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 1}};
  sendMsg(ON_SEAT_START, pf::Table{{"data", table}});
  ASSERT_NE(manager->getSeatData(), nullptr);
  ASSERT_FALSE(manager->isLocalPublish());
  server->setAnswer(REQUEST_SEAT_ACTION, {{"code", NetCode::SEAT::SEAT_NUMBER_ERROR}});
  // EVENT_PUBLISH_LAST_ACTION is recorded although it must not come: the comparison of the names
  // below fails if the refused discard is announced as played.
  testsupport::BusRecorder bus({EVENT_SEAT_ERROR, EVENT_RESPONSE_ACTION, EVENT_PUBLISH_LAST_ACTION});

  const auto action = SeatWillAction::createWillAction(manager->getSeatData().get(), kOwn, MjAction::kDiscard,
                                                       CardData::create(tileId("1s")), nullptr);
  ASSERT_TRUE(manager->requestAction(action).ok);
  const auto own = manager->getSeatData()->getPlayerCardsDataWithUid(kOwn);
  // The start action holds number 1, so the discard is pending as 1 + 1 = 2, and the request must
  // carry the same 2 to the server. Once the refusal is handled the mark is back at 0.
  EXPECT_EQ(own->getWillActionNumber(), 2);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() >= 2; }, 0.5f));

  EXPECT_EQ(bus.names(), (std::vector<std::string>{EVENT_SEAT_ERROR, EVENT_RESPONSE_ACTION}));
  EXPECT_EQ(bus.events[0].second["code"], NetCode::SEAT::SEAT_NUMBER_ERROR);
  EXPECT_EQ(own->getWillActionNumber(), 0);
  ASSERT_EQ(server->receivedNamed(REQUEST_SEAT_ACTION).size(), 1u);
  EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_ACTION)[0].record["number"], 2);
  // The restore goes out as a request of its own after the error, so it gets its own wait instead
  // of being expected along with the two events.
  ASSERT_TRUE(stepUntil([&] { return !server->receivedNamed(REQUEST_SEAT_RESTORE).empty(); }, 0.5f));
  EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_RESTORE)[0].record["uid"], kOwn);
  EXPECT_EQ(manager->getNumber(), 1);  // nothing was applied
}

// The server refuses the player's gold on a table request: the client asks for its own record,
// whose answer carries the gold the server holds.
TEST_F(SeatManagerServerTest, AGoldMismatchAnsweredToAConfirmationAsksForTheOwnRecord) {
  pf::Table table = Tables::seatTable({kOwn, kHuman2, kC, kD}, {kNineGates, kHandB, kHandC, kHandD}, kOwn,
                                      Tables::gameStart());
  table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 1}};
  sendMsg(ON_SEAT_START, pf::Table{{"data", table}});
  ASSERT_FALSE(manager->isLocalPublish());
  server->setAnswer(REQUEST_SEAT_CONFIRM_LOSE, {{"code", NetCode::SEAT::GOLD_MISMATCHING}});
  // ok tells that the request was sent, not that it was granted: the gold refusal comes in while
  // stepping.
  ASSERT_TRUE(manager->requestConfirmLose(kOwn, false, 500).ok);
  ASSERT_TRUE(stepUntil([&] { return !server->receivedNamed(REQUEST_USER_INFO).empty(); }, 0.5f));
  EXPECT_EQ(server->receivedNamed(REQUEST_USER_INFO)[0].record["uid"], kOwn);
  // A gold mismatch leaves the table itself in step, so a restore would be the wrong remedy.
  EXPECT_TRUE(server->receivedNamed(REQUEST_SEAT_RESTORE).empty());
}

// Every seat but the own one (whose equipment the bag holds) is dressed from the server; single
// play asks for nothing.
TEST_F(SeatManagerServerTest, TheStartAsksForTheEquipmentOfEverySeatThatCarriesNone) {
  const pf::Table worn = {{"partId", 2}, {"item", {{"id", 3101}, {"count", 1}}}};
  // Answers by the uid of the request, so that one case holds both outcomes: kD is refused with
  // 500, the other seats get the worn part.
  server->setAnswerer(REQUEST_BAG_EQUIP_INFO, [&worn](const testsupport::LoopbackGameServer::Received& request) {
    if (request.record.value("uid", 0) == kD) return pf::Table{{"code", 500}};
    return pf::Table{{"code", 200}, {"equips", {worn}}};
  });
  struct Case {
    const char* what;
    std::vector<int> uids;
    int hall;
    std::vector<int> asked;
  };
  const Case cases[] = {
      {"a server table", {kOwn, kHuman2, kC, kD}, 202, {kHuman2, kC, kD}},
      {"single play", {kSelfRobotId, -1001, -1002, -1003}, 102, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The server's list of received requests grows over the cases, so each case looks at the
    // entries from this count on.
    const std::size_t before = server->receivedNamed(REQUEST_BAG_EQUIP_INFO).size();
    testsupport::BusRecorder bus({"responseEquipInfo"});
    pf::Table table = Tables::seatTable(c.uids, {kNineGates, kHandB, kHandC, kHandD}, c.uids[0], Tables::gameStart());
    table["room"] = {{"hall", c.hall}, {"room", c.hall * 10 + 1}, {"base", 1}};
    sendMsg(ON_SEAT_START, pf::Table{{"data", table}});
    ASSERT_NE(manager->getSeatData(), nullptr);
    stepUntil([&] { return bus.events.size() >= c.asked.size(); }, 0.25f);
    // A surplus request or event gets time to show up. In single play this step does the real
    // work, since waiting for zero events ends at once.
    step(0.25f);
    std::vector<int> asked;
    const auto requests = server->receivedNamed(REQUEST_BAG_EQUIP_INFO);
    for (std::size_t i = before; i < requests.size(); ++i) asked.push_back(requests[i].record.value("uid", 0));
    // Compares whole vectors, so a seat asked twice, a seat left out, the own seat or another seat
    // order all fail.
    EXPECT_EQ(asked, c.asked);
    // Must be fatal, as the loop below indexes bus.events by the expected count.
    ASSERT_EQ(bus.events.size(), c.asked.size());
    for (std::size_t i = 0; i < c.asked.size(); ++i) {
      const int uid = c.asked[i];
      const bool refused = uid == kD;
      EXPECT_EQ(bus.events[i].second["uid"], uid);
      EXPECT_EQ(bus.events[i].second["code"], refused ? 500 : 200);
      // Equipment that was not delivered reads as a null pointer, not as an empty list, which is
      // why the granted case asserts the pointer before following it.
      const auto hand = manager->getSeatData()->getPlayerCardsDataWithUid(uid)->getEquipDataArr();
      if (refused) {
        EXPECT_EQ(hand, nullptr) << "a refused answer dresses nothing";
      } else {
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(*hand, std::vector<pf::Table>{worn});
      }
    }
  }
}

// Zero and negative uids are turned down inside requestEquipInfo(): the caller gets ok == false
// with a message at once, and after stepping the server has still received nothing.
TEST_F(SeatManagerServerTest, TheEquipmentOfNoPlayerIsNeverAskedFor) {
  for (int uid : {0, -5}) {
    const SendResult sent = manager->requestEquipInfo(uid);
    EXPECT_FALSE(sent.ok);
    EXPECT_EQ(sent.message, "未知UID");
  }
  step(0.25f);
  EXPECT_TRUE(server->receivedNamed(REQUEST_BAG_EQUIP_INFO).empty());
}

TEST_F(SeatManagerServerTest, WeakSettleIsSentAndClearedByTheServersAnswer) {
  server->setAnswer(REQUEST_SEAT_SETTLE, {{"code", 200}});
  testsupport::BusRecorder bus({EVENT_RESPONSE_SETTLE});
  SeatWeakGameStore& store = manager->getWeakGameStore();
  const pf::Table settle = {{"gameId", 5},
                            {"roomId", 1},
                            {"settles", {{{"uid", kOwn}, {"gold", 10}, {"deltaGold", 0}, {"winStatus", 0}}}},
                            {"clearUids", pf::Table::array()}};
  ASSERT_TRUE(gMgr().getGameOnlineManager()->requestSettle(settle, true).ok);
  // The settlement is stored before any answer can have come in. It has to survive until the
  // server confirms it, and the 200 below is what removes it from the store.
  ASSERT_TRUE(store.getPendingSettle().has_value());
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.5f));
  EXPECT_EQ(bus.events[0].second["code"], 200);
  EXPECT_FALSE(store.getPendingSettle().has_value());
  ASSERT_EQ(server->receivedNamed(REQUEST_SEAT_SETTLE).size(), 1u);
  // The table built above has no keepalive entry, yet the request carries one next to the
  // unchanged gameId.
  EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_SETTLE)[0].record["keepalive"], 1);
  EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_SETTLE)[0].record["gameId"], 5);
}

// A table out of step asks for a restore; one that refuses the player's gold asks for the player's
// own record again, whose answer brings the gold the server holds.
TEST_F(SeatManagerServerTest, SeatErrorsAskForARestoreOrTheOwnRecordWhereTheTableIsOutOfStep) {
  pf::Table table = Tables::seatTable({kOwn, kHuman2, kC, kD}, {kNineGates, kHandB, kHandC, kHandD}, kOwn,
                                      Tables::gameStart());
  table["room"] = {{"hall", 202}, {"room", 2021}};
  sendMsg(ON_SEAT_START, pf::Table{{"data", table}});
  namespace Seat = NetCode::SEAT;
  // restore, event and ownRecord are the three reactions handleError() can show here. ownRecord
  // defaults to false, so just the gold rows spell it out: {LACK_OF_GOLD, false, true, true} means
  // no restore, an event and a request for the own record.
  struct Case {
    int code;
    bool restore;
    bool event;
    bool ownRecord = false;
  };
  // The two ends of the range are DRAW_CARD_FLOW, which causes neither request nor event, and
  // 4242, a code with no reaction of its own, which is still announced so that a listener can show
  // it.
  const Case cases[] = {
      {Seat::DRAW_CARD_FLOW, false, false}, {Seat::ALREADY_ENTER, true, true},  {Seat::NOT_ENTER, false, true},
      {Seat::SEAT_START, true, true},       {Seat::SEAT_NUMBER_ERROR, true, true},
      {Seat::LACK_OF_GOLD, false, true, true}, {Seat::TOO_MUCH_GOLD, false, true, true},
      {Seat::GOLD_MISMATCHING, false, true, true},
      {Seat::ACTION_FAILURE, true, true},   {Seat::POP_CARD_NOT_EXIST, true, true}, {4242, false, true},
  };
  for (const Case& c : cases) {
    testsupport::BusRecorder bus({EVENT_SEAT_ERROR});
    const std::size_t before = server->receivedNamed(REQUEST_SEAT_RESTORE).size();
    const std::size_t recordsBefore = server->receivedNamed(REQUEST_USER_INFO).size();
    manager->handleError(c.code, pf::Table());
    // Gives the requests of this code time to go out and be answered. A restore still awaiting its
    // answer holds back the next one, which would spoil the count of a following row.
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_RESTORE).size() - before, c.restore ? 1u : 0u) << c.code;
    const auto records = server->receivedNamed(REQUEST_USER_INFO);
    // Fatal because records.back() is read next, which is undefined on an empty list.
    ASSERT_EQ(records.size() - recordsBefore, c.ownRecord ? 1u : 0u) << c.code;
    if (c.ownRecord) {
      EXPECT_EQ(records.back().record["uid"], kOwn);
    }
    ASSERT_EQ(bus.events.size(), c.event ? 1u : 0u) << c.code;
    if (c.event) {
      EXPECT_EQ(bus.events[0].second["code"], c.code);
      // The default-made Table handed to handleError() reaches the listeners as an empty object,
      // so they can look up keys in it.
      EXPECT_EQ(bus.events[0].second["data"], pf::Table::object());
    }
  }
}

// ---------------------------------------------------------------- restore requests

class SeatRestoreRequestTest : public SeatManagerServerTest {
 protected:
  // Deals through onPublishStart() directly instead of the bus. The room id follows from the hall:
  // 202 gives 202 * 10 + 1 = 2021. A failed assertion leaves this helper but not the test that
  // called it.
  void startAt(const std::vector<int>& uids, int hall) {
    pf::Table table = Tables::seatTable(uids, {kNineGates, kHandB, kHandC, kHandD}, uids[0], Tables::gameStart());
    table["room"] = {{"hall", hall}, {"room", hall * 10 + 1}, {"base", 1}};
    manager->onPublishStart(table);
    ASSERT_NE(manager->getSeatData(), nullptr);
  }
  // Counts from the start of the test, so a loop over cases has to compare with the count it took
  // beforehand.
  std::size_t restoresSent() const { return server->receivedNamed(REQUEST_SEAT_RESTORE).size(); }
};

TEST_F(SeatRestoreRequestTest, OnlyServerTablesAskAndOnlyOnceWhileAnAnswerIsAwaited) {
  // Holding the answer back keeps the first restore open while the second is requested, which is
  // the situation under test.
  server->setMode(REQUEST_SEAT_RESTORE, testsupport::LoopbackGameServer::Mode::Hold);
  struct Case {
    const char* what;
    std::vector<int> uids;
    int hall;
    std::size_t sent;
  };
  const Case cases[] = {
      {"a server table", {kOwn, kHuman2, kC, kD}, 202, 1},
      {"a weak game", {kOwn, 11, kC, kD}, 202, 0},
      {"single play", {kSelfRobotId, -1001, -1002, -1003}, 102, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startAt(c.uids, c.hall);
    const std::size_t before = restoresSent();
    const SendResult first = manager->requestRestore(kOwn);
    const SendResult second = manager->requestRestore(kOwn);
    step(0.2f);
    EXPECT_EQ(restoresSent() - before, c.sent);
    if (c.sent) {
      EXPECT_TRUE(first.ok);
      EXPECT_TRUE(second.ok);
      // The second call reports success although nothing new was sent: the running restore will
      // serve it too, and its message is the one sign of that. The count of one request above
      // confirms it.
      EXPECT_EQ(second.message, "正在恢复牌局");
      EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_RESTORE).back().record["uid"], kOwn);
      // Ends the restore by hand before the next case. Left open, it would hold back later
      // requests, and a count of 0 there would prove nothing about the kind of table.
      server->answer(server->receivedNamed(REQUEST_SEAT_RESTORE).back(), {{"code", 200}});
      ASSERT_TRUE(stepUntil([&] { return !manager->getIsRestoring(); }));
    }
  }
}

TEST_F(SeatRestoreRequestTest, AnAnswerLostWithTheConnectionDoesNotHoldLaterRestoresBack) {
  server->setMode(REQUEST_SEAT_RESTORE, testsupport::LoopbackGameServer::Mode::Drop);
  startAt({kOwn, kHuman2, kC, kD}, 202);
  ASSERT_TRUE(manager->requestRestore(kOwn).ok);
  // Waits until the request has reached the server. Closing earlier could lose the request itself,
  // and this test is about a lost answer.
  ASSERT_TRUE(stepUntil([&] { return restoresSent() == 1; }));
  server->closeClient();
  // No answer will come any more, so the loss of the connection has to end the waiting state by
  // itself.
  ASSERT_TRUE(stepUntil([&] { return !manager->getIsRestoring(); }));

  bool connected = false;
  ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
  ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  const SendResult again = manager->requestRestore(kOwn);
  EXPECT_TRUE(again.ok);
  // ok alone would not do, since a call absorbed by a running restore is ok as well. A different
  // message and a second request at the server show that a new one was sent.
  EXPECT_NE(again.message, "正在恢复牌局");
  EXPECT_TRUE(stepUntil([&] { return restoresSent() == 2; }));
}

TEST_F(SeatRestoreRequestTest, TheAnswerInstallsItsTableUndealtOrClearsTheRound) {
  startAt({kOwn, kHuman2, kC, kD}, 202);
  testsupport::BusRecorder bus({EVENT_RESPONSE_RESTORE});
  // Differs from the running round in the start number (7), the room (2023) and the game id
  // (4321), so each check below can tell the restored table from the one started with.
  pf::Table restored = Tables::seatTable({kOwn, kHuman2, kC, kD}, {kNineGates, kHandB, kHandC, kHandD}, kHuman2,
                                         Tables::gameStart(7));
  restored["room"] = {{"hall", 202}, {"room", 2023}, {"base", 1}};
  restored["gameId"] = 4321;
  server->setAnswer(REQUEST_SEAT_RESTORE, {{"code", 200}, {"seat", restored}});
  ASSERT_TRUE(manager->requestRestore(kOwn).ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 1; }));
  ASSERT_NE(manager->getSeatData(), nullptr);
  EXPECT_EQ(manager->getSeatData()->getGameId(), 4321);
  // A restored round is shown as it stands, so it must not be marked for dealing. The manager also
  // takes over number 7 and goes on counting from there.
  EXPECT_FALSE(manager->getSeatData()->getNeedDeal());
  EXPECT_EQ(manager->getNumber(), 7);
  EXPECT_EQ(bus.events[0].second["code"], 200);
  EXPECT_EQ(bus.events[0].second["data"]["gameId"], 4321);

  // A 200 without a seat says that the player has no round any more. The answer counts as a
  // success, and the round just restored is removed.
  server->setAnswer(REQUEST_SEAT_RESTORE, {{"code", 200}});
  ASSERT_TRUE(manager->requestRestore(kOwn).ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_EQ(manager->getSeatData(), nullptr);
  EXPECT_EQ(bus.events[1].second["code"], 200);
  EXPECT_TRUE(bus.events[1].second["data"].is_null());
}

// The deal of the own seat with melds: a chow claimed from the seat before, a peng of 3s claimed
// from the third seat (whose discard stays flagged) and a concealed kong. 3s is known four times:
// the peng's own two tiles, the claimed discard and another seat's discard.
pf::Table dealWithMelds(int gameId) {
  const std::vector<int> uids = {kOwn, kHuman2, kC, kD};
  // Four concealed tiles and three melds taken as three tiles each make 4 + 9 = 13; the fourth
  // tile of the kong is extra.
  pf::Table table = Tables::seatTable(uids, {ids("9w 9w 9w 1s"), kHandB, kHandC, kHandD}, kOwn, Tables::gameStart());
  table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 1}};
  table["gameId"] = gameId;
  pf::Table& own = table["playerCards"][0];
  // The chow is listed as 3w 2w 4w on purpose: a sound chow need not come in rising order.
  own["pairList"] = {{{"action", MjPairType::kChow}, {"cards", ids("3w 2w 4w")}, {"uid", kOwn}, {"fromUid", kD}},
                     {{"action", MjPairType::kPeng}, {"cards", ids("3s 3s 3s")}, {"uid", kOwn}, {"fromUid", kC}},
                     {{"action", MjPairType::kAnGang}, {"cards", ids("9s 9s 9s 9s")}, {"uid", kOwn}, {"fromUid", kOwn}}};
  // The flagged discard is the same tile as the third one in the peng. Counting both would give 3
  // + 1 + 1 = 5 with the discard of kD, and the sound deal would be refused.
  table["playerCards"][2]["outList"] = {{{"card", tileId("3s")}, {"status", MjDiscardStatus::kBePeng}}};
  table["playerCards"][3]["outList"] = {{{"card", tileId("3s")}, {"status", MjDiscardStatus::kNormal}}};
  return table;
}

// Sound deals are played as dealt, none asked for again: melds of every shape, a tile known four
// times with its claimed discard counted once, the other seats' hands hidden.
TEST_F(SeatRestoreRequestTest, ASoundDealIsPlayedAsDealt) {
  testsupport::TempDir logs;
  Log::load().setUserDataPathProvider([&] { return logs.str(); });
  struct Case {
    const char* what;
    std::function<pf::Table()> deal;
  };
  const Case cases[] = {
      {"a chow, a peng and a concealed kong", [] { return dealWithMelds(301); }},
      {"an added kong", [] {
         // Four 3s now lie in the meld, so the plain 3s discarded by kD has to go, or the tile
         // would be known five times. The flagged one of kC may stay. The new meld also comes
         // without uid and fromUid.
         pf::Table table = dealWithMelds(302);
         table["playerCards"][0]["pairList"][1] = {{"action", MjPairType::kMingGang}, {"cards", ids("3s 3s 3s 3s")}};
         table["playerCards"][3].erase("outList");
         return table;
       }},
      {"melds in their stored form, a set's one id once", [] {
         pf::Table table = dealWithMelds(304);
         table["playerCards"][0]["pairList"][1]["cards"] = ids("3s");
         table["playerCards"][0]["pairList"][2]["cards"] = ids("9s");
         return table;
       }},
      {"only the own hand shown", [] {
         // Hands are given for the first seat alone: hidden hands of the others are no reason for
         // a refusal, unlike a hidden own hand.
         pf::Table table = Tables::seatTable({kOwn, kHuman2, kC, kD}, {kNineGates}, kOwn, Tables::gameStart());
         table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 1}};
         table["gameId"] = 303;
         return table;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t restores = restoresSent();
    const pf::Table deal = c.deal();
    manager->onPublishStart(deal);
    // Log lines may still be buffered, so they are flushed before the file is read. The text is
    // printed on failure, as it names the reason for a refusal.
    Log::get()->flush();
    std::ifstream in(Log::get()->getFilePath());
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    ASSERT_NE(manager->getSeatData(), nullptr) << log;
    EXPECT_EQ(manager->getSeatData()->getGameId(), deal["gameId"].get<int>());
    step(0.3f);
    EXPECT_EQ(restoresSent(), restores);
  }
  // The path provider refers to the local logs directory, so the log is reset before that
  // directory goes out of scope.
  Log::reset();
}

// A deal the server sent wrong is refused with a log line naming what is wrong, and the table is
// asked for again: a sound table given back is played. A table given back wrong as well is not
// taken, and not asked for once more: the restore answer says it was refused, for the screens to
// leave it.
TEST_F(SeatRestoreRequestTest, AWrongDealIsRefusedWithItsReasonAndTheTableAskedForAgain) {
  testsupport::TempDir logs;
  Log::load().setUserDataPathProvider([&] { return logs.str(); });
  std::vector<int> thirty = kNineGates;
  // Fourteen tiles plus sixteen taken round and round from kHandD make the thirty that the first
  // case expects in the log.
  for (int i = 0; i < 16; ++i) thirty.push_back(kHandD[static_cast<std::size_t>(i) % kHandD.size()]);
  std::vector<int> unknown = kNineGates;
  unknown[3] = 999;
  const std::vector<int> short_(kHandB.begin(), kHandB.end() - 3);
  const std::vector<int> uids = {kOwn, kHuman2, kC, kD};
  auto tableOf = [&](const std::vector<std::vector<int>>& hands, int gameId) {
    pf::Table table = Tables::seatTable(uids, hands, kOwn, Tables::gameStart());
    table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 1}};
    table["gameId"] = gameId;
    return table;
  };
  const std::vector<std::vector<int>> sound = {kNineGates, kHandB, kHandC, kHandD};
  using Spoil = std::function<void(pf::Table&)>;
  // hands is captured by copy because the parameter is gone when withHands() returns. The table is
  // rebuilt whole but keeps its gameId, by which the loops tell the cases apart.
  auto withHands = [&](std::vector<std::vector<int>> hands) {
    return Spoil([&, hands](pf::Table& table) { table = tableOf(hands, table["gameId"].get<int>()); });
  };
  // Overwrites the meld at index 1, the peng of dealWithMelds(), so rows using it must set
  // withMelds.
  auto withOwnMeld = [](int action, const char* tiles) {
    return Spoil([=](pf::Table& table) { table["playerCards"][0]["pairList"][1]["action"] = action;
                                         table["playerCards"][0]["pairList"][1]["cards"] = ids(tiles); });
  };
  struct Case {
    const char* what;
    bool withMelds;
    Spoil spoil;
    std::string logged;
  };
  // Each row spoils one thing in an otherwise sound deal, so the logged reason is unambiguous. In
  // the last row, for instance, dealWithMelds() already accounts for four 3s, and one more among
  // the discards of kHuman2 makes five.
  const Case cases[] = {
      {"thirty tiles", false, withHands({thirty, kHandB, kHandC, kHandD}), "the hand of uid 1000001 holds 30 tiles and 0 melds"},
      {"a hand short of tiles", false, withHands({kNineGates, short_, kHandC, kHandD}), "the hand of uid 1000002 holds 10 tiles"},
      {"an unknown tile id", false, withHands({unknown, kHandB, kHandC, kHandD}), "the hand table of uid 1000001 could not be read"},
      {"five of one tile in a hand", false,
       withHands({ids("1w 1w 1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w"), kHandB, kHandC, kHandD}), "the tile 1 is known 5 times"},
      {"five of one tile over two hands", false,
       withHands({kNineGates, ids("1w 1w 3t 4t 5t 6t 7t E E S S W W"), kHandC, kHandD}), "the tile 1 is known 5 times"},
      {"the own hand sent empty", false, withHands({{}, kHandB, kHandC, kHandD}), "the own hand of uid 1000001 is not dealt"},
      {"the own hand left out", false, [](pf::Table& table) { table["playerCards"][0].erase("handList"); },
       "the own hand of uid 1000001 is not dealt"},
      {"the own hand table left out", false, [](pf::Table& table) { table["playerCards"].erase(0); },
       "the own hand of uid 1000001 is not dealt"},
      {"a peng of two tiles", true, withOwnMeld(MjPairType::kPeng, "3s 3s"), "a meld of uid 1000001 is no meld"},
      {"a kong of two tiles", true, withOwnMeld(MjPairType::kAnGang, "3s 3s"), "a meld of uid 1000001 is no meld"},
      {"a peng of 1-5-9", true, withOwnMeld(MjPairType::kPeng, "1s 5s 9s"), "a meld of uid 1000001 is no meld"},
      {"a peng of four tiles", true, withOwnMeld(MjPairType::kPeng, "3s 3s 3s 3s"), "a meld of uid 1000001 is no meld"},
      {"a kong of three tiles", true, withOwnMeld(MjPairType::kMingGang, "3s 3s 3s"), "a meld of uid 1000001 is no meld"},
      {"a chow of 1-5-9", true, withOwnMeld(MjPairType::kChow, "1s 5s 9s"), "a meld of uid 1000001 is no meld"},
      {"a chow over two suits", true, withOwnMeld(MjPairType::kChow, "8w 9w 1s"), "a meld of uid 1000001 is no meld"},
      {"a chow of winds", true, withOwnMeld(MjPairType::kChow, "E S W"), "a meld of uid 1000001 is no meld"},
      {"a fifth 3s among the discards", true,
       [](pf::Table& table) { table["playerCards"][1]["outList"] = {{{"card", tileId("3s")}, {"status", 0}}}; },
       "the tile " + std::to_string(tileId("3s")) + " is known 5 times"},
  };
  // The expected log texts spell these two uids out, so a changed constant should fail here and
  // not in each row.
  ASSERT_EQ(kOwn, 1000001);
  ASSERT_EQ(kHuman2, 1000002);
  int gameId = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++gameId;
    // Kept to compare the pointer: after a refusal the manager must still hold this very round, or
    // none in the first case.
    const auto before = manager->getSeatData();
    const std::size_t restores = restoresSent();
    testsupport::BusRecorder bus({EVENT_PUBLISH_START, EVENT_RESPONSE_RESTORE});
    // Set before the deal goes in, because the refusal asks for the table without further
    // prompting.
    server->setAnswer(REQUEST_SEAT_RESTORE, {{"code", 200}, {"seat", tableOf(sound, gameId)}});
    pf::Table deal = c.withMelds ? dealWithMelds(gameId) : tableOf(sound, gameId);
    c.spoil(deal);
    manager->onPublishStart(deal);
    EXPECT_EQ(manager->getSeatData(), before) << "the wrong deal is not taken";
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    EXPECT_EQ(bus.names(), std::vector<std::string>{EVENT_RESPONSE_RESTORE}) << "no start is told of the wrong deal";
    EXPECT_EQ(restoresSent(), restores + 1);
    ASSERT_NE(manager->getSeatData(), nullptr);
    EXPECT_EQ(manager->getSeatData()->getGameId(), gameId) << "the table given back is played";
    EXPECT_EQ(manager->getSeatData()->getPlayerCardsDataWithUid(kOwn)->peekHandCardDataArr()->size(), 14u);
    Log::get()->flush();
    std::ifstream in(Log::get()->getFilePath());
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(log.find("ERROR SeatManager: the deal is refused: " + c.logged), std::string::npos) << log;
  }

  // Second pass: the push and the answer to the restore are equally wrong. The game ids run on
  // from the first pass, so no id is used twice.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("given back: ") + c.what);
    ++gameId;
    pf::Table wrong = c.withMelds ? dealWithMelds(gameId) : tableOf(sound, gameId);
    c.spoil(wrong);
    const auto before = manager->getSeatData();
    const std::size_t restores = restoresSent();
    testsupport::BusRecorder bus({EVENT_RESPONSE_RESTORE});
    server->setAnswer(REQUEST_SEAT_RESTORE, {{"code", 200}, {"seat", wrong}});
    manager->onPublishStart(wrong);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    // Steps on after the answer, so that a further restore, which could repeat without end, would
    // show in the count.
    step(0.5f);
    EXPECT_EQ(restoresSent(), restores + 1) << "a table given back wrong is not asked for again";
    ASSERT_EQ(bus.events.size(), 1u);
    EXPECT_EQ(bus.events[0].second["refused"], true);
    // Unlike an answer without a seat, which clears the round, a refused one leaves the earlier
    // round where it was.
    EXPECT_EQ(manager->getSeatData(), before);
    Log::get()->flush();
    std::ifstream in(Log::get()->getFilePath());
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(log.find("ERROR SeatManager: the table given back is refused: " + c.logged), std::string::npos);
  }
  Log::reset();
}

}  // namespace
}  // namespace mj::test
