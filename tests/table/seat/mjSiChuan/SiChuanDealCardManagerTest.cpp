/*
 * Checks the Sichuan tile dealer: the pool it deals from, the hands its models yield, the random
 * suit transform and the choice of model. Each test builds its own manager once the fixture has
 * switched the resources; the second steers the choice through a debug key in VKData.
 */
#include "table/seat/mjSiChuan/XueLiuChengHeDealCardManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "table/seat/mjSiChuan/SiChuanRoundFixture.h"
#include "support/ResourcePaths.h"

namespace mj::test {
namespace {

class SiChuanDealCardManagerTest : public SiChuanRoundTest {
 protected:
  void SetUp() override {
    SiChuanRoundTest::SetUp();
    testsupport::useSourceResources();
  }
};

TEST_F(SiChuanDealCardManagerTest, DealsTheSuitTilesFromTheSichuanModels) {
  XueLiuChengHeDealCardManager manager;
  const CardIdMap map = manager.getCardIdMap();
  EXPECT_EQ(map.size(), 27u);
  for (const auto& [id, count] : map) EXPECT_EQ(count, 4) << id;
  ASSERT_EQ(manager.getAllModel().size(), 9u);
  EXPECT_EQ(manager.getAllModel().front()->getName(), "龙七对");

  // A model's hand: 14 tiles of the suits, which the Sichuan analysis (no suit void) may read.
  pf::Random random(36);
  // The manager gets the address of a local, so random has to outlive the draws below.
  manager.setRandom(&random);
  for (const auto& model : manager.getAllModel()) {
    const std::vector<int> ids = manager.getCardIdListWithModel(*model);
    EXPECT_EQ(ids.size(), 14u) << model->getName();
    for (int id : ids) EXPECT_TRUE(id >= 1 && id <= 27) << model->getName();
    EXPECT_TRUE(manager.newHandData(CardData::createArr(ids))->getEnableWin()) << model->getName();
  }

  // Three suits can be ordered in 3! = 6 ways, so 600 draws average 100 per order; the floor of 60
  // leaves room for chance but catches a strong bias.
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 600; ++i) {
    const CardTypeTransform transform = manager.randomCardTypeTransform();
    orders[{transform.at(1), transform.at(2), transform.at(3)}]++;
  }
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) EXPECT_GT(count, 60);
}

TEST_F(SiChuanDealCardManagerTest, AnUnknownDeveloperModelFallsBackToTheWeightedChoice) {
  XueLiuChengHeDealCardManager manager;
  VKData()[SiChuanDealCardManager::kDebugModelIdKey] = 4;
  auto forced = manager.randomDealCardModel(11);
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(forced->getId(), 4);
  // An id without a model must not give null: the choice goes on among models 1 to 3.
  VKData()[SiChuanDealCardManager::kDebugModelIdKey] = 99;
  auto chosen = manager.randomDealCardModel(11);
  ASSERT_NE(chosen, nullptr);
  EXPECT_TRUE(chosen->getId() == 1 || chosen->getId() == 2 || chosen->getId() == 3) << chosen->getId();
}

}  // namespace
}  // namespace mj::test
