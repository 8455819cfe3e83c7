/*
 * Checks how Guiyang deals are made: the choice of a deal model, the tiles of a whole deal and the
 * hands the shipped models produce. The first two tests work on a manager with a clean VKData
 * store, and the last one reads the shipped models through the AI table fixture. Together they
 * hold the deal to the suit tiles 1 to 27 with four copies of each.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiDealCardManager.h"

#include <gtest/gtest.h>

#include <set>

#include "table/ai/AiFixture.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

class GuiYangZhuoJiDealCardManagerTest : public ::testing::Test {
 protected:
  // VKData is shared between tests, so a debug model id left behind would steer the deals of the
  // next one.
  void SetUp() override { resetVKData(); }
  void TearDown() override { resetVKData(); }
};

TEST_F(GuiYangZhuoJiDealCardManagerTest, DeveloperBuildsDealTheNamedModelAndFallBackWhenNoneHasTheId) {
  GuiYangZhuoJiDealCardManager manager;
  manager.setAllModel({DealCardModelData::create({{"id", 1}}, {}), DealCardModelData::create({{"id", 2}}, {})});
  VKData()["debugGuiYangZhuoJiDealModelId"] = 2;
  ASSERT_NE(manager.randomDealCardModel(std::nullopt), nullptr);
  EXPECT_EQ(manager.randomDealCardModel(std::nullopt)->getId(), 2);
  VKData()["debugGuiYangZhuoJiDealModelId"] = 9;
  EXPECT_EQ(manager.randomDealCardModel(std::nullopt), nullptr);  // the normal choice: no deal id, no model
}

TEST_F(GuiYangZhuoJiDealCardManagerTest, DealsTheHundredAndEightSuitTiles) {
  GuiYangZhuoJiDealCardManager manager;
  const auto deal = manager.newDealCard(GuiYangZhuoJiSeatData::getClassCardIds(), 4, 2, std::nullopt, std::nullopt,
                                        std::nullopt);
  // Hands and wall are counted together: 27 kinds with 4 copies each make 108 tiles, so a lost or
  // doubled tile shows up in its own count. The 53 dealt are 4 hands of 13 plus one extra tile.
  std::map<int, int> counts;
  std::size_t dealt = 0;
  for (const auto& seat : deal.seats) {
    dealt += seat.handList.size();
    for (int id : seat.handList) ++counts[id];
  }
  for (int id : deal.wall) ++counts[id];
  EXPECT_EQ(dealt, 53u);
  EXPECT_EQ(counts.size(), 27u);
  for (const auto& [id, count] : counts) {
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 27);
    EXPECT_EQ(count, 4) << id;
  }
}

class GuiYangZhuoJiDealModels : public aitest::AiTablesTest {};

TEST_F(GuiYangZhuoJiDealModels, TheSevenShippedModelsDrawWinningHandsOfTheSuitTiles) {
  GuiYangZhuoJiDealCardManager manager;
  ASSERT_EQ(manager.getAllModel().size(), 7u);
  for (const auto& model : manager.getAllModel()) {
    SCOPED_TRACE(model->getName());
    // Each model is asked twenty times, as one good hand would say little about the others it can
    // give.
    for (int draw = 0; draw < 20; ++draw) {
      const std::vector<int> tiles = manager.getCardIdListWithModel(*model);
      ASSERT_EQ(tiles.size(), 14u);
      std::map<int, int> counts;
      for (int id : tiles) ++counts[id];
      for (const auto& [id, count] : counts) {
        EXPECT_TRUE(id >= 1 && id <= 27) << id;
        EXPECT_LE(count, 4);
      }
      EXPECT_TRUE(manager.newHandData(CardData::createArr(tiles))->getEnableWin());
    }
  }
  // Deal id 11 picks the one-suit seven-pairs families only.
  EXPECT_EQ(manager.getWeightsMap().at(11), (std::vector<int>{100, 0, 100, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace mj
