#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "table/seat/SeatVariantRegistry.h"
#include "table/ai/AiData.h"
#include "table/ai/AiFixture.h"
#include "table/ai/BestAiData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"

namespace mj::aitest {
namespace {

using namespace mj::test;

constexpr int kB = 11, kC = 12, kD = 13;  // robots
const int kOwn = SeatRoundTest::kOwnUid;

// The own seat waits on the 3 and 6 of dots; the others hold loose tiles.
const std::vector<int> kOwnWaiting = {W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), W(9), T(4), T(5), kBai, kBai};
const std::vector<int> kLooseB = {T(1), T(1), T(9), S(4), S(5), S(6), S(7), kDong, kDong, kNan, kNan, kXi, kXi};
const std::vector<int> kLooseC = {S(1), S(1), S(9), S(9), T(7), T(8), T(9), kZhong, kZhong, kFa, kFa, kBei, kBei};
const std::vector<int> kLooseD = {T(2), T(2), S(2), S(3), S(8), S(8), kBai, kFa, kZhong, kXi, kDong, kNan, kBei};

KParamsDataPtr rowWithLevel(int level) {
  const char* keys[] = {"bestDrawWeight", "goodDrawWeight", "normalDrawWeight", "badDrawWeight", "randomDrawWeight"};
  pf::Table row = pf::Table::object();
  if (level >= 1) row[keys[level - 1]] = 1;
  return KParamsData::create(row);
}

class AiDrawControlTest : public AiRoundTest {
 protected:
  // The own seat is to draw after the last robot's discard.
  std::shared_ptr<SeatData> drawRound(pf::Table robotExtra = pf::Table::object()) {
    pf::Table last = {{"uid", kD}, {"action", MjAction::kDiscard}, {"cards", {kBei}},
                      {"nextUids", {kOwn, kB, kC}}, {"number", 10}};
    pf::Table table = seatTable({kOwn, kB, kC, kD}, {kOwnWaiting, kLooseB, kLooseC, kLooseD}, kB, last);
    table["playerCards"][1].update(robotExtra);
    auto made = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, table);
    EXPECT_NE(made, nullptr);
    return made;
  }
};

TEST_F(AiDrawControlTest, EachLevelDrawsFromItsBandOfTheRankedTiles) {
  auto r = drawRound();
  auto own = r->getPlayerCardsDataWithUid(kOwn);
  ASSERT_TRUE(own->getEnableDraw());
  for (int level = 1; level <= 4; ++level) {
    AiDataPtr ai = AiData::create(rowWithLevel(level));
    std::vector<AiData::RankedCard> ranked = ai->getRemainCardEvaluation(*r, *own);
    ASSERT_EQ(ranked.size(), r->getRemainCount());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.ev > b.ev; });
    std::vector<int> ids;
    for (const auto& entry : ranked) ids.push_back(entry.id);
    const std::vector<int> band = AiKParamsManager::getInstance().getCardListWithLevel(ids, level);
    ASSERT_FALSE(band.empty());
    const std::map<int, double> value = ai->getCardListEvaluation(*r, *own);
    const double high = value.at(band.front()), low = value.at(band.back());
    for (int i = 0; i < 30; ++i) {
      CardDataPtr drawn = ai->getDrawCardData(*r, *own);
      ASSERT_NE(drawn, nullptr);
      const double ev = value.at(drawn->getId());
      EXPECT_LE(ev, high) << "level " << level;
      EXPECT_GE(ev, low) << "level " << level;
    }
  }
  // The top band holds the own seat's waits: its winning tiles rank above everything else.
  AiDataPtr best = AiData::create(rowWithLevel(1));
  const auto value = best->getCardListEvaluation(*r, *own);
  for (const auto& [id, ev] : value) {
    if (id != T(3) && id != T(6)) {
      EXPECT_LT(ev, value.at(T(3))) << id;
    }
  }
}

TEST_F(AiDrawControlTest, AVoidSuitTileRanksLowestForItsDrawer) {
  // With characters as its void suit, the own seat's winning tiles are worth nothing to it either.
  auto r = drawRound();
  auto own = r->getPlayerCardsDataWithUid(kOwn);
  ASSERT_TRUE(own->lack(kWanType));
  AiDataPtr ai = AiData::create(rowWithLevel(1));
  EXPECT_DOUBLE_EQ(ai->getCardEvaluationForSelf(*r, *own, CardData::create(W(5))), -2);
  EXPECT_GT(ai->getCardEvaluationForSelf(*r, *own, CardData::create(T(3))), 0);
}

TEST_F(AiDrawControlTest, SeatsWithoutARowDrawUniformly) {
  auto r = drawRound();
  auto own = r->getPlayerCardsDataWithUid(kOwn);
  AiDataPtr plain = AiData::create(nullptr);
  std::map<int, int> seen;
  for (int i = 0; i < 400; ++i) ++seen[plain->getDrawCardData(*r, *own)->getId()];
  // Many different ids come up, not one band.
  EXPECT_GT(seen.size(), 20u);
}

TEST_F(AiDrawControlTest, AModelRobotBarsItsTilesAndTheDrawersWaits) {
  // The robot kB holds a model it still lacks the 8 of bamboo of, and a reserved 9 of characters.
  const std::vector<int> model = {T(1), T(1), T(9), S(4), S(5), S(6), S(7), S(8), kDong, kDong, kNan, kNan, kXi};
  auto r = drawRound({{"dealCards", model}, {"dealWinCards", {W(9)}}});
  auto own = r->getPlayerCardsDataWithUid(kOwn);
  auto robot = r->getPlayerCardsDataWithUid(kB);
  AiDataPtr ai = AiData::create(rowWithLevel(5));
  const std::map<int, int> barred = ai->getDisableDrawCardCountMap(*r, *own);
  EXPECT_EQ(barred.at(S(8)), 1);
  EXPECT_EQ(barred.at(W(9)), 1);
  EXPECT_EQ(barred.at(T(3)), 4);
  EXPECT_EQ(barred.at(T(6)), 4);
  const std::vector<int> drawable = ai->getEnableDrawCardIdList(*r, *own);
  auto count = [&](int id) { return std::count(drawable.begin(), drawable.end(), id); };
  EXPECT_EQ(count(T(3)), 0);
  EXPECT_EQ(count(T(6)), 0);
  EXPECT_EQ(count(S(8)), r->getRemainCountWithCardId(S(8)) - 1);
  EXPECT_EQ(count(W(9)), r->getRemainCountWithCardId(W(9)) - 1);
  for (int level = 1; level <= 5; ++level) {
    AiDataPtr drawer = AiData::create(rowWithLevel(level));
    for (int i = 0; i < 30; ++i) {
      const int id = drawer->getDrawCardData(*r, *own)->getId();
      EXPECT_NE(id, T(3)) << level;
      EXPECT_NE(id, T(6)) << level;
    }
  }
  // The model robot itself is never barred.
  EXPECT_TRUE(ai->getDisableDrawCardCountMap(*r, *robot).empty());
  EXPECT_EQ(ai->getEnableDrawCardIdList(*r, *robot).size(), r->getRemainCount());
}

TEST_F(AiDrawControlTest, WithoutAModelRobotNothingIsBarred) {
  auto r = drawRound();
  auto own = r->getPlayerCardsDataWithUid(kOwn);
  AiDataPtr ai = AiData::create(rowWithLevel(1));
  EXPECT_TRUE(ai->getDisableDrawCardCountMap(*r, *own).empty());
  EXPECT_EQ(ai->getEnableDrawCardIdList(*r, *own).size(), r->getRemainCount());
}

TEST_F(AiDrawControlTest, ThePreArrangedRobotDrawsItsModelByItsChances) {
  auto row = [](int pro, int winPro) {
    return KParamsData::create(pf::Table{{"aiLevel", 1}, {"bestDrawPro", pro}, {"bestDrawWinPro", winPro}});
  };
  // The model differs from the robot's hand by the 8 of bamboo in place of the 7.
  std::vector<int> model = kLooseB;
  model[6] = S(8);
  auto r = drawRound({{"dealCards", model}});
  auto robot = r->getPlayerCardsDataWithUid(kB);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(BestAiData(row(100, 0)).getDrawCardData(*r, *robot)->getId(), S(8)) << "a missing model tile";
  }
  std::map<int, int> seen;
  for (int i = 0; i < 200; ++i) ++seen[BestAiData(row(0, 0)).getDrawCardData(*r, *robot)->getId()];
  EXPECT_GT(seen.size(), 10u) << "a chance of 0 draws at random";
}

TEST_F(AiDrawControlTest, ACompleteModelDrawsItsWaitOnlyWhileACopyIsInTheWall) {
  // The robot holds its whole model and waits on the 3 of dots alone.
  const std::vector<int> ready = {W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), W(9), S(3), S(3), T(1), T(2)};
  struct Case {
    const char* what;
    std::vector<int> own;
    bool inWall;
  };
  const std::vector<Case> cases = {
      {"copies in the wall", kLooseC, true},
      {"every copy in another hand", {T(3), T(3), T(3), T(3), S(1), S(9), S(9), kZhong, kZhong, kFa, kFa, kBei, kBei},
       false},
  };
  for (const Case& c : cases) {
    pf::Table last = {{"uid", kD}, {"action", MjAction::kDiscard}, {"cards", {kBei}},
                      {"nextUids", {kOwn, kB, kC}}, {"number", 10}};
    pf::Table table = seatTable({kOwn, kB, kC, kD}, {c.own, ready, kLooseB, kLooseD}, kB, last);
    table["playerCards"][1]["dealCards"] = ready;
    auto r = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, table);
    auto robot = r->getPlayerCardsDataWithUid(kB);
    ASSERT_EQ(robot->getEnableWinCardDataArr().size(), 1u) << c.what;
    BestAiData best(KParamsData::create(pf::Table{{"aiLevel", 1}, {"bestDrawPro", 0}, {"bestDrawWinPro", 100}}));
    for (int i = 0; i < 20; ++i) {
      CardDataPtr drawn = best.getDrawCardData(*r, *robot);
      ASSERT_NE(drawn, nullptr) << c.what;
      if (c.inWall) {
        EXPECT_EQ(drawn->getId(), T(3)) << c.what;
      } else {
        EXPECT_GT(r->getRemainCountWithCardId(drawn->getId()), 0) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace mj::aitest
