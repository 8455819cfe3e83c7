/*
 * Takes the application through leaving and returning while a payment is running, answered or
 * absent, and checks whether the table is restored. The pay fixture starts the orders, AtTheTable
 * answers for login, seat status and time, and the director's background and foreground calls
 * carry control into the application. Time passes in two independent ways: the services' clock,
 * moved by hand, and the frames, which let delayed work run.
 */
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "services/AppServices.h"
#include "services/models/pay/PayFlowFixture.h"
#include "ui/controllers/components/SceneProtocal.h"
#include "ui/scenes/SceneCatalogue.h"
#include "ui/scenes/SceneRegistry.h"
#include "services/utils/ErrorTrace.h"
#include "platform/engine/Director.h"

// The application asks the pay manager whether a payment is running when it comes back, so that a
// table is not restored under a payment the player just made.
namespace mj {
namespace {

// A logged-in player at a running online table; payment answers come from the real services.
struct AtTheTable : AppServices {
  double now = 1000;
  int restores = 0;
  bool getIsLogin() override { return true; }
  std::optional<int> getSeatStatus() override { return 2; }
  void restoreSeatData() override { ++restores; }
  double getCurrentTime() override { return now; }
  void stopBackgroundMusic() override {}
  void playBackgroundMusic(const std::string&) override {}
};

class GameAppPaymentTest : public fixture::PayFlowFixture {
 protected:
  void SetUp() override {
    PayFlowFixture::SetUp();
    ErrorTrace::reset();
    SceneProtocal::reset();
    services = std::make_shared<AtTheTable>();
    setAppServices(services);
    app = GameApp::create();
  }
  // The application goes while the services it asks are still installed, and the base fixture, set
  // up first, is torn down last.
  void TearDown() override {
    app.reset();
    resetApp();
    SceneRegistry::reset();
    setAppServices(nullptr);
    PayFlowFixture::TearDown();
  }
  static void frame(float dt) { pf::Director::getInstance().mainLoopStep(dt); }

  std::shared_ptr<AtTheTable> services;
  std::shared_ptr<GameApp> app;
};

TEST_F(GameAppPaymentTest, AResultWhileAwayKeepsTheTableFromBeingRestored) {
  auto& director = pf::Director::getInstance();
  const auto order = start(kGoldGoods);
  ASSERT_TRUE(appServices().getIsPay());
  director.enterBackground();
  Pay_callBack(resultText(200, *order));
  // The director is paused here, so even five seconds of frame time leave the native result
  // waiting; it is taken in the frames after the return.
  frame(5);
  services->now += 40;
  director.enterForeground();
  EXPECT_FALSE(appServices().getIsPay()) << "cleared on return";
  frame(0.11f);
  frame(0.11f);
  EXPECT_EQ(services->restores, 0);
  EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded) << "the result was taken after the return";
}

TEST_F(GameAppPaymentTest, AResultTakenInTheBackgroundLeavesThePaymentRunningUntilTheReturn) {
  const auto order = start(kGoldGoods);
  // The pay services are told directly and the director keeps running, so didPay can settle the
  // order while the payment still counts as being in the background.
  appServices().payEnterBackground();
  PayCallbackResult result = PayCallbackResult::parse(resultText(200, *order));
  pay().didPay(result);
  EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded);
  EXPECT_TRUE(appServices().getIsPay());
  appServices().payEnterForeground();
  EXPECT_FALSE(appServices().getIsPay());
}

TEST_F(GameAppPaymentTest, WithoutAPaymentTheTableIsRestored) {
  auto& director = pf::Director::getInstance();
  director.enterBackground();
  // Twenty seconds away from a round with seat status 2 is short enough for a restore; no payment
  // stands in its way.
  services->now += 20;
  director.enterForeground();
  frame(0.11f);
  EXPECT_EQ(services->restores, 1);
}

TEST_F(GameAppPaymentTest, TheStartUpRegistrationHearsOrderPushesAndNativeResultsFromTheBeginning) {
  // The manager is dropped first, so the one found below can only have been made by
  // initPublishListener.
  gMgr().clearManager(kPayManagerPath);
  gMgr().initPublishListener();
  ASSERT_TRUE(gMgr().hasManager(kPayManagerPath)) << "made by the push listeners' start";
  sendMsg(ON_SHOP_ORDER, pf::Table{{"data", {{"order", {{"orderId", "SERVER000000009"}, {"status", 1}}}}}});
  frame(0.25f);
  EXPECT_TRUE(pay().getProperOrderData("SERVER000000009"));
  const auto order = start(kGoldGoods);
  Pay_callBack(resultText(200, *order));
  frame(0.11f);
  EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded);
}

}  // namespace
}  // namespace mj
