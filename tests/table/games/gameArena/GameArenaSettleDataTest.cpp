// The record form of the arena's standings and final settlement.
#include "table/games/gameArena/GameArenaSettleData.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

// A final settlement as the server sends it: one table settled, its running settlement kept.
pf::Table finalSettlement() {
  const pf::Table players = pf::Table::array({{{"uid", 1000001}, {"nickname", "雀友"}, {"gameId", 71}},
                                              {{"uid", 1000002}, {"nickname", "九筒"}, {"gameId", 72}}});
  const pf::Table groups = pf::Table::array({{{"groupId", 11}, {"uids", {1000001, 1000002, 1000003}}}});
  const pf::Table games = pf::Table::array(
      {{{"gameId", 71},
        {"playerSettles", pf::Table::array({{{"uid", 1000001}, {"deltaGold", 3000}, {"redEnvelopeGold", 500}}})},
        {"realTimeSettles", pf::Table::array()}}});
  return {{"id", 9000000001LL}, {"roomId", 5021}, {"base", 200},  {"matchGold", 1000},
          {"players", players},  {"groups", groups}, {"gameSettle", games}};
}

TEST(GameArenaSettleDataTest, AnEmptyMessageGivesZerosAndNoLists) {
  const auto empty = GameArenaSettleData::create(pf::Table::object());
  ASSERT_NE(empty, nullptr);
  // The comparison is exact: the three numbers are written as 0, while the lists that are null
  // leave no key at all, not even one holding null.
  EXPECT_EQ(empty->totable(), (pf::Table{{"id", 0}, {"roomId", 0}, {"base", 0}}));
  EXPECT_TRUE(empty->getPlayers().is_null());
  EXPECT_TRUE(empty->getGroups().is_null());
  EXPECT_TRUE(empty->getGameSettle().is_null());
  // A message of the wrong kind gives no record, whereas the empty table above gives one full of
  // defaults; null counts as the wrong kind too.
  EXPECT_EQ(GameArenaSettleData::create(pf::Table("not a table")), nullptr);
  EXPECT_EQ(GameArenaSettleData::create(nullptr), nullptr);
}

TEST(GameArenaSettleDataTest, TheSettlementKeepsItsSixPropertiesAndDropsTheRest) {
  const pf::Table message = finalSettlement();
  const auto record = GameArenaSettleData::create(message);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->getId(), 9000000001LL) << "an arena id past 32 bits";
  EXPECT_EQ(record->getRoomId(), 5021);
  EXPECT_EQ(record->getBase(), 200);
  EXPECT_EQ(record->getPlayers(), message["players"]);
  EXPECT_EQ(record->getGroups(), message["groups"]);
  EXPECT_EQ(record->getGameSettle(), message["gameSettle"]);
  pf::Table kept = message;
  // Erasing from the copy takes the message's seven keys down to the six the record keeps, so the
  // comparison fails when the record loses a key as well as when it keeps one too many.
  kept.erase("matchGold");
  EXPECT_EQ(record->totable(), kept) << "the entry gold is the session's, not the record's";
  // The text form must parse back to the same table, the large id and the nested lists included.
  EXPECT_EQ(pf::Table::parse(record->tostring()), kept);
  // The server's snake-case key finds the property; a stake in words leaves the default.
  const auto spelt = GameArenaSettleData::create(pf::Table{{"room_id", 5022}, {"game_settle", pf::Table::array()}, {"base", "200"}});
  EXPECT_EQ(spelt->getRoomId(), 5022);
  // An empty list that was sent stays an empty array, unlike a list left out, which reads back as
  // null.
  EXPECT_EQ(spelt->getGameSettle(), pf::Table::array());
  EXPECT_EQ(spelt->getBase(), 0);
}

}  // namespace
}  // namespace mj
