// Series played out by scripted players against the loopback private-room service, as the
// player's managers see them over the socket: the hearts a series costs by its pay type, the
// record of its games while it runs, its end after the last game, and the finished series in the
// record lists.
#include <gtest/gtest.h>

#include <functional>

#include "services/configs/EventConfig.h"
#include "services/network/NetCode.h"
#include "support/hall/ScriptedPrivatePlayers.h"
#include "table/games/gamePrivate/PrivateRoomFixture.h"

namespace mj::test {
namespace {

using Scripted = testsupport::ScriptedPrivatePlayers;
constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
constexpr int kHearts = 40;

class PrivateSeriesPlayedOutTest : public PrivateRoomFixture {
 protected:
  void SetUp() override {
    PrivateRoomFixture::SetUp();
    for (int uid : {kOwn, kHost, kFriend2, kFriend3, kWatcher}) service->setHeart(uid, kHearts);
  }
  // kHost hosts; kFriend2 and kFriend3 sit with him, the player takes the fourth seat.
  void ownSeatAtTheHostsTable(Scripted::Series series) {
    players = std::make_unique<Scripted>(*service, std::vector<int>{kHost, kFriend2, kFriend3});
    players->hostSeries(series);
    ASSERT_EQ(players->joinByNumber(service->roomNumberOf(kHost)), 200);
    enterRoom(kHost);
  }
  // Steps the scripted players and the clock together until `done`, at most `seconds`.
  bool playUntil(const std::function<bool()>& done, double seconds = 60) {
    const double end = now() + seconds;
    while (now() < end) {
      players->step(now());
      if (done()) return true;
      step(0.05f);
    }
    return false;
  }
  // The player's own part: he agrees to the settings once and gets ready after each game.
  void ownMoves() {
    const auto status = service->statusOf(kHost);
    const bool ready = service->isReady(kHost, kOwn).value_or(true);
    if (ready || requested_ == status) return;
    if (status == st(PrivateRoomStatus::kComfirm)) rooms->requestDealSettingInfo(true);
    if (status == st(PrivateRoomStatus::kRoundOver)) rooms->requestReady();
    requested_ = status;
  }
  // Plays on until the client holds the room status.
  bool playUntilStatus(PrivateRoomStatus status) {
    return playUntil([&] {
      ownMoves();
      return rooms->getRoomStatus() == status;
    });
  }
  int roundId() const { return rooms->getCurGameInfo().value("roundId", 0); }
  std::optional<int> requested_;
  std::unique_ptr<Scripted> players;
};

TEST_F(PrivateSeriesPlayedOutTest, HeartsAreChargedOnceAtTheFirstGameByWhoPays) {
  struct Case {
    const char* what;
    int payType;
    int hostPays;   // hearts the host pays
    int otherPays;  // hearts every other seated player pays
  };
  // Two games at one heart a game and a seat.
  const Case cases[] = {{"host pays all", 0, 2 * 4, 0}, {"each pays", 1, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(ownSeatAtTheHostsTable({2, 4021, c.payType}));
    ASSERT_EQ(service->enter(kWatcher, kHost, 5), 200);
    // The scripted players agree and get ready by themselves.
    ASSERT_TRUE(playUntilStatus(PrivateRoomStatus::kPlay));
    EXPECT_EQ(service->heartOf(kHost), kHearts - c.hostPays);
    for (int uid : {kOwn, kFriend2, kFriend3}) EXPECT_EQ(service->heartOf(uid), kHearts - c.otherPays) << uid;
    EXPECT_EQ(service->heartOf(kWatcher), kHearts) << "an onlooker pays nothing";
    // The second game costs nothing more.
    ASSERT_TRUE(playUntil([&] {
      ownMoves();
      return roundId() == 2;
    }));
    EXPECT_EQ(service->heartOf(kOwn), kHearts - c.otherPays);
    // What the player is shown comes from the server's answer.
    testsupport::BusRecorder answer({EVENT_RESPONSE_HEART_INFO});
    ASSERT_TRUE(hall->requestHeartInfo().ok);
    ASSERT_TRUE(stepUntil([&] { return !answer.events.empty(); }));
    EXPECT_EQ(hall->getHeart(), kHearts - c.otherPays);

    service->finishSeries(kHost);
    requested_.reset();
    for (int uid : {kOwn, kHost, kFriend2, kFriend3, kWatcher}) {
      service->leave(uid);
      service->setHeart(uid, kHearts);
    }
    settleTraffic();
  }
}

TEST_F(PrivateSeriesPlayedOutTest, TheSeriesEndsAfterItsLastGameWithItsRecordInEverySeatsList) {
  ASSERT_NO_FATAL_FAILURE(ownSeatAtTheHostsTable({2, 4021, 1}));
  // After the first game the series' record has its round, and the room waits for the next.
  ASSERT_TRUE(playUntilStatus(PrivateRoomStatus::kRoundOver));
  ASSERT_TRUE(rooms->requestGameRecordDetail().value_or(SendResult{}).ok);
  ASSERT_TRUE(stepUntil([&] {
    const pf::Table& detail = rooms->getGameRecordDetail();
    return detail.is_object() && detail.contains("game") && detail["game"].contains("roundList");
  }));
  EXPECT_EQ(rooms->getGameRecordDetail()["game"]["roundList"].size(), 1u);
  EXPECT_TRUE(service->recordsOf(kOwn).empty()) << "not before the series ends";

  // After the last game the desk is still full: the host may set up the next series.
  ASSERT_TRUE(playUntil([&] {
    ownMoves();
    return roundId() == 2 && rooms->getRoomStatus() == PrivateRoomStatus::kSetting;
  }));
  EXPECT_EQ(service->runningSeriesOf(kHost), std::nullopt);

  // The record list of the player (and of every seat) holds the series: both games, every seat's
  // winnings in desk order, which add up to nothing in each game.
  testsupport::BusRecorder answer({EVENT_RESPONSE_PRIVATE_GAME_RECORD});
  ASSERT_TRUE(hall->requestGameRecord().ok);
  ASSERT_TRUE(stepUntil([&] { return !answer.events.empty(); }));
  const pf::Table& list = hall->getRecordList();
  ASSERT_EQ(list.size(), 1u);
  const pf::Table& record = list[0];
  EXPECT_EQ(record["rid"], service->roomNumberOf(kHost));
  EXPECT_EQ(record["roundNum"], 2);
  ASSERT_EQ(record["roundList"].size(), 2u);
  for (const auto& round : record["roundList"]) {
    std::vector<int> uids;
    long long sum = 0;
    for (const auto& seat : round["playerList"]) {
      uids.push_back(seat["uid"]);
      sum += seat["gold"].get<long long>();
      EXPECT_FALSE(seat["nickname"].get<std::string>().empty());
    }
    EXPECT_EQ(uids, (std::vector<int>{kHost, kFriend2, kFriend3, kOwn}));
    EXPECT_EQ(round["playerList"][0]["gold"], 900) << "the banker's own draw";
    EXPECT_EQ(sum, 0);
  }
  for (int uid : {kHost, kFriend2, kFriend3}) EXPECT_EQ(service->recordsOf(uid).size(), 1u) << uid;
  EXPECT_TRUE(service->recordsOf(kWatcher).empty());
}

TEST_F(PrivateSeriesPlayedOutTest, FinishingASeriesMidwayListsTheGamesPlayedOnce) {
  ASSERT_NO_FATAL_FAILURE(ownSeatAtTheHostsTable({4, 4021, 1}));
  ASSERT_TRUE(playUntilStatus(PrivateRoomStatus::kRoundOver));
  ASSERT_EQ(service->finishSeries(kHost), 200);
  ASSERT_EQ(service->finishSeries(kHost), 200);
  ASSERT_EQ(service->recordsOf(kOwn).size(), 1u);
  EXPECT_EQ(service->recordsOf(kOwn)[0]["roundList"].size(), 1u);
  EXPECT_EQ(service->recordsOf(kOwn)[0]["roundNum"], 4);
}

// The game under way when the host ends the series is given up: nobody plays it on, it pays
// nothing and the record keeps the games played before it.
TEST_F(PrivateSeriesPlayedOutTest, FinishingASeriesDuringAGameGivesThatGameUp) {
  testsupport::BusRecorder settles({"onPublishPrivateSettle"});
  ASSERT_NO_FATAL_FAILURE(ownSeatAtTheHostsTable({4, 4021, 1}));
  ASSERT_TRUE(playUntilStatus(PrivateRoomStatus::kRoundOver));
  // The second game is dealt.
  ASSERT_TRUE(playUntil([&] {
    ownMoves();
    const auto* game = service->refereeOf(kHost);
    return game && game->isRunning();
  }));
  ASSERT_EQ(service->finishSeries(kHost), 200);
  EXPECT_FALSE(service->refereeOf(kHost)->isRunning());
  // The scripted players and the clock go on as long as a game takes.
  playUntil([] { return false; }, 20);
  ASSERT_EQ(service->recordsOf(kOwn).size(), 1u);
  const pf::Table& games = service->recordsOf(kOwn)[0]["roundList"];
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(settles.events.size(), games.size()) << "the given-up game pays nothing";
}

TEST_F(PrivateSeriesPlayedOutTest, AFullDeskWaitsForTheHostsSettingsAndAnEmptySeatForPlayers) {
  ASSERT_EQ(service->enter(kHost, kHost), 200);
  ASSERT_EQ(service->enter(kFriend2, kHost), 200);
  enterRoom(kHost);
  EXPECT_EQ(rooms->getRoomStatus(), PrivateRoomStatus::kWait);
  // Entries, moves and exits each carry the room's state to the members.
  struct Step {
    const char* what;
    std::function<int()> act;
    PrivateRoomStatus status;
  };
  const Step steps[] = {
      {"the fourth sits down", [&] { return service->enter(kFriend3, kHost); }, PrivateRoomStatus::kSetting},
      {"an onlooker comes", [&] { return service->enter(kWatcher, kHost, 5); }, PrivateRoomStatus::kSetting},
      {"a seat stands up", [&] { return service->movePlayer(kHost, kFriend3, 5); }, PrivateRoomStatus::kWait},
      {"the onlooker sits down", [&] { return service->movePlayer(kHost, kWatcher, 4); }, PrivateRoomStatus::kSetting},
      {"a seated player leaves", [&] { return service->leave(kFriend2); }, PrivateRoomStatus::kWait},
  };
  for (const Step& s : steps) {
    ASSERT_EQ(s.act(), 200) << s.what;
    EXPECT_EQ(service->statusOf(kHost), st(s.status)) << s.what;
    settleTraffic();
  }
  // The client takes the state of entries (the exits' state is the table's to apply).
  ASSERT_EQ(service->enter(kFriend2, kHost), 200);
  ASSERT_TRUE(stepUntil([&] { return rooms->getRoomStatus() == PrivateRoomStatus::kSetting; }));
}

TEST_F(PrivateSeriesPlayedOutTest, ScriptedPlayersJoinOnlyAKnownNumberAndActAfterTheirDelay) {
  Scripted late(*service, {kFriend2, kFriend3}, 2);
  EXPECT_EQ(late.joinByNumber(123), NetCode::PRIVATE::NOT_RID);
  ASSERT_EQ(service->enter(kHost, kHost), 200);
  ASSERT_EQ(service->enter(kWatcher, kHost), 200);
  ASSERT_EQ(late.joinByNumber(service->roomNumberOf(kHost)), 200);
  EXPECT_TRUE(service->areFriends(kFriend2, kHost));
  ASSERT_EQ(service->setSeries(kHost, 2, 4021, 1), 200);
  late.step(10);
  late.step(11.9);
  EXPECT_FALSE(service->isReady(kHost, kFriend2).value_or(true)) << "not before two seconds";
  late.step(12);
  EXPECT_TRUE(service->isReady(kHost, kFriend2).value_or(false));
  EXPECT_TRUE(service->isReady(kHost, kFriend3).value_or(false));
}

}  // namespace
}  // namespace mj::test
