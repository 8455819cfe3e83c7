/*
 * Checks how the goods catalogue is built from table rows and how a goods is picked from it when
 * the player is short of gold or hearts. Each build filters the rows by platform, price limits,
 * review mode and pay types, then hands the device a list of billing ids. Device and online values
 * must therefore be set before useGoodsRows() where they decide the filter, while the player's VIP
 * level and the quick minimum are also changed afterwards. Payment counts take a once-only goods
 * out again.
 */
#include "services/models/goods/GoodsManager.h"

#include <gtest/gtest.h>

#include "platform/base/Json.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/GoodsClientConfig.h"
#include "services/models/pay/PayFixture.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

using fixture::PayFixture;

class GoodsManagerTest : public PayFixture {
 protected:
  // Ids count up from 200 in the order given, so two rows with the same price remain two goods.
  static pf::Table goldRows(std::initializer_list<std::pair<double, long long>> priceAndGold) {
    pf::Table rows = pf::Table::array();
    int id = 200;
    for (const auto& [rmb, gold] : priceAndGold) rows.push_back(yuanRow(id++, rmb, 101, gold));
    return rows;
  }
  // Each count is used both as the price in diamonds and as the number of hearts, so a test can
  // read the hearts off the price.
  static pf::Table heartRows(std::initializer_list<long long> counts) {
    pf::Table rows = pf::Table::array();
    int id = 2001;
    for (long long count : counts) rows.push_back(diamondRow(id++, count, 1301, count));
    return rows;
  }
  // The ids come in the dictionary's order, which the expected lists take to be ascending whatever
  // the order of the rows.
  static std::vector<int> catalogueIds() {
    std::vector<int> ids;
    for (const auto& [id, goods] : goods().getGoodsDataDict()) ids.push_back(id);
    return ids;
  }
};

TEST_F(GoodsManagerTest, ShortfallGoodsPreferTheQuickMinimumThenCoverThenPriceThenGain) {
  // For a need of 20000 with the minimum of 6 yuan, the 6-yuan goods gives just 10000, and both 12
  // and 30 yuan cover it, so the cheaper 12 wins. For 100000 nothing covers, and the choice
  // returns to the cheapest goods at or above the minimum. A goods below the minimum is taken only
  // when there is no other.
  const struct {
    const char* what;
    pf::Table rows;
    long long need;
    int vip;
    const char* quickMin;  // none: the default 6
    double rmb;
    long long gold;
  } cases[] = {
      {"covers 20000: 12 yuan", goldRows({{3, 3000}, {6, 10000}, {12, 25000}, {30, 85000}}), 20000, 0, nullptr, 12, 25000},
      {"nothing missing: 6 yuan", goldRows({{3, 3000}, {6, 10000}, {12, 25000}, {30, 85000}}), 0, 0, nullptr, 6, 10000},
      {"below zero counts as nothing", goldRows({{3, 3000}, {6, 10000}, {12, 25000}}), -500, 0, nullptr, 6, 10000},
      {"none covers: the cheapest at the minimum", goldRows({{3, 3000}, {6, 10000}, {12, 25000}, {30, 85000}}), 100000, 0,
       nullptr, 6, 10000},
      {"only a goods below the minimum", goldRows({{3, 3000}}), 0, 0, nullptr, 3, 3000},
      {"equal price: the larger gain", goldRows({{6, 10000}, {6, 12000}}), 0, 0, nullptr, 6, 12000},
      {"a lower minimum admits the cheap goods", goldRows({{3, 3000}, {6, 10000}}), 0, 0, "2", 3, 3000},
      {"a minimum that is no number is 6", goldRows({{3, 3000}, {6, 10000}}), 0, 0, "six", 6, 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setOnline(c.quickMin ? std::map<std::string, pf::Table>{{"payQuickMinRmb", c.quickMin}}
                         : std::map<std::string, pf::Table>{});
    useGoodsRows(c.rows);
    gMgr().getUserManager()->setVip(c.vip);
    const auto chosen = goods().getGoodsWithDeltaGold(c.need);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getRmb(), c.rmb);
    // The gain is compared as well as the price, since two goods at 6 yuan differ only in it.
    EXPECT_EQ(chosen->getGainGoldCount(false), c.gold);
  }
}

// Without a fetched minimum the phone's package may carry one; a fetched one comes first.
TEST_F(GoodsManagerTest, TheQuickMinimumCarriedByThePackageAppliesUntilTheServerSendsOne) {
  // The package's value of 2 lets the 3-yuan goods in, which the default of 6 would pass over.
  device->packaged["payQuickMinRmb"] = "2";
  setOnline({});
  useGoodsRows(goldRows({{3, 3000}, {6, 10000}}));
  EXPECT_EQ(goods().getGoodsWithDeltaGold(0)->getRmb(), 3);
  // The rows are not handed in again: the fetched minimum counts from the next choice on.
  setOnline({{"payQuickMinRmb", "6"}});
  EXPECT_EQ(goods().getGoodsWithDeltaGold(0)->getRmb(), 6);
}

TEST_F(GoodsManagerTest, AVipGainCoversANeedThatTheOrdinaryGainDoesNot) {
  pf::Table rows = goldRows({{6, 10000}, {12, 25000}});
  // For a VIP the 6-yuan goods brings 10000 + 2000 = 12000, enough for 11000. Others get 10000
  // from it and need the 12-yuan goods.
  rows[0]["vipItems"] = {{{"id", 101}, {"count", 2000}}};
  useGoodsRows(rows);
  gMgr().getUserManager()->setVip(0);
  EXPECT_EQ(goods().getGoodsWithDeltaGold(11000)->getRmb(), 12);
  // Raising the level changes the choice without a new build, so the gain is judged by the
  // player's level at the time of asking.
  gMgr().getUserManager()->setVip(2);
  EXPECT_EQ(goods().getGoodsWithDeltaGold(11000)->getRmb(), 6);
}

TEST_F(GoodsManagerTest, HeartsTakeTheSmallestThatCoversElseTheLargest) {
  const struct {
    long long need;
    long long hearts;
  } cases[] = {{8, 10}, {30, 20}, {0, 5}, {-3, 5}, {20, 20}, {5, 5}};
  useGoodsRows(heartRows({5, 10, 20}));
  for (const auto& c : cases) {
    const auto chosen = goods().getGoodsWithDeltaHeart(c.need);
    ASSERT_NE(chosen, nullptr) << c.need;
    EXPECT_EQ(chosen->getDiamond(), c.hearts) << c.need;
  }
}

TEST_F(GoodsManagerTest, NoShortfallGoodsWithoutAList) {
  useGoodsRows(heartRows({5}));
  EXPECT_EQ(goods().getGoodsWithDeltaGold(100), nullptr);
  // A goods that sells hearts is in the catalogue at this point, so the null result speaks of the
  // item, not of an empty catalogue.
  EXPECT_EQ(goods().getChargeDataArrWithItemId(1301), nullptr) << "hearts have no charge list";
  EXPECT_EQ(goods().getChargeDataArrWithItemId(std::nullopt), nullptr);
  useGoodsRows(goldRows({{6, 10000}}));
  EXPECT_EQ(goods().getGoodsWithDeltaHeart(1), nullptr);
}

TEST_F(GoodsManagerTest, TheFilterDecidesWhatTheCatalogueAndTheBillingListHold) {
  pf::Table rows = pf::Table::array();
  // The rows are out of id order on purpose, yet the catalogue and the billing text are expected
  // in ascending order.
  rows.push_back(yuanRow(204, 30, 101, 85000));
  rows.push_back(yuanRow(205, 50, 101, 160000));
  rows.push_back(yuanRow(201, 6, 101, 10000));
  rows.push_back(diamondRow(3001, 500, 3001, 1));
  pf::Table sharedPoint = yuanRow(402, 12, 101, 1);
  // This goods can be in the catalogue, but its id does not go into the billing text, which names
  // yuan goods sold under their own id. With a minimum of 10 yuan, 402 stays while 201 is dropped,
  // and 201 is then not billed on 402's behalf.
  sharedPoint["jfid"] = 201;  // sold under another goods' billing point
  rows.push_back(sharedPoint);
  pf::Table diamondShared = diamondRow(1002, 50, 1002, 1);
  // The diamond counterpart of the row above: review mode drops 402 for its foreign billing point
  // but leaves this one in.
  diamondShared["jfid"] = 1001;
  rows.push_back(diamondShared);
  pf::Table noPlatform = yuanRow(206, 68, 101, 250000);
  // A row that names no platform is left out in all the cases below, the App Store one included.
  noPlatform.erase("platform");
  rows.push_back(noPlatform);
  pf::Table appStoreOnly = yuanRow(207, 88, 101, 1);
  appStoreOnly["platform"] = 2;
  rows.push_back(appStoreOnly);

  // With a maximum of 30 and a minimum of 10 together, the 6-yuan goods 201 stays, which shows
  // that the minimum is ignored once there is a maximum. Diamond goods pass both limits untouched,
  // and the billing text becomes empty when no yuan goods is left.
  const struct {
    const char* what;
    std::map<std::string, pf::Table> online;
    bool appStore;
    bool sms;  // the device pays by SMS (for no billing id of these goods)
    std::vector<int> catalogue;
    std::string billing;
  } cases[] = {
      {"shipped values", {}, false, false, {201, 204, 205, 402, 1002, 3001}, "201,204,205"},
      {"payMaxRmb 30 drops the 50-yuan goods, diamond goods stay", {{"payMaxRmb", "30"}}, false, false,
       {201, 204, 402, 1002, 3001}, "201,204"},
      {"the maximum wins over a minimum", {{"payMaxRmb", "30"}, {"payMinRmb", "10"}}, false, false,
       {201, 204, 402, 1002, 3001}, "201,204"},
      {"payMinRmb 10 drops the cheap goods", {{"payMinRmb", "10"}}, false, false, {204, 205, 402, 1002, 3001}, "204,205"},
      {"review mode drops yuan goods of another billing point", {{"shenHeOpen", true}}, false, false,
       {201, 204, 205, 1002, 3001}, "201,204,205"},
      {"an App Store build lists platform 2 and 3", {}, true, false, {201, 204, 205, 207, 402, 1002, 3001}, "201,204,205,207"},
      {"a device with SMS pay judges by pay type: goods without one are left out", {}, false, true, {1002, 3001}, ""},
      {"an offered type lets them stay", {{"payTypeList", "2"}, {"payTypeListSupport", "2"}}, false, true,
       {201, 204, 205, 402, 1002, 3001}, "201,204,205"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    device->appStore = c.appStore;
    device->sms = c.sms;
    device->smsIds = std::vector<int>{9};
    // Emptied before the build, so the comparison below also proves that one build hands over
    // exactly one list.
    device->billingLists.clear();
    setOnline(c.online);
    useGoodsRows(rows);
    EXPECT_EQ(catalogueIds(), c.catalogue);
    EXPECT_EQ(device->billingLists, std::vector<std::string>{c.billing});
  }
  device->billingLists.clear();
  goods().reloadConfig();
  EXPECT_EQ(device->billingLists, std::vector<std::string>{"201,204,205"}) << "handed again on every build";
}

TEST_F(GoodsManagerTest, TheOnceOnlyGoodsLeavesTheCatalogueWhenPaid) {
  VKData()[kUid] = 12;
  pf::Table rows = pf::Table::array();
  rows.push_back(yuanRow(50, 1, 101, 10000));
  rows.push_back(yuanRow(201, 6, 101, 10000));
  useGoodsRows(rows);
  ASSERT_NE(goods().getGoodsWithId(50), nullptr);
  const auto* gold = goods().getChargeDataArrWithItemId(101);
  ASSERT_EQ(gold->size(), 2u);
  device->billingLists.clear();
  // Recording the payment is enough: the goods leaves the catalogue and its charge list, and the
  // device gets a shorter billing list, all without a reload from the test.
  pay().setPayCount(50, pay().getPayCount(50) + 1);
  EXPECT_EQ(goods().getGoodsWithId(50), nullptr) << "out at once, not at the next build";
  EXPECT_EQ(goods().getChargeDataArrWithItemId(101)->size(), 1u);
  EXPECT_EQ(device->billingLists, std::vector<std::string>{"201"});
  restartPayment();
  EXPECT_EQ(goods().getGoodsWithId(50), nullptr) << "a new run leaves it out by the count";
  // The payment count belongs to the uid, so after a restart as player 13 the goods is offered
  // again.
  VKData()[kUid] = 13;
  restartPayment();
  EXPECT_NE(goods().getGoodsWithId(50), nullptr) << "another player may still buy it";
}

TEST_F(GoodsManagerTest, FirstGiftAndPayDetailDialog) {
  useGoodsRows(goldRows({{6, 10000}}));
  GoodsData plain(1, 0);
  GoodsData withGift(2, 0);
  // A first-purchase line is what makes the first gift; the plain goods has none.
  withGift.setFirstItems({{{"id", 101}, {"count", 5}}});
  EXPECT_FALSE(goods().isHaveFirstGift(plain));
  EXPECT_TRUE(goods().isHaveFirstGift(withGift));
  GoodsData direct(3, 0);
  // This flag alone decides between the two detail dialogs.
  direct.setIsAbstract(true);
  EXPECT_EQ(goods().getGoodsPayDetailAlertId(direct), AlertId::kDirectBillingPointPackage);
  EXPECT_EQ(goods().getGoodsPayDetailAlertId(plain), AlertId::kReferencBillingPointPackage);
}

// On the desktop, with the shipped online values, no goods is judged by pay type and none
// supports one; the five gold rows open the shipped table as given.
TEST_F(GoodsManagerTest, TheShippedTableIsListedWholeOnTheDesktop) {
  // Without a middle manager there is no phone to ask, which is the desktop case. The restart then
  // builds payment and catalogue again under that condition.
  setAppMiddleMgr(nullptr);
  restartPayment();
  const auto& rows = goods().getGoodsConfig();
  // Equal sizes show that no row was filtered out, and also that no two rows share an id, since
  // the dictionary would hold them once.
  EXPECT_EQ(goods().getGoodsDataDict().size(), rows.size());
  // The ratio text is gold per yuan rounded to a whole number: 10000 / 6 = 1666.7 gives 1667, and
  // 25000 / 12 = 2083.3 gives 2083.
  const struct {
    int id;
    double rmb;
    long long gold, first;
    bool hot;
    const char* ratio;
  } firstRows[] = {{200, 3, 3000, 0, false, "1元=1000金币"},
                   {201, 6, 10000, 0, false, "1元=1667金币"},
                   {202, 12, 25000, 25000, true, "1元=2083金币"},
                   {203, 18, 45000, 45000, true, "1元=2500金币"},
                   {204, 30, 85000, 85000, true, "1元=2833金币"}};
  for (std::size_t i = 0; i < std::size(firstRows); ++i) {
    const auto& r = firstRows[i];
    SCOPED_TRACE(r.id);
    EXPECT_EQ(pf::TableReader::fieldOr(rows[i], "id", 0), r.id) << "table order";
    const auto found = goods().getGoodsWithId(r.id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getRmb(), r.rmb);
    EXPECT_EQ(found->getJfid(), r.id);
    EXPECT_EQ(found->getGainGoldCount(false), r.gold);
    EXPECT_EQ(found->getIsHot(), r.hot);
    EXPECT_EQ(found->getPriceRatioDesc(), r.ratio);
    EXPECT_EQ(found->getName(), std::to_string(r.gold) + "金币");
    // The description shows whole yuan, so the price is cut to an integer before it becomes text;
    // std::to_string on the double would add six decimals.
    EXPECT_EQ(found->getDesc(), "在商城-金币Tab页中，花" + std::to_string(static_cast<int>(r.rmb)) + "元即可购买" +
                                    std::to_string(r.gold) + "金币");
    // Goods without a first-purchase gift have no array of first items and an empty subtitle in
    // the store; those with one have both.
    const bool hasFirst = r.first > 0;
    EXPECT_EQ(found->getFirstItems().is_array(), hasFirst);
    EXPECT_EQ(found->getStoreSubTitle().empty(), !hasFirst);
    EXPECT_TRUE(found->getSupportPayTypeList().empty()) << "no pay type on the desktop";
  }
  // Samples from further down the table, outside the five rows compared in full.
  for (int id : {50, 302, 2001, 405, 522, 209, 248, 3516}) EXPECT_NE(goods().getGoodsWithId(id), nullptr) << id;
  EXPECT_EQ(goods().getGoodsWithId(405)->getRmb(), 12);
  EXPECT_EQ(goods().getGoodsWithId(522)->getRmb(), 6);
  EXPECT_EQ(goods().getGoodsWithId(2001)->getItemId(), 1301);
  EXPECT_GT(goods().getGoodsWithId(2001)->getDiamond(), 0) << "hearts in diamonds";
  // Goods 200 brings 3000 and lies below the default minimum of 6 yuan. 201 is the cheapest that
  // covers 5000.
  EXPECT_EQ(goods().getGoodsWithDeltaGold(5000)->getId(), 201);
}

}  // namespace
}  // namespace mj
