/*
 * Follows orders after the native layer has reported them submitted: the polling queries, the pay
 * server's answers, the game server's pushes and the effects of a paid order. Time is virtual, so
 * the ticks at 5, 10, 20 and 30 seconds are reached by stepping the clock and letting the loopback
 * traffic finish in between. A test prepares the pay server's answer once the order id is known
 * and before the first tick asks for it. Tests that need pushes or game server messages log in
 * first.
 */
#include <gtest/gtest.h>

#include "services/models/marquee/MarqueeManager.h"
#include "services/models/pay/PayFlowFixture.h"
#include "services/network/NetCode.h"
#include "services/utils/TodayManager.h"

namespace mj {
namespace {

using fixture::PayFlowFixture;

class PayOrderTrackingTest : public PayFlowFixture {
 protected:
  void SetUp() override {
    PayFlowFixture::SetUp();
  }
  // A started order of the goods whose native result said submitted.
  OrderDataPtr submitted(int goodsId = kGoldGoods) {
    // The native result takes 0.11 s of virtual time, so tests that measure ticks note their start
    // time before this call.
    const auto order = start(goodsId);
    nativeResult(resultText(200, *order));
    return order;
  }
  std::vector<double> queryTimes;
  // Installs a hook that notes the virtual time of each query not seen before. The counter lives
  // inside the lambda, which is why it is mutable, and keeps its value from one step to the next.
  void recordQueryTimes() {
    std::size_t seen = 0;
    stepHook = [this, seen]() mutable {
      while (seen < payServer->queries().size()) {
        ++seen;
        queryTimes.push_back(scheduler().getTime());
      }
    };
  }
  // Works like runTo() but in fixed steps of 0.25 s, with the hook run after each. Queries are
  // settled before the hook looks, so a recorded time lags the tick by about one step at most,
  // which the tolerance of 0.3 allows for. The 1e-9 stops a rounding remainder from adding a step.
  void runWatching(double until) {
    while (scheduler().getTime() + 1e-9 < until) {
      step(0.25f);
      settleHttp();
      if (stepHook) stepHook();
    }
  }
  // Empty until recordQueryTimes() is called, so runWatching() tests it before use.
  std::function<void()> stepHook;
};

TEST_F(PayOrderTrackingTest, PollingTicksAtFiveTenTwentyAndThirtySecondsThenFailsTheOrder) {
  const double t0 = scheduler().getTime();
  const auto order = submitted();
  payServer->failWith(order->getOrderId(), 503);
  recordQueryTimes();
  // At 25 s three queries have failed with 503, and the order must still be open: a server error
  // is no verdict on the payment.
  runWatching(t0 + 25);
  EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded);
  // The order fails at its fourth turn, at 30 s, but polling ends only on the tick after that, so
  // the run goes past 40 s.
  runWatching(t0 + 41);
  ASSERT_EQ(queryTimes.size(), 3u);
  const double first = queryTimes[0] - t0;
  EXPECT_NEAR(first, 5, 0.3);
  EXPECT_NEAR(queryTimes[1] - t0, 10, 0.3);
  EXPECT_NEAR(queryTimes[2] - t0, 20, 0.3);
  EXPECT_EQ(order->getStatus(), OrderStatus::kPayFailed) << "its fourth turn, at 30 s";
  EXPECT_EQ(order->getErrorMsg(), "查询不到结果");
  EXPECT_EQ(pay().getDidConfirmedOrderByGoodsId(kGoldGoods), false);
  EXPECT_TRUE(pay().getPollingOrderList().empty());
  EXPECT_FALSE(pay().getPollingHandler()) << "the next tick sent nothing and stopped polling";
  const auto& q = payServer->queries()[0];
  EXPECT_EQ(q.method, "POST");
  EXPECT_EQ(q.orderId, order->getOrderId());
  EXPECT_EQ(q.uid, std::to_string(kPlayer));
  EXPECT_EQ(q.contentType, "application/x-www-form-urlencoded");
  EXPECT_TRUE(q.body.empty());
}

TEST_F(PayOrderTrackingTest, OneQueryATickFirstComeFirstServed) {
  const double t0 = scheduler().getTime();
  const auto first = submitted();
  const auto second = submitted(kBeanGoods);
  // No answer is prepared for either order, so both use up their turns. 51 s are enough for the
  // second to give up as well, although its first query comes after the first order's third.
  runWatching(t0 + 51);
  std::vector<std::string> served;
  for (const auto& q : payServer->queries()) served.push_back(q.orderId);
  const std::string a = first->getOrderId(), b = second->getOrderId();
  EXPECT_EQ(served, (std::vector<std::string>{a, a, a, b, b, b})) << "the second waits until the first leaves";
  EXPECT_EQ(first->getStatus(), OrderStatus::kPayFailed);
  EXPECT_EQ(second->getStatus(), OrderStatus::kPayFailed);
}

TEST_F(PayOrderTrackingTest, AnswersThatSayNothingCountAsCodeZeroAndKeepPolling) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> arrange;
  };
  // Each setup takes the order id because the id is known only after start() has run inside the
  // loop. The answer about another order even says paid, to show that it neither settles this
  // order nor gets stored itself.
  const Case cases[] = {
      {"a failing status", [this](const std::string& id) { payServer->failWith(id, 500); }},
      {"a body that is no JSON", [this](const std::string& id) { payServer->answerNonJson(id); }},
      {"an answer about another order",
       [this](const std::string& id) { payServer->answerWith(id, 200, pf::Table{{"orderId", "OTHER0000000"}, {"status", 1}}); }},
      {"code 200 without an order", [this](const std::string& id) { payServer->answerWith(id, 200); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartPayment();
    // The clock runs on over the cases, so each one measures from its own start.
    const double t0 = scheduler().getTime();
    const auto order = start(kGoldGoods);
    c.arrange(order->getOrderId());
    nativeResult(resultText(200, *order));
    // By 25 s the ticks at 5, 10 and 20 s have each sent a query; by 31 s the fourth turn has
    // failed the order.
    runWatching(t0 + 25);
    EXPECT_EQ(payServer->queriesOf(order->getOrderId()).size(), 3u);
    EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded);
    runWatching(t0 + 31);
    EXPECT_EQ(order->getStatus(), OrderStatus::kPayFailed);
    EXPECT_EQ(pay().getProperOrderData("OTHER0000000"), nullptr) << "an answer about another order is not taken";
  }
}

TEST_F(PayOrderTrackingTest, AnElevenCharacterOrderIdIsNeverPolled) {
  auto order = std::make_shared<OrderData>(goods().getGoodsWithId(kGoldGoods), "");
  // Eleven characters, where the native layer's ids in these tests have fourteen ("NATIVE" and
  // eight digits). The status change below is the one that puts those orders into polling, so the
  // length makes the difference.
  order->setOrderId("ABCDEFGHIJK");
  order->setStatus(OrderStatus::kCallPaySucceeded);
  pay().addOrderData(order);
  // A separate copy carries the new status, so the stored order still has the old one when the
  // update compares them.
  auto incoming = std::make_shared<OrderData>(*order);
  incoming->setStatus(OrderStatus::kSubmitOrderSucceeded);
  pay().updateOrderData(incoming);
  EXPECT_TRUE(pay().getPollingOrderList().empty());
  EXPECT_FALSE(pay().getPollingHandler());
}

TEST_F(PayOrderTrackingTest, ServerAnswersDecideTheOutcome) {
  struct Case {
    const char* what;
    int nativeCode;
    int code;
    std::optional<int> answerStatus;
    int status;
    std::string errorMsg;
    int paidEvents;
  };
  // A case with an answer status gets an order in the reply, the others only a code. The text
  // "msg" is the second field of the native result and still stands after the answer in those
  // cases. A not-found code fails the order at once after a native 202.
  const Case cases[] = {
      {"paid", 200, 200, OrderStatus::kPaySucceeded, OrderStatus::kPaySucceeded, "", 1},
      {"already delivered counts as paid once", 200, NetCode::SHOP::ALREADY_GET_ORDER, std::nullopt,
       OrderStatus::kPaySucceeded, "msg", 1},
      {"unknown outcome not found fails", 202, NetCode::SHOP::NO_FOUND_ORDER, std::nullopt, OrderStatus::kPayFailed,
       "支付失败", 0},
      {"failed", 200, 200, OrderStatus::kPayFailed, OrderStatus::kPayFailed, "", 0},
      {"a failed submission ends the queries", 200, 200, OrderStatus::kSubmitOrderFailed, OrderStatus::kSubmitOrderFailed,
       "msg", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartPayment();
    announced.clear();
    const auto order = start(kGoldGoods);
    if (c.answerStatus) {
      payServer->answerStatus(order->getOrderId(), *c.answerStatus);
    } else {
      payServer->answerWith(order->getOrderId(), c.code);
    }
    nativeResult(resultText(c.nativeCode, *order));
    // Six seconds take in the first tick at 5 s; the order with the unknown outcome was already
    // queried without waiting.
    runTo(scheduler().getTime() + 6);
    EXPECT_EQ(order->getStatus(), c.status);
    EXPECT_EQ(order->getErrorMsg(), c.errorMsg);
    EXPECT_EQ(countOf(OrderStatus::kPaySucceeded), c.paidEvents);
    // Another 30 s cover the later ticks, where a repeated query could announce the payment again
    // or time the order out.
    runTo(scheduler().getTime() + 30);
    EXPECT_EQ(countOf(OrderStatus::kPaySucceeded), c.paidEvents) << "announced and counted once";
    EXPECT_EQ(order->getStatus(), c.status) << "the answer ends the queries";
    EXPECT_TRUE(pay().getPollingOrderList().empty());
  }
}

TEST_F(PayOrderTrackingTest, MovesGoForwardOnlyAndAPaidOrderIsCountedOnce) {
  login();
  const auto order = submitted();
  payServer->answerStatus(order->getOrderId(), OrderStatus::kPaySucceeded);
  runTo(scheduler().getTime() + 6);
  ASSERT_EQ(order->getStatus(), OrderStatus::kPaySucceeded);
  // Three late messages follow the payment: a repeat of the success, a failure from the server and
  // a failure from the device. None may move the order, count it again or repeat the charge.
  shop->pushOrder(testsupport::LoopbackShopOrders::order(order->getOrderId(), OrderStatus::kPaySucceeded), kPlayer);
  takePush();
  shop->pushOrder(testsupport::LoopbackShopOrders::order(order->getOrderId(), OrderStatus::kPayFailed), kPlayer);
  takePush();
  nativeResult(resultText(500, *order));
  EXPECT_EQ(order->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(countOf(OrderStatus::kPaySucceeded), 1);
  EXPECT_EQ(pay().getPayCount(kGoldGoods), 1);
  // Gold goods bring no bean step, so the charge of 6 yuan stands alone.
  EXPECT_EQ(effects->steps, std::vector<std::string>{"charge 3001 6.000000"});
}

// The push names a goods id, yet the stored order has no goods. With none there is nothing to
// count, charge or announce, and just the paid status is kept.
TEST_F(PayOrderTrackingTest, APushForAnUnknownOrderIsStoredWithoutGoodsAndSilently) {
  login();
  shop->pushOrder(testsupport::LoopbackShopOrders::order("SERVER000000001", OrderStatus::kPaySucceeded, {{"goodsId", kGoldGoods}}),
                  kPlayer);
  takePush();
  const auto stored = pay().getProperOrderData("SERVER000000001");
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->getGoodsData());
  EXPECT_EQ(stored->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_TRUE(announced.empty());
  EXPECT_TRUE(effects->steps.empty());
  EXPECT_EQ(pay().getPayCount(kGoldGoods), 0);
}

TEST_F(PayOrderTrackingTest, APaidOrderChangesTheCountersInOrder) {
  login();
  // A stored default other than the type used for paying makes the change to 2 visible.
  VKData()[kDefaultPayType] = 4;
  const auto order = submitted(kBeanGoods);
  std::vector<std::string> seen;
  // Runs inside didCharge(), before the charge step is noted, so it captures what is already
  // updated when the luck line is told. The default type, the paid flag, the count and the day's
  // flag must all be in place by then.
  effects->onCharge = [&] {
    seen.push_back("default " + std::to_string(pf::TableReader::fieldOr(VKData(), kDefaultPayType, 0)));
    seen.push_back(std::string("didPayRmb ") + (pf::TableReader::fieldOr(VKData(), kDidPayRmb, false) ? "yes" : "no"));
    seen.push_back("count " + std::to_string(pay().getPayCount(kBeanGoods)));
    seen.push_back(std::string("today ") + (pay().getTodayDidPay() ? "yes" : "no"));
    seen.push_back("marquee " + std::to_string(gMgr().getMarqueeManager()->getMessageCount()));
  };
  // Writes marquee announcements into the same list as the charge and the beans, so an unwanted
  // one would show up in the comparison below.
  regMsg(this, [&](const std::string&, const BusPayload&) { effects->steps.push_back("marquee"); },
         MarqueeManager::kSetMarqueeInfoEvent);
  // 25 differs from the 20 in the goods row, so the bean step tells which of the two was used.
  payServer->answerStatus(order->getOrderId(), OrderStatus::kPaySucceeded,
                          {{"items", pf::Table::array({{{"id", ItemId::kBean}, {"count", 25}}})}});
  runTo(scheduler().getTime() + 6);
  ASSERT_EQ(order->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(seen, (std::vector<std::string>{"default 2", "didPayRmb yes", "count 1", "today yes", "marquee 0"}));
  EXPECT_EQ(effects->steps, (std::vector<std::string>{"charge 3002 2.000000", "beans 25"}))
      << "the luck line gets the yuan price; the beans are the server's bean lines; a 2-yuan bean pack is "
         "below the marquee's boast";
  EXPECT_TRUE(stepUntil([&] { return gameServer->receivedNamed("shopping_get_pay_record").size() == 1; }, 0.01f));
}

TEST_F(PayOrderTrackingTest, BeanLinesOutOfRangeGiveNoBeans) {
  // One such count fits a long long, whose top is about 9.22e18, but two add up to 1.8e19 and do
  // not.
  const long long huge = 9'000'000'000'000'000'000;
  auto beanLines = [](std::vector<long long> counts) {
    pf::Table lines = pf::Table::array();
    for (long long count : counts) lines.push_back({{"id", ItemId::kBean}, {"count", count}});
    return lines;
  };
  struct Case {
    const char* name;
    pf::Table items;
    std::vector<std::string> steps;
  };
  // One bad line drops the whole bean grant: 30 and -5 give neither 25 nor 30, and the 20 of the
  // goods row do not step in. The charge is still reported, since the order is paid.
  const Case cases[] = {
      {"two lines", beanLines({10, 15}), {"charge 3002 2.000000", "beans 25"}},
      {"a negative line", beanLines({30, -5}), {"charge 3002 2.000000"}},
      {"two lines that overflow together", beanLines({huge, huge}), {"charge 3002 2.000000"}},
  };
  login();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    effects->steps.clear();
    const auto order = submitted(kBeanGoods);
    payServer->answerStatus(order->getOrderId(), OrderStatus::kPaySucceeded, {{"items", c.items}});
    // Up to 200 steps of 0.25 s allow 50 s, well past the tick at 5 s that fetches the answer.
    ASSERT_TRUE(stepUntil([&] { return order->getStatus() == OrderStatus::kPaySucceeded; }, 0.25f, 200));
    EXPECT_EQ(effects->steps, c.steps);
  }
}

// An answer with no item lines at all falls back to the 20 beans of the goods row, unlike one
// whose lines are out of range.
TEST_F(PayOrderTrackingTest, WithoutBeanLinesTheGoodsGivesItsBeans) {
  login();
  const auto order = submitted(kBeanGoods);
  payServer->answerStatus(order->getOrderId(), OrderStatus::kPaySucceeded);
  runTo(scheduler().getTime() + 6);
  EXPECT_EQ(effects->steps, (std::vector<std::string>{"charge 3002 2.000000", "beans 20"}));
}

TEST_F(PayOrderTrackingTest, ReleaseBuildsQueryOnlyAnHttpsPayServer) {
  struct Case {
    const char* url;
    bool release, usable;
  };
  // A release build takes https only, while other builds take http as well. Either way an address
  // with no host before the port is refused, and so are another scheme and an empty text.
  const Case cases[] = {
      {"https://pay.example:8008/user/order?", true, true},   {"http://pay.example:8008/user/order?", true, false},
      {"http://127.0.0.1:8008/user/order?", false, true},     {"https://pay.example/user/order?", false, true},
      {"http://:8008/user/order?", false, false},             {"https://:8008/user/order?", true, false},
      {"ftp://pay.example/user/order?", false, false},        {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PayManager::isPayServerUsable(c.url, c.release), c.usable) << c.url << (c.release ? " release" : " dev");
  }
}

TEST_F(PayOrderTrackingTest, WithoutAUsablePayServerNoQueryLeavesAndThePushDecides) {
  login();
  // Set before the order is submitted, so no query can reach the loopback server. The address has
  // a port but no host, which makes it unusable in any build.
  buildConfig().PayBaseUrl = "http://:8008/user/order?";
  const auto order = submitted();
  // 35 s pass the fourth turn at 30 s, where a polled order would have been failed.
  runTo(scheduler().getTime() + 35);
  EXPECT_TRUE(payServer->queries().empty());
  EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded) << "the client does not time out what it cannot ask";
  shop->pushOrder(testsupport::LoopbackShopOrders::order(order->getOrderId(), OrderStatus::kPaySucceeded), kPlayer);
  takePush();
  EXPECT_EQ(order->getStatus(), OrderStatus::kPaySucceeded);
}

}  // namespace
}  // namespace mj
