/*
 * Follows a payment from payGoods() through the checks that may refuse it and the native call to
 * the native result that moves it to a submit stage. The recording device shows which arguments
 * reached the native layer, or that no call was made. Several tests run a table of cases on one
 * fixture, so state that a case leaves behind is reset at the top of the loop or taken into
 * account in the checks. Payment itself is not reached here: the last test checks that native
 * results alone cause no charge and no beans.
 */
#include <gtest/gtest.h>

#include <set>

#include "services/models/pay/PayFlowFixture.h"
#include "services/utils/TodayManager.h"

namespace mj {
namespace {

using fixture::PayFlowFixture;

class PayManagerFlowTest : public PayFlowFixture {
 protected:
  // No login here: these tests stop at the native layer and the first query, so the game server's
  // socket stays unconnected.
  void SetUp() override {
    PayFlowFixture::SetUp();
  }
};

TEST_F(PayManagerFlowTest, RefusalsComeInOrderWithoutANativeCall) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int goodsId;
    bool withOrder;
    std::string message;
  };
  // Where a case is said to beat a later check, its setup also trips that later one, and the
  // expected message shows which came first. A goods id of 0 stands for a null goods, the one
  // refusal that returns no order.
  const Case cases[] = {
      {"no goods", [] {}, 0, false, "购买的商品不存在"},
      {"limited beats everything after it",
       [] {
         // The guest uid would refuse gold by itself, so the limit message proves that the limit
         // is checked earlier.
         VKData()[kUid] = 0;
         VKData()[kLimitPayTypes] = pf::Table::array({2});
         setTodayValue(kDidBuyDayLimitCountArr, pf::Table{{"2", 99}});
       },
       kGoldGoods, true, "支付超限额或限次"},
      {"interval beats the registration",
       [] {
         VKData()[kUid] = 0;
         // Counting one payment makes type 2 subject to the interval, and the check after it
         // starts the wait. With 3 s gone 18 s remain, in step with the 16 s left after 5 s in
         // PayManagerTest.
         pay().payLimit(600, 2, "");
         VKData()[kLimitPayTypes] = pf::Table::array();  // counted this run, within its limits
         pay().checkIntervalForLimitPayType(2);
         scheduler().update(3);
       },
       kGoldGoods, true, "支付太过频繁, 18秒后可购买"},
      {"a guest may not buy gold", [] { VKData()[kUid] = 0; }, kGoldGoods, true, "此商品需要联网注册后购买"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartPayment();
    // The player is set before arrange(), which may turn him into a guest again.
    VKData()[kUid] = kPlayer;
    c.arrange();
    phone->calls.clear();
    const auto started = pay().payGoods(c.goodsId ? goods().getGoodsWithId(c.goodsId) : nullptr, kAlipay, "store");
    EXPECT_FALSE(started.started);
    EXPECT_FALSE(pay().getIsPay());
    EXPECT_TRUE(phone->calls.empty());
    ASSERT_EQ(started.order != nullptr, c.withOrder);
    if (c.withOrder) {
      EXPECT_EQ(started.order->getErrorMsg(), c.message);
      EXPECT_TRUE(started.order->getOrderId().empty());
      // A refused order carries its message and pay type but has neither an id nor a status, and
      // it is not stored.
      EXPECT_FALSE(started.order->getStatus());
      EXPECT_EQ(started.order->getPayType(), kAlipay);
    } else {
      EXPECT_EQ(started.message, c.message);
    }
    EXPECT_TRUE(pay().getOrderList().empty());
  }
}

// Counterpart of the last refusal above: uid 0 is turned away for gold but may buy beans, and the
// native layer is given that 0.
TEST_F(PayManagerFlowTest, AGuestBuysBeansThroughTheNativeLayer) {
  VKData()[kUid] = 0;
  const auto started = pay().payGoods(goods().getGoodsWithId(kBeanGoods), kAlipay, "store");
  EXPECT_TRUE(started.started);
  ASSERT_EQ(phone->calls.size(), 1u);
  EXPECT_EQ(phone->calls[0].uid, 0);
}

TEST_F(PayManagerFlowTest, TheNativeCallGetsTheDiscountedFenPriceAndTheBillingDescription) {
  struct Case {
    const char* what;
    double payTypeDiscount;
    bool discountDisabled;
    int fen;
  };
  // 6 yuan are 600 fen; a discount of 80 means 80 percent is paid, so 600 becomes 480. The last
  // case keeps the 80 but disables discounts on the goods, which brings back 600.
  for (const Case& c : {Case{"full price", 100, false, 600}, Case{"80 %", 80, false, 480},
                        Case{"discounts disabled", 80, true, 600}}) {
    SCOPED_TRACE(c.what);
    phone->calls.clear();
    pay().getPayTypeDataWithId(kAlipay)->setDiscount(c.payTypeDiscount);
    // A copy is changed, so the goods in the table keep their own description and discount flag.
    auto item = std::make_shared<GoodsData>(*goods().getGoodsWithId(kGoldGoods));
    item->setDesc("六万金币");
    item->setIsDisableDiscount(c.discountDisabled);
    const auto started = pay().payGoods(item, kAlipay, "store");
    ASSERT_EQ(phone->calls.size(), 1u);
    const auto& call = phone->calls[0];
    EXPECT_EQ(call.uid, kPlayer);
    EXPECT_EQ(call.goodsId, kGoldGoods);
    EXPECT_EQ(call.price, c.fen);
    EXPECT_EQ(call.payType, kAlipay);
    EXPECT_EQ(call.name, item->getName());
    EXPECT_EQ(call.desc, "六万金币|" + std::to_string(kGoldGoods));
    EXPECT_GE(call.randNum, 0);
    EXPECT_LT(call.randNum, 100);
    EXPECT_EQ(call.give, 0);
    EXPECT_EQ(started.order->getStatus(), OrderStatus::kCallPaySucceeded);
    EXPECT_DOUBLE_EQ(started.order->getPrice(), 6) << "the order keeps the yuan price";
    // Payment is not restarted between the cases, so the stored orders grow and the newest is at
    // the back. It also shows that an open payment does not stop the next one from starting.
    EXPECT_EQ(pay().getOrderList().back(), started.order);
    EXPECT_TRUE(pay().getIsPay());
  }
  EXPECT_EQ(phone->wechat.size(), 3u) << "the online value goes to the native layer before each payment";
}

TEST_F(PayManagerFlowTest, ADeviceThatStartsNoPaymentFailsWithThePayTypesName) {
  struct Case {
    int payType;
    const char* message;
  };
  // The device still records the call but returns an empty order id, which the manager takes as a
  // payment that did not start.
  phone->canPay = false;
  // Type 8 has no pay type record, so its message falls back to the general word for payment
  // instead of a name.
  for (const Case& c : {Case{kAlipay, "设备不支持支付宝"}, Case{8, "设备不支持支付"}}) {
    const auto started = pay().payGoods(goods().getGoodsWithId(kGoldGoods), c.payType, "store");
    EXPECT_FALSE(started.started);
    ASSERT_TRUE(started.order);
    EXPECT_EQ(started.order->getStatus(), OrderStatus::kCallPayFailed);
    EXPECT_EQ(started.order->getErrorMsg(), c.message);
    EXPECT_FALSE(pay().getIsPay());
  }
  EXPECT_TRUE(pay().getOrderList().empty()) << "a payment that never started is not stored";
}

// A hundred distinct draws with lowest 0 and highest 99 can only be each of 0 to 99 once. The
// second run shows that the pool fills again when it is used up, and not before.
TEST_F(PayManagerFlowTest, TheOrderRandomPoolGivesEveryNumberOnceInAHundredDraws) {
  for (int run = 0; run < 2; ++run) {
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(pay().getOrderRandNum());
    EXPECT_EQ(drawn.size(), 100u);
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 99);
  }
}

TEST_F(PayManagerFlowTest, NativeResultsMoveTheOrderToTheSubmitStageOnly) {
  struct Case {
    int code;
    std::string error;
    int status;
    bool polled, queriedAtOnce, limited;
  };
  // Code 200 waits for the first polling tick, 202 is queried at once, and 500 and 0 end the order
  // without a query. The limit marker is found inside a longer text, as the leading "x_" shows,
  // and counts only together with success: with 500 it is ignored.
  const Case cases[] = {
      {200, "", OrderStatus::kSubmitOrderSucceeded, true, false, false},
      {200, "x_vk_successed_need_limit", OrderStatus::kSubmitOrderSucceeded, true, false, true},
      {202, "", OrderStatus::kSubmitOrderUnkown, true, true, false},
      {500, "vk_successed_need_limit", OrderStatus::kSubmitOrderFailed, false, false, false},
      {0, "", OrderStatus::kSubmitOrderFailed, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.error);
    restartPayment();
    announced.clear();
    // The limited case leaves a count for type 2, so the limits are emptied for each case to read
    // its own count.
    VKData()[kLimitPayTypes] = pf::Table::array();
    setTodayValue(kDidBuyDayLimitCountArr, pf::Table::object());
    const auto order = start(kGoldGoods);
    // Without the hold, the immediate query after 202 could be answered and move the order on
    // before the checks.
    payServer->hold(order->getOrderId());
    nativeResult(resultText(c.code, *order, kPlayer, c.error));
    EXPECT_EQ(order->getStatus(), c.status);
    EXPECT_EQ(announcedStatuses(), std::vector<int>{c.status});
    EXPECT_FALSE(pay().getIsPay());
    EXPECT_EQ(pay().getPollingOrderList().size(), c.polled ? 1u : 0u);
    EXPECT_EQ(pay().getDidConfirmedOrderByGoodsId(kGoldGoods), c.polled ? std::optional<bool>(true) : std::nullopt);
    const std::string id = order->getOrderId();
    // The result is dropped because only the 202 case sends a query. In the others all 200 steps
    // pass with the clock still, which gives a stray query time to show up.
    stepUntil([&] { return !payServer->queriesOf(id).empty(); }, 0, 200);
    EXPECT_EQ(payServer->queriesOf(id).size(), c.queriedAtOnce ? 1u : 0u) << "before the first polling tick";
    const pf::Table counts = getTodayValue(kDidBuyDayLimitCountArr, pf::Table::object());
    EXPECT_EQ(pf::TableReader::fieldOr(counts, "2", 0), c.limited ? 1 : 0);
    EXPECT_EQ(effects->steps, std::vector<std::string>{}) << "nothing is paid by the native layer";
    pay().stopPollingOrder();
  }
}

}  // namespace
}  // namespace mj
