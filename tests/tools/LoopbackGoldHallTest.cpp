// The local hall's gold tables as a device meets them over its own socket: the room rules of an
// enter, the round dealt at once, its settlement with the new totals, the turn clock that plays a
// seat whose owner is away, and the player forced out of a room his gold no longer reaches; and the
// player's own record keeping what he saved of his profile and the experience, level and streaks
// that settlements and awards move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjAction.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "support/HandNotation.h"
#include "support/LoopbackPeer.h"
#include "support/NetworkFixture.h"
#include "support/PollUntil.h"
#include "services/configs/fromExcel/AchievementConfigs.h"
#include "support/hall/LoopbackExperience.h"
#include "support/hall/LoopbackHall.h"
#include "support/ResourcePaths.h"

namespace {

using testsupport::tileId;
namespace Seat = mj::NetCode::SEAT;
namespace Act = mj::MjAction;

constexpr long long kStartGold = 50000;

class LoopbackGoldHallTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    hall = std::make_unique<LoopbackHall>(*server, [this] { return clock; });
    peer = std::make_unique<testsupport::LoopbackPeer>(server->httpPort(), mj::buildConfig().SignSalt);
    peer->registerDevice("gold-device");
    ASSERT_TRUE(until([&] { return peer->account().has_value(); }));
    uid = static_cast<int>(peer->uid());
    peer->connect();
    ASSERT_TRUE(until([&] { return !peer->answers(mj::REQUEST_CONNECT_ENTRY).empty(); }));
  }
  void TearDown() override {
    peer.reset();
    hall.reset();
    NetworkFixture::TearDown();
  }

  // The server and the device take turns; the hall's clock moves a tenth of a second a turn.
  bool until(const std::function<bool()>& done, int turns = 3000) {
    return testsupport::pollUntil(done, [&] {
      server->poll(1);
      peer->poll();
      clock += 0.1;
      hall->step();
    }, turns);
  }
  // The answer to a request of the device.
  pf::Table ask(const char* name, const pf::Table& record) {
    const std::size_t before = peer->answers(name).size();
    peer->send(name, record);
    EXPECT_TRUE(until([&] { return peer->answers(name).size() > before; })) << name;
    const auto answers = peer->answers(name);
    return answers.size() > before ? answers.back() : pf::Table();
  }
  int codeOf(const char* name, const pf::Table& record) { return ask(name, record).value("code", 0); }
  // The player's record as the client asks for it after an experience line.
  pf::Table record() { return ask(mj::REQUEST_USER_SELF_INFO, {{"uid", uid}}); }
  // The record's level, experience within it, its bound, best and current streak.
  static std::vector<long long> standingIn(const pf::Table& record) {
    std::vector<long long> standing;
    for (const char* field : {"lv", "exp", "maxExp", "wins", "curWins"}) standing.push_back(record.value(field, -1LL));
    return standing;
  }
  pf::Table seatRequest(int hallId, int room) const { return {{"ai", 0}, {"net", 0}, {"uid", uid}, {"hall", hallId}, {"room", room}}; }
  std::vector<pf::Table> pushes(const char* name) const { return peer->pushes(name); }
  const testsupport::LoopbackRoundReferee& referee() const { return *hall->goldHall().refereeOf(uid); }
  long long gold() const { return hall->wallet().count(uid, mj::ItemId::kGold); }
  void setGold(long long value) {
    hall->wallet().add(uid, pf::Table::array({{{"id", mj::ItemId::kGold}, {"count", value - gold()}}}));
  }
  // The own drawn tile let go, as the client sends it.
  int discardDrawn() {
    const pf::Table last = pushes(mj::ON_SEAT_LAST_ACTION).back();
    return codeOf(mj::REQUEST_SEAT_ACTION, {{"uid", uid}, {"action", Act::kDiscard}, {"cards", last["cards"]},
                                            {"number", referee().getNumber() + 1}});
  }

  double clock = 0;
  int uid = 0;
  std::unique_ptr<LoopbackHall> hall;
  std::unique_ptr<testsupport::LoopbackPeer> peer;
};

// The room's gold bounds hold for an enter; an enter that names the hall only gets the highest
// room the gold fits.
// What a player saves of his profile comes back in every later record of him, as on the real server.
TEST_F(LoopbackGoldHallTest, APlayersSavedProfileStaysInHisRecord) {
  ASSERT_EQ(codeOf(mj::REQUEST_USER_SETTING_INFO, {{"uid", uid}, {"sex", 1}, {"nickname", "新名字"}}), 200);
  for (const char* name : {mj::REQUEST_USER_INFO, mj::REQUEST_USER_SELF_INFO}) {
    SCOPED_TRACE(name);
    const pf::Table record = ask(name, {{"uid", uid}});
    EXPECT_EQ(record.value("sex", -1), 1);
    EXPECT_EQ(record.value("nickname", std::string()), "新名字");
    EXPECT_EQ(record.value("lv", 0), 5) << "the rest of the record as before";
  }
}

TEST_F(LoopbackGoldHallTest, AnEnterIsRefusedOutsideTheRoomsGoldBoundsAndAHallAloneGetsTheHighestRoomTheGoldFits) {
  struct Case {
    int hall;
    int room;
    int code;
    int seatedIn;  // the room of the start pushed, 0 for none
  };
  const Case cases[] = {
      {202, 2021, Seat::TOO_MUCH_GOLD, 0},  // 2000-30000
      {202, 2026, Seat::LACK_OF_GOLD, 0},   // from 400000
      {202, 2031, Seat::NOT_ENTER, 0},      // a room of another hall
      {202, 0, 200, 2023},                  // 30000-300000: the highest that 50000 fits
      {201, 0, 200, 2014},                  // the two-player hall
      {206, 2062, 200, 2062},
  };
  for (const Case& c : cases) {
    const std::size_t starts = pushes(mj::ON_SEAT_START).size();
    EXPECT_EQ(codeOf(mj::REQUEST_SEAT_ENTER, seatRequest(c.hall, c.room)), c.code) << c.hall << " " << c.room;
    if (c.seatedIn == 0) {
      EXPECT_EQ(pushes(mj::ON_SEAT_START).size(), starts);
      continue;
    }
    ASSERT_TRUE(until([&] { return pushes(mj::ON_SEAT_START).size() > starts; }));
    const pf::Table start = pushes(mj::ON_SEAT_START).back();
    EXPECT_EQ(start["room"]["room"], c.seatedIn);
    EXPECT_EQ(start["players"].size(), c.hall == 201 ? 2u : 4u);
    EXPECT_EQ(start["bid"], uid) << "the player is the banker";
    EXPECT_EQ(start["players"][0]["nickname"], "雀神") << "the player's own name";
    EXPECT_EQ(start["players"][1]["isRobot"], false) << "the others are people to the client: the server plays them";
    // A round under way is not entered again; the player may not leave it but may give it up.
    EXPECT_EQ(codeOf(mj::REQUEST_SEAT_ENTER, seatRequest(c.hall, c.seatedIn)), Seat::ALREADY_ENTER);
    EXPECT_EQ(codeOf(mj::REQUEST_SEAT_LEAVE, {{"uid", uid}}), Seat::LEVAE_FAILURE);
    EXPECT_EQ(codeOf(mj::REQUEST_SEAT_FORCE_LEAVE, {{"uid", uid}}), 200);
    ASSERT_TRUE(until([&] { return !referee().isRunning(); })) << "the server plays the given-up seat out";
    setGold(kStartGold);
  }
}

// The own win: the settlement, each seat's gold and the new total with what was added; then the
// same table deals again on a ready, and a change seats the player with other players.
TEST_F(LoopbackGoldHallTest, AWinIsSettledWithTheNewTotalAndTheTableDealsAgainOnAReady) {
  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_ENTER, seatRequest(202, 2023)), 200);
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_SEAT_START).empty(); }));
  const std::vector<int> others = hall->goldHall().othersOf(uid);
  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_ACTION, {{"uid", uid}, {"action", Act::kDrawWin}, {"cards", {tileId("5w")}}, {"number", 2}}),
            200);
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_USER_ITEMS).empty() && !pushes(mj::ON_SEAT_SETTLE).empty(); }));
  constexpr long long kBase = 4000;  // room 2023
  const pf::Table settle = pushes(mj::ON_SEAT_SETTLE).back();
  EXPECT_EQ(settle["roomId"], 2023);
  ASSERT_EQ(settle["settles"].size(), 4u);
  for (const pf::Table& row : settle["settles"]) {
    const bool own = row["uid"] == uid;
    EXPECT_EQ(row["deltaGold"], own ? 3 * kBase : -kBase) << row.dump();
    EXPECT_EQ(row["status"], own ? 1 : -1);
    const long long exp = own ? testsupport::LoopbackGoldHall::kWinExp : testsupport::LoopbackGoldHall::kRoundExp;
    EXPECT_EQ(row["items"], pf::Table::array({{{"id", mj::ItemId::kExp}, {"count", exp}}})) << "the experience earned";
  }
  const pf::Table items = pushes(mj::ON_USER_ITEMS).back();
  EXPECT_EQ(items["uid"], uid);
  EXPECT_EQ(items["items"], pf::Table::parse(R"([{"id": 101, "count": 62000, "add": 12000}, {"id": 1001, "add": 20}])"))
      << "the gold and the experience the row names";
  EXPECT_EQ(gold(), kStartGold + 3 * kBase);
  EXPECT_EQ(pushes(mj::ON_USER_GOLD).size(), 4u) << "each seat's gold";
  EXPECT_TRUE(pushes(mj::ON_SEAT_FORCE_LEAVE).empty());

  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_READY, seatRequest(202, 2023)), 200);
  ASSERT_TRUE(until([&] { return pushes(mj::ON_SEAT_START).size() == 2; }));
  EXPECT_EQ(hall->goldHall().othersOf(uid), others) << "the same table";
  // The players' records carry each one's sex and the streak the last round left.
  const pf::Table players = pushes(mj::ON_SEAT_START).back()["players"];
  ASSERT_EQ(players.size(), 4u);
  for (std::size_t i = 0; i < players.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(players[i]["curWins"], i == 0 ? 1 : 0);
    const int sex = i == 0 ? LoopbackHallPlayers::kPlayerSex : i % 2 == 1 ? mj::kMale : mj::kFemale;
    EXPECT_EQ(players[i]["sex"], sex);
  }
  EXPECT_EQ(codeOf(mj::REQUEST_SEAT_READY, seatRequest(202, 2023)), Seat::SEAT_START);
  EXPECT_EQ(codeOf(mj::REQUEST_SEAT_FORCE_LEAVE, {{"uid", uid}}), 200);
  ASSERT_TRUE(until([&] { return !referee().isRunning(); }));
  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_CHANGE, seatRequest(202, 2023)), 200);
  ASSERT_TRUE(until([&] { return pushes(mj::ON_SEAT_START).size() == 3; }));
  for (int other : hall->goldHall().othersOf(uid)) {
    EXPECT_EQ(std::count(others.begin(), others.end(), other), 0) << "a new table";
  }
}

// Every settlement's experience reaches the player's record, which the client asks for on the
// experience line: the experience within the level, the best streak and the current one.
TEST_F(LoopbackGoldHallTest, TheExperienceAndStreakOfEachSettlementMoveThePlayersRecord) {
  using Exp = testsupport::LoopbackExperience;
  ASSERT_EQ(standingIn(record()), (std::vector<long long>{Exp::kStartLevel, Exp::kStartExp, 1000, 0, 0})) << "level 5's bound";
  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_ENTER, seatRequest(202, 2023)), 200);
  for (int won = 1; won <= 2; ++won) {
    SCOPED_TRACE(won);
    ASSERT_TRUE(until([&] { return pushes(mj::ON_SEAT_START).size() == static_cast<std::size_t>(won); }));
    ASSERT_EQ(codeOf(mj::REQUEST_SEAT_ACTION, {{"uid", uid}, {"action", Act::kDrawWin}, {"cards", {tileId("5w")}}, {"number", 2}}),
              200);
    ASSERT_TRUE(until([&] { return pushes(mj::ON_SEAT_SETTLE).size() == static_cast<std::size_t>(won); }));
    const long long exp = Exp::kStartExp + won * testsupport::LoopbackGoldHall::kWinExp;
    EXPECT_EQ(standingIn(record()), (std::vector<long long>{Exp::kStartLevel, exp, 1000, won, won}));
    ASSERT_EQ(codeOf(mj::REQUEST_SEAT_READY, seatRequest(202, 2023)), 200);
  }
  EXPECT_EQ(standingIn(ask(mj::REQUEST_USER_INFO, {{"uid", uid}})), standingIn(record())) << "another's view of him";
}

// An achievement's claim pays what the client's row shows, its experience included, which reaches
// the record; enough experience raises the level.
TEST_F(LoopbackGoldHallTest, AnAchievementPaysTheClientsRowAndItsExperienceReachesTheRecord) {
  const pf::Table* row = mj::AchievementConfig().get().find(102);
  ASSERT_NE(row, nullptr);
  const long long diamonds = hall->wallet().count(uid, mj::ItemId::kDiamond);
  const pf::Table answer = ask("user_get_achievement_award", {{"uid", uid}, {"id", 102}});
  ASSERT_EQ(answer.value("code", 0), 200);
  EXPECT_EQ(answer["items"], (*row)["items"]);
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_USER_ITEMS).empty(); }));
  EXPECT_EQ(pushes(mj::ON_USER_ITEMS).back()["items"],
            pf::Table::parse(R"([{"id": 101, "count": 52000, "add": 2000}, {"id": 201, "count": 510, "add": 10},
                                 {"id": 1001, "add": 300}])"));
  EXPECT_EQ(hall->wallet().count(uid, mj::ItemId::kDiamond), diamonds + 10);
  EXPECT_EQ(standingIn(record()), (std::vector<long long>{5, 620, 1000, 0, 0}));
  hall->wallet().add(uid, pf::Table::array({{{"id", mj::ItemId::kExp}, {"count", 500}}}));
  EXPECT_EQ(standingIn(record()), (std::vector<long long>{6, 120, 1800, 0, 0})) << "past level 5's bound of 1000";
}

// Experience carries past each bound of the client's level table into the next level; the top
// level's bar stays full.
TEST(LoopbackExperienceTest, ExperienceRaisesTheLevelAsOftenAsItPassesTheBound) {
  testsupport::useSourceResources();
  struct Case {
    std::vector<long long> gains;
    int level;
    long long exp;
  };
  const int top = testsupport::LoopbackExperience::topLevel();
  const long long topBound = testsupport::LoopbackExperience::boundOf(top);
  ASSERT_EQ(top, 60);
  const Case cases[] = {
      {{0}, 5, 320},
      {{679}, 5, 999},           // one short of level 5's 1000
      {{680}, 6, 0},             // exactly the bound
      {{680 + 1800 + 5}, 7, 5},  // levels 5 and 6 passed at once
      {{-300, 0}, 5, 320},       // nothing is taken away
      {{1'000'000'000}, top, topBound},
  };
  for (const Case& c : cases) {
    testsupport::LoopbackExperience experience;
    for (long long gain : c.gains) experience.gain(1, gain);
    const auto standing = experience.standingOf(1);
    EXPECT_EQ(standing.level, c.level) << c.gains.front();
    EXPECT_EQ(standing.exp, c.exp) << c.gains.front();
  }
}

// A round not won clears the current streak; the best one stays.
TEST(LoopbackExperienceTest, ALostRoundClearsTheStreakAndKeepsTheBest) {
  testsupport::LoopbackExperience experience;
  for (bool won : {true, true, false, true}) experience.roundEnded(1, won);
  EXPECT_EQ(experience.standingOf(1).streak, 1);
  EXPECT_EQ(experience.standingOf(1).bestStreak, 2);
}

// A seat whose owner lets the room's action time and the grace pass goes on auto-play and is
// played; one whose connection is gone is played the same way.
TEST_F(LoopbackGoldHallTest, ASeatWhoseTimeRunsOutIsPutOnAutoPlayAndPlayedByTheServer) {
  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_ENTER, seatRequest(202, 2023)), 200);
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_SEAT_START).empty(); }));
  const double dealt = clock;
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_SEAT_HOST).empty(); }));
  EXPECT_GE(clock - dealt, 15 + testsupport::LoopbackGoldHall::kGrace - 0.2) << "not before the time is up";
  EXPECT_EQ(pushes(mj::ON_SEAT_HOST).back()["uid"], uid);
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_SEAT_SETTLE).empty(); }));
  EXPECT_EQ(referee().winsOf(uid), 1u) << "the server took the banker's win for him";
}

// The Sichuan round the player lets slip: the third seat wins on his draw and the wall runs out.
// His gold is then below the room's minimum: he is told he is out, the table takes no ready, and
// an enter of the hall alone finds no room for him.
TEST_F(LoopbackGoldHallTest, APlayerWhoseGoldFellBelowTheRoomsMinimumIsForcedOut) {
  setGold(2500);  // room 2031: from 2000, base 1000
  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_ENTER, seatRequest(203, 2031)), 200);
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_SEAT_START).empty(); }));
  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_LACK, {{"uid", uid}, {"lack", 2}}), 200);
  // Every own turn lets the drawn tile go, the banker's fourteenth first.
  bool restored = false;
  while (referee().isRunning()) {
    ASSERT_TRUE(until([&] { return !referee().isRunning() || referee().getAwaited() == uid; }));
    if (!referee().isRunning()) break;
    if (!restored && !pushes(mj::ON_SEAT_REAL_TIME_SETTLE).empty()) {
      // A restore after a running payment gives each head the gold it was last pushed.
      restored = true;
      const pf::Table answer = ask(mj::REQUEST_SEAT_RESTORE, {{"uid", uid}});
      ASSERT_EQ(answer.value("code", 0), 200);
      for (const auto& player : answer["seat"]["players"]) {
        const int seated = player["uid"].get<int>();
        long long pushed = -1;
        for (const pf::Table& push : pushes(mj::ON_USER_GOLD))
          if (push["uid"].get<int>() == seated) pushed = push["gold"].get<long long>();
        EXPECT_EQ(player["gold"].get<long long>(), pushed) << "seat " << seated;
      }
    }
    const std::size_t number = static_cast<std::size_t>(referee().getNumber());
    const pf::Table last = pushes(mj::ON_SEAT_LAST_ACTION).empty() ? pf::Table() : pushes(mj::ON_SEAT_LAST_ACTION).back();
    const int tile = number == 1 || last.empty() ? tileId("5w") : last["cards"][0].get<int>();
    ASSERT_EQ(codeOf(mj::REQUEST_SEAT_ACTION, {{"uid", uid}, {"action", Act::kDiscard}, {"cards", {tile}}, {"number", number + 1}}),
              200);
  }
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_SEAT_FORCE_LEAVE).empty(); }));
  EXPECT_LT(gold(), 2000);
  EXPECT_FALSE(pushes(mj::ON_SEAT_REAL_TIME_SETTLE).empty()) << "the third seat's win was paid at once";
  EXPECT_TRUE(restored) << "the round ran on after the payment";
  EXPECT_EQ(pushes(mj::ON_USER_ITEMS).back()["items"][0]["count"], gold());
  EXPECT_EQ(pushes(mj::ON_SEAT_FORCE_LEAVE).back()["uid"], uid);
  EXPECT_EQ(codeOf(mj::REQUEST_SEAT_READY, seatRequest(203, 2031)), Seat::NOT_ENTER);
  EXPECT_EQ(codeOf(mj::REQUEST_SEAT_ENTER, seatRequest(203, 0)), Seat::LACK_OF_GOLD);
}

// A player who enters his own friend room while his gold round runs leaves the gold table: the
// server plays the round out and pays him, and nothing more of it is pushed to him.
TEST_F(LoopbackGoldHallTest, EnteringAFriendRoomDuringARoundLeavesTheTableToTheServer) {
  ASSERT_EQ(codeOf(mj::REQUEST_SEAT_ENTER, seatRequest(202, 2023)), 200);
  ASSERT_TRUE(until([&] { return !pushes(mj::ON_SEAT_START).empty(); }));
  const long long before = gold();
  const std::size_t actions = pushes(mj::ON_SEAT_LAST_ACTION).size();
  ASSERT_EQ(codeOf(mj::REQUEST_PRIVATE_ENTER_ROOM, {{"touid", uid}, {"position", 1}}), 200);
  EXPECT_EQ(hall->goldHall().refereeOf(uid), nullptr) << "he sits at no gold table";
  EXPECT_EQ(hall->goldHall().runningRoomOf(uid), std::nullopt) << "a new login names no gold round";
  ASSERT_TRUE(until([&] { return gold() != before; })) << "the server plays the round out and pays him";
  EXPECT_EQ(pushes(mj::ON_SEAT_LAST_ACTION).size(), actions);
  EXPECT_TRUE(pushes(mj::ON_SEAT_SETTLE).empty());
  EXPECT_EQ(hall->rooms().positionOf(uid, uid), 1) << "he sits at his room's desk";
}

}  // namespace
