#include "table/ai/AiData.h"

#include <gtest/gtest.h>

#include "table/seat/SeatVariantRegistry.h"
#include "table/ai/AiFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/LocalDataKeys.h"
#include "support/RecordingScreenHost.h"
#include "support/ScopedHostBinding.h"

namespace mj::aitest {
namespace {

using namespace mj::test;



class AiDecisionTest : public AiRoundTest {
 protected:
  // The robot kB is the banker with its opening fourteen tiles; the others hold fillers.
  std::shared_ptr<SeatData> bankerRound(const std::vector<int>& banker, pf::Table bankerExtra = pf::Table::object()) {
    pf::Table table = seatTable({kOwn, kB, kC, kD}, {kFillC, banker, kFillD, kFillB}, kB, gameStart());
    table["playerCards"][1].update(bankerExtra);
    return round(table);
  }
  static SeatActionDataPtr decide(SeatData& r, int uid) { return AiData::getAiActionWithUid(r, uid); }
  // The base play, as a seat whose row carries level 0 (the own seat's) plays.
  static AiDataPtr basePlay() { return AiData::create(KParamsData::create(pf::Table{{"aiLevel", 0}})); }
  static pf::Table baseParams() {
    return {{"level", 0}, {"beforeTing", pf::Table::object()}, {"afterTing", pf::Table::object()}};
  }
};

TEST_F(AiDecisionTest, TheOwnSeatDecidesOnlyWhatItCannotChoose) {
  struct Case {
    const char* what;
    int discarded;   // the last seat's discard, which the own seat may draw after
    bool answered;
  };
  // The own seat holds a pair of the 2 of dots.
  const std::vector<int> own = ids("2t 2t 1w 4w 7w 1s 4s 7s 5t 8t E S W");
  const std::vector<Case> cases = {
      {"offered a peng while it may draw: the player answers", tileId("2t"), false},
      {"offered only the draw: the AI draws for it", tileId("9s"), true},
  };
  for (const Case& c : cases) {
    pf::Table last = {{"uid", kD}, {"action", MjAction::kDiscard}, {"cards", {c.discarded}},
                      {"nextUids", {kOwn, kB, kC}}, {"number", 10}};
    auto r = round(seatTable({kOwn, kB, kC, kD},
                             {own, ids("2w 3w 5w 6w 8w 9w 2s 3s 5s 6s 8s 9s B"),
                              ids("1t 3t 4t 6t 7t 9t Z Z F F N N B"),
                              ids("1w 4w 7w 1s 4s 7s 1t 4t 7t E S W B")},
                             kB, last));
    ASSERT_TRUE(r->getPlayerCardsDataWithUid(kOwn)->getEnableDraw()) << c.what;
    SeatActionDataPtr answer = decide(*r, kOwn);
    EXPECT_EQ(answer != nullptr, c.answered) << c.what;
    if (answer) {
      EXPECT_EQ(answer->getAction(), MjAction::kDraw) << c.what;
    }
  }
}

TEST_F(AiDecisionTest, AWinComesBeforeEveryClaim) {
  // The own seat let go of the 5 of characters; the robot kC waits on it with a 3-4 run and could
  // also chow it.
  pf::Table table = ownDiscardWaitedByC();
  auto r = round(table);
  auto seat = r->getPlayerCardsDataWithUid(kC);
  ASSERT_TRUE(seat->getEnableWin());
  SeatActionDataPtr answer = decide(*r, kC);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->getAction(), MjAction::kChowWin);
}

TEST_F(AiDecisionTest, AReadyHandDeclaresOnlyWithFourUnseenWinningTiles) {
  // Letting the white dragon go leaves the banker waiting on the 3 of dots alone.
  const std::vector<int> banker = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 3s 3s 1t 2t B");
  struct Case {
    const char* what;
    bool oneShown;  // a 3 of dots lies among the discards
    int kind;
    int unseen;
  };
  const std::vector<Case> cases = {
      {"three copies unseen: a plain discard", true, MjAction::kDiscard, 3},
      {"four copies unseen: ting", false, MjAction::kTing, 4},
  };
  for (const Case& c : cases) {
    pf::Table table = seatTable({kOwn, kB, kC, kD}, {kFillC, banker, kFillD, kFillB}, kB, gameStart());
    if (c.oneShown) table["playerCards"][2]["outList"] = pf::Table::parse(R"([{"card": 21, "status": 0}])");
    // The base play counts the copies the seat cannot see, the other hands' among them.
    table["playerCards"][1]["aiParams"] = baseParams();
    auto r = round(table);
    auto seat = r->getPlayerCardsDataWithUid(kB);
    const auto [count, card] = basePlay()->getMaxCountWaitWinTingCardData(*r, *seat);
    ASSERT_NE(card, nullptr) << c.what;
    EXPECT_EQ(card->getId(), tileId("B")) << c.what;
    EXPECT_EQ(count, c.unseen) << c.what;
    SeatActionDataPtr answer = decide(*r, kB);
    ASSERT_NE(answer, nullptr) << c.what;
    EXPECT_EQ(answer->getAction(), c.kind) << c.what;
    EXPECT_EQ(answer->getCards(), std::vector<int>{tileId("B")}) << c.what;
    // Weighing the ready discards leaves the unseen tiles as they were.
    std::size_t onTable = 0;
    for (const auto& s : r->getPlayerCardsDataArr()) onTable += s->getAllCardData().size();
    EXPECT_EQ(r->getRemainCount(), 136 - onTable) << c.what;
  }
}

TEST_F(AiDecisionTest, ADiscardThatExtendsAnExposedPungBecomesAKong) {
  // A pung of the 3 of bamboo is laid down; the banker's eleven tiles hold the fourth.
  pf::Table drew = {{"uid", kB}, {"action", MjAction::kDraw}, {"cards", ids("3s")}, {"number", 12}};
  pf::Table table = seatTable({kOwn, kB, kC, kD},
                              {kFillC, ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s"),
                               kFillD, kFillB},
                              kOwn, drew);
  table["playerCards"][1]["draw"] = tileId("3s");
  table["playerCards"][1]["pairList"] =
      pf::Table::array({{{"action", 7}, {"cards", ids("3s")}, {"uid", kB}, {"fromUid", kOwn}}});
  auto r = round(table);
  auto seat = r->getPlayerCardsDataWithUid(kB);
  ASSERT_TRUE(seat->getEnableGang());
  SeatActionDataPtr answer = decide(*r, kB);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->getAction(), MjAction::kMingGang);
  EXPECT_EQ(answer->getCards(), std::vector<int>{tileId("3s")});
}

TEST_F(AiDecisionTest, AVoidSuitTileGoesFirst) {
  // The banker's only dots are a pair it would otherwise keep.
  const std::vector<int> banker = ids("1w 2w 3w 5w 9w 1s 4s 7s 9s 5t 5t E S B");
  for (int draw : {1, 2, 100}) {
    fixRandom(draw);
    auto r = bankerRound(banker, {{"lack", kTongType}});
    SeatActionDataPtr answer = decide(*r, kB);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->getAction(), MjAction::kDiscard);
    EXPECT_EQ(answer->getCards(), std::vector<int>{tileId("5t")}) << draw;
  }
}

TEST_F(AiDecisionTest, DiscardEvaluation) {
  struct Case {
    const char* what;
    int tile;
    std::vector<int> others;
    double value;
  };
  const std::vector<Case> cases = {
      {"another copy", tileId("5w"), ids("5w"), 2},        {"a middle neighbour", tileId("5w"), ids("4w"), 2},
      {"beside a terminal", tileId("2w"), ids("1w"), 1},   {"two apart", tileId("5w"), ids("7w"), 1},
      {"far apart", tileId("1w"), ids("9w"), 0.1},         {"another suit", tileId("5w"), ids("5s"), 0},
      {"other honours", tileId("E"), ids("S W"), 0},       {"an honour pair", tileId("E"), ids("E"), 2},
      {"sums over the hand", tileId("5w"), ids("4w 5w 9w"), 4.1},
  };
  auto r = bankerRound(ids("1w 2w 3w 5w 9w 1s 4s 7s 9s 5t 5t E S B"));
  const AiDataPtr ai = basePlay();
  for (const Case& c : cases) {
    CardDataArr compare{CardData::create(c.tile)};
    for (int id : c.others) compare.push_back(CardData::create(id));
    EXPECT_DOUBLE_EQ(ai->getEvaluation(*r, compare, std::nullopt, compare[0]), c.value) << c.what;
  }
  CardDataArr lone{CardData::create(tileId("5w")), CardData::create(tileId("5w"))};
  EXPECT_EQ(ai->getEvaluation(*r, lone, kWanType, lone[0]), 0) << "a void-suit tile is worth nothing";
}

// A seat whose hand carries no AI parameters, as the own seat on auto-play at a server-run table,
// plays at the middle level: in a Guiyang game the bamboo one counts like any other tile.
TEST_F(AiDecisionTest, ASeatWithoutAKRowPlaysAtTheMiddleLevel) {
  // Pairs of characters, the lone bamboo one and two dots far apart; no discard makes it ready.
  const std::vector<int> own = ids("1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 1s 5t 9t");
  pf::Table table = seatTable({kOwn, kB, kC, kD}, {own, kFillB, kFillD, kFillC}, kOwn, gameStart());
  table["playerCards"][0]["host"] = true;
  auto r = round(table, kGuiYangZhuoJiGame);
  ASSERT_TRUE(r->getIsGuiYangZhuoJiGame());
  ASSERT_FALSE(r->getPlayerCardsDataWithUid(kOwn)->getAiParams());
  for (int draw : {1, 2, 100}) {
    fixRandom(draw);
    SeatActionDataPtr answer = decide(*r, kOwn);
    ASSERT_NE(answer, nullptr) << draw;
    EXPECT_EQ(answer->getAction(), MjAction::kDiscard) << draw;
    EXPECT_EQ(answer->getCards(), std::vector<int>{tileId("1s")}) << draw;
  }
}

TEST_F(AiDecisionTest, SeatsTheClientDoesNotPlay) {
  auto r = bankerRound(ids("1w 2w 3w 5w 9w 1s 4s 7s 9s 5t 5t E S B"));
  r->getPlayerCardsDataWithUid(kB)->setChargeStatus(1);
  EXPECT_EQ(decide(*r, kB), nullptr) << "a seat topping up takes no part";
  EXPECT_EQ(decide(*r, 424242), nullptr) << "no such seat";
}

// The developer switches show each decision on the screens: the discard for the toast layer's own
// time, the draw with its band for four seconds.
TEST_F(AiDecisionTest, TheDeveloperSwitchesShowEachDiscardAndDrawOnTheScreens) {
  auto screens = std::make_shared<testsupport::RecordingScreenHost>();
  testsupport::ScopedHostBinding<ScreenHost> bound(screens);
  auto r = bankerRound(ids("1w 2w 3w 5w 9w 1s 4s 7s 9s 5t 5t E S B"));
  const auto hand = r->getPlayerCardsDataWithUid(kB);
  const AiDataPtr plain = AiData::create(nullptr);
  plain->getDiscardCardData(*r, *hand);
  plain->getDrawCardData(*r, *hand);
  EXPECT_TRUE(screens->toasts.empty()) << "the switches are off";

  VKData()[kShowDiscardLevelToast] = true;
  VKData()[kShowDrawLevelToast] = true;
  plain->getDiscardCardData(*r, *hand);
  plain->getDrawCardData(*r, *hand);
  const std::string seat = hand->getFromName();
  EXPECT_EQ(screens->toasts, (std::vector<testsupport::RecordingScreenHost::Toast>{
                                 {seat + " 普通 出牌", std::nullopt}, {seat + " 普通 摸[随机牌]", 4.0}}));
}

}  // namespace
}  // namespace mj::aitest
