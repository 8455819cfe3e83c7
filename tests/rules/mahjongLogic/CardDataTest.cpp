/*
 * Checks the tile objects built from integer ids: the fields they take from the tile table, the
 * yes/no questions they answer, and the list helpers that take tiles out or turn them back into
 * ids. Most tests run a table of cases through one loop, with SCOPED_TRACE naming the case that
 * failed. Two further tests cover plain integer rules used beside the tiles: which claims on a
 * discard stand, and how status flags are tested.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"

namespace mj {
namespace {

// An id below 1 gives a null pointer, and createArr leaves such ids out instead of storing nulls:
// of {0, 5, -2, 34} only 5 and 34 become tiles, so the size is 2.
TEST(CardDataCreate, NoTileForZeroOrNegativeIds) {
  for (int id : {0, -1, -34}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(CardData::create(id), nullptr);
  }
  EXPECT_EQ(CardData::createArr({0, 5, -2, 34}).size(), 2u);
}

TEST(CardDataCreate, FieldsComeFromTheTileTable) {
  struct Case {
    int id, type, num;
    const char* name;
    const char* icon;
  };
  const Case cases[] = {
      {WAN_1, kWanType, 1, "1万", "1wan"},    {SUO_9, kSuoType, 9, "9索", "9tiao"},
      {TONG_5, kTongType, 5, "5筒", "5tong"}, {ZI_DONG, kZiType, 1, "东", "dong"},
      {ZI_BAI, kZiType, 7, "白", "baiban"},   {HUA_CHUN, kHuaType, 1, "春", "chunhua"},
      {HUA_JU, kHuaType, 8, "菊", "juhua"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CardDataPtr card = CardData::create(c.id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getId(), c.id);
    EXPECT_EQ(card->getType(), c.type);
    EXPECT_EQ(card->getNum(), c.num);
    EXPECT_EQ(card->getName(), c.name);
    EXPECT_EQ(card->getIcon(), c.icon);
    EXPECT_EQ(card->tostring(), c.name);
    EXPECT_EQ(card->toTable(), c.id);
    EXPECT_EQ(card->getDiscardStatus(), MjDiscardStatus::kNormal);
  }
  // The suited ids follow 9 * (type - 1) + number throughout the table.
  for (int id = 1; id <= 27; ++id) {
    // For example, id 14 must come back as type 2, number 5, because 9 * (2 - 1) + 5 = 14.
    CardData card(id);
    EXPECT_EQ(9 * (card.getType() - 1) + card.getNum(), id);
  }
}

// The constructor, called directly, accepts an id that has no row in the table. The type stays 0
// and the name empty, and the predicates asked here answer false.
TEST(CardDataCreate, IdWithoutRowKeepsOnlyItsId) {
  CardData card(43);
  EXPECT_EQ(card.getId(), 43);
  EXPECT_EQ(card.getType(), 0);
  EXPECT_EQ(card.getName(), "");
  EXPECT_FALSE(card.isOrdinalCard());
  EXPECT_FALSE(card.isTerminalCard());
}

TEST(CardDataPredicates, HoldForExactlyTheirIds) {
  struct Case {
    const char* name;
    bool (CardData::*predicate)() const;
    std::set<int> ids;
  };
  std::set<int> suited, honours;
  for (int id = 1; id <= 27; ++id) suited.insert(id);
  for (int id = 28; id <= 34; ++id) honours.insert(id);
  // The green ids are numbers 2, 3, 4, 6 and 8 of the second suit (11 - 9 = 2 up to 17 - 9 = 8)
  // plus the honour 33.
  const Case cases[] = {
      {"terminal", &CardData::isTerminalCard, {1, 9, 10, 18, 19, 27}},
      {"green", &CardData::isGreen, {11, 12, 13, 15, 17, 33}},
      {"wind", &CardData::isWindCard, {28, 29, 30, 31}},
      {"dragon", &CardData::isDragonCard, {32, 33, 34}},
      {"ordinal", &CardData::isOrdinalCard, suited},
      {"honour", &CardData::isHonorCard, honours},
  };
  for (const Case& c : cases) {
    // Running over the whole id range also proves that ids outside the set answer false, not just
    // that the listed ones answer true.
    for (int id = 1; id <= kMaxCardId; ++id) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(id));
      CardData card(id);
      const bool expected = c.ids.count(id) > 0;
      EXPECT_EQ((card.*c.predicate)(), expected);
      // The same object is asked twice because the first call stores its answer; the second call
      // reads what was stored.
      EXPECT_EQ((card.*c.predicate)(), expected) << "kept answer differs";
    }
  }
}

// A predicate works from the number when it is first asked and then keeps that answer, and setNum
// does not reset it. The first tile still says terminal with number 5, while the fresh one,
// changed before it was asked, says no. Code that alters a tile must therefore do so before the
// first question.
TEST(CardDataPredicates, AnswerIsKeptAfterFirstRequest) {
  CardData card(WAN_1);
  EXPECT_TRUE(card.isTerminalCard());
  card.setNum(5);
  EXPECT_TRUE(card.isTerminalCard());
  CardData fresh(WAN_1);
  fresh.setNum(5);
  EXPECT_FALSE(fresh.isTerminalCard());
}

TEST(CardDataRemove, FirstTileOfTheIdAndItsPosition) {
  CardDataArr arr = CardData::createArr({TONG_1, TONG_5, TONG_5});
  CardDataPtr second = arr[1];
  // The search compares ids, so a temporary tile is enough to find one in the list. The returned
  // position counts from 1: the match at index 1 gives 2, which leaves 0 free to mean "not found".
  auto [removed, position] = CardData(TONG_5).removeFromArr(arr);
  EXPECT_EQ(removed, second);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(CardData::toIdList(arr), (std::vector<int>{TONG_1, TONG_5}));

  CardDataArr empty;
  EXPECT_EQ(CardData(TONG_5).removeFromArr(empty), (std::pair<CardDataPtr, int>{nullptr, 0}));
  // An absent id gives position 0 and leaves the list at its two tiles.
  EXPECT_EQ(CardData(WAN_2).removeFromArr(arr).second, 0);
  EXPECT_EQ(arr.size(), 2u);
}

// Removal takes either every requested tile or none. Asking for two 5-dots where the list has one
// returns an empty result and leaves the list untouched. The result follows the order of the
// request, so {4, 1} comes back as 4, 1.
TEST(CardDataRemove, SeveralTilesAllOrNothing) {
  struct Case {
    const char* name;
    std::vector<int> list, remove, removed, rest;
  };
  const Case cases[] = {
      {"two 5-dots from one", {TONG_5, WAN_1}, {TONG_5, TONG_5}, {}, {TONG_5, WAN_1}},
      {"one 5-dot from two", {TONG_5, WAN_1, TONG_5}, {TONG_5}, {TONG_5}, {WAN_1, TONG_5}},
      {"in the order asked", {1, 2, 3, 4}, {4, 1}, {4, 1}, {2, 3}},
      {"one missing id", {1, 2, 3}, {1, 9}, {}, {1, 2, 3}},
      {"empty list", {}, {1}, {}, {}},
      {"nothing to remove", {1, 2}, {}, {}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardDataArr list = CardData::createArr(c.list);
    // This copies the pointers before the call changes the list, so object identity can be checked
    // afterwards.
    const CardDataArr original = list;
    CardDataArr removed = CardData::removeCardDataArrFromArr(list, CardData::createArr(c.remove));
    EXPECT_EQ(CardData::toIdList(removed), c.removed);
    EXPECT_EQ(CardData::toIdList(list), c.rest);
    // The removed tiles are the list's own objects.
    for (const auto& card : removed) {
      EXPECT_NE(std::find(original.begin(), original.end(), card), original.end());
    }
  }
  // Two tiles share the id here, and the earlier object is the one that must leave.
  CardDataArr list = CardData::createArr({TONG_5, WAN_1, TONG_5});
  CardDataPtr first = list[0];
  EXPECT_EQ(CardData::removeCardDataArrFromArr(list, CardData::createArr({TONG_5}))[0], first);
}

TEST(CardDataList, PlainFormIsTheIdsInOrder) {
  EXPECT_EQ(CardData::toIdList(CardData::createArr({34, 1, 19, 1})),
            (std::vector<int>{34, 1, 19, 1}));
}

// The result holds indexes into the answers, not the claims themselves: win, pass, win gives {0,
// 2}. A pass never stands, even when nobody else claims.
TEST(MjActionClaims, LargerNumberOutranksAndEqualWinsStandTogether) {
  using namespace MjAction;
  struct Case {
    const char* name;
    std::vector<int> answers;
    std::vector<std::size_t> standing;
  };
  const Case cases[] = {
      {"pung over chow", {kChow, kPeng}, {1}},
      {"win over pung", {kPeng, kChowWin}, {1}},
      {"two wins", {kChowWin, kPass, kChowWin}, {0, 2}},
      {"kong over pung", {kPeng, kChowGang}, {1}},
      {"pass withdraws", {kPass, kChow}, {1}},
      {"only passes", {kPass, kPass}, {}},
      {"no answers", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(getStandingClaims(c.answers), c.standing);
  }
}

// The status 3 is 1 + 2, so it carries kTing and kGang, asked singly or summed. kNormal is zero
// and needs its own rule: it holds only for status 0, since a bare mask test with zero would also
// accept status 2.
TEST(MjDiscardStatusFlags, AreTestedByTheirBits) {
  using namespace MjDiscardStatus;
  struct Case {
    int status, flags;
    bool has;
  };
  const Case cases[] = {
      {3, kTing, true},    {3, kGang, true},         {3, kTing + kGang, true},
      {3, kBeChow, false}, {66, kChongFengJi, true}, {64 + 32, kBeWin, true},
      {0, kNormal, true},  {2, kNormal, false},      {1, kGang, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.flags));
    EXPECT_EQ(hasFlag(c.status, c.flags), c.has);
  }
}

}  // namespace
}  // namespace mj
