/*
 * Checks the lucky package page and its wheel: when it is offered, which answers it accepts, and
 * how paying and spinning move its counts and buttons. The page is opened from a hand-built table,
 * or through the activity centre in the first test. Server answers are imitated by sending the
 * messages the page listens to, and taps end in two recording managers. Those managers are
 * registered after the page is open, so the page has to look them up at each tap. The counts live
 * in the page, and the wheel is expected to follow them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/ActivityXingYunPackageLayer.h"
#include "support/RecordingPays.h"

namespace mj::fixture {
namespace {

using testsupport::RecordingPays;

struct SpinRequests : PackageManager {
  std::vector<int> spins;
  // Records the goods id and sends nothing, so the wheel stays waiting until the test delivers an
  // answer itself.
  void requestXingYunPackageAward(int goodsId) override { spins.push_back(goodsId); }
};

// The ten wheel cells, with counts given in units of 10,000: id 3 takes wan[2], which is 8, and
// holds 80,000 of item 101. Ids 1 and 6 have the other background and the two largest counts,
// 1,000,000 and 500,000.
pf::Table ring() {
  const long long wan[] = {100, 3, 8, 5, 3, 50, 3, 25, 5, 3};
  pf::Table rows = pf::Table::array();
  for (int id = 1; id <= 10; ++id)
    rows.push_back({{"id", id}, {"bg", id == 1 || id == 6 ? "package_luck_btn_p.png" : "package_luck_btn_o.png"},
                    {"items", pf::Table::array({{{"id", 101}, {"count", wan[id - 1] * 10000}}})}});
  return rows;
}

class LuckyPackagePageTest : public ActivityScreenFixture {
 protected:
  std::shared_ptr<ActivityXingYunPackageLayer> openPage(int playCount, int buyCount, int limit) {
    // Takes the first goods with a price above zero in the dictionary's order. The goodsId == 0
    // test keeps later goods from replacing it, and the id stays 0 if nothing qualifies.
    for (const auto& [id, goods] : gMgr().getGoodsManager()->getGoodsDataDict())
      if (goods && goods->getRmb() > 0 && goodsId == 0) goodsId = id;
    const pf::Table row{{"background", "package_luck_bg01.jpg"},
                        {"desc", "<div fontcolor=#ffff00>12元</div><div>购买25000金币, 最高额外送100万金币</div>"},
                        {"ruleFormat", "<div fontColor=#ffb85f>今日还可购买#canBuyCount#次\n每次购买送#eachAwardTimes#次游戏机会</div>"},
                        {"remainTimesFormat", "<div fontColor=#592800>可抽奖, 剩余#remainTimes#次</div>"},
                        {"noRemainTimesTips", "<div fontColor=#ffffff>购买后即可抽奖</div>"},
                        {"buyDayLimit", limit}, {"eachAwardTimes", 1}};
    // playCount is the spins left and payCount the buys already made today, to be held against
    // buyDayLimit in the row above.
    const pf::Table data{{"goodsData", {{"id", goodsId}}}, {"alertInfo", row}, {"rollerCellInfos", ring()},
                         {"playCount", playCount}, {"payCount", buyCount}};
    const pf::Table params{{"size", {{"width", 821.5}, {"height", 471}}}, {"data", data}};
    auto page = std::dynamic_pointer_cast<ActivityXingYunPackageLayer>(
        ViewRegistry::createView(ActivityAlertLayer::pageViewName("ActivityXingYunPackageLayer"), {params}));
    if (!page) return nullptr;
    page->setPosition(230, 100);
    running<SceneBase>()->addChild(page, 50);
    frames(0.2);
    return page;
  }
  // Has to run before spins() or started(), which cast the registered managers without a check.
  void replaceManagers() {
    gMgr().clearManager(kPayManagerPath);
    gMgr().registerFactory<RecordingPays, PayManager>(kPayManagerPath);
    gMgr().clearManager(kPackageManagerPath);
    gMgr().registerFactory<SpinRequests, PackageManager>(kPackageManagerPath);
  }
  static std::vector<int> spins() { return std::static_pointer_cast<SpinRequests>(gMgr().getPackageManager())->spins; }
  static std::vector<std::pair<int, std::string>> started() {
    return std::static_pointer_cast<RecordingPays>(gMgr().getPayManager())->started;
  }
  // 0 until openPage has chosen the goods; tests use it afterwards to address answers to this pack
  // or, with + 1, to another.
  int goodsId = 0;
};

TEST_F(LuckyPackagePageTest, TheCentreShowsTheWheelOnItsTab) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // The pack is offered: its switch is on and its goods are on sale.
  setValue(kOpenTestConfig, true);
  setValue(kTestConfig, {{kConfigPackageOpenXingYun, "1"}});
  // Asking for the offer first tells a pack that is not offered apart from a page that fails to
  // show.
  const pf::Table offer = gMgr().getPackageManager()->getXingYunPackageAlertInfo();
  ASSERT_FALSE(offer.is_null()) << "the lucky pack is offered";
  ASSERT_EQ(offer["goodsData"]["id"], PackageXingYunConfig().get().rows().at(0)["gid"]);
  auto centre = openCentre(kXingYunPackage);
  ASSERT_NE(centre, nullptr);
  frames(0.5);
  auto page = std::dynamic_pointer_cast<ActivityXingYunPackageLayer>(centre->getCurrentContentLayer());
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->getWheel(), nullptr);
  testsupport::screenshot("lucky_package_tab_in_centre");
}

// Answers for other goods change nothing; a cancel of the pack's goods brings the pay button back,
// of other goods not; a paid pack at the day limit keeps it off.
TEST_F(LuckyPackagePageTest, OnlyTheAnswersForThePacksGoodsReachTheWheel) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto page = openPage(0, 0, 2);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->getWheel(), nullptr);
  auto& wheel = *page->getWheel();
  replaceManagers();
  // Only the gid is wrong here: the code is 200 and there are spins to give, so a count still at 0
  // shows that the id is compared.
  sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO,
          BusPayload(pf::Table{{"code", 200}, {"gid", goodsId + 1}, {"data", {{"awardTimes", 4}, {"buyDayLimit", 5}}}}));
  EXPECT_EQ(page->getPlayCount(), 0);
  EXPECT_FALSE(wheel.getPlayButton()->getEnabled());
  // The accepted answer also raises the day limit from the 2 given at opening to 3, which the buy
  // count is measured against further down.
  sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO,
          BusPayload(pf::Table{{"code", 200}, {"gid", goodsId}, {"data", {{"awardTimes", 2}, {"buyDayLimit", 3}, {"eachAwardTimes", 1}}}}));
  EXPECT_EQ(page->getPlayCount(), 2);
  EXPECT_EQ(wheel.getPlayCount(), 2);
  EXPECT_TRUE(wheel.getPlayButton()->getEnabled());
  testsupport::screenshot("lucky_package_page");

  // The tap turns the pay button off at once, and it stays off until an answer for these goods
  // arrives.
  tapOn(*wheel.getPayButton());
  EXPECT_FALSE(wheel.getPayButton()->getEnabled());
  const std::vector<std::pair<int, std::string>> paid = {{goodsId, ActivityXingYunPackageLayer::kBuyReason}};
  EXPECT_EQ(started(), paid);
  EXPECT_EQ(page->getGoodsData()->getPackageId(), PackageIdConfig::kXingYunLiBao);
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(std::make_shared<GoodsData>(goodsId + 1, 0))));
  EXPECT_FALSE(wheel.getPayButton()->getEnabled()) << "another goods' cancel";
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(page->getGoodsData())));
  EXPECT_TRUE(wheel.getPayButton()->getEnabled());
  // buyCount replaces the old value instead of adding to it: 0 becomes 3. As 3 reaches the limit
  // of 3, the button stays off even though the payment succeeded.
  sendMsg(EVENT_XING_YUN_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", {{"status", OrderStatus::kPaySucceeded}}}, {"buyCount", 3}}));
  EXPECT_EQ(page->getBuyCount(), 3);
  EXPECT_FALSE(wheel.getPayButton()->getEnabled()) << "today's buys reached the limit";
  sendMsg(EVENT_ON_PACKAGE_XING_YUN_UPDATE_AWARD_TIMES, BusPayload(pf::Table{{"data", {{"awardTimes", 6}}}}));
  EXPECT_EQ(wheel.getPlayCount(), 6);
  // Carries a new count of 1 that must be ignored because of its code; the next message differs in
  // having code 200, and its 5 is taken.
  sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD, BusPayload(pf::Table{{"code", 500}, {"times", 1}}));
  EXPECT_EQ(page->getPlayCount(), 6) << "a refused answer";
  sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD, BusPayload(pf::Table{{"code", 200}, {"times", 5}}));
  EXPECT_EQ(wheel.getPlayCount(), 5);
}

// The play button asks for one spin; a refused spin leaves the wheel marked spinning, so a second
// tap sends nothing.
TEST_F(LuckyPackagePageTest, ARefusedSpinKeepsTheWheelSpinningAndASecondTapSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto page = openPage(2, 0, 2);
  ASSERT_NE(page, nullptr);
  auto& wheel = *page->getWheel();
  replaceManagers();
  tapOn(*wheel.getPlayButton());
  EXPECT_EQ(spins(), std::vector<int>{goodsId});
  // The refusal holds an award id and a count of 1 just as an accepted answer would, so the code
  // alone must keep the count at 2.
  sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD,
          BusPayload(pf::Table{{"code", 500}, {"awardId", 3}, {"awardData", pf::Table::object()}, {"times", 1}}));
  EXPECT_EQ(page->getPlayCount(), 2);
  EXPECT_TRUE(wheel.getRolling());
  tapOn(*wheel.getPlayButton());
  EXPECT_EQ(spins(), std::vector<int>{goodsId}) << "the wheel refuses a second tap";
  // The wheel still counts as spinning from the first tap, so this answer completes that spin: the
  // count drops from 2 to 1 and the light starts towards cell 3, whose 80,000 matches the ring.
  sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD,
          BusPayload(pf::Table{{"code", 200}, {"awardId", 3}, {"awardData", {{"items", pf::Table::array({{{"id", 101}, {"count", 80000}}})}}}, {"times", 1}}));
  EXPECT_EQ(page->getPlayCount(), 1);
  EXPECT_NE(wheel.getWalk(), nullptr) << "the light runs to the award";
}

}  // namespace
}  // namespace mj::fixture
