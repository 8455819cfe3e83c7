// Deal models and the deal: tables grouped into weighted models, group rules drawn against the
// free tiles under the variant's suit exchange, reserved winning tiles, and every seat's hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "table/ai/AiFixture.h"
#include "table/ai/DealCardManager.h"
#include "table/seat/mjDaZhong/DaZhongDealCardManager.h"
#include "table/seat/mjErRen/ErRenDealCardManager.h"
#include "table/seat/mjGuoBiao/GuoBiaoDealCardManager.h"
#include "services/utils/VKData.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

// One id per kind of tile; the deal itself works with four copies of each, 136 tiles in all.
std::vector<int> guoBiaoIds() {
  std::vector<int> ids;
  for (int id = 1; id <= 34; ++id) ids.push_back(id);
  return ids;
}

std::map<int, int> countsOf(const std::vector<int>& ids) {
  std::map<int, int> counts;
  for (int id : ids) ++counts[id];
  return counts;
}

// Tiles of `part` not matched one for one in `whole`.
std::vector<int> minus(std::vector<int> whole, const std::vector<int>& part) {
  // Each id in part removes at most one copy, and ids that whole does not hold are passed over.
  // What returns is the rest of whole: {1, 1, 2} less {1, 3} gives {1, 2}. The argument order
  // matters, and an empty result means that whole is contained in part.
  for (int id : part) {
    auto it = std::find(whole.begin(), whole.end(), id);
    if (it != whole.end()) whole.erase(it);
  }
  return whole;
}

class DealCardTest : public AiTablesTest {
 protected:
  void SetUp() override {
    AiTablesTest::SetUp();
    // Stored overrides live outside the fixture, so they are cleared on both sides of a test; a
    // leftover debug model or hand would change the next deal.
    resetVKData();
    // A fixed seed makes the random draws, and so the measured shares below, repeat from run to
    // run.
    pf::setRandom(std::make_shared<pf::Random>(20240307));
  }
  void TearDown() override {
    resetVKData();
    AiTablesTest::TearDown();
  }

  // A deal table of the test's own under "ai/<name>.json".
  void installTable(const std::string& name, const std::string& rows) {
    std::filesystem::create_directories(dir_.path() / "ai");
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before its directory joins the search path. Call this before building the manager that
    // names the table.
    std::ofstream(dir_.path() / "ai" / (name + ".json")) << rows;
    pf::FileUtils::getInstance().addSearchPath(dir_.str() + "/", true);
  }

  // Every tile of the deal is in one hand, in the wall, or withheld for the pre-arranged seat,
  // whose hand starts with `modelInHand` model tiles.
  static void expectAccounted(const DealCardManager::Deal& deal, std::size_t modelInHand = 13) {
    constexpr std::size_t kTiles = 136;
    std::vector<int> all = deal.wall;
    for (const auto& seat : deal.seats) {
      all.insert(all.end(), seat.handList.begin(), seat.handList.end());
      // A seat without model tiles has nothing withheld. Otherwise the leading tiles of the hand
      // are matched against the model: with 9 of 13 in hand, the other 4 are counted as withheld.
      // A fourteenth tile in the banker's hand is left out of the match, since it is already
      // counted with the hand.
      const std::size_t model = seat.dealCards.empty() ? 0 : std::min(modelInHand, seat.handList.size());
      const std::vector<int> withheld =
          minus(seat.dealCards, std::vector<int>(seat.handList.begin(), seat.handList.begin() + model));
      all.insert(all.end(), withheld.begin(), withheld.end());
      all.insert(all.end(), seat.dealWinCards.begin(), seat.dealWinCards.end());
    }
    EXPECT_EQ(all.size(), kTiles);
    // The total alone would let an extra copy of one tile hide a missing copy of another.
    for (const auto& [id, count] : countsOf(all)) EXPECT_EQ(count, 4) << "tile " << id;
  }

  testsupport::TempDir dir_;
};

// Rows with the id of the model being built, or with no id, join it; a model without a weight for
// a deal id counts 0 there.
TEST_F(DealCardTest, RowsGroupIntoModelsWithAWeightPerModelAndDealId) {
  installTable("GroupingConfig", R"([
    {"id": 4, "name": "a", "dealIdWeight": {"11": 5, "21": 1}, "count": 2, "pairType": 1, "repeatTimes": 1, "cardTypes": [1]},
    {"count": 3, "pairType": 1, "repeatTimes": 4, "cardTypes": [1]},
    {"id": 4, "count": 1, "repeatTimes": 1, "cardTypes": [4]},
    {"id": 7, "name": "b", "dealIdWeight": {"12": 3}, "count": 2, "pairType": 1, "repeatTimes": 7, "cardTypes": [2]},
    {"id": 9, "name": "c", "dealIdWeight": {"11": 0, "12": 0}, "count": 1, "repeatTimes": 14, "cardTypes": []}
  ])");
  DealCardManager manager("GroupingConfig");
  const auto& models = manager.getAllModel();
  // Five rows make three models: the row without an id and the second row with id 4 both join the
  // first.
  ASSERT_EQ(models.size(), 3u);
  EXPECT_EQ(models[0]->getId(), 4);
  EXPECT_EQ(models[0]->getSubDataArr().size(), 3u);
  EXPECT_EQ(models[1]->getName(), "b");
  EXPECT_EQ(models[2]->getSubDataArr().size(), 1u) << "the last row opens and closes its model";
  // Each list is indexed by the model's position, not its id. For deal id 11 the first model gives
  // 5, the second names no weight and the third names 0, hence {5, 0, 0}.
  const std::map<int, std::vector<int>> weights = {{11, {5, 0, 0}}, {12, {0, 3, 0}}, {21, {1, 0, 0}}};
  EXPECT_EQ(manager.getWeightsMap(), weights);
  EXPECT_EQ(manager.getWeightSumMap(), (std::map<int, int>{{11, 5}, {12, 3}, {21, 1}}));
  // Only this model has weight for deal id 12, so the random choice has a single outcome.
  EXPECT_EQ(manager.randomDealCardModel(12), models[1]);
  EXPECT_EQ(manager.randomDealCardModel(std::nullopt), nullptr);
  // An unknown deal id yields no model, unlike a known one whose weights are all zero, which
  // yields the first model.
  EXPECT_EQ(manager.randomDealCardModel(14), nullptr);
}

// The Sichuan table's deal id 11 lists models 1, 2 and 3 at 100, 50 and 100.
TEST_F(DealCardTest, ModelsAreChosenByTheirWeights) {
  installTable("WeightConfig", R"([
    {"id": 1, "name": "x", "dealIdWeight": {"11": 100, "12": 0}, "count": 2, "pairType": 1, "repeatTimes": 7, "cardTypes": [1, 2]},
    {"id": 2, "name": "y", "dealIdWeight": {"11": 50, "12": 0}, "count": 2, "pairType": 1, "repeatTimes": 7, "cardTypes": [1]},
    {"id": 3, "name": "z", "dealIdWeight": {"11": 100, "12": 0}, "count": 2, "pairType": 1, "repeatTimes": 7, "cardTypes": [1]},
    {"id": 4, "name": "w", "dealIdWeight": {"11": 0, "12": 0}, "count": 2, "pairType": 1, "repeatTimes": 7, "cardTypes": [1]}
  ])");
  DealCardManager manager("WeightConfig");
  std::map<int, int> picked;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) ++picked[manager.randomDealCardModel(11)->getId()];
  // The weights sum to 250, so the shares are 100/250, 50/250 and 100/250. With 10000 draws the
  // standard deviation of a 40 percent share is about 0.5 points, so the tolerance is roughly
  // three of them.
  EXPECT_NEAR(picked[1] * 100.0 / kDraws, 40, 1.5);
  EXPECT_NEAR(picked[2] * 100.0 / kDraws, 20, 1.5);
  EXPECT_NEAR(picked[3] * 100.0 / kDraws, 40, 1.5);
  EXPECT_EQ(picked[4], 0);
  EXPECT_EQ(manager.randomDealCardModel(12)->getId(), 1) << "a weight sum of 0 gives the first model";
}

TEST_F(DealCardTest, GroupRulesDrawFromTheFreeTilesAndEndEarlyWhenTheyRunShort) {
  struct Case {
    const char* name;
    const char* row;
    CardIdMap map;
    std::vector<int> expected;  // empty: check `size` only
    std::size_t size;
  };
  // Free copies per tile id, which is what a rule may draw from.
  CardIdMap full;
  for (int id = 1; id <= 34; ++id) full[id] = 4;
  // Without 3, 6 and 9 only the neighbours 1-2, 4-5 and 7-8 remain, so a group of three has to be
  // equal tiles.
  CardIdMap brokenRuns = full;
  for (int id : {3, 6, 9}) brokenRuns[id] = 0;  // no run of three in characters
  // Only the 5 of characters is left, with four copies. One group of three uses three of them and
  // the last copy cannot start another, so a rule asking for three groups returns 3 tiles, not 9.
  CardIdMap twoLeft = full;
  for (int id = 1; id <= 9; ++id) twoLeft[id] = id == 5 ? 4 : 0;
  // In these rows pairType 1 asks for equal tiles, 2 for a run and 0 for either. A number in a run
  // rule is the starting face where a run fits above it, so 2 with a length of 7 gives 2 to 8; a
  // run with a 9 has to end there, so it is moved down to start at 7.
  const std::vector<Case> cases = {
      {"a fixed run rule with every run broken gives nothing",
       R"({"count": 3, "pairType": 2, "repeatTimes": 2, "cardTypes": [1]})",
       brokenRuns,
       {},
       0},
      {"equal tiles give fewer groups when copies run short",
       R"({"count": 3, "pairType": 1, "repeatTimes": 3, "cardTypes": [1]})",
       twoLeft,
       {5, 5, 5},
       3},
      {"either kind falls back to equal tiles",
       R"({"count": 3, "pairType": 0, "repeatTimes": 1, "cardTypes": [1]})",
       brokenRuns,
       {},
       3},
      {"a run of seven from face 2",
       R"({"count": 7, "pairType": 2, "repeatTimes": 1, "cardTypes": [1], "numbers": [2]})",
       full,
       {2, 3, 4, 5, 6, 7, 8},
       7},
      {"a run holding a 9 starts at 7",
       R"({"count": 3, "pairType": 2, "repeatTimes": 1, "cardTypes": [3], "numbers": [9]})",
       full,
       {25, 26, 27},
       3},
      {"the green dragon of the green tiles",
       R"({"count": 2, "pairType": 1, "repeatTimes": 1, "cardTypes": [5], "numbers": [6]})",
       full,
       {},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drawing counts the tiles off this map, so each case works on its own copy and the loop below
    // can check what is left.
    CardIdMap map = c.map;
    const auto rule = DealCardModelSubData::create(pf::Table::parse(c.row));
    // The empty transform means that no suits are exchanged, so the expected ids can be compared
    // directly.
    const std::vector<int> tiles = rule->getCardIdList(map, {}, pf::random());
    EXPECT_EQ(tiles.size(), c.size);
    if (!c.expected.empty()) {
      EXPECT_EQ(tiles, c.expected);
    }
    for (int id : tiles) EXPECT_GE(map[id], 0) << "tile " << id << " taken beyond its free copies";
    if (std::string(c.name).find("green") != std::string::npos) {
      // Bamboo 6 and the green dragon are the green tiles of face 6.
      EXPECT_EQ(tiles[0], tiles[1]);
      EXPECT_TRUE(tiles[0] == 15 || tiles[0] == 33) << tiles[0];
    }
  }
}

TEST_F(DealCardTest, ARuleWithAllRunsBrokenLeavesTheNextRuleToRun) {
  installTable("BrokenConfig", R"([
    {"id": 1, "name": "x", "dealIdWeight": {"11": 1}, "count": 3, "pairType": 2, "repeatTimes": 4, "cardTypes": [1]},
    {"count": 2, "pairType": 1, "repeatTimes": 1, "cardTypes": [4]}
  ])");
  DealCardManager manager("BrokenConfig");
  CardIdMap map;
  for (int id = 1; id <= 34; ++id) map[id] = id == 5 ? 0 : 4;
  // Together with the missing 5 this leaves 1, 2, 4, 7 and 8, so none of the four runs in the
  // first rule can be formed.
  for (int id = 1; id <= 9; ++id) map[id] = id % 3 == 0 ? 0 : map[id];
  const auto drawn = manager.randomDealCardIdList(map, 11);
  ASSERT_TRUE(drawn);
  // The model asks for 12+2 tiles, but a failed rule is neither replaced nor made up for: only the
  // pair of honours from the second rule comes back.
  ASSERT_EQ(drawn->cardIdList.size(), 2u);
  EXPECT_GE(drawn->cardIdList[0], 28);
}

TEST_F(DealCardTest, TheShippedModelsDrawFourteenTilesOfTheirVariant) {
  GuoBiaoDealCardManager four;
  ErRenDealCardManager two;
  for (DealCardManager* manager : {static_cast<DealCardManager*>(&four), static_cast<DealCardManager*>(&two)}) {
    // The kinds of tile the variant plays with; a model may not draw outside them.
    const std::set<int> inPlay = [&] {
      std::set<int> ids;
      for (const auto& [id, count] : manager->getCardIdMap()) ids.insert(id);
      return ids;
    }();
    ASSERT_FALSE(manager->getAllModel().empty()) << manager->getConfigFilePath();
    for (const auto& model : manager->getAllModel()) {
      // A model's tiles are drawn at random, so one good draw proves little.
      for (int round = 0; round < 20; ++round) {
        const std::vector<int> tiles = manager->getCardIdListWithModel(*model);
        SCOPED_TRACE(manager->getConfigFilePath() + " model " + std::to_string(model->getId()));
        ASSERT_EQ(tiles.size(), 14u);
        for (const auto& [id, count] : countsOf(tiles)) {
          EXPECT_TRUE(inPlay.count(id)) << id;
          EXPECT_LE(count, 4);
        }
        EXPECT_TRUE(manager->newHandData(CardData::createArr(tiles))->getEnableWin()) << "a real winning pattern";
      }
      // The shipped models have to name each of these deal ids, even though a missing one would
      // just count as 0.
      for (int dealId : {11, 12, 13, 21, 22, 23}) EXPECT_TRUE(model->getDealIdWeight().count(dealId)) << dealId;
    }
  }
}

TEST_F(DealCardTest, TwoPlayerDealsNeverExchangeSuitsWhileFourPlayerDealsUseEveryOrder) {
  ErRenDealCardManager two;
  const auto characters =
      DealCardModelSubData::create({{"count", 3}, {"pairType", 1}, {"repeatTimes", 4}, {"cardTypes", {1}}});
  std::set<std::vector<int>> orders;
  GuoBiaoDealCardManager four;
  for (int i = 0; i < 300; ++i) {
    // A fresh copy for each draw, since the rule uses up tiles.
    CardIdMap map = two.getCardIdMap();
    EXPECT_TRUE(two.randomCardTypeTransform().empty());
    for (int id : characters->getCardIdList(map, two.randomCardTypeTransform(), pf::random())) EXPECT_LE(id, 9);
    const CardTypeTransform exchange = four.randomCardTypeTransform();
    orders.insert({exchange.at(1), exchange.at(2), exchange.at(3)});
  }
  // Three suits can be ordered in 3! = 6 ways, and 300 draws are plenty to meet them all.
  EXPECT_EQ(orders.size(), 6u);
  // The two-player set has characters and honours but no bamboo or dots, so an exchange could turn
  // a characters rule into one for tiles that are not in play.
  for (const auto& [id, count] : two.getCardIdMap()) EXPECT_TRUE(id <= 9 || id >= 28) << id;
}

// The deal of a four-seat round with seat 2 pre-arranged from model 5 ("清一色") of the shipped table.
class PreArrangedDeal : public DealCardTest {
 protected:
  // Seats and banker are numbered from 1 here, while deal.seats is indexed from 0, so the
  // pre-arranged seat 2 is seats[1].
  DealCardManager::Deal deal(int banker, std::optional<int> count, std::optional<int> dealId = 13) {
    return manager.newDealCard(guoBiaoIds(), 4, banker, 2, count, dealId);
  }
  DaZhongDealCardManager manager;
};

TEST_F(PreArrangedDeal, TheModelCountDecidesHowManyModelTilesTheSeatHolds) {
  struct Case {
    int banker;
    std::optional<int> count;
    std::size_t modelInHand;
    std::size_t handSize;
  };
  // No count means all 13 model tiles, 0 means none and 40 is capped at 13. As banker the seat
  // holds one tile more, but still 13 from the model.
  const std::vector<Case> cases = {
      {1, 9, 9, 13}, {1, 13, 13, 13}, {1, std::nullopt, 13, 13}, {2, 13, 13, 14}, {1, 0, 0, 13}, {1, 40, 13, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "banker " << c.banker << " count " << c.count.value_or(-1));
    for (int round = 0; round < 30; ++round) {
      const auto dealt = deal(c.banker, c.count);
      const auto& seat = dealt.seats[1];
      // The full model is recorded whatever the count, so with a count of 9 the four tiles not
      // handed out can still be found.
      ASSERT_EQ(seat.dealCards.size(), 13u);
      ASSERT_FALSE(seat.dealWinCards.empty());
      ASSERT_LE(seat.dealWinCards.size(), 5u);
      EXPECT_EQ(seat.handList.size(), c.handSize);
      const std::vector<int> modelInHand(seat.handList.begin(), seat.handList.begin() + c.modelInHand);
      EXPECT_TRUE(minus(modelInHand, seat.dealCards).empty()) << "the hand starts with model tiles";
      // Every copy is in one place only, so no other seat holds a withheld model or reserved tile.
      expectAccounted(dealt, c.modelInHand);
      // The banker's fourteenth tile is also its draw, whichever seat is banker.
      EXPECT_EQ(dealt.seats[c.banker - 1].draw, std::optional<int>(dealt.seats[c.banker - 1].handList[13]));
    }
  }
}

TEST_F(PreArrangedDeal, ThirteenModelTilesAreReadyAndTheBankerWithFourteenHoldsAWinningHand) {
  for (int round = 0; round < 30; ++round) {
    // With seat 1 as banker the pre-arranged seat keeps 13 tiles, so it is one tile short of
    // winning and each reserved tile must be one of its waits.
    const auto ready = deal(1, 13);
    const auto& seat = ready.seats[1];
    const auto waits = CardData::toIdList(manager.newHandData(CardData::createArr(seat.handList))->getEnableWinArr());
    ASSERT_FALSE(waits.empty()) << "ready from the first turn";
    for (int id : seat.dealWinCards) EXPECT_TRUE(std::count(waits.begin(), waits.end(), id)) << id;

    const auto winning = deal(2, 14);
    const auto& banker = winning.seats[1];
    ASSERT_EQ(banker.handList.size(), 14u);
    EXPECT_TRUE(manager.newHandData(CardData::createArr(banker.handList))->getEnableWin());
    EXPECT_EQ(banker.draw, std::optional<int>(banker.handList[13]));
    // The hand less the 13 model tiles leaves exactly the one added tile.
    EXPECT_EQ(minus(banker.handList, banker.dealCards).size(), 1u) << "the first reserved tile moved into the hand";
    expectAccounted(winning);
  }
}

TEST_F(PreArrangedDeal, NoModelForTheDealIdDealsAtRandom) {
  for (std::optional<int> id : {std::optional<int>(14), std::optional<int>(24), std::optional<int>()}) {
    const auto dealt = deal(1, 13, id);
    EXPECT_TRUE(dealt.seats[1].dealCards.empty());
    EXPECT_TRUE(dealt.seats[1].dealWinCards.empty());
    EXPECT_EQ(dealt.seats[1].handList.size(), 13u);
    // The banker's 14 and three hands of 13 make 53. A wall of 83 shows that nothing was withheld
    // or reserved.
    EXPECT_EQ(dealt.wall.size(), 136u - 53u);
  }
  // Without a seat to arrange, even deal id 13, which has models, gives an ordinary deal.
  const auto unseated = manager.newDealCard(guoBiaoIds(), 4, 1, std::nullopt, 13, 13);
  for (const auto& seat : unseated.seats) EXPECT_TRUE(seat.dealCards.empty());
}

TEST_F(PreArrangedDeal, DeveloperOverridesPickTheModelAndTheHands) {
  // The stored model id wins over the choice by deal id: 13 is still passed, yet model 2 is dealt.
  VKData()[DaZhongDealCardManager::kDebugModelIdKey] = 2;
  const auto overridden = deal(1, 13, 13);
  for (int id : overridden.seats[1].dealCards) EXPECT_GE(id, 28) << "七星参北斗 is all honours";
  VKData()["debugDealCardsOpen"] = true;
  // The hand keys count seats from 0. The x is not a number and 35 lies beyond the last id, 34, so
  // both are dropped and the hand starts with 1, 1, 1, 2.
  VKData()["debugDealCards0"] = "1 1 1 x 35 2";
  const auto forced = deal(1, 13, 13);
  EXPECT_EQ(std::vector<int>(forced.seats[0].handList.begin(), forced.seats[0].handList.begin() + 4),
            (std::vector<int>{1, 1, 1, 2}));
  // The stored model id is still set at this point, so a stored hand takes precedence over it.
  EXPECT_TRUE(forced.seats[1].dealCards.empty()) << "a stored hand cancels the pre-arranged seat";
  expectAccounted(forced);
}

}  // namespace
}  // namespace mj::aitest
