/*
 * Tests scoring from a whole round down to single patterns. The round tests seat a winner, set the
 * last action and build the hand data, then compare the pattern ids and the final multiple. The
 * shape tests skip the round and pass one ready decomposition to the calculator. The remaining
 * tests cover what happens when facts are missing, how the multiple grows, and the registry that
 * makes a pattern from its id.
 */
#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/ScoringRound.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"
#include "rules/mjSiChuan/SiChuanMjCalculate.h"
#include "rules/mjSiChuan/SiChuanMjData.h"
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj::scoringtest {
namespace {

namespace A = MjAction;

// Compared as a plain vector, so the order of the patterns is checked as well as their presence.
std::vector<int> ids(const MjData& data) { return MjCalculate::getAllPointId(data.getPointDataArr()); }

// One win read from a round: the winner's hand (a self-draw holds 14 tiles, the last drawn),
// melds and void suit, the last action, and the patterns and multiple expected.
struct WinCase {
  const char* what;
  int winner;
  const char* hand;
  const char* melds;
  // Each case sets a suit the winner does not hold, so the void suit rule never blocks the win.
  int lack;
  int lastAction;
  // Equal to the winner for a self-draw; otherwise the seat that gave up the tile.
  int lastUid;
  const char* lastTile;
  // The two opening wins are the cases with 0 here; the same kind of self-draw with outCount 1
  // scores no opening pattern.
  std::size_t outCount;
  std::vector<int> expected;
  int multiple;
};

// Patterns may already cover some quads: seven pairs with two quads list the dragon pattern and
// one SC_GEN, while four kongs list SC_18_CARD with no SC_GEN.
TEST(SiChuanScoring, WinsReadFromTheRoundScoreTheirPatterns) {
  const std::vector<WinCase> cases = {
      {"full flush self-drawn with one gen", 2, "1w 1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w", "", kTongType, A::kDraw, 2,
       "9w", 1, {SC_FULL_FLUSH, SC_SELF_DRAW, SC_GEN}, 16},
      {"four kongs and a pair won on a discard", 2, "5w", "a1w g2s m4w a7w", kTongType, A::kDiscard, 3, "5w", 3,
       {SC_18_CARD}, 32},
      {"the banker's self-draw on the opening action", 1, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1w 2w 3w 5w 5w", "", kTongType,
       A::kGameStart, 1, "5w", 0, {SC_TIAN_HU, SC_SELF_DRAW}, 64},
      {"a win on the kong replacement draw", 2, "2w 3w 4w 5s 6s 7s 2s 2s 8w 8w 8w", "a9s", kTongType, A::kGangDraw, 2,
       "8w", 2, {SC_ALL_CHOWS, SC_GANG_WIN, SC_GEN}, 8},
      {"robbing an added kong", 2, "2w 3w 4w 5s 6s 7s 2s 2s 8w 8w 8w 1s 1s", "", kTongType, A::kMingGang, 3, "2s", 2,
       {SC_ALL_CHOWS, SC_QIANG_GANG_WIN}, 2},
      {"seven pairs with two quads", 2, "1w 1w 1w 1w 3w 3w 5s 5s 5s 5s 7s 7s 9s", "", kTongType, A::kDiscard, 3, "9s", 2,
       {SC_DRAGON_SEVEN_PAIRS, SC_GEN}, 32},
      {"seven pairs of one suit with two quads", 2, "1w 1w 1w 1w 3w 3w 5w 5w 5w 5w 7w 7w 9w", "", kTongType, A::kDiscard,
       3, "9w", 2, {SC_FULL_FLUSH_DRAGON_SEVEN_PAIRS, SC_GEN}, 64},
      {"equal multiples keep the earlier reading (seven pairs before the runs)", 2,
       "1w 1w 2w 2w 3w 3w 7s 7s 8s 8s 9s 9s 1s", "", kTongType, A::kDiscard, 3, "1s", 2, {SC_SEVEN_PAIRS}, 4},
      {"a plain win on a discard", 2, "2w 3w 4w 5s 6s 7s 2s 2s 8w 8w 8w 3s 3s", "", kTongType, A::kDiscard, 3, "2s", 2,
       {SC_ALL_CHOWS}, 1},
      {"a non-banker's self-draw on its first turn", 2, "2w 3w 4w 5s 6s 7s 2s 2s 8w 8w 8w 3s 4s 5s", "", kTongType,
       A::kDraw, 2, "5s", 0, {SC_DI_HU, SC_SELF_DRAW}, 64},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestRound round;
    // Seat 1 is the banker throughout, which separates its opening win from seat 2's win on a
    // first turn.
    round.bid = 1;
    // The seat is held by reference, so the void suit and discard count set next land in the round
    // before it is read.
    TestPlayerCards& seat = round.seat(c.winner, c.hand, c.melds);
    seat.lack = c.lack;
    seat.outCount = c.outCount;
    round.last(c.lastAction, c.lastUid, c.lastTile);
    const bool selfDraw = c.lastUid == c.winner;
    auto data = MjData::createWithSeatData<SiChuanMjData>(&round, c.winner, selfDraw ? c.winner : c.lastUid,
                                                          tile(c.lastTile), 0);
    // Stops the test here on a failed read, since the lines below dereference the data.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(ids(*data), c.expected);
    EXPECT_EQ(data->getAllPoint(), c.multiple);
  }
}

TEST(SiChuanScoring, AWinCannotBeReadWithoutItsFacts) {
  TestRound round;
  round.seat(2, "2w 3w 4w 5s 6s 7s 2s 2s 8w 8w 8w 3s 3s").lack = kTongType;
  EXPECT_EQ(MjData::createWithSeatData<SiChuanMjData>(&round, 2, 3, tile("2s"), 0), nullptr) << "no last action";
  // From here on the last action is known, so each null below comes from another missing fact.
  round.last(A::kDiscard, 3, "1t");
  EXPECT_EQ(MjData::createWithSeatData<SiChuanMjData>(&round, 2, 3, nullptr, 0), nullptr) << "no decomposition";
  EXPECT_EQ(MjData::createWithSeatData<SiChuanMjData>(&round, 5, 3, tile("2s"), 0), nullptr) << "no such seat";
  EXPECT_EQ(MjData::createWithSeatData<SiChuanMjData>(nullptr, 2, 3, tile("2s"), 0), nullptr);
}

TEST(SiChuanScoring, TheMultipleDoublesWithEveryPoint) {
  SiChuanMjCalculate calculate;
  // No list and an empty list both give 1, the neutral multiple.
  EXPECT_EQ(calculate.calulateAllPoint(nullptr), 1);
  PointDataList list;
  EXPECT_EQ(calculate.calulateAllPoint(&list), 1);
  list.push_back(SiChuanPointDataBase::create(SC_ALL_CHOWS));
  EXPECT_EQ(calculate.calulateAllPoint(&list), 1);
  list.push_back(SiChuanPointDataBase::create(SC_SELF_DRAW));
  EXPECT_EQ(calculate.calulateAllPoint(&list), 2);
  list.push_back(SiChuanPointDataBase::create(SC_GANG_WIN));
  // Patterns can weigh more than one doubling: the self-draw took 1 to 2, and this one takes 2 to
  // 8.
  EXPECT_EQ(calculate.calulateAllPoint(&list), 8);
}

// One decomposition of a won hand (groups and melds), scored as a discard win.
struct ShapeCase {
  const char* what;
  // A letter for the kind of group, then its tile. The pair is j, and a run s is named by its
  // middle tile, so s2w is 1w 2w 3w.
  const char* groups;
  std::vector<int> expected;
};

// Neighbouring rows differ in the feature that decides. Pungs of 2, 5 and 8 with one k group give
// SC_258_KES, but four p groups give SC_258_JINGOUGOU, and a pung of 3 among them drops that to
// SC_JINGOUGOU.
TEST(SiChuanScoring, TheShapeOfTheHandPicksOneMainPattern) {
  const std::vector<ShapeCase> cases = {
      {"pungs of 2, 5 and 8 in two suits", "j5w k2w p8w p5s p2s", {SC_258_KES}},
      {"pungs in one suit", "j5w k2w p8w k3w p6w", {SC_FULL_FLUSH_KES}},
      {"a pair of 8 beside four pungs of 2, 5 and 8", "j8w p2w p5w p5s p2s", {SC_258_JINGOUGOU}},
      {"a pair of 8 beside a pung of 3", "j8w p2w p3w p5s p2s", {SC_JINGOUGOU}},
      {"a pair of 8 beside four kongs", "j8w a2w g3w m5s a2s", {SC_18_CARD}},
      {"runs in two suits, one without a terminal", "j1w s2w s5w s8s s2s", {SC_ALL_CHOWS}},
      {"runs and pair all with a 1 or 9, one suit", "j1w s2w s8w s8w s8w", {SC_ALL_TERMINALS}},
      {"runs and pair all with a 1 or 9, two suits", "j1w s2w s8w s2s s8s", {SC_OUTSIDE_HAND}},
      {"one suit of runs", "j5w s2w s5w s8w s3w", {SC_FULL_FLUSH}},
      {"a pung beside pungs in two suits", "j1w k2w k3w p4s p6s", {SC_ALL_KES}},
      {"one suit, one concealed group left", "j1w p2w p3w p4w p6w", {SC_FULL_FLUSH_JINGOUGOU}},
      {"a kong beside runs counts one gen", "j1w s3w s6w s4s a9s", {SC_ALL_CHOWS, SC_GEN}},
  };
  SiChuanMjCalculate calculate;
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " [" + c.groups + "]");
    auto data = record<SiChuanMjData>(c.groups);
    // The calculator gets a bare pointer, so data must stay alive during the call.
    auto points = calculate.calulate(data.get());
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(MjCalculate::getAllPointId(&*points), c.expected);
  }
  // No hand gives no result at all, which differs from a result with an empty list.
  EXPECT_FALSE(calculate.calulate(nullptr).has_value());
}

TEST(SiChuanScoring, TheRegistryMakesAFreshPatternPerIdWithItsRow) {
  SiChuanMjCalculate calculate;
  int rows = 0;
  for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017,
                 1101, 1102, 1103, 1104, 1105}) {
    auto pattern = calculate.getPointDataWithId(id);
    ASSERT_NE(pattern, nullptr) << id;
    EXPECT_EQ(pattern->getId(), id);
    EXPECT_GT(pattern->getPoint(), 0) << id;
    EXPECT_FALSE(pattern->getDesc().empty()) << id;
    // The first pattern is still held, so the second cannot reuse its address and pass for the
    // same object.
    EXPECT_NE(pattern, calculate.getPointDataWithId(id)) << "a fresh object per call";
    ++rows;
  }
  // 17 ids from 1001 and 5 from 1101 make 22, which catches an id dropped from the list above.
  EXPECT_EQ(rows, 22);
  // 1018 lies just past the first range, and 1100 below lies just before the second.
  EXPECT_EQ(calculate.getPointDataWithId(1018), nullptr);
  EXPECT_EQ(calculate.getPointDataWithId(5), nullptr);
  EXPECT_EQ(calculate.getPointDataWithName(""), nullptr);
  EXPECT_EQ(SiChuanPointDataBase::create(1100), nullptr);
  auto dragon = SiChuanPointDataBase::create(SC_DRAGON_SEVEN_PAIRS);
  EXPECT_EQ(dragon->getName(), "龙七对");
  // The number of quads the pattern already covers, which is why a second quad is needed before
  // SC_GEN is listed.
  EXPECT_EQ(dragon->getGen(), 1);
  EXPECT_EQ(SiChuanPointDataBase::create(SC_18_CARD)->getGen(), 4);
  EXPECT_EQ(SiChuanPointDataBase::create(SC_FULL_FLUSH)->getGen(), 0);
  // The leading spaces are part of the expected text, as the number is padded.
  EXPECT_EQ(SiChuanPointDataBase::create(SC_258_KES)->tostring(), "  4番 | 1011 | 将对");
}

}  // namespace
}  // namespace mj::scoringtest
