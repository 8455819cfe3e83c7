// The connection comes back while the player sits at a table in a round: the running client over
// the real socket to the loopback server, which each case lets fail. The connection is cut under a
// live server (a reset, an orderly end, the server's heartbeat stopping), the server stands still,
// or it is restarted on the same ports. The player is back at the same table and the round goes on;
// a dialog shows only when the server stayed away longer than the automatic retries; the turn's
// countdown goes on from what the server's clock leaves of the turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjAction.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/network/ProtoConfig.h"
#include "support/Tap.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "ui/controllers/HallClientFixture.h"
#include "ui/controllers/OwnSeatPlay.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/SeatCenterNode.h"
#include "services/utils/VKTime.h"
#include "support/Screenshot.h"

namespace mj::fixture {
namespace {

using S = PrivateRoomStatus;
using testsupport::BusRecorder;
using testsupport::LoopbackRoundReferee;
constexpr int st(S status) { return static_cast<int>(status); }
constexpr int kFriend2 = PrivateHallFixture::kFriend1 + 1;
constexpr int kFriend3 = PrivateHallFixture::kFriend1 + 2;
// Three tiles taken back and forth: the own discard, and a draw and a discard of each other seat,
// then the own draw.
constexpr int kActionsPerTurn = 8;

// How the connection of a logged-in client ends while the server stays up.
enum class Cut { kReset, kServerEnds, kHeartbeatStops };

double virtualNow() { return pf::Director::getInstance().getScheduler().getTime(); }

// What a table screen and a reconnect have in common for both kinds of table.
template <class Base>
class ReconnectFixture : public Base {
 protected:
  using Base::frame;
  using Base::frames;
  using Base::framesUntil;
  using Base::server;

  void SetUp() override {
    Base::SetUp();
    // Whether the player is logged in is the login manager's word, as in the client: the socket's
    // close tells the screens so.
    Base::services->login = std::nullopt;
    restoreAnswers_ = std::make_unique<BusRecorder>(std::vector<std::string>{EVENT_RESPONSE_RESTORE});
  }
  void TearDown() override {
    restoreAnswers_.reset();
    Base::TearDown();
  }

  static std::shared_ptr<SeatData> round() { return OwnSeatPlay::round(); }
  // The table answers to restores the client has had so far.
  std::size_t restoresAnswered() const { return restoreAnswers_->events.size(); }
  static bool ownTurn() { return OwnSeatPlay::mayDiscard(static_cast<int>(Base::kNewUid)); }
  std::size_t sentNamed(const char* name) const { return server->receivedNamed(name).size(); }
  LoginManager& loginManager() { return *gMgr().getLoginManager(); }

  void cut(Cut how) {
    switch (how) {
      case Cut::kReset: server->dropClient(); break;
      case Cut::kServerEnds: server->closeClient(); break;
      case Cut::kHeartbeatStops: server->setHeartbeatsOn(false); break;
    }
  }
  // Frames of a quarter second until the condition holds, at most `seconds` of the clock.
  bool quarterFramesUntil(const std::function<bool()>& done, double seconds) {
    const double until = virtualNow() + seconds;
    while (!done() && virtualNow() < until) frame(0.25f);
    return done();
  }
  // The own discard by two taps; the others draw and let go in turn, then the own seat draws again.
  void discardAndWaitForTheNextTurn() {
    frames(0.25);  // the player's eye finds the tile
    const int number = round()->getLastActionData()->getNumber();
    const std::size_t requests = sentNamed(REQUEST_SEAT_ACTION);
    OwnSeatPlay::doubleTapDrawnTile([this](double seconds) { frames(seconds); });
    ASSERT_TRUE(framesUntil([&] { return sentNamed(REQUEST_SEAT_ACTION) == requests + 1; })) << "the tap sends the discard";
    ASSERT_TRUE(framesUntil([&] { return round()->getLastActionData()->getNumber() == number + kActionsPerTurn; }, 2000))
        << "last " << round()->getLastActionData()->tostring();
    ASSERT_TRUE(framesUntil([&] { return ownTurn(); }, 2000));
  }
  void tapTheWin() {
    OwnSeatPlay::tapTheWin([this](const std::function<bool()>& done) { return framesUntil(done); },
                           [this](double seconds) { frames(seconds); });
  }
  // No dialog, no connecting indicator, logged in: the player saw nothing of the loss.
  void expectNothingShown(ControllerBase& screen) {
    EXPECT_EQ(testsupport::openDialogIds(screen), std::vector<int>{});
    EXPECT_EQ(screen.getLoadingRootLayer()->getLoadingLayer(), nullptr);
    EXPECT_TRUE(loginManager().getIsLogin());
  }
  // Every request after the loss found the connection: none was refused for want of it.
  void expectNoRequestRefused() {
    const std::string log = Base::logText();
    ASSERT_NE(log.find("SocketClient:connect"), std::string::npos) << "the socket's lines are in the log";
    EXPECT_EQ(log.find("网络未连接无法请求"), std::string::npos);
  }

 private:
  std::unique_ptr<BusRecorder> restoreAnswers_;
};

// The own room with three scripted players: the series is set and confirmed, the round dealt, and
// the own seat, the banker, is to let go of its drawn tile. The server sends its heartbeat.
class PrivateReconnectTest : public ReconnectFixture<PrivateTableFixture> {
 protected:
  void SetUp() override {
    ReconnectFixture::SetUp();
    server->startHeartbeats(virtualNow);
  }
  void playUntilTheOwnTurn(int games = 4) {
    ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
    fillDesk(kOwn, {kHost, kFriend2, kFriend3});
    service->setHeart(kOwn, 16);  // the host pays the four seats' hearts of up to four games
    service->setSeries(kOwn, games, 4021, PrivateTableController::kHostPaysAll);
    ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kComfirm); }));
    for (int uid : {kHost, kFriend2, kFriend3}) service->confirmSeries(uid, true);
    ASSERT_TRUE(framesUntil([&] { return round() != nullptr; }));
    // The deal starts after the opening and the heart cost; the hand takes taps once it has ended.
    ASSERT_TRUE(framesUntil([&] { return table()->getTableRootLayer()->getIsDealing(); }, 1000));
    ASSERT_TRUE(framesUntil([&] { return ownTurn(); }, 3000)) << "the deal is over and the own seat may let go";
  }
  // A case of a table starts in a world of its own, at the own seat's turn.
  void startCase(bool first) {
    if (!first) {
      TearDown();
      SetUp();
    }
    ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  }
  // The rest of the round: one more turn, the win and its settlement.
  void playTheRoundOut() {
    ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
    ASSERT_NO_FATAL_FAILURE(tapTheWin());
    ASSERT_TRUE(framesUntil([&] { return gMgr().getPrivateManager()->getRoomStatus() == S::kRoundOver; }, 4000));
    EXPECT_EQ(round()->getStatus(), kSeatEnd);
  }
  // Back in the room and at its table: entered again, the table restored, the own seat's turn.
  bool backAtTheTable(std::size_t enters, std::size_t restores) {
    return sentNamed(REQUEST_PRIVATE_ENTER_ROOM) > enters && restoresAnswered() > restores && ownTurn();
  }
};

TEST_F(PrivateReconnectTest, ACutConnectionComesBackSilentlyAtTheSameTableAndTheRoundGoesOn) {
  const struct {
    const char* what;
    Cut cut;
    double noticedWithin;  // seconds of the clock until the client sees the connection gone
  } cases[] = {
      {"the connection is reset", Cut::kReset, 1.5},
      {"the server ends the connection", Cut::kServerEnds, 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(startCase(&c == cases));
    ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
    PrivateTableController* const before = table();
    const std::size_t entries = sentNamed(REQUEST_CONNECT_ENTRY);
    const std::size_t enters = sentNamed(REQUEST_PRIVATE_ENTER_ROOM);
    const std::size_t restores = restoresAnswered();
    const std::size_t restoreRequests = sentNamed(REQUEST_SEAT_RESTORE);
    BusRecorder bus({EVENT_SOCKET_CLOSE, EVENT_SOCKET_CONNECT_FAIL, EVENT_RECONNECT_TIMEOUT});
    cut(c.cut);
    ASSERT_TRUE(quarterFramesUntil([&] { return !bus.events.empty(); }, c.noticedWithin)) << "the loss is noticed";
    const double lost = virtualNow();
    ASSERT_TRUE(framesUntil([&] { return backAtTheTable(enters, restores); }, 64 * 5)) << "back within 5 s";
    EXPECT_LT(virtualNow() - lost, 5.0);
    EXPECT_EQ(table(), before) << "the same table screen";
    EXPECT_EQ(sentNamed(REQUEST_CONNECT_ENTRY), entries + 1);
    EXPECT_EQ(sentNamed(REQUEST_PRIVATE_ENTER_ROOM), enters + 1);
    EXPECT_EQ(sentNamed(REQUEST_SEAT_RESTORE), restoreRequests + 1);
    ASSERT_NO_FATAL_FAILURE(expectNothingShown(*table()));
    ASSERT_NO_FATAL_FAILURE(playTheRoundOut());
    // The reconnect's 15 s have passed with the connection healthy: no time-out, no dialog.
    frames(std::max(0.0, lost + 16 - virtualNow()), 0.25f);
    EXPECT_EQ(bus.names(), std::vector<std::string>{EVENT_SOCKET_CLOSE});
    EXPECT_TRUE(loginManager().getIsLogin());
    expectNoRequestRefused();
  }
}

// The watchdog needs three silent ticks, longer than a turn: the own turn runs out meanwhile, the
// client asks for auto-play and the server plays the seat on. The client still closes, comes back to
// the same table by itself and sees the round that went on without it end.
TEST_F(PrivateReconnectTest, WhenTheServersHeartbeatStopsTheClientClosesAtTheThirdMissedTickAndComesBack) {
  ASSERT_NO_FATAL_FAILURE(startCase(true));
  ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
  PrivateTableController* const before = table();
  const std::size_t entries = sentNamed(REQUEST_CONNECT_ENTRY);
  const std::size_t enters = sentNamed(REQUEST_PRIVATE_ENTER_ROOM);
  const std::size_t restores = restoresAnswered();
  const std::size_t hosts = sentNamed(REQUEST_SEAT_HOST);
  BusRecorder bus({EVENT_SOCKET_CLOSE, EVENT_SOCKET_CONNECT_FAIL, EVENT_RECONNECT_TIMEOUT});
  cut(Cut::kHeartbeatStops);
  ASSERT_TRUE(quarterFramesUntil([&] { return !bus.events.empty(); }, 12 + 36 + 1)) << "the loss is noticed";
  const double lost = virtualNow();
  EXPECT_EQ(sentNamed(REQUEST_SEAT_HOST), hosts + 1) << "the own turn ran out while the watchdog waited";
  ASSERT_TRUE(framesUntil([&] { return sentNamed(REQUEST_PRIVATE_ENTER_ROOM) > enters && restoresAnswered() > restores; },
                          64 * 5))
      << "back within 5 s";
  EXPECT_LT(virtualNow() - lost, 5.0);
  EXPECT_EQ(table(), before) << "the same table screen";
  EXPECT_EQ(sentNamed(REQUEST_CONNECT_ENTRY), entries + 1);
  EXPECT_EQ(sentNamed(REQUEST_PRIVATE_ENTER_ROOM), enters + 1);
  ASSERT_TRUE(framesUntil([&] { return gMgr().getPrivateManager()->getRoomStatus() == S::kRoundOver; }, 4000))
      << "the round played on without the player ends";
  frames(std::max(0.0, lost + 16 - virtualNow()), 0.25f);
  EXPECT_EQ(bus.names(), std::vector<std::string>{EVENT_SOCKET_CLOSE});
  EXPECT_TRUE(loginManager().getIsLogin());
  expectNoRequestRefused();
}

TEST_F(PrivateReconnectTest, ADiscardTappedWhileTheServerStandsStillIsAnsweredOnceItResumes) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  const int number = round()->getLastActionData()->getNumber();
  const std::size_t entries = sentNamed(REQUEST_CONNECT_ENTRY);
  const std::size_t actions = sentNamed(REQUEST_SEAT_ACTION);
  server->pause();
  OwnSeatPlay::doubleTapDrawnTile([this](double seconds) { frames(seconds); });
  frames(10, 0.25f);
  EXPECT_EQ(sentNamed(REQUEST_SEAT_ACTION), actions) << "nothing is read while the server stands still";
  EXPECT_EQ(gSocketClient().getWaitingCount(), 1u) << "the discard waits for its answer";
  EXPECT_EQ(round()->getLastActionData()->getNumber(), number);
  server->resume();
  // The answer and the others' seven moves come at once; the table shows them within a few seconds.
  ASSERT_TRUE(framesUntil([&] { return round()->getLastActionData()->getNumber() == number + kActionsPerTurn; }, 64 * 8))
      << "last " << round()->getLastActionData()->tostring();
  EXPECT_EQ(sentNamed(REQUEST_SEAT_ACTION), actions + 1);
  EXPECT_EQ(sentNamed(REQUEST_CONNECT_ENTRY), entries) << "the connection held";
  ASSERT_NO_FATAL_FAILURE(expectNothingShown(*table()));
  ASSERT_TRUE(framesUntil([&] { return ownTurn(); }, 2000));
  ASSERT_NO_FATAL_FAILURE(playTheRoundOut());
}

// The settlement of a series' last game is open when the server goes away for good: the
// network-error dialog closes it once the retries are used up, and stays alone on top. Closing the
// settlement leads on to the series record "实时战况", which must not open over it.
TEST_F(PrivateReconnectTest, TheNetworkErrorDialogStaysOnTopOfTheSettlementItClosed) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn(1));
  ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
  ASSERT_NO_FATAL_FAILURE(tapTheWin());
  const auto settlementOpen = [] {
    for (const auto& alert : table()->getAlertRootLayer()->getAlertArr())
      if (dynamic_cast<SettleLayer*>(alert.get())) return true;
    return false;
  };
  ASSERT_TRUE(framesUntil(settlementOpen, 4000)) << "the settlement shows";
  ASSERT_TRUE(framesUntil([&] { return !gMgr().getPrivateManager()->getGameRecordDetail().empty(); }, 64 * 2))
      << "the series record has come";
  server->stop();
  ASSERT_TRUE(framesUntil([&] { return table()->getAlertRootLayer()->isNetworkErrorShown(); }, 64 * 20))
      << "the retries are used up";
  EXPECT_FALSE(settlementOpen()) << "closed by the network-error dialog";
  frames(3, 0.25f);  // what the settlement's closing set off has run
  EXPECT_EQ(tableDialogs(), std::vector<int>{AlertId::kNetworkErrorNoHome});
  testsupport::screenshot("private_table_network_error_after_settlement");

  // 重新连接 brings the player back into the room, whose state draws the table again.
  const std::size_t enters = sentNamed(REQUEST_PRIVATE_ENTER_ROOM);
  server->restart();
  auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(table()->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(dialog, nullptr);
  testsupport::tap(*dialog->getRightButton());
  ASSERT_TRUE(framesUntil([&] { return sentNamed(REQUEST_PRIVATE_ENTER_ROOM) > enters; }, 64 * 8));
  frames(2, 0.25f);
  EXPECT_EQ(table()->getRoomStatus(), st(gMgr().getPrivateManager()->getRoomStatus().value_or(S::kWait)));
  EXPECT_TRUE(tableDialogs().empty());
  testsupport::screenshot("private_table_back_after_network_error");
}

// A server back within the first retry is found by it; one away longer leaves the network-error
// dialog once the retries are used up, and its retry button logs in again.
TEST_F(PrivateReconnectTest, AfterARestartOnTheSamePortsTheClientLogsInByItselfOrByTheRetryButton) {
  const struct {
    const char* what;
    double away;
    bool dialog;
  } cases[] = {{"back within the first retry", 2, false}, {"away past the retries", 12, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(startCase(&c == cases));
    PrivateTableController* const before = table();
    const std::size_t enters = sentNamed(REQUEST_PRIVATE_ENTER_ROOM);
    const std::size_t restores = restoresAnswered();
    const int ports[] = {server->tcpPort(), server->httpPort()};
    server->stop();
    frames(c.away, 0.25f);
    server->restart();
    EXPECT_EQ(server->tcpPort(), ports[0]);
    EXPECT_EQ(server->httpPort(), ports[1]);
    if (c.dialog) {
      const std::vector<int> shown = tableDialogs();
      ASSERT_EQ(shown, std::vector<int>{AlertId::kNetworkErrorNoHome});
      auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(table()->getAlertRootLayer()->getAlertArr().back());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->getFields().value("errorMsg", std::string()), "长连接失败");
      EXPECT_FALSE(loginManager().getIsLogining()) << "no retry runs behind the dialog";
      testsupport::tap(*dialog->getRightButton());
    }
    ASSERT_TRUE(framesUntil([&] { return backAtTheTable(enters, restores); }, 64 * 8));
    EXPECT_EQ(table(), before);
    ASSERT_NO_FATAL_FAILURE(expectNothingShown(*table()));
    ASSERT_NO_FATAL_FAILURE(playTheRoundOut());
  }
}

// A gold table of the local hall's world, room 2023 with three other players, the player the
// banker.
// The device's clock runs with the loopback clock, so that a turn counts down.
class PrivateReconnectClockTest : public PrivateReconnectTest {
 protected:
  void SetUp() override {
    PrivateReconnectTest::SetUp();
    VKTime::setDeviceClock([] { return kDeviceTime + static_cast<std::int64_t>(virtualNow()); });
  }
};

// The connection goes at the own turn; the private hall's table given back names no time of its
// last action, and the turn counts down from the restore. On the first turn of a game no deal is
// left to start the count; on a later one, a redraw of the table (a chat line, a profile push)
// goes on counting rather than starting the turn again.
TEST_F(PrivateReconnectClockTest, ARestoredTurnCountsDownFromTheRestoreAndARedrawKeepsTheCount) {
  const struct {
    const char* what;
    bool firstTurn;
  } cases[] = {{"the own first turn of the game", true}, {"a later own turn", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(startCase(&c == cases));
    if (!c.firstTurn) {
      ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
    }
    const SeatCenterNode& compass = *OwnSeatPlay::seatLayer().getCenterNode();
    const std::size_t enters = sentNamed(REQUEST_PRIVATE_ENTER_ROOM);
    const std::size_t restores = restoresAnswered();
    cut(Cut::kReset);
    ASSERT_TRUE(framesUntil([&] { return backAtTheTable(enters, restores); }, 64 * 5)) << "back within 5 s";
    const int turn = round()->getTickTime();
    ASSERT_GT(turn, 8) << "the turn outlasts the checks";
    const double back = virtualNow();
    // What is left of a turn that started at the restore, within the clock's whole second.
    const auto expectCounting = [&](const char* when) {
      SCOPED_TRACE(when);
      const int gone = static_cast<int>(virtualNow() - back);
      ASSERT_TRUE(compass.getShownSeconds().has_value()) << "the compass shows the seconds";
      EXPECT_LE(*compass.getShownSeconds(), turn - gone + 1);
      EXPECT_GE(*compass.getShownSeconds(), turn - gone - 1);
    };
    frames(3, 0.25f);
    expectCounting("3 s after the restore");
    if (c.firstTurn) testsupport::screenshot("private_table_first_turn_restored_counting");
    table()->reloadData();
    frames(4.6, 0.25f);
    expectCounting("7.6 s after the restore, redrawn meanwhile");
  }
}

class GoldReconnectTest : public ReconnectFixture<HallClientFixture> {
 protected:
  void SetUp() override {
    ReconnectFixture::SetUp();
    server->startHeartbeats(virtualNow);
    if (deviceClockRuns) {
      VKTime::setDeviceClock([] { return kDeviceTime + static_cast<std::int64_t>(virtualNow()); });
      frames(20, 0.25f);  // the hall has run a while when the player comes
    }
    ASSERT_NO_FATAL_FAILURE(logIn());
  }
  // Room 2023 entered and its round dealt: the own seat is to let go of its drawn tile.
  void playUntilTheOwnTurn() {
    auto online = gMgr().getGameOnlineManager();
    ASSERT_TRUE(online->enterRoomWithId(202, 2023, false).has_value());
    ASSERT_TRUE(app_->enterScene("GameOnlineScene", std::nullopt, "", 0));
    frames(0.5);
    ASSERT_TRUE(online->startGame());
    ASSERT_TRUE(framesUntil([&] { return round() != nullptr; }));
    ASSERT_TRUE(framesUntil([&] { return ownTurn(); }, 3000)) << "the deal is over and the own seat may let go";
  }
  std::optional<int> runningRoom() const { return hall->goldHall().runningRoomOf(kOwn); }

  // The device's clock runs with the hall's (it stands still otherwise, and no turn runs out).
  bool deviceClockRuns = false;
};

class GoldReconnectClockTest : public GoldReconnectTest {
 protected:
  GoldReconnectClockTest() { deviceClockRuns = true; }
};

TEST_F(GoldReconnectTest, ACutConnectionRestoresTheSameTableSilentlyAndTheRoundGoesOn) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
  GameControllerBase* const before = OwnSeatPlay::controller();
  const std::size_t profiles = sentNamed(REQUEST_USER_SELF_INFO);
  const std::size_t restores = restoresAnswered();
  BusRecorder bus({EVENT_SOCKET_CLOSE, EVENT_SOCKET_CONNECT_FAIL, EVENT_RECONNECT_TIMEOUT});
  cut(Cut::kReset);
  ASSERT_TRUE(quarterFramesUntil([&] { return !bus.events.empty(); }, 1.5));
  const double lost = virtualNow();
  ASSERT_TRUE(framesUntil([&] {
    return sentNamed(REQUEST_USER_SELF_INFO) > profiles && restoresAnswered() > restores && ownTurn();
  }, 64 * 5)) << "restored within 5 s";
  EXPECT_EQ(OwnSeatPlay::controller(), before) << "the same table screen";
  ASSERT_NO_FATAL_FAILURE(expectNothingShown(*before));
  ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
  ASSERT_NO_FATAL_FAILURE(tapTheWin());
  ASSERT_TRUE(framesUntil([&] { return round()->getStatus() == kSeatEnd; }, 4000));
  EXPECT_FALSE(runningRoom().has_value()) << "the referee took the win";
  frames(std::max(0.0, lost + 16 - virtualNow()), 0.25f);
  EXPECT_EQ(bus.names(), std::vector<std::string>{EVENT_SOCKET_CLOSE});
  expectNoRequestRefused();
}

// The turn the player left counts on at the server while he is away: back at the table, the
// countdown shows what the server leaves of it.
TEST_F(GoldReconnectClockTest, ARestoredTurnCountdownShowsWhatIsLeftOfTheTurn) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
  const SeatCenterNode& compass = *OwnSeatPlay::seatLayer().getCenterNode();
  const int turn = round()->getTickTime();
  const LoopbackRoundReferee& referee = *hall->goldHall().refereeOf(kOwn);
  // What the server leaves of the turn, by its clock.
  const auto left = [&] {
    const auto now = LoopbackHall::kStartTime + static_cast<std::int64_t>(virtualNow());
    return turn - static_cast<int>(now - referee.getLastTime().value());
  };
  frames(4, 0.25f);
  const std::size_t restores = restoresAnswered();
  cut(Cut::kReset);
  ASSERT_TRUE(framesUntil([&] { return restoresAnswered() > restores && ownTurn(); }, 64 * 5)) << "restored within 5 s";
  frames(0.5, 0.25f);
  ASSERT_LT(left(), turn - 4) << "the player was away a while";
  EXPECT_EQ(compass.getShownSeconds(), left()) << "the countdown goes on from the turn's start";
  frames(2, 0.25f);
  EXPECT_EQ(compass.getShownSeconds(), left()) << "and keeps counting";
}

// The connection was cut mid-round; back on the new one, the server plays the seat out and pushes
// the round's settlement before it answers the restore, which then has no table to give back (the
// round is over). The round's end the settlement began plays out: the settlement shows, as after a
// round that was never cut.
TEST_F(GoldReconnectTest, ARestoreWithNoTableAfterTheRoundsSettlementLetsTheRoundsEndPlayOut) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  ASSERT_NO_FATAL_FAILURE(discardAndWaitForTheNextTurn());
  const auto restore = server->answererOf(REQUEST_SEAT_RESTORE);
  ASSERT_TRUE(restore);
  server->setMode(REQUEST_SEAT_RESTORE, testsupport::LoopbackGameServer::Mode::Hold);
  const std::size_t asked = sentNamed(REQUEST_SEAT_RESTORE);
  cut(Cut::kReset);
  ASSERT_TRUE(framesUntil([&] { return sentNamed(REQUEST_SEAT_RESTORE) > asked; }, 64 * 5)) << "the restore is asked for";
  // The player's time ran out turn after turn while he was away: the server plays his seat out
  // and pushes the settlement, and the client sets off the round's end.
  double later = 1e6;
  for (int turn = 0; turn < 200 && runningRoom(); ++turn, later += 1000) hall->goldHall().step(later);
  ASSERT_FALSE(runningRoom().has_value()) << "the round is over at the server";
  ASSERT_TRUE(framesUntil([&] { return round() && round()->getStatus() == kSeatEnd; }, 64 * 10));
  // Only now the answer: the round is over, there is no table to give back.
  const std::size_t restores = restoresAnswered();
  const auto request = server->receivedNamed(REQUEST_SEAT_RESTORE).back();
  server->answer(request, restore(request));
  ASSERT_TRUE(framesUntil([&] { return restoresAnswered() > restores; }, 64 * 2));
  GameControllerBase* const screen = OwnSeatPlay::controller();
  ASSERT_NE(screen, nullptr);
  const auto settlementOpen = [&] {
    for (const auto& alert : screen->getAlertRootLayer()->getAlertArr())
      if (dynamic_cast<SettleLayer*>(alert.get())) return true;
    return false;
  };
  EXPECT_TRUE(framesUntil(settlementOpen, 64 * 20)) << "the settlement cards show";
  testsupport::screenshot("gold_table_settlement_after_restore_without_table");
  ASSERT_NE(round(), nullptr) << "the ended round is kept for its end";
  EXPECT_EQ(round()->getStatus(), kSeatEnd);
}

}  // namespace
}  // namespace mj::fixture
