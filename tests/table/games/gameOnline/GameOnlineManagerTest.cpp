/*
 * Runs the online mode manager against a loopback server over the real socket client, with the
 * device store in a temporary directory. The tests put a table into the seat manager or its store
 * of weak games, call the manager, step time forward and read back the stored state, the requests
 * received or the screen calls recorded. The manager and the fixture's seat manager share that
 * store, so what one saves steers the other. The server's requests add up over a test, hence the
 * before-and-after differences.
 */
#include "table/games/gameOnline/GameOnlineManager.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatManagerFixture.h"
#include "services/network/ProtoConfig.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "support/NetworkFixture.h"
#include "support/ScopedHostBinding.h"
#include "support/TempDir.h"
#include "table/TableScreenHost.h"

namespace mj::test {
namespace {

const int kOwn = SeatRoundTest::kOwnUid;

// Opens the round fixture's table builders to the free function below: the using lines make them
// public members of this struct.
struct Tables : SeatRoundTest {
  using SeatRoundTest::gameStart;
  using SeatRoundTest::seatTable;
  // Google Test leaves TestBody pure virtual, so this empty body keeps the type concrete; it tests
  // nothing itself.
  void TestBody() override {}
};

// Four seats, the own one first; `hall` picks the mode.
pf::Table tableIn(int hall, const std::vector<int>& uids) {
  pf::Table table = Tables::seatTable(uids, {kNineGates, kHandB, kHandC, kHandD}, uids[0], Tables::gameStart());
  // Hall 202 gives room 2021. The hall is what the tests vary: 202 and 203 are online tables, 102
  // is single play.
  table["room"] = {{"hall", hall}, {"room", hall * 10 + 1}, {"base", 1}};
  return table;
}

// What the seat driver and the online table asked of the screens, and what the screens answer.
struct RecordingTableScreen : TableScreenHost {
  // Calls are kept in order as text, so one comparison checks which were made, how often and in
  // what sequence.
  std::vector<std::string> calls;
  bool tableShown = false, restoreLoading = false;
  // Stays empty unless a test sets it; a weak game's age is then judged by its own last time.
  std::optional<double> background;

  void showRestoreLoading() override { calls.emplace_back("showRestoreLoading"); }
  void hideLoading() override { calls.emplace_back("hideLoading"); }
  bool isRestoreLoading() override { return restoreLoading; }
  bool isTableShown() override { return tableShown; }
  void enterTable(int mode, bool needGuide) override {
    calls.push_back("enterTable " + std::to_string(mode) + (needGuide ? " with the guide" : ""));
  }
  std::optional<double> getLoginEnterBgTime() override { return background; }
};

// The seat driver of the registry hands a lost table to the mode manager of its round, which talks
// to the loopback server over the real socket client.
class GameOnlineManagerTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    resetManagerRegistry();
    VKData()[kUid] = kOwn;
    seat = gMgr().getSeatManager();
    // The store is swapped for one in the temporary directory before anything is saved, which
    // keeps the games of one test away from the next.
    seat->setWeakGameStore(std::make_shared<SeatWeakGameStore>(dir.str() + "vk_seat_data.dat"));
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    // The client's callback alone is not enough: the server must hold the connection too before it
    // can receive or answer requests.
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }
  void TearDown() override {
    // The fixture's pointer is let go first, or it would keep the seat manager alive past the
    // registry reset.
    seat.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }

  testsupport::TempDir dir;
  std::shared_ptr<SeatManager> seat;
};

TEST_F(GameOnlineManagerTest, ARestoreAsksTheServerOnlyWhenNothingIsKeptOnTheDevice) {
  const pf::Table settle = {{"gameId", 5}, {"roomId", 1}, {"settles", pf::Table::array()}};
  struct Case {
    const char* what;
    int hall;
    bool pendingSettle;
    bool storedWeakGame;
    std::size_t restores, settles;
  };
  const Case cases[] = {
      {"an online table, nothing kept", 202, false, false, 1, 0},
      {"a settle the server has not taken", 202, true, false, 0, 1},
      {"a weak game kept on the device", 202, false, true, 0, 0},
      {"single play: no mode manager restores", 102, false, false, 0, 0},
  };
  // The server takes settles but gives no answer, so a settle stays pending in the store until the
  // test answers it.
  server->setMode(REQUEST_SEAT_SETTLE, testsupport::LoopbackGameServer::Mode::Hold);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeatWeakGameStore& store = seat->getWeakGameStore();
    // Storing nothing also removes the weak game left by the case before.
    store.saveWeakGame(c.storedWeakGame ? std::optional<pf::Table>(tableIn(202, {kOwn, 11, 12, 13})) : std::nullopt);
    if (c.pendingSettle) {
      ASSERT_TRUE(gMgr().getGameOnlineManager()->requestSettle(settle, true).ok);
    }
    ASSERT_EQ(store.getPendingSettle().has_value(), c.pendingSettle);
    const bool single = c.hall == 102;
    seat->onPublishStart(tableIn(c.hall, single ? std::vector<int>{kSelfRobotId, -1001, -1002, -1003}
                                               : std::vector<int>{kOwn, 1000002, 12, 13}));
    ASSERT_NE(seat->getSeatData(), nullptr);
    ASSERT_EQ(seat->getIsSingle(), single);
    // A settle sent above may still be under way; half a second lets it arrive before the counts
    // are taken, so the difference is what the restore itself sends.
    step(0.5f);
    const std::size_t restores = sent(REQUEST_SEAT_RESTORE), settles = sent(REQUEST_SEAT_SETTLE);

    seat->restoreSeatData();
    for (int i = 0; i < 5; ++i) step(0.1f);
    // A pending settle is sent again in place of asking for the table, and a weak game on the
    // device needs no request, so the server is asked for the table in the first case alone.
    EXPECT_EQ(sent(REQUEST_SEAT_RESTORE) - restores, c.restores);
    EXPECT_EQ(sent(REQUEST_SEAT_SETTLE) - settles, c.settles);
    if (c.restores) {
      EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_RESTORE).back().record["uid"], kOwn);
    }
    if (c.settles) {
      // Sent again, the settle no longer keeps the table for the next hand.
      EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_SETTLE).back().record["keepalive"], 0);
    }
    seat->setSeatData(nullptr);
    if (c.pendingSettle) {
      // The answer with code 200 clears the pending settle; otherwise the next case would start
      // with one already kept.
      server->answer(server->receivedNamed(REQUEST_SEAT_SETTLE).back(), {{"code", 200}});
      ASSERT_TRUE(stepUntil([&] { return !store.getPendingSettle(); }));
    }
  }
}

TEST_F(GameOnlineManagerTest, TheStoredWeakGameIsNamedForTheProfileRequestAndForgottenOnRequest) {
  auto online = gMgr().getGameOnlineManager();
  SeatWeakGameStore& store = seat->getWeakGameStore();
  EXPECT_EQ(online->getWeakGameId(), 0);
  EXPECT_EQ(online->getMinGold(), 0);
  pf::Table weak = tableIn(202, {kOwn, 11, 12, 13});
  weak["gameId"] = 31;
  weak["lastTime"] = VKTime::GetCurrentTime();  // a game still running on the device
  // getMinGold answers with this minGold of the room; the profile request in the next test sends
  // the one that lies on the game itself.
  weak["room"]["minGold"] = 800;
  online->saveWeakGame(weak);
  EXPECT_EQ(online->getWeakGameId(), 31);
  EXPECT_EQ(online->getMinGold(), 800);
  // A settlement the server has not taken names its own game.
  server->setMode(REQUEST_SEAT_SETTLE, testsupport::LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(online->requestSettle({{"gameId", 44}, {"roomId", 1}, {"settles", pf::Table::array()}}, true).ok);
  // With both kept, the pending settlement's 44 goes ahead of the weak game's 31.
  EXPECT_EQ(online->getWeakGameId(), 44);
  online->saveWeakGame(std::nullopt);
  EXPECT_FALSE(store.getWeakGame().has_value());
}

TEST_F(GameOnlineManagerTest, TheProfileRequestReportsTheLostGoldOnlyOfAKeptGameThatHasIt) {
  struct Case {
    const char* what;
    std::optional<pf::Table> weak;
    std::optional<long long> minGold;  // none: the request carries no such field
  };
  pf::Table sichuan = tableIn(203, {kOwn, 11, 12, 13});
  sichuan["gameId"] = 31;
  sichuan["minGold"] = 300;
  pf::Table guoBiao = tableIn(202, {kOwn, 11, 12, 13});
  guoBiao["gameId"] = 32;
  // The three outcomes differ: nothing kept sends 0, a kept game with the field sends its 300, and
  // a kept game without it sends no field, so a missing value must not be turned into 0.
  const std::vector<Case> cases = {
      {"nothing kept", std::nullopt, 0},
      {"a Sichuan game that has lost 300", sichuan, 300},
      {"a game that keeps no lost gold", guoBiao, std::nullopt},
  };
  auto online = gMgr().getGameOnlineManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    online->saveWeakGame(c.weak);
    const std::size_t before = sent(REQUEST_USER_SELF_INFO);
    ASSERT_TRUE(gMgr().getUserManager()->requestSelfInfo().ok);
    ASSERT_TRUE(stepUntil([&] { return sent(REQUEST_USER_SELF_INFO) > before; }));
    const pf::Table fields = server->receivedNamed(REQUEST_USER_SELF_INFO).back().record;
    if (c.minGold) {
      // A field that is missing reads as null here and fails the comparison instead of throwing.
      EXPECT_EQ(fields.value("minGold", pf::Table()), *c.minGold);
    } else {
      EXPECT_FALSE(fields.contains("minGold")) << fields.dump();
    }
  }
}

TEST_F(GameOnlineManagerTest, DroppingTheOnlineTableLeavesASinglePlayRoundRunning) {
  auto online = gMgr().getGameOnlineManager();
  for (bool single : {true, false}) {
    SCOPED_TRACE(single ? "single play" : "online");
    seat->onPublishStart(single ? tableIn(102, {kSelfRobotId, -1001, -1002, -1003})
                                : tableIn(202, {kOwn, 1000002, 12, 13}));
    ASSERT_NE(seat->getSeatData(), nullptr);
    // The call goes by the round it finds: an online one is dropped, a single-play one stays and
    // has to be removed by the test.
    online->initSeatData();
    EXPECT_EQ(seat->getSeatData() != nullptr, single);
    seat->setSeatData(nullptr);
  }
}

TEST_F(GameOnlineManagerTest, ARestoreShowsTheScreensLoadingAndTakesAWeakGameBackToTheTable) {
  struct Case {
    const char* what;
    bool storedWeakGame, tableShown, restoreLoading;
    std::vector<std::string> calls;
    std::size_t restores;
  };
  const std::vector<Case> cases = {
      {"nothing kept: the loading waits for the server's answer", false, false, false,
       {"showRestoreLoading", "hideLoading"}, 1},
      {"a restore loading already up: nothing more", false, false, true, {}, 0},
      {"a weak game away from the table: replayed, then the table is entered", true, false, false,
       {"showRestoreLoading", "enterTable 2", "hideLoading"}, 0},
      {"a weak game at the table: replayed where it is", true, true, false, {"showRestoreLoading", "hideLoading"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto screens = std::make_shared<RecordingTableScreen>();
    screens->tableShown = c.tableShown;
    screens->restoreLoading = c.restoreLoading;
    testsupport::ScopedHostBinding<TableScreenHost> bound(screens);
    pf::Table weak = tableIn(202, {kOwn, 11, 12, 13});
    weak["lastTime"] = VKTime::GetCurrentTime() - 2;  // two seconds out of sight to replay
    seat->getWeakGameStore().saveWeakGame(c.storedWeakGame ? std::optional<pf::Table>(weak) : std::nullopt);
    const std::size_t restores = sent(REQUEST_SEAT_RESTORE);
    gMgr().getGameOnlineManager()->restoreSeatData();
    for (int i = 0; i < 5; ++i) step(0.1f);
    // For the case that expects no calls this wait is met at once, so the fixed steps before it
    // are what give an unwanted call time to show up.
    ASSERT_TRUE(stepUntil([&] { return screens->calls.size() >= c.calls.size(); }));
    EXPECT_EQ(screens->calls, c.calls);
    EXPECT_EQ(sent(REQUEST_SEAT_RESTORE) - restores, c.restores);
    seat->setSeatData(nullptr);
  }
}

TEST_F(GameOnlineManagerTest, AWeakGameStaysAliveFromTheLastBackgroundWhileLoggedIn) {
  auto online = gMgr().getGameOnlineManager();
  const std::int64_t now = VKTime::GetCurrentTime();
  pf::Table weak = tableIn(202, {kOwn, 11, 12, 13});
  weak["gameId"] = 31;
  // By its own last time the game is already one whole span past its life, so the 31 in the last
  // case can come just from the background time, which takes the place of lastTime when the
  // screens give one.
  weak["lastTime"] = now - 2 * GameOnlineManager::kWeakGameAliveSeconds;
  online->saveWeakGame(weak);
  struct Case {
    const char* what;
    std::optional<double> background;
    int gameId;
  };
  const Case cases[] = {
      {"no application: the game's own last time", std::nullopt, 0},
      {"a background long ago", static_cast<double>(now - 3 * GameOnlineManager::kWeakGameAliveSeconds), 0},
      {"a background just now", static_cast<double>(now), 31},
  };
  for (const Case& c : cases) {
    auto screens = std::make_shared<RecordingTableScreen>();
    screens->background = c.background;
    testsupport::ScopedHostBinding<TableScreenHost> bound(screens);
    EXPECT_EQ(online->getWeakGameId(), c.gameId) << c.what;
  }
}

}  // namespace
}  // namespace mj::test
