/*
 * Takes a gold purchase from the store screen through the confirmation and the loopback pay server
 * to the dialog that ends it. SetUp enters the store, logs in and limits the gold goods to the
 * test pay type; buyAndConfirm then submits the order and hands it back. A test either tells the
 * pay server what to answer for that order id or leaves it silent. Network traffic and timers move
 * only while frames runs, so nothing happens between two calls of it.
 */
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "services/AppServices.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/models/pay/PayFlowFixture.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/controllers/components/SceneProtocal.h"
#include "ui/scenes/HomeScene.h"
#include "ui/scenes/SceneCatalogue.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/pay/PaySuccessAlertLayer.h"
#include "ui/views/pay/PayViews.h"

namespace mj {
namespace {

// The store screen of a running client over the loopback game and pay servers, the player logged in
// on the socket, paying with the developer's test type.
class PayDialogsEndToEndTest : public fixture::PayFlowFixture {
 protected:
  static constexpr int kTestPay = 32;

  void SetUp() override {
    PayFlowFixture::SetUp();
    pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
    // State kept outside the fixture is reset here as well as in TearDown, so a test does not
    // inherit it from one that ran before.
    SceneProtocal::reset();
    HomeScene::resetPeriods();
    setAppServices(std::make_shared<AppServices>());
    AlertConfig().reload();
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{"payOpen", "true"}});
    app_ = GameApp::create();
    // A failed assertion in SetUp makes gtest skip the test body, but TearDown still runs, so it
    // has to cope with a half-built fixture.
    ASSERT_TRUE(app_->enterScene("StoreScene", GameApp::Args{pf::Table()}, "", 0));
    frames(0.5f);
    login();
    bought_ = goods().getGoodsWithId(kGoldGoods);
    ASSERT_NE(bought_, nullptr);
    // With a single pay type there is nothing to choose, and buyGoods leads straight to the
    // confirmation that buyAndConfirm expects on top.
    bought_->setSupportPayTypeList({kTestPay});
    // The game server takes the test payment but leaves the result to the pay server.
    shop->setSettleTestPayments(false);
  }
  void TearDown() override {
    app_.reset();
    AlertViewRegistry::reset();
    resetApp();
    pf::Director::reset();
    SceneRegistry::reset();
    SceneProtocal::reset();
    HomeScene::resetPeriods();
    setAppServices(nullptr);
    PayFlowFixture::TearDown();
  }

  // The frame loop and the loopback traffic, for that many seconds of the virtual clock.
  void frames(float seconds) {
    // The small tolerance absorbs float error from adding 0.05 repeatedly, which could otherwise
    // cause one step too many. frames(0.05f) makes one step and frames(0.5f) ten.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) {
      payServer->poll(1);
      gameServer->poll(0);
      pf::Director::getInstance().mainLoopStep(0.05f);
    }
  }
  ControllerBase& controller() { return *app_->getController(); }
  // Null when no dialog is open, which the tests use to check that nothing has appeared yet.
  AlertLayerBasePtr top() { return controller().getAlertRootLayer()->getAlertArr().empty() ? nullptr : controller().getAlertRootLayer()->getAlertArr().back(); }

  // Buys the gold goods and accepts the confirmation; returns the order once submitted.
  OrderDataPtr buyAndConfirm() {
    controller().findComponent<PayProtocal>()->buyGoods(bought_, false, "商城");
    auto confirmation = std::dynamic_pointer_cast<NormalAlertLayer>(top());
    EXPECT_NE(confirmation, nullptr) << "a test payment is confirmed first";
    // ASSERT macros cannot be used in a function that returns a value, so the missing dialog is
    // reported above and null is returned for the caller to assert on.
    if (!confirmation) return nullptr;
    EXPECT_EQ(confirmation->getId(), AlertId::kRechargeSecondaryConfirmation);
    // The handler is called directly, so an unattached button takes the place of the pressed one.
    VKButton pressed;
    confirmation->rightOnClicked(pressed);
    frames(0.5f);
    const auto& orders = pay().getOrderList();
    return orders.empty() ? nullptr : orders.back();
  }

  std::shared_ptr<GameApp> app_;
  std::shared_ptr<GoodsData> bought_;
};

TEST_F(PayDialogsEndToEndTest, APaymentTheServerPaysEndsInTheSuccessDialogWithItsItems) {
  const OrderDataPtr order = buyAndConfirm();
  ASSERT_NE(order, nullptr);
  const auto toasts = testsupport::toastTexts(controller());
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "订单已提交成功，正在处理支付结果！"), toasts.end());
  // Can be set only now, because the answer is tied to the id of the submitted order.
  payServer->answerStatus(order->getOrderId(), OrderStatus::kPaySucceeded,
                          {{"items", {{{"id", ItemId::kGold}, {"count", 60000}}}}});
  frames(6);
  const auto success = std::dynamic_pointer_cast<PaySuccessAlertLayer>(top());
  ASSERT_NE(success, nullptr) << "paid at the first query, 5 s in";
  EXPECT_EQ(success->getGoodsData()->getId(), kGoldGoods);
  EXPECT_EQ(success->getShownCount(), 60000);
  EXPECT_EQ(success->getId(), AlertId::kReferencBillingBuySuccess);
}

TEST_F(PayDialogsEndToEndTest, ASilentPayServerEndsInThePayFailedDialogAfterTheThirdQuery) {
  const OrderDataPtr order = buyAndConfirm();
  ASSERT_NE(order, nullptr);
  const auto queries = [&] { return payServer->queriesOf(order->getOrderId()).size(); };
  // Waits for the second query itself and not for a fixed time. The limit of 800 steps of 0.05 s,
  // 40 s of virtual time, keeps a missing query from hanging the test.
  for (int i = 0; i < 800 && queries() < 2; ++i) frames(0.05f);
  frames(1);
  EXPECT_EQ(top(), nullptr) << "still waiting after the second query";
  for (int i = 0; i < 800 && queries() < 3; ++i) frames(0.05f);
  frames(1);
  EXPECT_EQ(queries(), 3u);
  const AlertLayerBasePtr failed = top();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->getId(), AlertId::kPayFailed);
  EXPECT_EQ(order->getErrorMsg(), "查询不到结果");
  int cancelled = 0;
  // The callback refers to a local counter, so it has to be unregistered before the test returns.
  regMsg(this, [&](const std::string&, const BusPayload&) { ++cancelled; }, "didCancelPay");
  // The pay-failed dialog's close button.
  auto* frame = dynamic_cast<FrameCloseTarget*>(failed.get());
  ASSERT_NE(frame, nullptr);
  frame->frameNodeDidClickedClose(*failed);
  EXPECT_EQ(cancelled, 1) << "its close reports the cancel";
  unregAllMsg(this);
}

}  // namespace
}  // namespace mj
