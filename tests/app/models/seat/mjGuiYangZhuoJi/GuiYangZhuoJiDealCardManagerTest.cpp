/*
 * Checks two sides of the deal manager: choosing a preset model through a debug entry in VKData,
 * and dealing a complete tile set. VKData is shared by the program, so the fixture resets it
 * before and after each test.
 */
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiDealCardManager.h"

#include <gtest/gtest.h>

#include <set>

#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/utils/VKData.h"

namespace mj {
namespace {

class GuiYangZhuoJiDealCardManagerTest : public ::testing::Test {
 protected:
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
  // Hands and wall are counted together below, so a tile that is lost or dealt twice shows up as a
  // count other than 4.
  const auto deal = manager.newDealCard(GuiYangZhuoJiSeatData::getClassCardIds(), 4, 2, std::nullopt, std::nullopt,
                                        std::nullopt);
  std::map<int, int> counts;
  std::size_t dealt = 0;
  for (const auto& seat : deal.seats) {
    dealt += seat.handList.size();
    for (int id : seat.handList) ++counts[id];
  }
  for (int id : deal.wall) ++counts[id];
  // 53 is 4 * 13 + 1: one tile more than four hands of 13.
  EXPECT_EQ(dealt, 53u);
  // 27 kinds with 4 copies each make 108 tiles, which leaves 108 - 53 = 55 in the wall.
  EXPECT_EQ(counts.size(), 27u);
  for (const auto& [id, count] : counts) {
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 27);
    EXPECT_EQ(count, 4) << id;
  }
}

}  // namespace
}  // namespace mj
