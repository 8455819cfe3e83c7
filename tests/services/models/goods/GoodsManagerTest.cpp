#include "services/models/goods/GoodsManager.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/ServicesFixture.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// The stand-in catalogue of res/config/GoodsConfig.json: gold 104 (2元, 20000), 101 (6元, 60000,
// 66000 with VIP), 102 (30元, 300000), 103 (98元, 1000000); diamonds 201 (6元, 60), 202 (30元, 300);
// hearts 302 (10), 303 (30), 301 (100); no beans.
class GoodsManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
  }
  static GoodsManager& goods() { return *gMgr().getGoodsManager(); }
  static int idOf(const std::shared_ptr<const GoodsData>& found) { return found ? found->getId() : 0; }
  static void setVipLevel(int level) {
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", 5}, {"vipLevel", level}}));
  }
  static void setQuickMinRmb(const char* price) {
    gMgr().clearManager(kOnlineParamManagerPath);
    gMgr().getOnlineParamManager()->saveParams(1, {{"payQuickMinRmb", {{"0", price}}}});
  }
};

TEST_F(GoodsManagerTest, HeartsTakeTheSmallestPackThatCoversElseTheLargest) {
  const struct {
    long long shortfall;
    int goods;
  } cases[] = {{-5, 302}, {0, 302}, {10, 302}, {11, 303}, {30, 303}, {31, 301}, {100, 301}, {1000, 301}};
  for (const auto& c : cases) EXPECT_EQ(idOf(goods().getGoodsWithDeltaHeart(c.shortfall)), c.goods) << c.shortfall;
}

TEST_F(GoodsManagerTest, GoldAndDiamondsPreferTheQuickMinimumThenCoverThenPriceThenAmount) {
  const struct {
    const char* what;
    const char* minRmb;  // none: the default 6
    int vipLevel;
    long long shortfall;
    int gold, diamond;
  } cases[] = {
      {"nothing missing: the cheapest at the minimum", nullptr, 0, 0, 101, 201},
      {"below zero counts as nothing", nullptr, 0, -500, 101, 201},
      {"the cheapest that covers", nullptr, 0, 100000, 102, 201},
      {"the cheapest that covers a little", nullptr, 0, 100, 101, 202},
      {"none covers: the cheapest at the minimum", nullptr, 0, 5000000, 101, 201},
      {"the VIP gain covers", nullptr, 3, 62000, 101, 201},
      {"without VIP it does not", nullptr, 0, 62000, 102, 201},
      {"a lower minimum admits the cheap pack", "2", 0, 10000, 104, 201},
      {"a minimum that is no number is 6", "six", 0, 10000, 101, 201},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.minRmb) setQuickMinRmb(c.minRmb);
    else gMgr().clearManager(kOnlineParamManagerPath);
    setVipLevel(c.vipLevel);
    EXPECT_EQ(idOf(goods().getGoodsWithDeltaGold(c.shortfall)), c.gold);
    EXPECT_EQ(idOf(goods().getGoodsWithDeltaDiamond(c.shortfall)), c.diamond);
  }
}

TEST_F(GoodsManagerTest, GoodsAreFoundByIdWithTheirTexts) {
  const auto pack = goods().getGoodsWithId(301);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->getName(), "牌友PK礼包");
  EXPECT_EQ(pack->getPrice(), 6);
  EXPECT_EQ(pack->getGiftDesc(), "100点体力");
  EXPECT_EQ(goods().getGoodsWithId(303)->getDiamond(), 25) << "hearts are priced in diamonds";
  EXPECT_EQ(goods().getGoodsWithId(999), nullptr);
  EXPECT_EQ(goods().getGoodsWithDeltaBean(50000), nullptr) << "the catalogue sells no beans";
}

}  // namespace
}  // namespace mj
