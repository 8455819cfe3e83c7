/*
 * Exercises PairData, a group of tiles held as a kind number and a list of tile ids. Groups are
 * built through the create factories or the constructor, and their tiles are compared as plain id
 * lists. What is fixed at creation drives the later steps: the order of a chow's ids tells which
 * tile was claimed, and the kind decides how many tiles a single id stands for and how many of
 * them leave the hand. Expected lists use raw ids, with characters at 1 to 9, bamboo at 10 to 18
 * and dots at 19 to 27.
 */
#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {
namespace {

std::vector<int> ids(const CardDataArr& arr) { return CardData::toIdList(arr); }

// A claimed tile that belongs to the run moves to the front and the other two follow in ascending
// order, so middle 5 with 6 claimed stores 6, 4, 5. A claimed id outside the run, such as 0 or a
// dots tile for a characters run, leaves plain ascending order. The representative tile is the
// middle one either way.
TEST(PairDataCreate, ChowStoresTheClaimedTileFirst) {
  struct Case {
    int middle, claimed;
    std::vector<int> stored;
  };
  const Case cases[] = {
      {WAN_5, WAN_6, {6, 4, 5}},      {WAN_5, WAN_4, {4, 5, 6}},  {WAN_5, WAN_5, {5, 4, 6}},
      {WAN_5, 0, {4, 5, 6}},          {WAN_5, TONG_9, {4, 5, 6}}, {SUO_2, SUO_3, {12, 10, 11}},
      {TONG_8, TONG_7, {25, 26, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.middle) + "/" + std::to_string(c.claimed));
    PairDataPtr chow = PairData::createChow(c.middle, c.claimed);
    ASSERT_NE(chow, nullptr);
    EXPECT_EQ(chow->getAction(), MjPairType::kChow);
    EXPECT_EQ(chow->getCards(), c.stored);
    EXPECT_EQ(chow->getCardData()->getId(), c.middle);
  }
  // Stored as 6, 4, 5, this chow still lists all its tiles in ascending order. The self and
  // removal lists leave out the front tile, because a claimed tile does not come from the hand.
  PairDataPtr chow = PairData::createChow(WAN_5, WAN_6);
  EXPECT_EQ(ids(chow->getAllCardData()), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(ids(chow->getAllSelfCardData()), (std::vector<int>{4, 5}));
  EXPECT_EQ(ids(chow->getAllNeedRemoveCardData()), (std::vector<int>{4, 5}));
}

// A run needs a neighbour on both sides within one suit. Ids continue from suit to suit, so plain
// arithmetic around SUO_1 (10) would join 9, 10 and 11 from two suits; the factories return null
// instead, and callers have to check for it.
TEST(PairDataCreate, NoRunAroundTerminalsHonoursOrNoTile) {
  for (int middle :
       {WAN_1, WAN_9, SUO_1, SUO_9, TONG_1, TONG_9, ZI_DONG, ZI_BAI, HUA_CHUN, 0, -3}) {
    SCOPED_TRACE(middle);
    EXPECT_EQ(PairData::createChow(middle, middle), nullptr);
    EXPECT_EQ(PairData::createShunzi(middle), nullptr);
  }
  EXPECT_EQ(PairData::createShunzi(TONG_2)->getCards(), (std::vector<int>{19, 20, 21}));
}

// A set kind keeps one id whatever its tile count, so a kong and a pair of the same tile have
// equal card lists and only the action tells them apart.
TEST(PairDataCreate, SetKindsStoreTheirIdOnce) {
  using Factory = PairDataPtr (*)(int);
  struct Case {
    Factory create;
    int kind;
  };
  const Case cases[] = {
      {&PairData::createPeng, MjPairType::kPeng},
      {&PairData::createChowGang, MjPairType::kChowGang},
      {&PairData::createMingGang, MjPairType::kMingGang},
      {&PairData::createAnGang, MjPairType::kAnGang},
      {&PairData::createAnKe, MjPairType::kAnKe},
      {&PairData::createJiang, MjPairType::kJiang},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.create(0), nullptr);
    EXPECT_EQ(c.create(-1), nullptr);
    PairDataPtr group = c.create(ZI_FA);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getAction(), c.kind);
    EXPECT_EQ(group->getCards(), (std::vector<int>{ZI_FA}));
    EXPECT_EQ(group->getCardData()->getId(), ZI_FA);
  }
  // A knitted straight takes nine ids; this list stops at eight, without 27, and is refused.
  EXPECT_EQ(PairData::createKnittedStraight({1, 4, 7, 11, 14, 17, 21, 24}), nullptr);
}

// The three lists part ways when a tile did not come from the hand. A kChowGang has four tiles,
// three of its own and three to remove, as the fourth was claimed. A kMingGang also has four and
// three, but removes just one, since its pung is already melded and only the added tile leaves the
// hand. A group without ids yields empty lists.
TEST(PairDataTiles, ListsByKind) {
  struct Case {
    PairDataPtr group;
    std::vector<int> all, self, remove;
  };
  const Case cases[] = {
      {PairData::createChow(TONG_3, TONG_4), {20, 21, 22}, {20, 21}, {20, 21}},
      {PairData::createShunzi(SUO_5), {13, 14, 15}, {13, 14, 15}, {13, 14, 15}},
      {PairData::createKnittedStraight({21, 1, 4, 7, 11, 14, 17, 24, 27}),
       {1, 4, 7, 11, 14, 17, 21, 24, 27},
       {1, 4, 7, 11, 14, 17, 21, 24, 27},
       {1, 4, 7, 11, 14, 17, 21, 24, 27}},
      {PairData::createPeng(3), {3, 3, 3}, {3, 3}, {3, 3}},
      {PairData::createAnKe(3), {3, 3, 3}, {3, 3, 3}, {3, 3, 3}},
      {PairData::createChowGang(3), {3, 3, 3, 3}, {3, 3, 3}, {3, 3, 3}},
      {PairData::createMingGang(TONG_7), {25, 25, 25, 25}, {25, 25, 25}, {25}},
      {PairData::createAnGang(3), {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}},
      {PairData::createJiang(3), {3, 3}, {3, 3}, {3, 3}},
      {std::make_shared<PairData>(MjPairType::kPeng, std::vector<int>{}), {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group->tostring());
    EXPECT_EQ(ids(c.group->getAllCardData()), c.all);
    EXPECT_EQ(ids(c.group->getAllSelfCardData()), c.self);
    EXPECT_EQ(ids(c.group->getAllNeedRemoveCardData()), c.remove);
  }
  // Set kinds repeat their one tile object.
  PairDataPtr pung = PairData::createPeng(3);
  EXPECT_EQ(pung->getAllCardData()[0], pung->getAllCardData()[2]);
}

// The whole group must fit a number band: lower is 1 to 3, middle 4 to 6, upper 7 to 9, lower four
// 1 to 4 and upper four 6 to 9. So 2-3-4 is lower four but not lower, and a 5 is in neither four
// band. One terminal is enough for containTerminal, while green and reversible need every tile to
// qualify: the 5 spoils green for 4-5-6 bamboo, and the 3 spoils reversible for 2-3-4 bamboo.
TEST(PairDataQuestions, AnswersByKind) {
  struct Case {
    const char* name;
    PairDataPtr group;
    bool terminal, honour, green, lowerFour, upperFour, lower, middle, upper, reversible;
  };
  const Case cases[] = {
      {"pung green dragon", PairData::createPeng(ZI_FA), false, true, true, false, false, false,
       false, false, false},
      {"pair 5-dots", PairData::createJiang(TONG_5), false, false, false, false, false, false, true,
       false, true},
      {"claimed kong 9-characters", PairData::createChowGang(WAN_9), true, false, false, false,
       true, false, false, true, false},
      {"run 1-2-3 characters", PairData::createShunzi(WAN_2), true, false, false, true, false, true,
       false, false, false},
      {"run 3-4-5 dots", PairData::createShunzi(TONG_4), false, false, false, false, false, false,
       false, false, true},
      {"run 4-5-6 bamboo", PairData::createShunzi(SUO_5), false, false, false, false, false, false,
       true, false, true},
      {"chow 7-8-9 bamboo", PairData::createChow(SUO_8, SUO_9), true, false, false, false, true,
       false, false, true, false},
      {"run 2-3-4 bamboo", PairData::createShunzi(SUO_3), false, false, true, true, false, false,
       false, false, false},
      {"triplet 4-bamboo", PairData::createAnKe(SUO_4), false, false, true, true, false, false,
       true, false, true},
      {"kong 6-characters", PairData::createAnGang(WAN_6), false, false, false, false, true, false,
       true, false, false},
      {"pair white dragon", PairData::createJiang(ZI_BAI), false, true, false, false, false, false,
       false, false, true},
      {"knitted straight", PairData::createKnittedStraight({1, 4, 7, 11, 14, 17, 21, 24, 27}),
       false, false, false, false, false, false, false, false, false},
  };
  // The knitted straight expects no throughout, even for containTerminal, although it holds ids 1
  // and 27.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PairData& g = *c.group;
    EXPECT_EQ(g.containTerminal(), c.terminal);
    EXPECT_EQ(g.containHonor(), c.honour);
    EXPECT_EQ(g.isGreen(), c.green);
    EXPECT_EQ(g.isLowerFour(), c.lowerFour);
    EXPECT_EQ(g.isUpperFour(), c.upperFour);
    EXPECT_EQ(g.isLower(), c.lower);
    EXPECT_EQ(g.isMiddle(), c.middle);
    EXPECT_EQ(g.isUpper(), c.upper);
    EXPECT_EQ(g.isReversible(), c.reversible);
  }
}

TEST(PairDataQuestions, ContainedIdsAndNumbers) {
  PairDataPtr chow = PairData::createChow(TONG_5, TONG_4);
  EXPECT_TRUE(chow->containCardId(TONG_4));
  EXPECT_TRUE(chow->containCardId(TONG_6));
  EXPECT_FALSE(chow->containCardId(TONG_7));
  EXPECT_TRUE(chow->containOrdinalNum(6));
  EXPECT_FALSE(chow->containOrdinalNum(3));
  EXPECT_TRUE(PairData::createPeng(WAN_9)->containOrdinalNum(9));
  EXPECT_FALSE(PairData::createPeng(ZI_DONG)->containOrdinalNum(1));
  // A knitted straight can be asked by id but not by number: it holds id 1, yet
  // containOrdinalNum(1) is false. It has no representative tile either, so users of getCardData
  // must allow for null.
  PairDataPtr knitted = PairData::createKnittedStraight({1, 4, 7, 11, 14, 17, 21, 24, 27});
  EXPECT_FALSE(knitted->containOrdinalNum(1));
  EXPECT_TRUE(knitted->containCardId(14));
  EXPECT_EQ(knitted->getCardData(), nullptr);
}

// Removal edits the given hand in place and returns what it took. With one SUO_2 where a pung
// needs two, it returns nothing and leaves the hand as it was, so a failed removal never costs a
// tile.
TEST(PairDataRemove, TakesTheMeldsTilesOutOfTheHandAllOrNothing) {
  struct Case {
    const char* name;
    PairDataPtr group;
    std::vector<int> hand, removed, rest;
  };
  const Case cases[] = {
      {"added kong needs one tile",
       PairData::createMingGang(TONG_7),
       {TONG_7, WAN_1},
       {TONG_7},
       {WAN_1}},
      {"pung from one tile", PairData::createPeng(SUO_2), {SUO_2, WAN_1}, {}, {SUO_2, WAN_1}},
      {"pung from two",
       PairData::createPeng(SUO_2),
       {SUO_2, WAN_1, SUO_2},
       {SUO_2, SUO_2},
       {WAN_1}},
      {"chow leaves the claimed tile",
       PairData::createChow(WAN_5, WAN_6),
       {WAN_4, WAN_5, WAN_9},
       {WAN_4, WAN_5},
       {WAN_9}},
      {"empty hand", PairData::createAnGang(WAN_1), {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardDataArr hand = CardData::createArr(c.hand);
    EXPECT_EQ(ids(c.group->removeNeedRemoveCardDataArrFromArr(hand)), c.removed);
    EXPECT_EQ(ids(hand), c.rest);
  }
}

TEST(PairDataForms, PlainTableRoundTripAndText) {
  PairData meld(MjPairType::kChow, {6, 4, 5}, 1001, 1002);
  const pf::Table table = meld.toTable();
  EXPECT_EQ(table,
            (pf::Table{{"action", 6}, {"cards", {6, 4, 5}}, {"uid", 1001}, {"fromUid", 1002}}));
  // The stored order 6, 4, 5 has to survive the round trip, since the front position is what marks
  // the claimed tile. The representative is still 5, the middle of the run rather than the first
  // id stored.
  PairDataPtr back = PairData::create(table);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->toTable(), table);
  EXPECT_EQ(back->getCardData()->getId(), 5);

  // A pung written out with its id repeated keeps the same representative tile.
  PairDataPtr repeated = PairData::create(pf::Table{{"action", 7}, {"cards", {33, 33, 33}}});
  EXPECT_EQ(repeated->getCardData()->getId(), 33);
  EXPECT_EQ(ids(repeated->getAllCardData()), (std::vector<int>{33, 33, 33}));

  EXPECT_EQ(PairData::create(pf::Table::array()), nullptr);
  // Fields of the wrong type fall back to 0 or an empty list without losing the valid uid beside
  // them; the empty array above gives no group at all.
  PairDataPtr odd = PairData::create(pf::Table{{"action", "x"}, {"cards", "y"}, {"uid", 5}});
  EXPECT_EQ(odd->getAction(), 0);
  EXPECT_TRUE(odd->getCards().empty());
  EXPECT_EQ(odd->getUid(), 5);

  // The text lists tiles in ascending order even where the claimed tile is stored first, as in the
  // chow below, and a set kind prints its tile once.
  EXPECT_EQ(PairData::createShunzi(WAN_2)->tostring(), "顺子: 1万 | 2万 | 3万");
  EXPECT_EQ(PairData::createChow(WAN_2, WAN_3)->tostring(), "吃: 1万 | 2万 | 3万");
  EXPECT_EQ(PairData::createMingGang(ZI_BAI)->tostring(), "明杠: 白");
  // An action outside the known kinds gets a fallback name, and a name passed to the constructor
  // wins over the one for its kind.
  EXPECT_EQ(PairData(55, {1}).getName(), "未知组合");
  EXPECT_EQ(PairData(MjPairType::kJiang, {1}, 0, 0, "自定").getName(), "自定");
}

}  // namespace
}  // namespace mj
