/*
 * Checks the registry that ties a game type number to the variant playing it, from the variant's
 * own functions up to whole rounds. A test looks a variant up with find and calls its stored
 * functions directly, or passes a table to createSeatData, which picks the variant by type and
 * builds the round. The registry is shared static state, so a variant registered in one test stays
 * until reset is called. The expected numbers all follow from the tile kinds a variant plays, with
 * four copies of each.
 */
#include "table/seat/SeatVariantRegistry.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "rules/mahjongLogic/MjGameType.h"

namespace mj {
namespace {

class SeatVariantRegistryTest : public ::testing::Test {
 protected:
  // Drops what a test registered, so that the next test finds the built-in variants and nothing
  // else.
  void TearDown() override { SeatVariantRegistry::reset(); }
};

TEST_F(SeatVariantRegistryTest, NationalStandardTypesAreBuiltIn) {
  struct Case {
    int gameType;
    const char* className;
    std::size_t tileKinds;
    int firstId;
    int lastId;
  };
  // Both games start at id 1 and end at id 34, so only the number of kinds tells them apart: the
  // two-player game has 9 characters and 7 honours, 16 in all.
  const Case cases[] = {
      {kGuoBiaoDaZhongGame, "DaZhongSeatData", 34, 1, 34},
      {kGuoBiaoErRenGame, "ErRenSeatData", 16, 1, 34},
  };
  for (const Case& c : cases) {
    const SeatVariant* variant = SeatVariantRegistry::find(c.gameType);
    ASSERT_NE(variant, nullptr) << c.gameType;
    EXPECT_EQ(variant->className, c.className);
    const std::vector<int> ids = variant->getAllCardId();
    EXPECT_EQ(ids.size(), c.tileKinds) << c.className;
    EXPECT_EQ(ids.front(), c.firstId);
    EXPECT_EQ(ids.back(), c.lastId);
  }
  // The two-player game plays characters and honours only: 64 tiles.
  const std::vector<int> erRen = SeatVariantRegistry::find(kGuoBiaoErRenGame)->getAllCardId();
  // Index 8 is the last characters tile and index 9 the first honour: the ids jump from 9 to 28,
  // leaving out 10 to 27.
  EXPECT_EQ(erRen[8], 9);
  EXPECT_EQ(erRen[9], 28);
}

TEST_F(SeatVariantRegistryTest, PerSeatTablesOfANewGame) {
  const pf::Table players = pf::Table::parse(R"([{"uid": -1000, "isRobot": false, "gold": 5},
                                                 {"uid": -1001, "isRobot": true}])");
  const pf::Table daZhong = SeatVariantRegistry::find(kGuoBiaoDaZhongGame)->createPlayerCardsWithPlayers(players);
  // The whole table is compared, so a player's gold must not leak into the seat entry, while uid
  // and isRobot are carried over in the order of the players.
  EXPECT_EQ(daZhong, pf::Table::parse(R"([{"host": false, "ready": true, "ting": false, "uid": -1000, "isRobot": false},
                                          {"host": false, "ready": true, "ting": false, "uid": -1001, "isRobot": true}])"));
  const pf::Table erRen = SeatVariantRegistry::find(kGuoBiaoErRenGame)->createPlayerCardsWithPlayers(players);
  ASSERT_EQ(erRen.size(), 2u);
  for (const pf::Table& seat : erRen) {
    EXPECT_EQ(seat["double"], 0);
    EXPECT_EQ(seat["maxDouble"], 3);
  }
  // A default-constructed table holds no players at all and must give an empty result instead of
  // failing.
  EXPECT_TRUE(SeatVariantRegistry::find(kGuoBiaoDaZhongGame)->createPlayerCardsWithPlayers(pf::Table()).empty());
}

TEST_F(SeatVariantRegistryTest, UnknownTypesAndLaterRegistrations) {
  constexpr int kUnlisted = 7;  // no variant plays it
  EXPECT_EQ(SeatVariantRegistry::find(kUnlisted), nullptr);
  EXPECT_EQ(SeatVariantRegistry::find(0), nullptr);
  // An unknown type gives a null round and no fallback variant, so callers have to check the
  // result.
  EXPECT_EQ(SeatVariantRegistry::createSeatData(kUnlisted, pf::Table::object()), nullptr);

  // Only the type, the class name and the tile list are filled in; that is enough for find, which
  // goes by gameType.
  SeatVariant regional;
  regional.gameType = kUnlisted;
  regional.className = "RegionalSeatData";
  regional.getAllCardId = [] { return std::vector<int>{1, 2, 3}; };
  SeatVariantRegistry::registerVariant(regional);
  ASSERT_NE(SeatVariantRegistry::find(kUnlisted), nullptr);
  EXPECT_EQ(SeatVariantRegistry::find(kUnlisted)->className, "RegionalSeatData");
  EXPECT_NE(SeatVariantRegistry::find(kGuoBiaoDaZhongGame), nullptr);  // the built-ins stay

  SeatVariantRegistry::reset();
  EXPECT_EQ(SeatVariantRegistry::find(kUnlisted), nullptr);
}

TEST_F(SeatVariantRegistryTest, TheSichuanVariantsAreBuiltInAndOpenInTheVoidSuitPhase) {
  const struct {
    int type;
    const char* className;
  } cases[] = {{kSiChuanXueLiuGame, "XueLiuChengHeSeatData"},
               {kSiChuanFengKuangGame, "FengKuangXueZhanSeatData"},
               {kSiChuanXueZhanGame, "XueZhanDaoDiSeatData"}};
  // Three suits of nine make 27 kinds, without honours. Each variant builds its own opening table,
  // which is then fed back through createSeatData as a real round would be.
  for (const auto& c : cases) {
    const SeatVariant* variant = SeatVariantRegistry::find(c.type);
    ASSERT_NE(variant, nullptr) << c.type;
    EXPECT_EQ(variant->className, c.className);
    EXPECT_EQ(variant->getAllCardId().size(), 27u);
    // Stops the test before an empty function would be called below.
    ASSERT_TRUE(variant->createSingleGame);
    pf::Table gameRoom = {{"room", {{"hall", 102}, {"room", 1021}, {"base", 1}, {"gameType", c.type}}},
                          {"players", {{{"uid", -1000}}, {{"uid", -1001}}, {{"uid", -1002}}, {{"uid", -1003}}}}};
    const pf::Table table = variant->createSingleGame(-1000, gameRoom);
    EXPECT_EQ(table["status"], kSeatLack);
    auto round = SeatVariantRegistry::createSeatData(c.type, table);
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(round->getIsSiChuanGame());
    // Of the three, only kSiChuanXueZhanGame reports false here.
    EXPECT_EQ(round->getEnableWinMore(), c.type != kSiChuanXueZhanGame);
    // 27 kinds by four copies are 108 tiles. The deal gives one seat 14 and the other three 13
    // each, 14 + 39 = 53, which leaves 55 unseen.
    EXPECT_EQ(round->getRemainCount(), 108u - 53u);
  }
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

TEST_F(SeatVariantRegistryTest, RoundsAreBuiltByTheirGameType) {
  // The same two-seat table serves both game types, so a player count of 4 can only come from the
  // variant, not from the seats listed.
  const pf::Table seatTable = pf::Table::parse(R"({"gameId": 7, "bid": 1,
      "players": [{"uid": 1}, {"uid": 2}], "playerCards": [{"uid": 1}, {"uid": 2}]})");
  struct Case {
    int gameType;
    int playerCount;
    std::vector<int> directions;
  };
  const Case cases[] = {
      {kGuoBiaoDaZhongGame, 4, {0, 1, 2, 3}},
      {kGuoBiaoErRenGame, 2, {0, 2}},
  };
  for (const Case& c : cases) {
    std::shared_ptr<SeatData> round = SeatVariantRegistry::createSeatData(c.gameType, seatTable);
    ASSERT_NE(round, nullptr) << c.gameType;
    EXPECT_EQ(round->getPlayerCount(), c.playerCount);
    EXPECT_EQ(round->getDirectionList(), c.directions);
    EXPECT_EQ(round->getGameId(), 7);
    // 34 kinds by four copies give 136 tiles, 16 kinds give 64.
    EXPECT_EQ(round->getAllCardData().size(), c.playerCount == 4 ? 136u : 64u);
  }
  // Even a known type gives no round when the table is empty.
  EXPECT_EQ(SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, pf::Table()), nullptr);
}

}  // namespace
}  // namespace mj
