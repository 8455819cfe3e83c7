// Paid package orders, the one-time storage guide of a closed package dialog, the recharge package
// check and the colourful pack of the red-envelope money.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageOfferFixture.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"

namespace mj {
namespace {

using namespace PackageIdConfig;
using pf::Table;

// Sends the order and dialog messages that the package manager listens for and checks what they
// change: the box, the goods red point, buy counts, running offers, the broke package's end timer
// and the pending storage guides. A typical case boxes an offer, announces an order for it and
// reads the manager again, while handlers registered under the fixture count the events sent in
// return. The last case calls the colourful pack and recharge checks directly, with profile values
// from the developer override.
class PackageOrdersTest : public fixture::PackageOfferFixture {
 protected:
  void TearDown() override {
    // The handlers capture locals of the test body by reference, and those are gone by now, so
    // they are removed before the base class tears the managers down.
    unregAllMsg(this);
    PackageOfferFixture::TearDown();
  }
  // Announces an order of the goods sold under the kind, in that state, as the pay manager does.
  static void order(int gid, int pid, int status) {
    auto goods = gMgr().getGoodsManager()->getGoodsWithId(gid);
    // A failed assert leaves just this helper, not the calling test; the goods must be in the
    // fixture's catalogue.
    ASSERT_NE(goods, nullptr);
    // The kind travels on the goods, so it has to be set before the order record is built from
    // them and turned into a table.
    goods->setPackageId(pid);
    auto record = std::make_shared<OrderData>(goods, "");
    record->setStatus(status);
    sendMsg("kDidUpdateOrderResult", BusPayload(Table{{"data", record->toTable()}}, record));
  }
  static void box(int pid, int gid) {
    // The last argument forces the entry in, as a kind whose switch is closed is refused
    // otherwise.
    packages().addStorageInfo(pid, VKTime::GetCurrentTime() + 600, gid, true);
  }
  // Each kind holds a pair, the goods point first and the award point second.
  static int goodsPoint(int pid) { return packages().getStorageRedPointData()[std::to_string(pid)][0]; }
  std::vector<std::string> heard;
};

TEST_F(PackageOrdersTest, APaidOrderBooksItsKindAndOnlySomeKindsLeaveTheBox) {
  struct Case {
    int pid, gid;
    const char* event;
    bool leaves;
  } cases[] = {
      {kKuangHuan, 510, EVENT_KUANG_HUANG_PACKAGE_PAY_RESULT, true},
      {kXianLiang, 521, EVENT_XIAN_LIANG_PACKAGE_PAY_RESULT, true},
      {kWuTianLiBao, 500, EVENT_FIVE_DAYS_PACKAGE_PAY_RESULT, true},
      {kXingYunFuDai, 538, EVENT_FU_DAI_PACKAGE_PAY_RESULT, false},
      {kHongFuBaoXiang, 544, EVENT_HONG_FU_BAO_XIANG_PACKAGE_PAY_RESULT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    int results = 0;
    regMsg(this, [&](const std::string&, const BusPayload&) { ++results; }, c.event);
    // The box takes only its kinds; the others are booked without an entry.
    box(c.pid, c.gid);
    // Lit beforehand, so that the 0 read after the payment shows the order put it out.
    packages().updateStorageRedPointData(true, c.pid, PackageManager::Goods, true);
    for (int status : {OrderStatus::kSubmitOrderSucceeded, OrderStatus::kPayFailed}) order(c.gid, c.pid, status);
    EXPECT_EQ(results, 0) << "submitted and failed orders do nothing";
    // Read before the payment, because the box does not take every kind. A kind that was not boxed
    // is expected to be absent afterwards whatever its leaves value says.
    const bool boxed = packages().isExistStorageInfo(c.pid);
    order(c.gid, c.pid, OrderStatus::kPaySucceeded);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(packages().isExistStorageInfo(c.pid), boxed && !c.leaves);
    EXPECT_EQ(goodsPoint(c.pid), 0);
    // Each turn registers a handler that refers to its own results counter, so it must go before
    // that counter does.
    unregAllMsg(this);
  }
}

TEST_F(PackageOrdersTest, PaidWheelAndLuckChangeOrdersCountAndDropTheirOffer) {
  // Makes an offer the running one, for the paid order to clear.
  packages().setZhuanYunPackageAlertInfo(packages().getZhuanYunPackageAlertInfoByGold(60000));
  order(528, kZhuanYun, OrderStatus::kPaySucceeded);
  EXPECT_TRUE(packages().getZhuanYunPackageAlertInfo().is_null());
  Table buys = Table::array();
  regMsg(this, [&](const std::string&, const BusPayload& e) { buys.push_back(e.data["buyCount"]); }, EVENT_XING_YUN_PACKAGE_PAY_RESULT);
  order(405, kXingYunLiBao, OrderStatus::kPaySucceeded);
  order(405, kXingYunLiBao, OrderStatus::kPaySucceeded);
  // The first event already carries 1, so the count goes up before the event is sent.
  EXPECT_EQ(buys, Table::array({1, 2}));
  // The server reports 0 buys today, yet the local count of 2 stands; the day change below is what
  // resets it.
  conditions({{"packageBuyTimes", Table::array({{{"id", kXingYunLiBao}, {"dayTimes", 0}}})}});
  EXPECT_EQ(packages().getXingYunPackageTodayBuyTimes(), 2) << "the client's count, until the day changes";
  packages().didChangeDay();
  EXPECT_EQ(packages().getXingYunPackageTodayBuyTimes(), 0);
}

// A bought broke package is no refusal: the order stops the end timer that would count one.
TEST_F(PackageOrdersTest, APaidBrokePackageCancelsItsEndTimer) {
  box(kPoChan, 501);
  packages().tickPoChanEndTimer(VKTime::GetCurrentTime() + 60);
  order(501, kPoChan, OrderStatus::kPaySucceeded);
  EXPECT_FALSE(packages().isPoChanEndTimerPending());
  const int refusals = packages().getDidRefusedBrokePackageTimes();
  // One second past the timer's end, so a timer still running would have added a refusal by now.
  step(61);
  EXPECT_EQ(packages().getDidRefusedBrokePackageTimes(), refusals);
  EXPECT_FALSE(packages().isExistStorageInfo(kPoChan));
}

TEST_F(PackageOrdersTest, TheFirstCloseOfAKindQueuesItsGuideOnceAndEachPassTakesOnePendingGuide) {
  int guides = 0;
  regMsg(this, [&](const std::string&, const BusPayload&) { ++guides; }, EVENT_PACKAGE_STORAGE_GUIDE);
  box(kWuTianLiBao, 500);
  box(kKuangHuan, 510);
  EXPECT_FALSE(packages().getStorageGuideId().has_value());
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, Table{{"pid", kWuTianLiBao}});
  // The guide event is due 0.05 s after the close: nothing at 0.04 s, one event at 0.06 s.
  step(0.04f);
  EXPECT_EQ(guides, 0);
  step(0.02f);
  EXPECT_EQ(guides, 1) << "0.05 s after the close";
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, Table{{"pid", kWuTianLiBao}});
  step(0.1f);
  EXPECT_EQ(guides, 1) << "the second close queues nothing";
  // No time is stepped after this close, so its guide is queued but not yet announced when the
  // restart comes.
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, Table{{"pid", kKuangHuan}});

  restart();  // the pending guides live in the package file, the box comes again from the server
  box(kWuTianLiBao, 500);
  box(kKuangHuan, 510);
  std::set<std::string> shown;
  // Two guides are pending and each call takes one. Three passes leave room for a spare call, and
  // the set makes the order in which they come irrelevant.
  for (int pass = 0; pass < 3; ++pass) {
    if (const auto guide = packages().getStorageGuideId()) {
      // The guide's kind is the id as text, and its entry is the one found in the box for that id.
      EXPECT_EQ(guide->entry.value("pid", 0), std::stoi(guide->kind));
      shown.insert(guide->kind);
    }
  }
  EXPECT_EQ(shown, (std::set<std::string>{"1", "9"}));

  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, Table{{"pid", kXianLiang}});
  EXPECT_FALSE(packages().getStorageGuideId().has_value()) << "a kind not in the box stays pending";
  box(kXianLiang, 521);
  // With the kind now boxed its pending guide could be handed out; removing it first leaves
  // nothing to return.
  packages().removeStorageGuideId(kXianLiang);
  EXPECT_FALSE(packages().getStorageGuideId().has_value());
}

TEST_F(PackageOrdersTest, TheColourfulPackBandsAndTheRechargeCheck) {
  const std::pair<double, int> bands[] = {{0.99, 0}, {1.0, 1}, {3.0, 1}, {3.01, 2}, {6.0, 2}, {9.99, 3}, {10.0, 0}};
  // Bands include their upper edge: 3.0 is still level 1 and 3.01 is level 2, 6.0 still level 2.
  // The last one stops short of 10, and level 0 stands for no pack at all.
  for (const auto& [money, level] : bands) {
    SCOPED_TRACE(money);
    const Table pack = packages().getBinFenPackageAlertData(money);
    EXPECT_EQ(pack.is_object() ? pack["alertInfo"].value("level", 0) : 0, level);
  }
  EXPECT_EQ(packages().getBinFenPackageAlertData(3)["awardData"]["items"].size(), 4u);

  VKData()[kIsUsePackageTestConfig] = true;
  VKData()[kTestConfig] = Table{{"testPackageHasRelief", false}};
  packages().setIsDidAtSeatRefusedBrokeRecharge(true);
  // The key set to false makes the check stop and log that the player still has relief; set to
  // true, it lets the check pass.
  EXPECT_FALSE(packages().checkRechargePackage());
  EXPECT_NE(logText().find("首充礼包：玩家还有救济"), std::string::npos);
  VKData()[kTestConfig] = Table{{"testPackageHasRelief", true}};
  EXPECT_TRUE(packages().checkRechargePackage());
  // Relief stays as it was and just the refusal flag is taken away, which shows that the check
  // needs both.
  packages().setIsDidAtSeatRefusedBrokeRecharge(false);
  EXPECT_FALSE(packages().checkRechargePackage());
}

}  // namespace
}  // namespace mj
