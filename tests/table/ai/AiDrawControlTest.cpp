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


// The own seat waits on the 3 and 6 of dots; the others hold loose tiles.
const std::vector<int> kOwnWaiting = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 4t 5t B B");
const std::vector<int> kLooseB = ids("1t 1t 9t 4s 5s 6s 7s E E S S W W");
const std::vector<int> kLooseC = ids("1s 1s 9s 9s 7t 8t 9t Z Z F F N N");
const std::vector<int> kLooseD = ids("2t 2t 2s 3s 8s 8s B F Z W E S N");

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
    pf::Table last = {{"uid", kD}, {"action", MjAction::kDiscard}, {"cards", ids("N")},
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
    if (id != tileId("3t") && id != tileId("6t")) {
      EXPECT_LT(ev, value.at(tileId("3t"))) << id;
    }
  }
}

TEST_F(AiDrawControlTest, AVoidSuitTileRanksLowestForItsDrawer) {
  // With characters as its void suit, the own seat's winning tiles are worth nothing to it either.
  auto r = drawRound();
  auto own = r->getPlayerCardsDataWithUid(kOwn);
  ASSERT_TRUE(own->lack(kWanType));
  AiDataPtr ai = AiData::create(rowWithLevel(1));
  EXPECT_DOUBLE_EQ(ai->getCardEvaluationForSelf(*r, *own, CardData::create(tileId("5w"))), -2);
  EXPECT_GT(ai->getCardEvaluationForSelf(*r, *own, CardData::create(tileId("3t"))), 0);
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
  const std::vector<int> model = ids("1t 1t 9t 4s 5s 6s 7s 8s E E S S W");
  auto r = drawRound({{"dealCards", model}});
  auto own = r->getPlayerCardsDataWithUid(kOwn);
  auto robot = r->getPlayerCardsDataWithUid(kB);
  // Building the round chooses the reserved tiles among the model's waits; this model has none.
  robot->setDealWinCards(std::vector<int>{tileId("9w")});
  AiDataPtr ai = AiData::create(rowWithLevel(5));
  const std::map<int, int> barred = ai->getDisableDrawCardCountMap(*r, *own);
  EXPECT_EQ(barred.at(tileId("8s")), 1);
  EXPECT_EQ(barred.at(tileId("9w")), 1);
  EXPECT_EQ(barred.at(tileId("3t")), 4);
  EXPECT_EQ(barred.at(tileId("6t")), 4);
  const std::vector<int> drawable = ai->getEnableDrawCardIdList(*r, *own);
  auto count = [&](int id) { return std::count(drawable.begin(), drawable.end(), id); };
  EXPECT_EQ(count(tileId("3t")), 0);
  EXPECT_EQ(count(tileId("6t")), 0);
  EXPECT_EQ(count(tileId("8s")), r->getRemainCountWithCardId(tileId("8s")) - 1);
  EXPECT_EQ(count(tileId("9w")), r->getRemainCountWithCardId(tileId("9w")) - 1);
  for (int level = 1; level <= 5; ++level) {
    AiDataPtr drawer = AiData::create(rowWithLevel(level));
    for (int i = 0; i < 30; ++i) {
      const int id = drawer->getDrawCardData(*r, *own)->getId();
      EXPECT_NE(id, tileId("3t")) << level;
      EXPECT_NE(id, tileId("6t")) << level;
    }
  }
  // The model robot itself is never barred.
  EXPECT_TRUE(ai->getDisableDrawCardCountMap(*r, *robot).empty());
  EXPECT_EQ(ai->getEnableDrawCardIdList(*r, *robot).size(), r->getRemainCount());
}

// Each build of a round chooses the model robot's reserved winning tiles anew among the copies
// still unseen, so a restored round holds back no tile that has turned up meanwhile.
TEST_F(AiDrawControlTest, EachBuildOfTheRoundChoosesTheReservedTilesAnew) {
  // The model waits on the east and the south wind; the robot and the last seat hold three of
  // each, so one copy of each is left, whatever number of tiles the build holds back.
  const std::vector<int> model = ids("4s 5s 6s 7s 8s 9s 1t 1t 1t E E S S");
  for (int seed : {1, 2, 3, 4}) {
    pf::setRandom(std::make_shared<pf::Random>(seed));
    auto r = drawRound({{"dealCards", model}, {"dealWinCards", ids("9w 9w E")}});
    auto robot = r->getPlayerCardsDataWithUid(kB);
    EXPECT_EQ(robot->getDealWinCards(), ids("E S")) << seed;
    ASSERT_TRUE(robot->getDealWinCardDataArr().has_value());
    EXPECT_EQ(CardData::toIdList(*robot->getDealWinCardDataArr()), ids("E S")) << seed;
    EXPECT_EQ(robot->getDealCards(), model);
  }
  pf::setRandom(nullptr);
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
  model[6] = tileId("8s");
  auto r = drawRound({{"dealCards", model}});
  auto robot = r->getPlayerCardsDataWithUid(kB);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(BestAiData(row(100, 0)).getDrawCardData(*r, *robot)->getId(), tileId("8s")) << "a missing model tile";
  }
  std::map<int, int> seen;
  for (int i = 0; i < 200; ++i) ++seen[BestAiData(row(0, 0)).getDrawCardData(*r, *robot)->getId()];
  EXPECT_GT(seen.size(), 10u) << "a chance of 0 draws at random";
}

TEST_F(AiDrawControlTest, ACompleteModelDrawsItsWaitOnlyWhileACopyIsInTheWall) {
  // The robot holds its whole model and waits on the 3 of dots alone.
  const std::vector<int> ready = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 3s 3s 1t 2t");
  struct Case {
    const char* what;
    std::vector<int> own;
    bool inWall;
  };
  const std::vector<Case> cases = {
      {"copies in the wall", kLooseC, true},
      {"every copy in another hand", ids("3t 3t 3t 3t 1s 9s 9s Z Z F F N N"),
       false},
  };
  for (const Case& c : cases) {
    pf::Table last = {{"uid", kD}, {"action", MjAction::kDiscard}, {"cards", ids("N")},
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
        EXPECT_EQ(drawn->getId(), tileId("3t")) << c.what;
      } else {
        EXPECT_GT(r->getRemainCountWithCardId(drawn->getId()), 0) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace mj::aitest
