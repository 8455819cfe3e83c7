/*
 * Exercises the store tables and purchases over a socket to a loopback game server, with a
 * substitute goods catalogue that can withhold chosen ids. Tabs and goods lists come from the
 * shipped tables, narrowed by review mode, the show-all switch and the catalogue, and the tests
 * call reloadConfig to have them built anew. A purchase goes from requestBuyGoods to the server;
 * its answer is announced on the message bus, and the new balance follows in a separate push.
 */
#include <gtest/gtest.h>

#include <set>

#include "services/configs/ItemIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/bag/BagFixture.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/store/StoreManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/UserDefaultManager.h"
#include "support/hall/LoopbackStoreScript.h"
#include "support/ResourcePaths.h"

namespace mj::test {
namespace {

using testsupport::BusRecorder;

// The goods catalogue of the store tests: every id is sold except those the test filters out.
class FilteringCatalogue : public GoodsManager {
 public:
  // These ids are answered with null even if they were made earlier, since the filter is asked
  // before the cache.
  std::set<int> filtered;
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override {
    if (filtered.count(id)) return nullptr;
    auto& made = made_[id];
    if (!made) made = std::make_shared<GoodsData>(id, 300);
    return made;
  }

 private:
  // Keeps one object per id, so repeated lookups share the same GoodsData.
  std::map<int, std::shared_ptr<GoodsData>> made_;
};

// The store over the real socket, logged in to the loopback game server with its bag and store
// scripts; the store tables are the shipped ones.
class StoreManagerTest : public BagFixture {
 protected:
  void SetUp() override {
    BagFixture::SetUp();
    testsupport::useSourceResources();
    gMgr().getUserDefaultManager();
    VKData()[kUid] = kOwn;  // the local data just loaded

    // The existing goods manager is dropped first, so that the next lookup builds the substitute.
    // The static cast below relies on this registration.
    gMgr().clearManager(kGoodsManagerPath);
    gMgr().registerFactory<FilteringCatalogue, GoodsManager>(kGoodsManagerPath);
    catalogue = std::static_pointer_cast<FilteringCatalogue>(gMgr().getGoodsManager());
    store = std::make_unique<testsupport::LoopbackStoreScript>(*server, *script);
  }
  void TearDown() override {
    // The store script was built on the server and the bag script of the base fixture, so it is
    // released before they are.
    store.reset();
    BagFixture::TearDown();
  }
  static void setParams(const pf::Table& params) {
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, params);
  }
  static std::vector<int> tabIds() {
    std::vector<int> ids;
    for (const auto& tab : gMgr().getStoreManager()->getTabDataArr()) ids.push_back(tab->getTId());
    return ids;
  }
  static std::vector<int> ids(const StoreManager::GoodsArr& goods) {
    std::vector<int> out;
    for (const auto& g : goods) out.push_back(g->getId());
    return out;
  }

  std::shared_ptr<FilteringCatalogue> catalogue;
  std::unique_ptr<testsupport::LoopbackStoreScript> store;
};

TEST_F(StoreManagerTest, TheTablesHoldEveryPlacementAndTheSubTabsInOrder) {
  auto manager = gMgr().getStoreManager();
  EXPECT_EQ(manager->getStoreDataConfigArr().size(), 194u);
  std::vector<std::string> names;
  for (const auto& tab : manager->getSubTabDataArr()) names.push_back(tab->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"手型", "戒指", "纹身", "牌桌", "牌背", "秘籍", "经验"}));
  // Tab id 0 collects the rows without a tab, whereas a missing argument matches nothing.
  EXPECT_TRUE(manager->getStoreDataArrWithTid(0).size() > 0) << "the rows without a tab are kept";
  EXPECT_TRUE(manager->getStoreDataArrWithTid(std::nullopt).empty());
  EXPECT_TRUE(manager->getGoodsDataArrWithSubTid(std::nullopt).empty());
}

TEST_F(StoreManagerTest, ReviewModeAndTheShowAllSwitchDecideTheVisibleTabs) {
  struct Case {
    const char* review;
    bool showAll;
    std::vector<int> tabs;
  } cases[] = {
      {"0", false, {5, 1, 2, 3}},
      {"1", false, {1, 2, 6, 7, 3}},
      {"0", true, {5, 1, 2, 6, 7, 3}},
  };
  // Review mode drops tab 5 and brings in 6 and 7; with review off, show-all gives all six. A null
  // value leaves the switch unset.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.review) + (c.showAll ? " all" : ""));
    setParams({{kConfigShenHeOpen, c.review}});
    setValue(StoreManager::kTestShowAllGoodsKey, c.showAll ? pf::Table(true) : pf::Table());
    // The manager takes the changed parameters into its tab list through this reload.
    gMgr().getStoreManager()->reloadConfig();
    EXPECT_EQ(tabIds(), c.tabs);
  }
  // The settings of the last case are still in force, so the front tab is 5, the hot one.
  const auto& tabs = gMgr().getStoreManager()->getTabDataArr();
  EXPECT_EQ(tabs.front()->getName(), "热  销");
  EXPECT_EQ(tabs.front()->getImage(), "#btn_tab_icon_hot.png");
}

TEST_F(StoreManagerTest, TabGoodsFollowTheirOrderAndSkipWhatTheCatalogueDoesNotSell) {
  // Both ids belong to the gold tab, whose 12 goods shrink to 10. The order does not go by id: 200
  // comes last.
  catalogue->filtered = {205, 210};
  auto manager = gMgr().getStoreManager();
  EXPECT_EQ(ids(manager->getGoodsDataArrWithTid(StoreTabId::kGold)),
            (std::vector<int>{201, 202, 203, 204, 206, 207, 208, 209, 211, 200}));
  EXPECT_EQ(ids(manager->getGoodsDataArrWithSubTid(4)), (std::vector<int>{3416, 3414, 3413, 3412, 3411, 3410, 3409}));
  EXPECT_EQ(ids(manager->getGoodsDataArrWithTid(StoreTabId::kHot)), (std::vector<int>{203, 204, 3012, 224, 3416, 3516}));
  EXPECT_EQ(manager->getGoodsDataArrWithTid(StoreTabId::kPackage).size(), 83u);
  // A list is made once; a reload makes it again from the catalogue of that moment.
  catalogue->filtered = {};
  EXPECT_EQ(manager->getGoodsDataArrWithTid(StoreTabId::kGold).size(), 10u);
  manager->reloadConfig();
  EXPECT_EQ(manager->getGoodsDataArrWithTid(StoreTabId::kGold).size(), 12u);
}

TEST_F(StoreManagerTest, APurchaseWithoutItsArgumentsIsRefusedAndNothingIsSent) {
  auto manager = gMgr().getStoreManager();
  for (auto [uid, goods] : {std::pair<std::optional<std::int64_t>, std::optional<int>>{kOwn, std::nullopt},
                            {std::nullopt, 3416}}) {
    const SendResult result = manager->requestBuyGoods(uid, goods);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "参数错误");
  }
  // Gives a request sent by mistake the time to arrive, so that a count of 0 proves something.
  settleTraffic();
  EXPECT_EQ(sent("shopping_buy_goods"), 0u);
}


TEST_F(StoreManagerTest, ABoughtGoodsIsAnnouncedAndItsMarqueeLineQueuedWhileTheBalanceWaitsForThePush) {
  script->setCount(kOwn, ItemId::kDiamond, 500);
  loadBag();
  ASSERT_EQ(gMgr().getUserManager()->getDiamond(), 500);
  // Recording both events from before the request lets the test show that the purchase event came
  // and the marquee event did not.
  BusRecorder bus({StoreManager::kBuyGoodsEvent, MarqueeManager::kSetMarqueeInfoEvent});
  ASSERT_TRUE(gMgr().getStoreManager()->requestBuyGoods(kOwn, 3416).ok);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  // The marquee boasts only of purple and orange equipment; this goods' item has no such entry.
  ASSERT_EQ(bus.names(), std::vector<std::string>{StoreManager::kBuyGoodsEvent});
  EXPECT_TRUE(gMgr().getMarqueeManager()->getClientContentArr().empty());
  const pf::Table& answer = bus.events[0].second;
  EXPECT_EQ(answer["code"], 200);
  EXPECT_EQ(answer["goodsId"], 3416);
  EXPECT_EQ(answer["data"]["items"][0]["id"], 3416);
  // The announcement does not bring the balance with it, so this is a second wait, in which 500
  // diamonds fall to 200.
  ASSERT_TRUE(stepUntil([&] { return gMgr().getUserManager()->getDiamond() == 200; })) << "the items push sets it";
  EXPECT_EQ(script->count(kOwn, 3416), 1);
}

TEST_F(StoreManagerTest, AnswersOutsideTheCatalogueOrWithFailuresAreAnnouncedWithoutAMarqueeLine) {
  catalogue->filtered = {9999};
  // The server sells 9999 while the catalogue answers null for it, so the purchase succeeds with
  // code 200 and the client has no goods record to go with it.
  store->setGoods(9999, 0, pf::Table::array({{{"id", 101}, {"count", 10}}}));
  struct Case {
    const char* what;
    int goodsId;
    int code;
  } cases[] = {{"a goods the catalogue lacks", 9999, 200},
               {"too few diamonds", 3416, testsupport::LoopbackStoreScript::kNotEnough}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BusRecorder bus({StoreManager::kBuyGoodsEvent, MarqueeManager::kSetMarqueeInfoEvent});
    // Here ok says that the request went out, not that the purchase succeeded: it is true for the
    // refused case as well.
    ASSERT_TRUE(gMgr().getStoreManager()->requestBuyGoods(kOwn, c.goodsId).ok);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    // Waiting on after the first event gives a late marquee event the chance to show up.
    settleTraffic();
    ASSERT_EQ(bus.names(), std::vector<std::string>{StoreManager::kBuyGoodsEvent});
    EXPECT_EQ(bus.events[0].second["code"], c.code);
    EXPECT_EQ(bus.events[0].second["goodsId"], c.goodsId);
  }
}

TEST_F(StoreManagerTest, TheRedPointNeedsALoggedInPlayer) {
  auto manager = gMgr().getStoreManager();
  BusRecorder bus({StoreManager::kUnreadEvent});
  manager->setIsHasUnread(true);
  EXPECT_EQ(bus.events.size(), 1u);
  EXPECT_TRUE(manager->getIsHasUnread());
  // The flag was set and announced while logged in; logging out is enough to make the getter
  // answer false.
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_FALSE(manager->getIsHasUnread());
}

}  // namespace
}  // namespace mj::test
