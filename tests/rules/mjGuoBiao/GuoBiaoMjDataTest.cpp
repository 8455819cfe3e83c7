/*
 * Builds small mahjong rounds and checks the record that MjData::createWithSeatData makes of them:
 * the patterns listed, the total, the flags and the winning tile. claimedWin and drawnWin give a
 * round whose last action fits the hand; a test may then overwrite that action, the wall count or
 * a ready flag before score turns the round into a record. everyReading scores the possible
 * groupings one by one, so that tests can compare the reading the record kept with those it passed
 * over. Later tests cover failed steps, omitted arguments and the stored test pattern.
 */
#include "rules/mjGuoBiao/GuoBiaoMjData.h"

#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mahjongLogic/RulesHostValues.h"
#include "rules/mahjongLogic/RulesLogLines.h"
#include "rules/mahjongLogic/ScoringFixture.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"
#include "platform/base/BuildConfig.h"

namespace mj {
namespace {

using namespace scoringtest;

// Three roles are kept apart because the banker's first discard has a meaning of its own in
// OpeningWins. claimedWin therefore takes its discard from kOther unless told otherwise.
constexpr int kBanker = 1;
constexpr int kWinner = 2;
constexpr int kOther = 3;

// An empty winUid makes no record, while an empty fromUid is filled in from the round's last
// action. A fromUid of -1 is a third state: a wait is priced with no source seat, and the win is
// not a self-draw.
std::shared_ptr<GuoBiaoMjData> score(const TestRound& round, std::optional<int> winUid, std::optional<int> fromUid,
                                     std::string_view win, int winAction) {
  return MjData::createWithSeatData<GuoBiaoMjData>(&round, winUid, fromUid, tile(win), winAction);
}

// A null record gives an empty list, so comparing with an empty list does not tell a failed record
// from one without patterns. Tests that need the difference check the pointer first.
std::vector<int> ids(const std::shared_ptr<GuoBiaoMjData>& data) {
  return data ? MjCalculate::getAllPointId(data->getPointDataArr()) : std::vector<int>{};
}

bool has(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// A win on another seat's discard: the winner holds thirteen tiles, the discard is the last action.
TestRound claimedWin(std::string_view hand, std::string_view melds, std::string_view win, int from = kOther) {
  TestRound round;
  // A winner who has not discarded yet may count as an opening win, which would disturb the
  // pattern lists compared here. Three earlier discards rule that out.
  round.seat(kWinner, hand, melds).outCount = 3;
  round.last(MjAction::kDiscard, from, win);
  return round;
}

// A self-drawn win: the winner holds fourteen tiles, the last of them drawn.
TestRound drawnWin(std::string_view hand, std::string_view melds = "") {
  TestRound round;
  TestPlayerCards& seat = round.seat(kWinner, hand, melds);
  seat.outCount = 3;
  // The drawn tile is read from the end of the hand text, so callers must write the winning tile
  // last. Sorting the hand would change which tile wins.
  round.last(MjAction::kDraw, kWinner, words(hand).back());
  return round;
}

TEST(GuoBiaoMjData, AHandOfNoPatternScoresOneChickenHand) {
  // The discard completes 6-7-8 of dots beside the pair of E; the melds are 2-3-4 of characters,
  // 5-6-7 of bamboo and a pung of 4 dots. CHICKEN_HAND stands for the lack of other patterns, so
  // it must be the sole entry, worth 8.
  auto data = score(claimedWin("7t 8t E E", "c3w c6s p4t", "6t"), kWinner, kOther, "6t", MjAction::kChowWin);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(ids(data), std::vector<int>{CHICKEN_HAND});
  EXPECT_EQ(data->getAllPoint(), 8);
}

TEST(GuoBiaoMjData, TwoTilesHeldFourTimesAddTwoCardHogsAfterTheMatchedPatterns) {
  // The tiles read as 1-2-3 of characters twice, a pair of 1s, 4-5-6 of dots and three 5s: 3 + 3 +
  // 2 + 3 + 3 = 14. The 1 of characters and the 5 of dots are both held four times without a kong,
  // which gives the two hogs.
  auto data = score(claimedWin("1w 1w 1w 1w 2w 2w 3w 3w 4t 5t 5t 5t 5t", "", "6t"), kWinner, kOther, "6t",
                    MjAction::kChowWin);
  auto list = ids(data);
  // A fatal check, because the indexing from the end below would run out of range on a list
  // shorter than two.
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(std::count(list.begin(), list.end(), CARD_HOG), 2);
  EXPECT_EQ(list[list.size() - 1], CARD_HOG);
  EXPECT_EQ(list[list.size() - 2], CARD_HOG);
  EXPECT_TRUE(has(list, PURE_DOUBLE_CHOW));
  EXPECT_TRUE(has(list, CONCEALED_HAND));
}

// The totals of every reading of the hand, scored as the record does.
std::vector<std::pair<int, std::vector<int>>> everyReading(std::string_view hand, std::string_view win) {
  std::vector<std::pair<int, std::vector<int>>> out;
  // One record is reused: the loop replaces its groups before each scoring, so a result belongs to
  // the grouping just set. Results keep the order of getAllGroup, which the tie test relies on
  // when it takes entry 0 as the earliest reading.
  auto data = record("", win);
  GuoBiaoMjCalculate calculate;
  // The winning tile is joined to the thirteen held ones because a grouping has to cover all
  // fourteen tiles.
  auto analysis = MjHandDataEx::create<GuoBiaoMjHandData>(tiles(std::string(hand) + " " + std::string(win)));
  for (const auto& grouping : analysis->getAllGroup()) {
    data->setHandPairDataArr(grouping);
    auto points = calculate.calulate(data.get());
    out.emplace_back(calculate.calulateAllPoint(&*points), MjCalculate::getAllPointId(&*points));
  }
  return out;
}

TEST(GuoBiaoMjData, EqualTotalsKeepTheEarlierReading) {
  struct Case {
    const char* what;
    const char* hand;
    const char* win;
    std::vector<int> kept;
  };
  // These tiles split into seven pairs, or into 4-5-6 of characters twice, 4-5-6 of dots twice and
  // a pair of 5 bamboo. All of them lie within 4 to 6, so MIDDLE_CARDS is earned beside
  // SEVEN_PAIRS.
  const Case cases[] = {
      {"seven pairs against a standard reading", "4w 4w 5w 5w 6w 6w 5s 5s 4t 4t 5t 5t 6t", "6t",
       {SEVEN_PAIRS, MIDDLE_CARDS}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first reading ties with a later one that earns other patterns.
    auto readings = everyReading(c.hand, c.win);
    ASSERT_GE(readings.size(), 2u);
    EXPECT_EQ(readings[0].second, c.kept);
    // A later reading must reach the same total with other patterns. Without such a tie, the
    // checks on the kept list would pass on a higher total alone and say nothing about order.
    EXPECT_TRUE(std::any_of(readings.begin() + 1, readings.end(), [&](const auto& r) {
      return r.first == readings[0].first && r.second != c.kept;
    }));
    auto data = score(claimedWin(c.hand, "", c.win), kWinner, kOther, c.win, MjAction::kChowWin);
    EXPECT_EQ(ids(data), c.kept);
    EXPECT_EQ(data->getAllPoint(), readings[0].first);
  }
}

TEST(GuoBiaoMjData, TheHighestTotalWins) {
  // Seven pairs of 1-7 characters outscore every standard reading of the same tiles.
  auto data = score(claimedWin("1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 6w 7w", "", "7w"), kWinner, kOther, "7w",
                    MjAction::kChowWin);
  EXPECT_EQ(ids(data)[0], SEVEN_SHIFTED_PAIRS);
  auto readings = everyReading("1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 6w 7w", "7w");
  // Beside the seven pairs there are three standard readings, with the pair taken from the 1s, the
  // 4s or the 7s. A pair of 1s, for example, leaves 2-3-4 twice and 5-6-7 twice, while a pair of
  // 2s would strand both 1s.
  ASSERT_EQ(readings.size(), 4u);
  for (const auto& r : readings) EXPECT_LE(r.first, data->getAllPoint());
}

TEST(GuoBiaoMjData, ASpecialHandIsScoredOnce) {
  auto data = score(drawnWin("1w 9w 1s 9s 1t 9t E S W N Z F B E"), kWinner, kWinner, "E", MjAction::kDrawWin);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->getIsThirteenOrphans());
  // A special hand is not split into groups: the flag carries the win, and the group list stays
  // empty.
  EXPECT_TRUE(data->getHandPairDataArr().empty());
  EXPECT_EQ(ids(data), (std::vector<int>{THIRTEEN_ORPHANS, SELF_DRAW}));
  EXPECT_EQ(data->getAllPoint(), 89);

  // Nine knitted tiles, four winds and Z make fourteen tiles without a pair. With five honours
  // instead of all seven, this is the lesser form.
  auto knitted = score(claimedWin("1w 4w 7w 2s 5s 8s 3t 6t 9t E S W N", "", "Z"), kWinner, kOther, "Z",
                       MjAction::kChowWin);
  ASSERT_NE(knitted, nullptr);
  EXPECT_TRUE(knitted->getIsQBK());
  // All nine knitted tiles are held: the knitted straight counts beside it.
  EXPECT_EQ(ids(knitted), (std::vector<int>{LESSER_HONORS_AND_KNITTED_CARD, KNITTED_STRAIGHT}));
}

// One won round: the seat the tile came from, the winning tile and action, and the patterns that
// must and must not be shown.
struct RoundCase {
  const char* what;
  TestRound round;
  int fromUid;
  const char* win;
  int action;
  std::vector<int> shown, notShown;
};

// The winner is fixed to kWinner, so the rounds must seat the winning hand there. A null record
// ends this helper and leaves the remaining cases unrun, but the calling test goes on.
void expectRoundCases(const std::vector<RoundCase>& cases) {
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto data = score(c.round, kWinner, c.fromUid, c.win, c.action);
    ASSERT_NE(data, nullptr);
    auto list = ids(data);
    for (int id : c.shown) EXPECT_TRUE(has(list, id)) << id << " in " << ::testing::PrintToString(list);
    for (int id : c.notShown) EXPECT_FALSE(has(list, id)) << id << " in " << ::testing::PrintToString(list);
  }
}

TEST(GuoBiaoMjData, HowTheWinningTileCame) {
  TestRound robbed = claimedWin("2w 3w 4w 6s 7s 8s 5t 6t 7t 9t 9t 2s 3s", "", "4s");
  // Replaces the discard that claimedWin recorded, so that 4s now comes from a kong declared by
  // seat 3. The action passed with the case has to agree with it.
  robbed.last(MjAction::kMingGang, kOther, "4s");
  // The concealed kong fills one group, so eleven tiles stay in hand: three chows and the pair. 7t
  // stands last because drawnWin takes the last word as the drawn tile.
  TestRound replacement = drawnWin("2w 3w 4w 6s 7s 8s 5t 6t 9t 9t 7t", "a5w");
  replacement.last(MjAction::kGangDraw, kWinner, "7t");
  TestRound lastDrawn = drawnWin("2w 3w 4w 6s 7s 8s 5t 6t 7t 9t 9t 2s 3s 4s");
  // An empty wall does not settle the pattern alone: the same count of 0 gives SELF_DRAW_LAST_CARD
  // on a draw and LAST_CARD_CLAIM on a discard.
  lastDrawn.remain = 0;
  TestRound lastClaimed = claimedWin("2w 3w 4w 6s 7s 8s 5t 6t 7t 9t 9t 2s 3s", "", "4s");
  lastClaimed.remain = 0;
  TestRound afterKong = claimedWin("2w 3w 4w 6s 7s 8s 5t 6t 7t 9t 9t 2s 3s", "", "4s");
  expectRoundCases({
      {"a robbed added kong", robbed, kOther, "4s", MjAction::kQiangGangWin, {ROBBING_GANGS}, {SELF_DRAW}},
      {"the own kong's replacement tile", replacement, kWinner, "7t", MjAction::kGangDrawWin,
       {OUT_WITH_REPLACEMENT_CARD}, {SELF_DRAW, ROBBING_GANGS}},
      {"the wall's last tile drawn", lastDrawn, kWinner, "4s", MjAction::kDrawWin, {SELF_DRAW_LAST_CARD},
       {LAST_CARD_CLAIM, SELF_DRAW}},
      {"the last discard", lastClaimed, kOther, "4s", MjAction::kChowWin, {LAST_CARD_CLAIM},
       {SELF_DRAW_LAST_CARD}},
      {"a plain discard", afterKong, kOther, "4s", MjAction::kChowWin, {CONCEALED_HAND},
       {ROBBING_GANGS, OUT_WITH_REPLACEMENT_CARD, SELF_DRAW_LAST_CARD, LAST_CARD_CLAIM}},
  });
  // The round that has just scored as a plain discard is scored again with another action. Since
  // the round is unchanged, the flag must come from the action argument.
  auto discardKong = score(afterKong, kWinner, kOther, "4s", MjAction::kDiscardGangWin);
  EXPECT_TRUE(discardKong->getIsDiscardGangWin());
}

TEST(GuoBiaoMjData, OpeningWins) {
  const char* const ready = "2w 3w 4w 6s 7s 8s 5t 6t 7t 9t 9t 2s 3s";
  struct Case {
    const char* what;
    int winUid;
    std::optional<int> fromUid;
    int lastAction, lastUid;
    std::size_t winnerDiscards;
    bool anyMeld;
    bool tianHu, diHu, renHu;
  };
  // Neighbouring rows differ in few conditions, to show what decides. A first draw by seat 2 gives
  // diHu, and one own discard or one meld at the table takes it away. renHu holds for a discard by
  // the banker, seat 1, but not for the same discard by seat 3.
  const Case cases[] = {
      {"the banker's dealt hand", kBanker, kBanker, MjAction::kGameStart, kBanker, 0, false, true, false, false},
      {"the banker's dealt hand, source from the deal", kBanker, std::nullopt, MjAction::kGameStart, kBanker, 0, false,
       true, false, false},
      {"a seat's wait priced after the deal", kWinner, -1, MjAction::kGameStart, kBanker, 0, false, false, false,
       false},
      {"the banker's wait priced after the deal", kBanker, -1, MjAction::kGameStart, kBanker, 0, false, false, false,
       false},
      {"a seat's first self-draw", kWinner, kWinner, MjAction::kDraw, kWinner, 0, false, false, true, false},
      {"a self-draw after discarding", kWinner, kWinner, MjAction::kDraw, kWinner, 1, false, false, false, false},
      {"a self-draw with a meld at the table", kWinner, kWinner, MjAction::kDraw, kWinner, 0, true, false, false,
       false},
      {"the banker's first discard", kWinner, kBanker, MjAction::kDiscard, kBanker, 0, false, false, false, true},
      {"another seat's first discard", kWinner, kOther, MjAction::kDiscard, kOther, 0, false, false, false, false},
      {"a wait priced before the own first discard", kWinner, -1, MjAction::kDiscard, kBanker, 0, false, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRound round;
    round.bid = kBanker;
    round.anyShang = c.anyMeld;
    // Without a given source the seat of the last action stands in, as it does in the record. The
    // result decides whether 4s is part of the hand (fourteen tiles) or stays outside it as a
    // claimed tile (thirteen).
    bool selfDraw = c.fromUid ? *c.fromUid == c.winUid : c.lastUid == c.winUid;
    round.seat(c.winUid, selfDraw ? std::string(ready) + " 4s" : std::string(ready)).outCount = c.winnerDiscards;
    round.last(c.lastAction, c.lastUid, "4s");
    auto data = score(round, c.winUid, c.fromUid, "4s", selfDraw ? MjAction::kDrawWin : MjAction::kChowWin);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getIsTianHu(), c.tianHu);
    EXPECT_EQ(data->getIsDiHu(), c.diHu);
    EXPECT_EQ(data->getIsRenHu(), c.renHu);
    EXPECT_EQ(has(ids(data), TIAN_HU), c.tianHu);
    // An empty optional does not equal -1, so this covers the priced waits alone. In the banker's
    // wait the last action belongs to the winner, yet it must not turn the win into a self-draw.
    if (c.fromUid == -1) {
      EXPECT_FALSE(data->getIsSelfDraw());
    }
  }
}

TEST(GuoBiaoMjData, ConcealmentReadyAndMeldPatterns) {
  TestRound ting = claimedWin("2w 3w 4w 6s 7s 8s 5t 6t 7t 9t 9t 2s 3s", "", "4s");
  ting.players[kWinner].ting = true;
  TestRound tianTing = ting;
  // The copy keeps the ting flag, so both conditions hold here. TIAN_TING must then replace
  // DID_TING and not stand beside it.
  tianTing.tianTing.insert(kWinner);
  constexpr int kClaim = MjAction::kChowWin;
  constexpr int kDrawn = MjAction::kDrawWin;
  // In both four-meld cases a lone 9t waits for its pair. Claiming it gives MELDED_HAND, which
  // leaves no SINGLE_WAIT in the list; drawing it rules out MELDED_HAND, and SINGLE_WAIT shows.
  // The added kong m5t opens the hand, so neither concealed pattern is shown, whether the win is
  // claimed or drawn.
  expectRoundCases({
      {"an added kong and a claimed win", claimedWin("2w 3w 4w 6s 7s 8s 9t 9t 2s 3s", "m5t", "4s"), kOther, "4s", kClaim,
       {MINGGANG}, {CONCEALED_HAND, FULLY_CONCEALED}},
      {"an added kong and a self-draw", drawnWin("2w 3w 4w 6s 7s 8s 9t 9t 2s 3s 4s", "m5t"), kWinner, "4s", kDrawn,
       {MINGGANG, SELF_DRAW}, {CONCEALED_HAND, FULLY_CONCEALED}},
      {"four claimed melds and a claimed pair", claimedWin("9t", "c3w p6s c7t pE", "9t"), kOther, "9t", kClaim,
       {MELDED_HAND}, {SINGLE_WAIT}},
      {"four claimed melds and a self-drawn pair", drawnWin("9t 9t", "c3w p6s c7t pE"), kWinner, "9t", kDrawn,
       {SELF_DRAW, SINGLE_WAIT}, {MELDED_HAND}},
      {"a declared ready hand", ting, kOther, "4s", kClaim, {DID_TING}, {TIAN_TING}},
      {"ready with the first discard", tianTing, kOther, "4s", kClaim, {TIAN_TING}, {DID_TING}},
  });
}

TEST(GuoBiaoMjData, NineGatesDrawnOrClaimed) {
  const char* const gates = "1t 1t 1t 2t 3t 4t 5t 6t 7t 8t 9t 9t 9t";
  // The outer extras make a fourth 1 or a fourth 9, the middle one a pair of 5s.
  for (const char* extra : {"1t", "5t", "9t"}) {
    SCOPED_TRACE(extra);
    auto claimed = score(claimedWin(gates, "", extra), kWinner, kOther, extra, MjAction::kChowWin);
    EXPECT_TRUE(has(ids(claimed), NINE_GATE));
    auto drawn = score(drawnWin(std::string(gates) + " " + extra), kWinner, kWinner, extra, MjAction::kDrawWin);
    EXPECT_TRUE(has(ids(drawn), NINE_GATE));
    // The hand is all dots, but NINE_GATE already covers the single suit, so the flush must not be
    // listed as well.
    EXPECT_FALSE(has(ids(drawn), FULL_FLUSH));
  }
}

bool logged(const mj::testing::RulesLogLines& log, const std::string& text) {
  auto lines = log.lines();
  // The whole line must be equal. A search for part of a line would find the start message inside
  // the one that ends in "end".
  return std::find(lines.begin(), lines.end(), "INFO] " + text) != lines.end();
}

TEST(GuoBiaoMjDataLog, EveryFailedStepIsLoggedAndMakesNoRecord) {
  mj::testing::RulesLogLines log;
  TestRound good = claimedWin("7t 8t E E", "c3w c6s p4t", "6t");
  TestRound noHand = good;
  noHand.players[kWinner].hand.reset();
  TestRound noAction = good;
  noAction.lastAction.reset();
  TestRound noTile = good;
  // An action without a tile leaves nothing to fall back on when the caller names no winning tile
  // either.
  noTile.last(MjAction::kDiscard, kOther);
  // 6-7-8 of dots is complete, but 3 and 5 of characters make no pair, so no grouping exists. The
  // same four tiles do win with a second 3w, as in MissingArgumentsComeFromTheLastAction.
  TestRound noWin = claimedWin("6t 7t 8t 3w", "c3w c6s pE", "5w");
  struct Case {
    // A pointer, so that a null round can be a case. This is also why the loop calls
    // createWithSeatData directly: score takes a reference.
    const TestRound* round;
    std::optional<int> winUid;
    const char* win;
    const char* line;
  };
  const Case cases[] = {
      {nullptr, kWinner, "3w", "data == nil or winId == nil"},
      {&good, std::nullopt, "3w", "data == nil or winId == nil"},
      {&good, 9, "3w", "winPlayerCards == nil"},
      {&noHand, kWinner, "3w", "handCardDataArr == nil"},
      {&noAction, kWinner, "3w", "lastAction == nil"},
      {&noTile, kWinner, "", "winCardData == nil and drawCardData == nil"},
      {&noWin, kWinner, "5w", "allGroup == nil or #allGroup == 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(MjData::createWithSeatData<GuoBiaoMjData>(c.round, c.winUid, kOther, tile(c.win), MjAction::kChowWin),
              nullptr);
    EXPECT_TRUE(logged(log, c.line));
  }
  ASSERT_NE(score(good, kWinner, kOther, "6t", MjAction::kChowWin), nullptr);
  EXPECT_TRUE(logged(log, "GuoBiaoMjData:createWithSeatData"));
  EXPECT_TRUE(logged(log, "GuoBiaoMjData:createWithSeatData end"));
}

TEST(GuoBiaoMjData, MissingArgumentsComeFromTheLastAction) {
  // The discard of seat 3 is the winning tile; the source is seat 3.
  auto data = score(claimedWin("6t 7t 8t 3w", "c3w c6s pE", "3w"), kWinner, std::nullopt, "", 0);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->getWinCardData()->getId(), WAN_3);
  EXPECT_FALSE(data->getIsSelfDraw());
  // The claimed tile is not added to the hand: four tiles remain beside the three melds, and 3w is
  // held as the winning tile.
  EXPECT_EQ(data->getHandCardDataArr().size(), 4u);
  EXPECT_EQ(data->getShangPairDataArr().size(), 3u);
}

TEST(GuoBiaoMjData, ASelfDrawWithoutANamedTileWinsWithTheDrawnTile) {
  TestRound round = drawnWin("2w 3w 4w 6s 7s 8s 5t 6t 7t 9t 9t 2s 3s 4s");
  round.last(MjAction::kDraw, kWinner);  // the draw carries no tile
  auto data = score(round, kWinner, kWinner, "", MjAction::kDrawWin);
  ASSERT_NE(data, nullptr);
  // 4s is the last word of the hand and so the seat's drawn tile. It decides the win when neither
  // the caller nor the action names a tile.
  EXPECT_EQ(data->getWinCardData()->getId(), SUO_4);
  EXPECT_TRUE(data->getIsSelfDraw());
  // The drawn tile is already among the fourteen and must not be added a second time.
  EXPECT_EQ(data->getHandCardDataArr().size(), 14u);
}

TEST(GuoBiaoMjData, DeveloperBuildsShowTheStoredTestPattern) {
  if (pf::kIsRelease) GTEST_SKIP();
  testing::RulesHostValues values;
  TestRound round = claimedWin("7t 8t E E", "c3w c6s p4t", "6t");
  // The round stays the same through the next scorings, so a change in the result comes from the
  // stored value, which has to be read anew each time. The stored pattern replaces the scored
  // list: CHICKEN_HAND with its 8 points disappears, and the total becomes 88.
  values.setTestWinPoint(BIG_FOUR_WINDS);
  auto shown = score(round, kWinner, kOther, "6t", MjAction::kChowWin);
  EXPECT_EQ(ids(shown), std::vector<int>{BIG_FOUR_WINDS});
  EXPECT_EQ(shown->getAllPoint(), 88);
  values.setTestWinPoint(999);  // no such row: the scored list stands
  EXPECT_EQ(ids(score(round, kWinner, kOther, "6t", MjAction::kChowWin)), std::vector<int>{CHICKEN_HAND});
  values.setTestWinPoint(0);
  EXPECT_EQ(ids(score(round, kWinner, kOther, "6t", MjAction::kChowWin)), std::vector<int>{CHICKEN_HAND});
  // A hand that does not win stays without patterns, stored pattern or not.
  values.setTestWinPoint(BIG_FOUR_WINDS);
  TestRound noWin = claimedWin("7t 9t E S", "c3w c6s p4t", "6t");
  // 6-7-9 of dots with single E and S cannot be grouped, so there is no record to put the pattern
  // on, and ids turns that into an empty list.
  EXPECT_EQ(ids(score(noWin, kWinner, kOther, "6t", MjAction::kChowWin)), std::vector<int>{});
}

}  // namespace
}  // namespace mj
