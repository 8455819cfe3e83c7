/*
 * Checks a seat's tile state by building it from a table, changing or querying it, and comparing
 * tile ids, melds and the table written back. Tiles are read into a hand kept in id order, a drawn
 * tile is worked out from it, and the display order follows from both. Tiles appear either as text
 * or as numbers: 5w is 5, 9w is 9, 5s is 14, 2t is 20, W is 30 and N is 31. The last tests turn
 * seats back into tables and pin the exact error text for malformed ones.
 */
#include <gtest/gtest.h>

#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatHandFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {
namespace {

using pf::Table;
using seattest::handIds;
using seattest::ids;
using seattest::seat;
namespace S = MjDiscardStatus;

// A missing handList, an empty array and an empty object must come out the same: no hand at all,
// not a hand of zero tiles. So getHandCardDataArr has no value and toTable leaves the key out,
// while the display list and the count fall back to empty and 0.
TEST(SeatHandBuild, WithoutAHandNothingIsShownOrDrawn) {
  for (const Table& table : {Table{{"uid", 7}}, Table{{"uid", 7}, {"handList", Table::array()}},
                             Table{{"uid", 7}, {"handList", Table::object()}}}) {
    SCOPED_TRACE(table.dump());
    auto s = seat(table);
    EXPECT_FALSE(s->getHandCardDataArr().has_value());
    EXPECT_TRUE(s->getUIHandCardDataArr().empty());
    EXPECT_EQ(s->getCardCountWithId(5), 0);
    EXPECT_FALSE(s->draw(CardData::create(5))) << "a draw into no hand fails";
    EXPECT_FALSE(s->toTable().contains("handList"));
  }
}

// A 14-tile hand has a drawn tile, but the draw key decides it only with ting: draw 5 alone still
// yields 31, the highest id, while draw 5 with ting yields 5. The display puts the drawn tile
// last, which for 31 looks the same as id order, so only the ting cases tell the two orders apart.
TEST(SeatHandBuild, OpeningRuleAndDisplayOrder) {
  const std::vector<int> fourteen = ids("1w 2w 3w 5w 5w 9w 2s 3s 4s 2t 2t E E N");
  struct Case {
    const char* what;
    Table extra;
    int draw;
    bool start;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"14 tiles, no drawn tile: the highest", {}, 31, false,
       ids("1w 2w 3w 5w 5w 9w 2s 3s 4s 2t 2t E E N")},
      {"14 tiles that may discard freely: the highest again", {{"draw", 5}}, 31, false,
       ids("1w 2w 3w 5w 5w 9w 2s 3s 4s 2t 2t E E N")},
      {"ting keeps the drawn tile; only the first 5 moves", {{"draw", 5}, {"ting", true}}, 5, false,
       ids("1w 2w 3w 5w 9w 2s 3s 4s 2t 2t E E N 5w")},
      {"the banker's opening turn keeps id order", {{"draw", 5}, {"ting", true}}, 5, true,
       ids("1w 2w 3w 5w 5w 9w 2s 3s 4s 2t 2t E E N")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ids go in shuffled, so the comparison with fourteen proves that the seat sorts them.
    Table table{{"uid", 7}, {"handList", ids("N 5w 1w E 2w 2t 3w 5w 9w E 2s 2t 3s 4s")}};
    // The first case leaves extra empty, which is no object, so there is nothing to merge.
    if (c.extra.is_object()) table.update(c.extra);
    auto s = seat(table);
    EXPECT_EQ(handIds(*s), fourteen) << "the hand is kept in id order";
    ASSERT_NE(s->getDrawCardData(), nullptr);
    EXPECT_EQ(s->getDrawCardData()->getId(), c.draw);
    // The flag has to be set before the display list is asked for. The last two cases differ in it
    // alone, and it moves the drawn 5w from the end back beside its twin.
    s->setIsStart(c.start);
    EXPECT_EQ(ids(s->getUIHandCardDataArr()), c.shown);
  }
  // Without N the hand has 13 tiles, so no tile counts as the drawn one.
  auto thirteen = seat(Table{{"uid", 7}, {"handList", ids("1w 2w 3w 5w 5w 9w 2s 3s 4s 2t 2t E E")}});
  EXPECT_EQ(thirteen->getDrawCardData(), nullptr);
}

// isRobot set to true makes a robot of a uid that would not be one by itself, such as 2000000 or
// -1000. Without the flag the upper boundary lies between 999999 and 1000000, and -1000 is an
// exception, as -1001 is a robot again.
TEST(SeatHandBuild, RobotRuleAndDirectionNames) {
  struct Case {
    Table table;
    bool robot;
  };
  const Case cases[] = {{{{"uid", 999999}}, true},  {{{"uid", 1000000}}, false},
                        {{{"uid", -1000}}, false},  {{{"uid", -1000}, {"isRobot", true}}, true},
                        {{{"uid", -1001}}, true},   {{{"uid", 2000000}, {"isRobot", true}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table.dump());
    EXPECT_EQ(seat(c.table)->getRobot(), c.robot);
  }
  // Indexed by direction: 0 is the player addressed as "you", 1 the next seat, 2 the opposite one
  // and 3 the previous one.
  const char* names[] = {"您", "下家", "对家", "上家"};
  for (int direction = 0; direction < 4; ++direction) {
    EXPECT_EQ(seat(Table{{"uid", 7}, {"direction", direction}})->getFromName(), names[direction]);
  }
}

TEST(SeatHandPrimitives, AddedGangReplacesItsPengInPlace) {
  auto s = seat(Table{{"uid", 7},
                      {"handList", ids("5w 9w 9w 5s 6s 7s 2t")},
                      {"pairList",
                       {{{"action", 6}, {"cards", {2, 1, 3}}, {"uid", 7}, {"fromUid", 8}},
                        {{"action", 7}, {"cards", {5}}, {"uid", 7}, {"fromUid", 9}},
                        {{"action", 7}, {"cards", {30}}, {"uid", 7}, {"fromUid", 9}}}}});
  // Tile 5 already has a peng at index 1, so the gang takes over that slot. The order of the melds
  // must survive, which the chow before it and the peng of 30 after it make visible.
  ASSERT_TRUE(s->addPair(PairData::createMingGang(5)));
  const PairDataArr melds = s->getPairDataArr();
  ASSERT_EQ(melds.size(), 3u) << "the number of melds does not change";
  EXPECT_EQ(melds[0]->getAction(), MjPairType::kChow);
  EXPECT_EQ(melds[1]->getAction(), MjPairType::kMingGang);
  EXPECT_EQ(melds[1]->getCardData()->getId(), 5);
  EXPECT_EQ(melds[2]->getAction(), MjPairType::kPeng);
  // No peng of 18 exists to be replaced, so this meld adds a fourth entry.
  ASSERT_TRUE(s->addPair(PairData::createAnGang(18)));
  EXPECT_EQ(s->getPairDataArr().size(), 4u) << "other melds are appended";

  // Hand order and counts stay in step.
  EXPECT_EQ(s->getCardCountWithId(9), 2);
  // The new 9 has to land beside the other two, not at the end after 20, and the count per id
  // rises from 2 to 3 with it.
  ASSERT_TRUE(s->addHandCard(CardData::create(9)));
  EXPECT_EQ(handIds(*s), (std::vector<int>{5, 9, 9, 9, 14, 15, 16, 20}));
  EXPECT_EQ(s->getCardCountWithId(9), 3);
  ASSERT_TRUE(s->removeHandCard(CardData::create(9)));
  EXPECT_EQ(s->getCardCountWithId(9), 2);
  // Removing a tile the hand does not hold reports false and must leave both hand and counts as
  // they were.
  EXPECT_FALSE(s->removeHandCard(CardData::create(33)));
  EXPECT_EQ(handIds(*s), (std::vector<int>{5, 9, 9, 14, 15, 16, 20}));
}

// A claimed tile lies in the discards of the seat that threw it, so the claimer's meld leaves it
// out. The chow {5, 4, 6} shows only 4 and 6, the peng of 20 shows two tiles, actions 8 and 9 show
// three, and action 10 shows four. The discard 31 is counted here although another seat claimed
// it.
TEST(SeatHandQueries, TilesOnTheTableCountEachClaimedTileOnce) {
  auto s = seat(Table{{"uid", 7},
                      {"handList", ids("1w 2w")},
                      {"outList", {{{"card", 30}, {"status", 0}}, {{"card", 31}, {"status", S::kBePeng}}}},
                      {"pairList",
                       {{{"action", 6}, {"cards", {5, 4, 6}}}, {{"action", 7}, {"cards", {20}}},
                        {{"action", 8}, {"cards", {21}}}, {{"action", 9}, {"cards", {22}}},
                        {{"action", 10}, {"cards", {23}}}}},
                      {"drawWinCards", {9}}});
  EXPECT_EQ(ids(s->getAllShowCardData()),
            ids("W N 4w 6w 2t 2t 3t 3t 3t 4t 4t 4t 5t 5t 5t 5t 9w"));
  // The 17 tiles above, made of 2 discards, 14 meld tiles and 1 won tile, plus the 2 in the hand.
  EXPECT_EQ(s->getAllCardData().size(), 19u);
  EXPECT_EQ(s->getShowOutDataArr().size(), 1u) << "a claimed discard is not shown";
}

// The breakpoint starts at 21 and up to three won tiles cost nothing. From the fourth on, each one
// in these cases takes one place away: 4 won gives 20, 5 gives 19 and 6 gives 18.
TEST(SeatHandQueries, DiscardBreakpoint) {
  struct Case {
    int shown;
    int won;
    int expect;
  };
  for (const Case& c : {Case{10, 0, 21}, Case{10, 3, 21}, Case{10, 4, 20}, Case{10, 5, 19}, Case{10, 6, 18}}) {
    SCOPED_TRACE(std::to_string(c.shown) + " shown, " + std::to_string(c.won) + " won");
    auto s = seat(Table{{"uid", 7}});
    for (int i = 0; i < c.shown; ++i) s->addOutCard(CardData::create(1 + i % 9));
    // Round brackets build a list of c.won copies of tile 5.
    s->setDidWinCardDataArr(CardData::createArr(std::vector<int>(static_cast<std::size_t>(c.won), 5)));
    EXPECT_EQ(s->getDiscardBreakpoint(), c.expect);
  }
  // Once the area overflows the value is frozen at the one before.
  auto s = seat(Table{{"uid", 7}});
  s->getShowOutDataArr();
  // 21 discards fill the area exactly. The next one overflows it, and the value stays at 21 from
  // then on.
  for (int i = 0; i < 21; ++i) s->addOutCard(CardData::create(1 + i % 9));
  EXPECT_EQ(s->getDiscardBreakpoint(), 21);
  s->addOutCard(CardData::create(1));
  EXPECT_EQ(s->getDiscardBreakpoint(), 21);
  // Six won tiles would give 18 before the overflow, so a result of 21 shows that the value is no
  // longer worked out anew.
  s->setDidWinCardDataArr(testsupport::tiles("5w 5w 5w 5w 5w 5w"));
  EXPECT_EQ(s->getDiscardBreakpoint(), 21) << "frozen";
}

TEST(SeatHandTable, RoundTripThroughTheTableForm) {
  // The hand is listed in id order because the seat sorts it, and a shuffled list would not
  // compare equal after the trip. The uid lies above the robot boundary, so isRobot false agrees
  // with the flag the seat works out.
  const Table table{{"uid", 1234567},
                    {"host", false},
                    {"ready", true},
                    {"ting", true},
                    {"draw", 12},
                    {"handList", ids("1w 2w 3w 9w 9w 1s 2s 3s 3s 3s F")},
                    {"outList", {{{"card", 30}, {"status", 1}}, {{"card", 33}, {"status", S::kTing + S::kBePeng}}}},
                    {"pairList", {{{"action", 7}, {"cards", {25}}, {"uid", 1234567}, {"fromUid", 8}}}},
                    {"tmpChangeAction", {{"uid", 1234567}, {"action", 15}, {"number", 9}, {"fromUid", 0}, {"doneTask", false}}},
                    {"isRobot", false},
                    {"dealCards", {1, 2, 3}},
                    {"dealWinCards", Table::array()},
                    {"lack", 3},
                    {"chargeStatus", 0},
                    {"double", 1},
                    {"doneTask", false},
                    {"maxDouble", 3},
                    {"aiParams", {{"k", 2}, {"aiLv", 3}}}};
  auto s = seat(table);
  EXPECT_EQ(s->toTable(), table);
  auto again = seat(s->toTable());
  EXPECT_EQ(again->toTable(), table);
  EXPECT_FALSE(again->getIsBeWin());

  // A 14-tile hand that may discard freely comes back with its highest tile as the drawn one.
  auto open = seat(Table{{"uid", 7}, {"draw", 5}, {"handList", ids("1w 2w 3w 5w 5w 9w 2s 3s 4s 2t 2t E E N")}});
  // This hand has no ting, so the given draw of 5 does not survive and the second reading again
  // settles on 31.
  EXPECT_EQ(seat(open->toTable())->getDrawCardData()->getId(), 31);
  // Absent lists stay absent; the won tiles of the base class are read and not written.
  const Table bare = seat(Table{{"uid", 7}, {"didWinCards", {5}}, {"isBeWin", true}})->toTable();
  for (const char* key : {"draw", "handList", "outList", "pairList", "tmpChangeAction", "dealCards", "lack",
                          "didWinCards", "aiParams", "direction", "position", "isBeWin"}) {
    EXPECT_FALSE(bare.contains(key)) << key;
  }
}

// The message names the type, then the key, and for nested records the path down to the inner
// type. Id 0 is refused like 99, and values are not converted, so "yes" is no boolean. Action 4 is
// refused as a meld, yet inside tmpChangeAction it passes and the tile id 60 is what fails.
TEST(SeatHandTable, MalformedTablesAreRefused) {
  struct Case {
    Table table;
    const char* error;
  };
  const Case cases[] = {
      {{{"handList", {1, 99}}}, "SeatPlayerCardsData: handList holds the unknown tile id 99"},
      {{{"handList", {1, 0}}}, "SeatPlayerCardsData: handList holds the unknown tile id 0"},
      {{{"handList", 5}}, "SeatPlayerCardsData: handList is not a list"},
      {{{"draw", 50}}, "SeatPlayerCardsData: draw holds the unknown tile id 50"},
      {{{"ting", "yes"}}, "SeatPlayerCardsData: ting is not a boolean"},
      {{{"outList", {{{"card", 77}}}}}, "SeatPlayerCardsData.outList > SeatOutData: card holds the unknown tile id 77"},
      {{{"outList", {3}}}, "SeatPlayerCardsData: outList holds an element that is not a table"},
      {{{"pairList", {{{"action", 4}, {"cards", {3}}}}}}, "SeatPlayerCardsData.pairList > PairData: action 4 is not a meld"},
      {{{"pairList", {{{"action", 7}}}}}, "SeatPlayerCardsData.pairList > PairData: cards are missing"},
      {{{"tmpChangeAction", {{"action", 4}, {"cards", {60}}}}},
       "SeatPlayerCardsData.tmpChangeAction > SeatActionData: cards holds the unknown tile id 60"},
      {{{"aiParams", Table::array({1})}}, "SeatPlayerCardsData: aiParams is not a table"},
      {{{"uid", 1.5}}, "SeatPlayerCardsData: uid is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table.dump());
    const auto checked = SeatPlayerCardsData::read(c.table);
    EXPECT_EQ(checked.valueOr(nullptr), nullptr);
    EXPECT_EQ(checked.error(), c.error);
  }
  // create reports a refused table as a null pointer, without the message that read carries.
  EXPECT_EQ(SeatPlayerCardsData::create(Table()), nullptr);
}

}  // namespace
}  // namespace mj
