/*
 * Puts paid orders through the pay manager and checks the success dialog that comes up: its item
 * lines, the extras flying into the count, the VIP part and the ways out. Each test builds goods,
 * wraps them in an order with paid(), sets the player's standing, opens the dialog and then moves
 * time on by hand with step() or run(). The VIP and login managers, the event log and the message
 * counters outlive a single dialog, so tests that loop over cases reset the ones they read before
 * opening the next.
 */
#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/pay/OrderStatus.h"
#include "support/DrawnScreen.h"
#include "ui/views/pay/PayOfferFixture.h"
#include "ui/views/pay/PaySuccessAlertLayer.h"
#include "ui/views/pay/PayVipInfoNode.h"
#include "ui/views/vip/VipAlertLayer.h"

namespace mj {
namespace {

using testsupport::PayOfferFixture;

class PaySuccessAlertLayerTest : public PayOfferFixture {
 protected:
  // The paid order of the goods; with lines of its own it grants those.
  static OrderDataPtr paid(const std::shared_ptr<GoodsData>& goods, const pf::Table& award = nullptr) {
    // Without a table of its own the award argument is null, not an object, so no award data is
    // set and the dialog has only the goods' own lines to go by.
    auto order = std::make_shared<OrderData>(goods, "");
    order->setOrderId("ORDER0001");
    order->setReason("商城");
    order->setStatus(OrderStatus::kPaySucceeded);
    if (award.is_object()) order->setAwardData(AwardData::create(award));
    return order;
  }
  // Goes in by the same call that shows the dialog for a real order. If another kind of alert or
  // none comes back, the cast gives null and the expectation fails without ending the test, so
  // callers assert on the result before they use it.
  PaySuccessAlertLayerPtr open(const OrderDataPtr& order) {
    auto dialog = std::dynamic_pointer_cast<PaySuccessAlertLayer>(pay().showPaySuccessful(order));
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  // A VIP player at level 3 (level 2 before this purchase), logged in.
  void vipPlayer(int bonusFrom, int bonusPercent, int level = 3) {
    // The level table is filled before the current level is set. The old level is kept one below
    // the current one: the default 3 gives 2, and a level of 1 gives 0.
    vipLevels(bonusFrom, bonusPercent)->setCurrentVip(level, 800);
    gMgr().getVipManager()->setOldVip(level - 1, 300, 500);
    markLoggedIn();
  }
  static std::string countOf(const PaySuccessAlertLayer& dialog) {
    return dialog.getCountLabel()->getString();
  }
};

// The goods have item id 0 and the package flag, so the dialog fills a grid, one cell per line,
// instead of showing a single icon. Coins depend on the kind of item, not on the number of lines:
// the two lines with gold rain, the three without it do not.
TEST_F(PaySuccessAlertLayerTest, APackageShowsAllItsLinesAndRainsGoldOnlyWhenItHoldsGold) {
  struct Case {
    const char* name;
    pf::Table items;
    bool rains;
  } cases[] = {
      {"gold and diamonds", lines({{ItemId::kGold, 10000}, {ItemId::kDiamond, 5}}), true},
      {"diamonds and hearts", lines({{ItemId::kDiamond, 5}, {ItemId::kHeart, 3}, {ItemId::kBean, 100}}), false},
  };
  for (const Case& c : cases) {
    const auto dialog = open(paid(goods(0, c.items, true)));
    ASSERT_NE(dialog, nullptr) << c.name;
    ASSERT_NE(dialog->getGridView(), nullptr) << c.name;
    EXPECT_EQ(dialog->getGridView()->getCellNumber(), static_cast<int>(c.items.size())) << c.name;
    EXPECT_EQ(dialog->getItemIcon(), nullptr) << c.name << ": no single item";
    EXPECT_EQ(dialog->getGoldDrop() != nullptr, c.rains) << c.name;
    if (const auto& drop = dialog->getGoldDrop()) {
      EXPECT_EQ(drop->getParent(), dialog.get()) << "over the whole dialog layer";
      EXPECT_EQ(drop->getContentSize().width, pf::Director::getInstance().getVisibleSize().width);
      // Every coin has started 0.6 s in and none has ended before 1.5 s: all of them are falling.
      for (int frame = 0; frame < 42; ++frame) step(1.0f / 60);
      // The 42 frames of 1/60 s add up to 0.7 s, inside the window in which all coins exist. Coins
      // are children of the columns, so they are summed over the five columns instead of being
      // read from the drop itself.
      EXPECT_EQ(drop->getChildrenCount(), 5u) << "five columns";
      std::size_t coins = 0;
      for (const auto& column : drop->getChildren()) coins += column->getChildrenCount();
      EXPECT_EQ(coins, 100u) << "the dialog rains 100 coins";
    }
    // The dialog is hidden and given a step before the next case opens its own.
    dialog->hide(false);
    step(0.1f);
  }
}

// The order brings three extras: 2000 gold for the first purchase, then 300 gold and 5 diamonds
// for VIP. The diamonds are the third and get no node, so the count ends at 10000 + 2000 + 300 =
// 12300.
TEST_F(PaySuccessAlertLayerTest, TwoOfThreeExtrasFlyIntoTheCountAtTheirTimes) {
  vipPlayer(2, 5);
  auto bought = goods(ItemId::kGold, lines({{ItemId::kGold, 10000}}));
  const auto dialog = open(paid(bought, {{"items", lines({{ItemId::kGold, 10000}})},
                                         {"firstItems", lines({{ItemId::kGold, 2000}})},
                                         {"vipItems", lines({{ItemId::kGold, 300}, {ItemId::kDiamond, 5}})}}));
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->getGiftEntries().size(), 3u) << "first purchase, then both VIP lines";
  ASSERT_EQ(dialog->getEntryNodes().size(), 2u) << "only two are shown";
  EXPECT_EQ(dialog->getEntryNodes()[0]->getEntry().flagImage, "public_icon_scs.png");
  // vipPlayer() leaves the player at level 3 with an old level of 2, so a badge built from the
  // current level would fail here.
  EXPECT_EQ(dialog->getEntryNodes()[1]->getEntry().vipBadgeMarkup, PaySuccessGifts::levelMarkup(2))
      << "the badge of the level before the purchase";
  EXPECT_EQ(countOf(*dialog), "10000");
  EXPECT_LT(dialog->getEntryNodes()[0]->getPositionY(), dialog->getItemIcon()->getPositionY() + 40);
  EXPECT_GT(dialog->getEntryNodes()[0]->getPositionY(), dialog->getEntryNodes()[1]->getPositionY())
      << "the second stands under the first";

  // Times count from the opening of the dialog. The count changes only once an extra has landed,
  // and the second extra lands after the first, which is why 1.2 s shows 12000 and not yet 12300.
  struct Moment {
    float at;
    long long count;
    bool firstDone, secondDone;
  } moments[] = {
      {0.29f, 10000, false, false},  // nothing has left yet
      {0.69f, 10000, false, false},  // the first copies are still in the air
      {1.2f, 12000, true, false},    // the first extra has landed
      {2.2f, 12300, true, true},     // base plus both shown extras
  };
  float now = 0;
  for (const Moment& m : moments) {
    // run() takes a duration, so the time already spent is taken off: to get from 0.29 to 0.69 it
    // runs 0.4 s.
    run(m.at - now);
    now = m.at;
    EXPECT_EQ(dialog->getShownCount(), m.count) << "at " << m.at;
    EXPECT_EQ(dialog->getEntryNodes()[0]->getIsFinal(), m.firstDone) << "at " << m.at;
    EXPECT_EQ(dialog->getEntryNodes()[1]->getIsFinal(), m.secondDone) << "at " << m.at;
  }
  EXPECT_EQ(countOf(*dialog), "12300");
}

// The player stands at level 1 while the bonus starts at level 3. The entry shows what five
// percent would be: 10000 gives 500, and 10010 gives 500.5, so the half must not be rounded away.
TEST_F(PaySuccessAlertLayerTest, BelowTheBonusLevelAGoldPurchaseShowsTheBonusItWouldHaveWithoutFlying) {
  struct Case {
    long long gold;
    const char* shown;
  } cases[] = {{10000, "500"}, {10010, "500.5"}};
  vipPlayer(3, 5, 1);
  for (const Case& c : cases) {
    const auto dialog = open(paid(goods(ItemId::kGold, lines({{ItemId::kGold, c.gold}}))));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getEntryNodes().size(), 1u) << c.gold;
    const auto& entry = dialog->getEntryNodes()[0];
    EXPECT_EQ(entry->getEntry().flagImage, "public_icon_cwvip.png");
    EXPECT_EQ(entry->getCountLabel()->getString(), c.shown);
    EXPECT_TRUE(entry->getIsFinal()) << "shown as it ends at once";
    EXPECT_LT(dialog->getItemIcon()->getPositionX(), PaySuccessAlertLayer::kWidth / 2) << "the pair moves left";
    // Two seconds are longer than the first extra needs to land in the flying case, so a bonus
    // wrongly added to the count would show by then.
    run(2);
    EXPECT_EQ(dialog->getShownCount(), c.gold) << "the bonus is not added";
    dialog->hide(false);
    step(0.1f);
  }
}

TEST_F(PaySuccessAlertLayerTest, TheVipPartAndTheLeftButtonNeedALoggedInVipPlayer) {
  struct Case {
    const char* name;
    bool loggedIn, vip;
  } cases[] = {{"logged-in VIP", true, true}, {"no VIP record", true, false}, {"not logged in", false, true}};
  for (const Case& c : cases) {
    // The VIP record and the login flag stay in the managers between cases. The record is cleared
    // and the flag set each time, or the case without VIP would still find the level of the case
    // before it.
    gMgr().getVipManager()->clearOldLocalData();
    if (c.vip) vipLevels(2, 5)->setCurrentVip(2, 120);
    gMgr().getLoginManager()->setIsLogin(c.loggedIn);
    const auto dialog = open(paid(goods(ItemId::kGold, lines({{ItemId::kGold, 600}}))));
    ASSERT_NE(dialog, nullptr) << c.name;
    const bool full = c.loggedIn && c.vip;
    EXPECT_EQ(dialog->getVipInfoNode() != nullptr, full) << c.name;
    EXPECT_EQ(dialog->getLeftButton() != nullptr, full) << c.name;
    ASSERT_NE(dialog->getRightButton(), nullptr) << c.name;
    if (full) {
      EXPECT_LT(dialog->getLeftButton()->getPositionX(), dialog->getRightButton()->getPositionX()) << c.name;
    } else {
      // With no left button beside it, the right one moves to the middle of the dialog.
      EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX(), PaySuccessAlertLayer::kWidth / 2) << c.name;
    }
    dialog->hide(false);
    step(0.1f);
  }
}

// The left button opens the VIP window, keeps the dialog up and sends the done message at once.
// The right one starts hiding the dialog, and no done message has come by the time the press
// returns. Both report one close event that carries the button's name.
TEST_F(PaySuccessAlertLayerTest, ButtonsReportTheirNameAndTheVipWindowOpensOverTheDialog) {
  struct Case {
    const char* name;
    void (PaySuccessAlertLayer::*press)();
    const char* reported;
    bool stays, done;
  } cases[] = {
      {"left", &PaySuccessAlertLayer::leftOnClicked, "VIP特权", true, true},
      {"right", &PaySuccessAlertLayer::rightOnClicked, "确定", false, false},
  };
  vipPlayer(2, 5);
  for (const Case& c : cases) {
    // The checks below expect exact numbers, so the counter and the event log start empty for each
    // button.
    purchasesDone_ = 0;
    gVKSTMgr()->clearAllEvent();
    const auto dialog = open(paid(goods(ItemId::kGold, lines({{ItemId::kGold, 600}}))));
    ASSERT_NE(dialog, nullptr);
    ((*dialog).*(c.press))();
    EXPECT_EQ(!dialog->getHiding(), c.stays) << c.name;
    EXPECT_EQ(purchasesDone_, c.done ? 1 : 0) << c.name;
    const auto closed = events(kLEBuyAlertClosed);
    ASSERT_EQ(closed.size(), 1u) << c.name;
    EXPECT_NE(closed[0].find(c.reported), std::string::npos) << closed[0];
    if (c.stays) {
      // The last entry of the alert list is the topmost window, and at least two are needed: the
      // dialog and the VIP window over it.
      const auto& open = alerts().getAlertArr();
      ASSERT_GE(open.size(), 2u);
      EXPECT_NE(dynamic_cast<const VipAlertLayer*>(open.back().get()), nullptr) << "the VIP window over the dialog";
    }
    // After the left button two windows are still up, so the whole list is emptied, not just the
    // dialog.
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

TEST_F(PaySuccessAlertLayerTest, EveryWayOutReportsTheCloseAndFinishesThePurchase) {
  const auto order = paid(goods(ItemId::kGold, lines({{ItemId::kGold, 600}})));
  // The outside tap is switched on in the row handed to the dialog, so that case does not hang on
  // the configured value.
  pf::Table row = *gMgr().getAlertManager()->getAlertData(AlertId::kReferencBillingBuySuccess, {});
  row["enableOutside"] = true;
  // The close button and the outside tap come straight after the push, with no time passed. Only
  // the back key case first runs 0.3 s.
  struct Case {
    const char* name;
    std::function<void(PaySuccessAlertLayer&)> leave;
  } cases[] = {
      {"close button", [](PaySuccessAlertLayer& d) { d.frameNodeDidClickedClose(*d.getFrameNode()); }},
      {"outside tap while opening", [](PaySuccessAlertLayer& d) { d.blockLayerDidClicked(*d.getBlockLayer()); }},
      {"back key", [](PaySuccessAlertLayer& d) { run(0.3f); d.backKeyOnClicked(); }},
  };
  for (const Case& c : cases) {
    purchasesDone_ = 0;
    gVKSTMgr()->clearAllEvent();
    auto dialog = PaySuccessAlertLayer::create(
        {AlertId::kReferencBillingBuySuccess, {{"alertInfo", row}, {"orderData", order->toTable()}}, order->getGoodsData()});
    alerts().pushAlertLayer(dialog);
    // This dialog is created and pushed here, not by the pay manager, so its target must be set by
    // hand before it is left.
    dialog->setTarget(pay().getDialogTarget());
    c.leave(*dialog);
    EXPECT_TRUE(dialog->getHiding()) << c.name;
    // Exactly one message and one event: leaving must neither skip the finish nor report it twice.
    EXPECT_EQ(purchasesDone_, 1) << c.name;
    const auto closed = events(kLEBuyAlertClosed);
    ASSERT_EQ(closed.size(), 1u) << c.name;
    EXPECT_NE(closed[0].find("关闭"), std::string::npos) << closed[0];
    step(0.2f);
  }
}

// An empty list is not an error. The single item still shows its count as 0, and the package still
// has a grid, with no cells and no coins.
TEST_F(PaySuccessAlertLayerTest, AnOrderWithoutNormalLinesShowsZeroAndAnEmptyGrid) {
  const auto single = open(paid(goods(ItemId::kGold, pf::Table::array())));
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(countOf(*single), "0");
  single->hide(false);
  const auto package = open(paid(goods(0, pf::Table::array(), true)));
  ASSERT_NE(package, nullptr);
  EXPECT_EQ(package->getGridView()->getCellNumber(), 0);
  EXPECT_EQ(package->getGoldDrop(), nullptr);
}

// An extra of nothing has nothing to fly: it stands in its final look from the first frame, and the
// count never rolls.
TEST_F(PaySuccessAlertLayerTest, AnExtraOfCountZeroIsFinalAtOnceWithoutARoll) {
  const auto dialog = open(paid(goods(ItemId::kGold, lines({{ItemId::kGold, 10000}})),
                                {{"items", lines({{ItemId::kGold, 10000}})}, {"firstItems", lines({{ItemId::kGold, 0}})}}));
  ASSERT_NE(dialog, nullptr);
  // The zero line is not dropped: it still gets its node.
  ASSERT_EQ(dialog->getEntryNodes().size(), 1u);
  EXPECT_TRUE(dialog->getEntryNodes()[0]->getIsFinal()) << "final as the dialog opens, not when its flight would start";
  run(1.5f);
  EXPECT_TRUE(dialog->getEntryNodes()[0]->getIsFinal());
  EXPECT_EQ(countOf(*dialog), "10000");
}

// A first purchase of a player without VIP standing: one extra, flying.
TEST_F(PaySuccessAlertLayerTest, ScreenshotsOfASingleGoodsMidFlightAndOfAPackage) {
  const auto single = open(paid(goods(ItemId::kGold, lines({{ItemId::kGold, 10000}})),
                                {{"items", lines({{ItemId::kGold, 10000}})}, {"firstItems", lines({{ItemId::kGold, 2000}})}}));
  ASSERT_NE(single, nullptr);
  // Falls between the 0.29 s at which nothing has left and the 0.69 s at which the first copies
  // are still in the air.
  run(0.55f);
  testsupport::screenshotWithAllArt("pay_success_single_mid_flight");
  single->hide(false);
  step(0.1f);

  auto package = goods(0, lines({{ItemId::kGold, 20000}, {ItemId::kDiamond, 30}, {ItemId::kHeart, 5}}), true);
  const auto shown = open(paid(package));
  ASSERT_NE(shown, nullptr);
  // By 0.9 s every coin has started and none has ended, so the picture shows the full rain.
  run(0.9f);
  testsupport::screenshotWithAllArt("pay_success_package");
}

}  // namespace
}  // namespace mj
