#include <gtest/gtest.h>

#include <algorithm>

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/RulesLogLines.h"

namespace mj {
namespace {

MjSuitArrList decompose(std::vector<int> ids) {
  return MjFenZu::getMatchSuitArrListWithCardIdList(ids);
}

bool wins(std::vector<int> ids) { return MjFenZu::checkEnableWinWithCardIdList(ids); }

TEST(MjFenZuDecompose, HandsAndTheirDecompositions) {
  struct Case {
    const char* name;
    std::vector<int> ids;
    MjSuitArrList expected;
  };
  const Case cases[] = {
      {"pair and run", {1, 3, 1, 2, 1}, {{{1, 1}, {1, 2, 3}}}},
      {"nine gates plus a 5",
       {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 5},
       {{{5, 5}, {1, 1, 1}, {9, 9, 9}, {2, 3, 4}, {6, 7, 8}}}},
      {"triplet of east, pair of south", {28, 28, 29, 28, 29}, {{{28, 28, 28}, {29, 29}}}},
      {"two pairs with runs, pair 1 first",
       {1, 1, 2, 2, 3, 3, 4, 4},
       {{{1, 1}, {2, 3, 4}, {2, 3, 4}}, {{4, 4}, {1, 2, 3}, {1, 2, 3}}}},
      {"three runs before three triplets",
       {TONG_1, TONG_1, TONG_1, TONG_2, TONG_2, TONG_2, TONG_3, TONG_3, TONG_3, ZI_BAI, ZI_BAI},
       {{{19, 20, 21}, {19, 20, 21}, {19, 20, 21}, {34, 34}},
        {{19, 19, 19}, {20, 20, 20}, {21, 21, 21}, {34, 34}}}},
      {"patches in order, first patch's groups first",
       {SUO_9, SUO_9, SUO_9, TONG_1, TONG_1, TONG_2, TONG_2, TONG_3, TONG_3, TONG_4, TONG_4},
       {{{18, 18, 18}, {19, 19}, {20, 21, 22}, {20, 21, 22}},
        {{18, 18, 18}, {22, 22}, {19, 20, 21}, {19, 20, 21}}}},
      {"a lone pair", {HUA_MEI, HUA_MEI}, {{{39, 39}}}},
      {"honours form no runs", {28, 29, 30, 5, 5}, {}},
      {"two pair patches", {1, 1, 19, 19, 5, 6, 7, 12, 13, 14, 28, 28, 28, 33}, {}},
      {"four pair patches", {1, 1, 19, 19, 28, 28, 31, 31, 5, 6, 7, 13, 13, 13}, {}},
      {"1-2-3-4 of each suit and east pair",
       {1, 2, 3, 4, 10, 11, 12, 13, 19, 20, 21, 22, 28, 28},
       {}},
      {"no run across 9-characters and 1-bamboo", {8, 9, 10, 5, 5}, {}},
      {"no run across 9-dots and east", {26, 27, 28, 5, 5}, {}},
      {"five of one id", {1, 1, 1, 1, 1, 2, 3, 4}, {}},
      {"too many patches", {1, 1, 5, 5, 9, 9, 14, 14, 18, 18, 23}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decompose(c.ids), c.expected);
    EXPECT_EQ(wins(c.ids), !c.expected.empty());
  }
}

TEST(MjFenZuDecompose, SortsTheGivenListInPlace) {
  struct Case {
    const char* name;
    std::vector<int> ids, sorted;
  };
  const Case cases[] = {
      {"a hand", {3, 1, 2, 1, 1}, {1, 1, 1, 2, 3}},
      {"honours and flowers", {42, 28, 9, 34, 28}, {9, 28, 28, 34, 42}},
      {"five of one id", {7, 7, 2, 7, 7, 7, 1, 5}, {1, 2, 5, 7, 7, 7, 7, 7}},
      {"ids without tiles", {50, -3, 0, 8, 1}, {-3, 0, 1, 8, 50}},
      {"fourteen",
       {34, 1, 27, 19, 18, 10, 9, 1, 28, 29, 30, 31, 32, 33},
       {1, 1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> forCheck = c.ids;
    MjFenZu::checkEnableWinWithCardIdList(forCheck);
    EXPECT_EQ(forCheck, c.sorted);
    std::vector<int> forDecompose = c.ids;
    MjFenZu::getMatchSuitArrListWithCardIdList(forDecompose);
    EXPECT_EQ(forDecompose, c.sorted);
  }
}

TEST(MjFenZuDecompose, WrongSizesAreLoggedAndHaveNone) {
  struct Case {
    std::size_t size;
    bool logged;
  };
  const Case cases[] = {{4, true}, {15, true}, {17, true}, {0, true}, {13, true}, {14, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::vector<int> ids(c.size, 0);
    for (std::size_t i = 0; i < c.size; ++i) ids[i] = static_cast<int>(i % 9) + 1;
    const std::string line = "INFO] Error:MjFenZu:getMatchSuitArrListWithCardIdList 牌数量不对 " +
                             std::to_string(c.size);
    for (bool check : {false, true}) {
      testing::RulesLogLines log;
      std::vector<int> copy = ids;
      const bool found = check ? MjFenZu::checkEnableWinWithCardIdList(copy)
                               : !MjFenZu::getMatchSuitArrListWithCardIdList(copy).empty();
      EXPECT_EQ(log.lines(),
                c.logged ? std::vector<std::string>{line} : std::vector<std::string>{});
      if (c.logged) {
        EXPECT_FALSE(found);
      }
    }
  }
}

TEST(MjFenZuPatches, TouchingTilesOfOneSuit) {
  struct Case {
    std::vector<int> sorted;
    std::vector<std::vector<int>> patches;
  };
  const Case cases[] = {
      {{8, 9, 10, 11}, {{8, 9}, {10, 11}}},
      {{17, 18, 19, 20}, {{17, 18}, {19, 20}}},
      {{26, 27, 28, 29}, {{26, 27}, {28}, {29}}},
      {{28, 28, 29, 32, 33, 34}, {{28, 28}, {29}, {32}, {33}, {34}}},
      {{1, 1, 2, 3, 5, 6, 6}, {{1, 1, 2, 3}, {5, 6, 6}}},
      {{35, 36}, {{35}, {36}}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MjFenZu::patchCardIdList(c.sorted), c.patches);
  }
}

TEST(MjFenZuPatches, LookupShiftsToOneAndBack) {
  EXPECT_EQ(MjFenZu::getMatchSuitArrListWithPacth({13, 13, 14, 15, 16}),
            (MjSuitArrList{{{13, 13}, {14, 15, 16}}}));
  EXPECT_EQ(MjFenZu::getMatchSuitArrListWithPacth({32, 32, 32}), (MjSuitArrList{{{32, 32, 32}}}));
  EXPECT_TRUE(MjFenZu::getMatchSuitArrListWithPacth({5, 6, 7, 8}).empty());
  EXPECT_TRUE(MjFenZu::getMatchSuitArrListWithPacth({}).empty());

  EXPECT_EQ(MjFenZu::getMatchSuitArrListWithNumIdList({1, 2, 3}), (MjSuitArrList{{{1, 2, 3}}}));
  EXPECT_EQ(MjFenZu::getMatchSuitArrListWithNumIdList({1, 2, 3, 4}), std::nullopt);
  EXPECT_EQ(MjFenZu::getMatchSuitArrListWithNumIdList({2, 3, 4}), std::nullopt);
}

TEST(MjFenZuProduct, FirstListVariesSlowest) {
  const MjSuitArrList a = MjFenZu::getMatchSuitArrListWithPacth({1, 1, 2, 2, 3, 3, 4, 4});
  const MjSuitArrList b =
      MjFenZu::getMatchSuitArrListWithPacth({19, 19, 19, 20, 20, 20, 21, 21, 21});
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  const MjSuitArrList product = MjFenZu::cheng(a, b);
  ASSERT_EQ(product.size(), 4u);
  auto join = [](MjSuitArr x, const MjSuitArr& y) {
    x.insert(x.end(), y.begin(), y.end());
    return x;
  };
  EXPECT_EQ(product, (MjSuitArrList{join(a[0], b[0]), join(a[0], b[1]), join(a[1], b[0]),
                                    join(a[1], b[1])}));
  EXPECT_TRUE(MjFenZu::cheng(a, {}).empty());
  EXPECT_EQ(MjFenZu::cheng({MjSuitArr{}}, b), b);
}

TEST(MjFenZuCodes, GroupsCodesAndKeys) {
  EXPECT_EQ(MjFenZu::getDuiziSuit(9), (MjSuit{9, 9}));
  EXPECT_EQ(MjFenZu::getDuiziSuit(10), std::nullopt);
  EXPECT_EQ(MjFenZu::getSantiaoSuit(1), (MjSuit{1, 1, 1}));
  EXPECT_EQ(MjFenZu::getSantiaoSuit(0), std::nullopt);
  EXPECT_EQ(MjFenZu::getShunziSuit(2), (MjSuit{1, 2, 3}));
  EXPECT_EQ(MjFenZu::getShunziSuit(1), std::nullopt);
  EXPECT_EQ(MjFenZu::getShunziSuit(9), std::nullopt);

  const MjSuitArr decomposition{{4, 4}, {1, 1, 1}, {2, 3, 4}};
  EXPECT_EQ(MjFenZu::suitArrToString(decomposition), "142133");
  EXPECT_EQ(MjFenZu::stringToSuitArr("142133"), decomposition);
  EXPECT_EQ(MjFenZu::stringToSuitArr("1477"),
            (MjSuitArr{{4, 4}, {6, 7, 8}}));  // any other digit: a run
  EXPECT_EQ(MjFenZu::suitArrToNumList(decomposition), (std::vector<int>{1, 1, 1, 2, 3, 4, 4, 4}));
  EXPECT_EQ(MjFenZu::getKey(decomposition), "11123444");

  struct TypeCase {
    int id, type;
  };
  for (const TypeCase& c : {TypeCase{1, 1},
                            {9, 1},
                            {10, 2},
                            {18, 2},
                            {19, 3},
                            {27, 3},
                            {28, 4},
                            {34, 4},
                            {35, 4},
                            {42, 5},
                            {0, 0}}) {
    EXPECT_EQ(MjFenZu::getCardType(c.id), c.type) << c.id;
  }
}

}  // namespace
}  // namespace mj
