/*
 * Hands the payment manager native results that claim success or name the wrong order or player,
 * runs the test pay types, and checks what each leaves behind. A test starts an order, passes in a
 * result, then moves a virtual clock so that polling ticks, query answers and pushes come in a
 * chosen order. Payment shows in the announced statuses, the recorded effects and the pay
 * counters. An order id exists only after start(), so server answers are prepared between that
 * call and the native result.
 */
#include <gtest/gtest.h>

#include "services/models/pay/PayFlowFixture.h"
#include "services/utils/TodayManager.h"

// Native results are only the device's word: whatever they say, an order is paid only by the game
// server's push or the pay server's answer. Both servers run on loopback.
namespace mj {
namespace {

using fixture::PayFlowFixture;

class PayForgedResultsTest : public PayFlowFixture {
 protected:
  // Logging in needs the game server that the base SetUp creates, and the pushes below travel over
  // that socket.
  void SetUp() override {
    PayFlowFixture::SetUp();
    login();
  }
  // A payment leaves its mark in four places, and each is checked: the announcement, the charge
  // and bean steps, the count per goods and the day's flag. The count covers the bean goods only,
  // the one these tests buy.
  void expectNothingPaid() {
    EXPECT_EQ(countOf(OrderStatus::kPaySucceeded), 0);
    EXPECT_TRUE(effects->steps.empty()) << "no beans, no luck line";
    EXPECT_EQ(pay().getPayCount(kBeanGoods), 0);
    EXPECT_FALSE(pay().getTodayDidPay());
  }
};

TEST_F(PayForgedResultsTest, ASubmittedBeanOrderIsPaidOnlyByThePayServer) {
  const auto order = start(kBeanGoods);
  // Held before the result goes in, the query cannot settle the order early; runTo() does not wait
  // for held queries.
  payServer->hold(order->getOrderId());
  nativeResult(resultText(200, *order));
  EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded) << "the submit stage only";
  expectNothingPaid();
  runTo(scheduler().getTime() + 6);
  // The first polling tick comes 5 s after the submit, so 6 s give exactly one query. The ASSERT
  // guards the index used next.
  ASSERT_EQ(payServer->queries().size(), 1u);
  payServer->answerHeld(payServer->queries()[0], 200,
                        testsupport::LoopbackShopOrders::order(order->getOrderId(), OrderStatus::kPaySucceeded));
  settleHttp();
  EXPECT_EQ(order->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(countOf(OrderStatus::kPaySucceeded), 1);
  // The charge is the 2 yuan price as std::to_string prints a double, and the 20 beans come from
  // the goods row.
  EXPECT_EQ(effects->steps, (std::vector<std::string>{"charge 3002 2.000000", "beans 20"}));
  EXPECT_EQ(pay().getPayCount(kBeanGoods), 1);
}

TEST_F(PayForgedResultsTest, ResultsForOrdersThisPlayerDidNotStartChangeNothing) {
  const auto order = start(kBeanGoods);
  OrderData foreign(order->getGoodsData(), "");
  foreign.setOrderId("NEVERSTARTED01");
  struct Case {
    const char* what;
    std::string text;
  };
  // Each text reports success and differs from a genuine one in a single field, the order id or
  // the uid, so either mismatch alone must be enough to drop it.
  const Case cases[] = {
      {"an order id never started", resultText(200, foreign)},
      {"another uid", resultText(200, *order, kPlayer + 1)},
      {"a guest's uid", resultText(200, *order, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nativeResult(c.text);
    EXPECT_EQ(order->getStatus(), OrderStatus::kCallPaySucceeded);
    EXPECT_EQ(pay().getProperOrderData("NEVERSTARTED01"), nullptr);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(pay().getPollingOrderList().empty());
    EXPECT_TRUE(pay().getIsPay()) << "the payment the player started is still open";
  }
  // Eleven seconds pass the ticks at 5 s and 10 s, so an order wrongly taken into polling would
  // have been queried by now.
  runTo(scheduler().getTime() + 11);
  EXPECT_TRUE(payServer->queries().empty());
  expectNothingPaid();
}

TEST_F(PayForgedResultsTest, AnOrderFailedByPollingIsPaidOnceByALaterPush) {
  const auto order = start(kBeanGoods);
  nativeResult(resultText(200, *order));
  runTo(scheduler().getTime() + 31);
  ASSERT_EQ(order->getStatus(), OrderStatus::kPayFailed);
  // This text marks the client's own time-out, the one kind of failure that a later push may
  // overturn.
  ASSERT_EQ(order->getErrorMsg(), "查询不到结果");
  // The second round repeats the push and must add neither an announcement nor a second charge.
  for (int push = 0; push < 2; ++push) {
    shop->pushOrder(testsupport::LoopbackShopOrders::order(order->getOrderId(), OrderStatus::kPaySucceeded), kPlayer);
    takePush();
  }
  EXPECT_EQ(order->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(countOf(OrderStatus::kPaySucceeded), 1);
  EXPECT_EQ(effects->steps, (std::vector<std::string>{"charge 3002 2.000000", "beans 20"}));
}

TEST_F(PayForgedResultsTest, AServerFailureIsNotCorrectedByALaterPush) {
  const auto order = start(kBeanGoods);
  payServer->answerStatus(order->getOrderId(), OrderStatus::kPayFailed);
  nativeResult(resultText(200, *order));
  runTo(scheduler().getTime() + 6);
  ASSERT_EQ(order->getStatus(), OrderStatus::kPayFailed);
  shop->pushOrder(testsupport::LoopbackShopOrders::order(order->getOrderId(), OrderStatus::kPaySucceeded), kPlayer);
  takePush();
  EXPECT_EQ(order->getStatus(), OrderStatus::kPayFailed) << "only the client's own time-out gives way";
  expectNothingPaid();
}

TEST_F(PayForgedResultsTest, TestPaymentsAreSettledByTheGameServer) {
  struct Case {
    int payType;
    int status;
    const char* resMsg;
  };
  for (const Case& c : {Case{32, OrderStatus::kPaySucceeded, "测试成功"}, Case{64, OrderStatus::kPayFailed, "测试失败"}}) {
    SCOPED_TRACE(c.payType);
    announced.clear();
    phone->calls.clear();
    const auto order = start(kBeanGoods, c.payType);
    EXPECT_TRUE(phone->calls.empty()) << "no native call";
    EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded);
    // With its query held, the pay server cannot decide the order, so the status change awaited
    // next comes from the game server.
    payServer->hold(order->getOrderId());
    ASSERT_TRUE(stepUntil([&] { return order->getStatus() != OrderStatus::kSubmitOrderSucceeded; }, 0.01f));
    // Messages pile up over both cases, so the newest one belongs to this case.
    const auto sent = gameServer->receivedNamed("shopping_test_pay_goods");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().record["orderId"], order->getOrderId());
    EXPECT_EQ(sent.back().record["payname"], "testPay" + std::to_string(c.payType));
    EXPECT_EQ(sent.back().record["status"], c.payType == 32);
    EXPECT_EQ(sent.back().record["resMsg"], c.resMsg);
    EXPECT_EQ(order->getStatus(), c.status);
    EXPECT_EQ(announcedStatuses(), (std::vector<int>{OrderStatus::kSubmitOrderSucceeded, c.status}));
  }
}

TEST_F(PayForgedResultsTest, TheUnknownTestPaymentIsQueriedAtOnceAndPolled) {
  const auto order = start(kBeanGoods, 128);
  EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderUnkown);
  EXPECT_EQ(announcedStatuses(), std::vector<int>{OrderStatus::kSubmitOrderUnkown});
  // The default step of 0 keeps the clock still, so this query leaves ahead of the 5 s tick.
  ASSERT_TRUE(stepUntil([&] { return payServer->queries().size() == 1; }));
  settleHttp();
  EXPECT_EQ(order->getStatus(), OrderStatus::kPayFailed) << "the pay server knows no such order";
  EXPECT_EQ(order->getErrorMsg(), "支付失败");
}

}  // namespace
}  // namespace mj
