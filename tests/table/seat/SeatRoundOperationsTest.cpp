// Round operations that the robots, the draw control and single play use: the room's game type,
// the void-suit choice of a seat the client plays, the weak-game draw-and-discard and the storing
// of single-play results.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/robot/RobotManager.h"
#include "table/seat/SeatLocalGame.h"
#include "table/seat/SeatRoundFixture.h"
#include "platform/base/TableReader.h"

namespace mj::test {
namespace {

using pf::Table;

// A family of its own with a single tile kind, so that the unseen tiles are easy to exhaust.
class OneKindSeatData : public SeatData {
 public:
  // Four copies of one tile make the whole set, so three tiles in hands leave exactly one unseen.
  std::vector<int> getAllCardId() const override { return {tileId("1w")}; }

 protected:
  using SeatData::SeatData;
  // The inherited constructors stay protected, so SeatData::create needs this friendship to build
  // the class.
  friend class SeatData;
};

// A hand that prefers the void suit the test sets.
class PreferringHand : public SeatPlayerCardsData {
 public:
  // Static because the round builds its hands itself; the value is shared by every hand and has to
  // be set before the choice is asked for.
  static inline std::optional<int> preferred;
  std::optional<int> getBestLackCardType() const override { return preferred; }
};

class PreferringSeatData : public SeatData {
 public:
  // The hook through which a round gets its hands; without it the seats would hold plain hands and
  // ignore the preference. A table that cannot be read gives null.
  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const Table& table) const override {
    return pf::TableReader::build<PreferringHand>(table, "PreferringHand").valueOr(nullptr);
  }

 protected:
  using SeatData::SeatData;
  friend class SeatData;
};

class SeatRoundOperationsTest : public SeatRoundTest {
 protected:
  // The static preference outlives a test, so it is cleared here or the next test would inherit
  // it.
  void TearDown() override {
    PreferringHand::preferred.reset();
    SeatRoundTest::TearDown();
  }
};

// A game type in the table overrides the room's own, but only for a room the catalogue knows: room
// 2029 gives nothing although its table names type 1.
TEST_F(SeatRoundOperationsTest, TheGameTypeIsTheRooms) {
  struct Case {
    const char* what;
    Table room;
    std::optional<int> expect;
  };
  const Case cases[] = {
      {"the room's own game type", {{"hall", 202}, {"room", 2021}}, 2},
      {"a game type the table names", {{"hall", 202}, {"room", 2022}, {"gameType", 1}}, 1},
      {"a room the catalogue lacks", {{"hall", 202}, {"room", 2029}, {"gameType", 1}}, std::nullopt},
      {"no room", Table(), std::nullopt},
  };
  for (const Case& c : cases) {
    Table table = seatTable({kOwnUid, 11}, {}, kOwnUid, gameStart());
    table["room"] = c.room;
    EXPECT_EQ(SeatData::create(table)->getGameType(), c.expect) << c.what;
  }
}

// A choice needs a seat that the client plays and that has no void suit yet. Characters are the
// fallback when the hand states no preference.
TEST_F(SeatRoundOperationsTest, AVoidSuitIsChosenOnlyForSeatsTheClientPlays) {
  struct Case {
    const char* what;
    int uid;
    std::optional<int> preferred;
    bool ownOnAutoPlay;
    std::optional<int> expect;
  };
  const Case cases[] = {
      {"a robot without a preference takes characters", 11, std::nullopt, false, kWanType},
      {"a robot takes its best suit", 11, 3, false, 3},
      {"a robot that has chosen chooses nothing", 12, 3, false, std::nullopt},
      {"the own seat playing itself chooses nothing", kOwnUid, 3, false, std::nullopt},
      {"the own seat on auto-play takes characters", kOwnUid, std::nullopt, true, kWanType},
      {"the own seat on auto-play takes its best suit", kOwnUid, 2, true, 2},
      {"an unseated uid chooses nothing", 99, 3, false, std::nullopt},
  };
  for (const Case& c : cases) {
    PreferringHand::preferred = c.preferred;
    Table table = seatTable({kOwnUid, 11, 12}, {{tileId("1w")}, {tileId("2w")}, {tileId("3w")}}, kOwnUid, gameStart());
    // Index 2 is uid 12, the robot that has already chosen; its preference of 3 must not replace
    // the 2.
    table["playerCards"][2]["lack"] = 2;
    auto round = SeatData::create<PreferringSeatData>(table);
    // Puts the own seat on auto-play, which makes the client choose for it as it does for a robot.
    if (c.ownOnAutoPlay) round->host(kOwnUid);
    EXPECT_EQ(round->getAiLackWithUid(c.uid), c.expect) << c.what;
  }
}

// In the first case three of the four copies are in hands: the first call takes the last one and
// discards it, the second finds none and returns false. In the last case two copies are unseen,
// yet uid 99 has no seat, so both calls leave the count alone.
TEST_F(SeatRoundOperationsTest, DrawAndDiscardTakesAnUnseenTileUntilNoneIsLeft) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> hands;
    int uid;
    std::vector<bool> expect;  // one entry per call
  };
  const Case cases[] = {
      {"one copy unseen: one discard, then none", {ids("1w 1w"), {tileId("1w")}}, 11, {true, false}},
      {"every copy seen: nothing to take", {ids("1w 1w"), ids("1w 1w")}, 11, {false}},
      {"an unseated uid takes nothing", {{tileId("1w")}, {tileId("1w")}}, 99, {false, false}},
  };
  for (const Case& c : cases) {
    auto round = SeatData::create<OneKindSeatData>(seatTable({kOwnUid, 11}, c.hands, kOwnUid, gameStart()));
    auto seat = round->getPlayerCardsDataWithUid(c.uid);
    std::size_t remain = round->getRemainCount();
    // The unseated uid has no hand data, so its discard count starts at 0 and is not compared
    // later.
    std::size_t discards = seat ? seat->getOutDataCount() : 0;
    for (bool expect : c.expect) {
      const bool done = round->drawAndDiscardOneCardForWeakGame(c.uid);
      EXPECT_EQ(done, expect) << c.what;
      // Each success must cost the unseen tiles exactly one and add one discard; a refused call
      // must change neither.
      if (done) {
        --remain;
        ++discards;
        EXPECT_EQ(seat->getLastOutCardData()->getCard(), tileId("1w")) << c.what;
      }
      EXPECT_EQ(round->getRemainCount(), remain) << c.what;
      if (seat) {
        EXPECT_EQ(seat->getOutDataCount(), discards) << c.what;
      }
    }
  }
}

TEST_F(SeatRoundOperationsTest, OnlySinglePlayStoresItsPlayers) {
  struct Case {
    const char* what;
    int hall;
    bool stored;
  };
  const Case cases[] = {
      {"single play", 102, true},
      {"an online table", 202, false},
      {"a private room", 402, false},
      {"the arena", 502, false},
  };
  for (const Case& c : cases) {
    // A fresh registry for each case, or the robot manager made by the single-play case would
    // still be there for the online ones.
    resetManagerRegistry();
    Table table = seatTable({kSelfRobotId, kSelfRobotId - 1}, {}, kSelfRobotId, gameStart());
    table["room"]["hall"] = c.hall;
    table["players"][0].update(Table{{"gold", 5000}, {"wins", 4}, {"curWins", 2}});
    table["players"][1].update(Table{{"gold", 700}});
    SeatData::create(table)->savePlayer();
    // The manager's mere presence is the sign: savePlayer brings it into being only when it has
    // something to store.
    EXPECT_EQ(gMgr().hasManager(kRobotManagerPath), c.stored) << c.what;
    if (!c.stored) continue;
    RobotManager& robots = *gMgr().getRobotManager();
    EXPECT_EQ(robots.getRobotData(kSelfRobotId), (Table{{"uid", -1000}, {"gold", 5000}, {"wins", 4}, {"curWins", 2}}));
    // Wins that the player table does not carry are stored as 0 rather than left out.
    EXPECT_EQ(robots.getRobotData(kSelfRobotId - 1), (Table{{"uid", -1001}, {"gold", 700}, {"wins", 0}, {"curWins", 0}}));
    // The bean count follows the own seat's gold, not the 700 of the other player.
    EXPECT_EQ(robots.getBean(), 5000);
  }
}

TEST_F(SeatRoundOperationsTest, ALocalGameSeatsTheGameRoomsPlayersInOrder) {
  struct Case {
    const char* what;
    Table gameRoom;
    std::vector<int> uids;
  };
  // In the second case the uid is text, so no record can be made from it; the entry is skipped and
  // the next player moves up to the first place.
  const Case cases[] = {
      {"every player, in order",
       {{"players", {{{"uid", kSelfRobotId}, {"gold", 500}}, {{"uid", kSelfRobotId - 1}, {"gold", 900}}}}},
       {kSelfRobotId, kSelfRobotId - 1}},
      {"a player table that makes no record is left out",
       {{"players", {{{"uid", "nobody"}}, {{"uid", kSelfRobotId - 2}}}}},
       {kSelfRobotId - 2}},
      {"no players", {{"room", {{"hall", 102}}}}, {}},
      {"no game room", Table(), {}},
  };
  for (const Case& c : cases) {
    const Table players = SeatLocalGame::createPlayersWithGameRoomData(c.gameRoom);
    // Checked before the loop because a missing player list, or no game room at all, must still
    // give an empty array and not a null table.
    ASSERT_TRUE(players.is_array()) << c.what;
    std::vector<int> uids;
    for (const Table& player : players) uids.push_back(player["uid"]);
    EXPECT_EQ(uids, c.uids) << c.what;
  }
  // The first case again, now for the fields: gold is carried over, and the robot flag is false
  // for the own uid only.
  const Table players = SeatLocalGame::createPlayersWithGameRoomData(cases[0].gameRoom);
  EXPECT_EQ(players[0]["gold"], 500);
  EXPECT_EQ(players[0]["isRobot"], false) << "the own seat";
  EXPECT_EQ(players[1]["isRobot"], true) << "a single-play robot";
}

}  // namespace
}  // namespace mj::test
