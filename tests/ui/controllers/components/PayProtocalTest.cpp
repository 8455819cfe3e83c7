/*
 * Drives the payment, sharing and ranked-match components of a running store screen and checks
 * what they pass on and which dialogs they leave open. Recording subclasses replace the native
 * bridge and several managers, so a button handler called by a test ends in a vector or a counter.
 * Both base fixtures install these before the screen is entered, then tests set the scripted
 * answers, call a component method and compare the records with the alert stack. Where a dialog
 * hides over several frames, the test steps time first and counts the stack afterwards.
 */
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AchievementCompleteProtocal.h"
#include "ui/controllers/components/GoodsBuyAlertProtocal.h"
#include "ui/controllers/components/GoodsPayAlertProtocal.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/controllers/components/RankmatchAlertProtocal.h"
#include "ui/controllers/components/ShareComponent.h"
#include "ui/controllers/components/TitleCompleteProtocal.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/controllers/ScreenContents.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/pay/PayFailAlertLayer.h"
#include "ui/views/pay/PayTypePickerLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "ui/views/game/ScreenShareTarget.h"
#include "ui/views/rankmatch/RankmatchSignupTarget.h"
#include "ui/views/title/TitleCompleteAlertLayer.h"
#include "ui/views/title/TitleCompleteTarget.h"

namespace mj {
namespace {

// Keeps each native payment report as one row, so a single equality covers the number of reports,
// their order and their values.
struct PayBridge : AppMiddleManager {
  std::vector<std::vector<int>> payReports;  // cash, source, item, amount, price
  void st_pay(int cash, int source, int itemId, int amount, int price) override {
    payReports.push_back({cash, source, itemId, amount, price});
  }
};

// Recommends what a test sets, asks for confirmation when the switch is on, and records payments.
struct ScriptedPays : PayManager {
  // Empty means there is nothing to recommend; together with goods that list no pay types, that is
  // what makes a purchase not payable.
  std::optional<int> recommended;
  bool needConfirm = false;
  std::vector<std::pair<int, std::string>> paid;  // pay type, reason
  std::optional<int> getGoodsRecommendPayType(const GoodsData&) override { return recommended; }
  bool smsIsNeedConfirm() override { return needConfirm; }
  // Every payment is accepted and nothing completes it afterwards, so paying opens no success or
  // failure dialog here. Tests that need those dialogs call showPaySuccessful or showPayFailed
  // themselves.
  PayStart payGoods(const std::shared_ptr<const GoodsData>&, int payType, const std::string& reason) override {
    paid.emplace_back(payType, reason);
    return {true, nullptr, ""};
  }
};

// Diamond goods 302 cover any shortfall; the shortfall asked for is kept.
struct DiamondGoods : GoodsManager {
  std::vector<long long> shortfalls;
  // Price 2 with zero diamonds makes the charge a money purchase, so buying it runs through the
  // payment flow and shows up in ScriptedPays::paid.
  std::shared_ptr<const GoodsData> getGoodsWithDeltaDiamond(long long delta) override {
    shortfalls.push_back(delta);
    auto charge = std::make_shared<GoodsData>(302, 0);
    charge->setPrice(2);
    return charge;
  }
};

// The two prices are independent: goods(0, 50) costs only diamonds, goods(0, 0) has no price at
// all. Id 77 is what reports and dialogs are checked against. The pay type list does not limit a
// type handed to payGoods: 128 is not in it and is still paid once confirmed.
std::shared_ptr<GoodsData> goods(double yuan, long long diamonds = 0) {
  auto made = std::make_shared<GoodsData>(77, diamonds);
  made->setName("一堆金币");
  made->setPrice(yuan);
  made->setSupportPayTypeList({2, 4});
  return made;
}

// Base for the payment tests: a store screen whose bridge, pay manager and goods manager are the
// recording ones above, plus a counter of didCancelPay messages.
class PayFlowTest : public testsupport::ScreenFixture {
 protected:
  // The replacements go in before enterStore, so the screen is built and entered with them already
  // in place.
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    auto bridge = std::make_unique<PayBridge>();
    // The pointer has to be taken before the move, which hands ownership to the middle manager.
    // From then on bridge_ only observes and is valid as long as that bridge stays installed.
    bridge_ = bridge.get();
    setAppMiddleMgr(std::move(bridge));
    pays_ = replace<ScriptedPays, PayManager>(kPayManagerPath);
    goods_ = replace<DiamondGoods, GoodsManager>(kGoodsManagerPath);
    // The listener is keyed by the fixture's address; TearDown must use the same key and message
    // name to remove it.
    regMsg(this, [this](const std::string&, const BusPayload&) { ++cancels_; }, "didCancelPay");
    enterStore();
  }
  // The listener's lambda captures this, so it has to be gone before the fixture is destroyed.
  void TearDown() override {
    unregMsg(this, "didCancelPay");
    ScreenFixture::TearDown();
  }
  // This accessor and the two below dereference without a check, so they need a current screen
  // that carries the component.
  ControllerBase& controller() { return *app_->getController(); }
  AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  PayProtocal& pay() { return *controller().findComponent<PayProtocal>(); }
  // Ids run from the bottom of the stack to the top; a dialog without an id appears as -1, so it
  // still counts.
  std::vector<int> openIds() {
    std::vector<int> ids;
    for (const auto& alert : alerts().getAlertArr()) ids.push_back(alert->getId().value_or(-1));
    return ids;
  }
  // Null when no such dialog is open or when it is not a text dialog; tests read null as "nothing
  // asked".
  NormalAlertLayerPtr confirmation() {
    return std::dynamic_pointer_cast<NormalAlertLayer>(alerts().getAlertLayerWithId(AlertId::kRechargeSecondaryConfirmation));
  }
  // Table-driven tests end each row with this, so a dialog left by one row is not taken for the
  // result of the next. The step gives the popped dialogs time to go.
  void closeAll() {
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }

  PayBridge* bridge_ = nullptr;
  std::shared_ptr<ScriptedPays> pays_;
  std::shared_ptr<DiamondGoods> goods_;
  // Not reset between the rows of a table, so a check against 0 covers all the rows run so far.
  int cancels_ = 0;
};

// A given type wins over the recommended one. Types 32, 64 and 128 and the switch each force a
// confirmation unless the call is already confirmed. Example: given 2 with the switch on opens the
// dialog, and the same call with confirmed set pays type 2 at once.
TEST_F(PayFlowTest, ThePayTypeAndTheSwitchesDecideBetweenPayingAndConfirming) {
  struct Case {
    const char* name;
    std::optional<int> given, recommended;
    // The direct flag matters for a recommended type: 4 is paid with it and confirmed without it.
    // A given type is paid although direct is false, as the last row shows.
    bool direct, needConfirm, confirmed;
    bool pays;  // else the confirmation opens
  } cases[] = {
      {"recommended, direct, switch off", std::nullopt, 4, true, false, false, true},
      {"recommended, direct, switch on", std::nullopt, 4, true, true, false, false},
      {"recommended, not direct", std::nullopt, 4, false, false, false, false},
      {"recommended test type, direct", std::nullopt, 32, true, false, false, false},
      {"given test type", 64, std::nullopt, false, false, false, false},
      {"given test type, confirmed", 128, std::nullopt, false, true, true, true},
      {"given type, switch on", 2, std::nullopt, false, true, false, false},
      {"given type, switch on, confirmed", 2, std::nullopt, false, true, true, true},
      {"given type, switch off", 2, std::nullopt, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pays_->paid.clear();
    pays_->recommended = c.recommended;
    pays_->needConfirm = c.needConfirm;
    pay().payGoods(goods(6), c.given, c.direct, "商城", c.confirmed);
    EXPECT_EQ(!pays_->paid.empty(), c.pays);
    // Paying and asking exclude each other: a row that pays must leave no confirmation behind, and
    // a row that does not pay must show one.
    EXPECT_EQ(confirmation() != nullptr, !c.pays);
    if (c.pays) {
      EXPECT_EQ(pays_->paid[0], (std::pair<int, std::string>{c.given.value_or(c.recommended.value_or(0)), "商城"}));
    }
    closeAll();
  }
}

// No type is given, none is recommended and the goods list none. Since direct is true and the
// switch is off, the missing type alone stops the purchase. The failure dialog still carries an
// order and the goods, and the pay manager is not called.
TEST_F(PayFlowTest, GoodsWithoutAnyPayTypeFailWithNotPayable) {
  auto unpayable = goods(6);
  unpayable->setSupportPayTypeList({});
  pay().payGoods(unpayable, std::nullopt, true, "商城", false);
  EXPECT_EQ(openIds(), std::vector<int>{AlertId::kPayFailed});
  const auto* failed = dynamic_cast<PayFailAlertLayer*>(alerts().getAlertArr().back().get());
  ASSERT_NE(failed, nullptr);
  ASSERT_NE(failed->getOrderData(), nullptr);
  EXPECT_EQ(failed->getOrderData()->getErrorMsg(), "不可支付");
  ASSERT_NE(failed->getGoodsData(), nullptr);
  EXPECT_EQ(failed->getGoodsData()->getId(), 77);
  EXPECT_TRUE(pays_->paid.empty());
}

// Closing the confirmation from code posts no didCancelPay; the left button posts exactly one. The
// counter stays at 1 after the right button, so accepting is not reported as a cancel either.
TEST_F(PayFlowTest, TheConfirmationCancelsOnlyByItsLeftButtonAndPaysByItsRight) {
  pays_->recommended = 2;
  pay().payGoods(goods(6), std::nullopt, false, "商城", false);
  auto shown = confirmation();
  ASSERT_NE(shown, nullptr);
  shown->close();
  EXPECT_EQ(cancels_, 0);

  pay().payGoods(goods(6), std::nullopt, false, "商城", false);
  confirmation()->leftOnClicked(*confirmation()->getLeftButton());
  EXPECT_EQ(cancels_, 1);
  EXPECT_TRUE(pays_->paid.empty());

  // Accepting pays without asking again, even with the switch on.
  pays_->needConfirm = true;
  closeAll();
  pay().payGoods(goods(6), std::nullopt, false, "商城", false);
  confirmation()->rightOnClicked(*confirmation()->getRightButton());
  // Exactly one entry: the accepted purchase keeps the recommended type 2 and the reason it was
  // opened with.
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{2, "商城"}}));
  EXPECT_EQ(cancels_, 1);
}

// Beyond taking pictures, this checks the confirmation's wording and the whole path from a failed
// order to its retry.
TEST_F(PayFlowTest, ScreenshotsOfTheConfirmationAndThePayFailedDialog) {
  pays_->recommended = 2;
  pay().payGoods(goods(6), std::nullopt, false, "商城", false);
  auto shown = confirmation();
  ASSERT_NE(shown, nullptr);
  const std::string message = shown->getMessageLabel()->getString().value_or("");
  // The text has to name pay type 2, the price without decimals and the goods. A price written as
  // 6.0元 would not match 6元.
  for (const char* part : {"支付宝", "6元", "一堆金币"}) EXPECT_NE(message.find(part), std::string::npos) << message;
  settle();
  testsupport::screenshot("pay_confirmation_before");
  shown->rightOnClicked(*shown->getRightButton());
  settle();
  testsupport::screenshot("pay_confirmation_after");
  EXPECT_TRUE(openIds().empty());

  auto order = std::make_shared<OrderData>(goods(6), "支付超限额或限次");
  // The retry takes its pay type and reason from the order, so both are set before the failure
  // dialog opens.
  order->setPayType(2);
  order->setReason("商城");
  auto failed = pay().showPayFailed(order);
  ASSERT_NE(failed, nullptr);
  settle();
  testsupport::screenshot("pay_failed_before");
  pay().alertDidClickedRight(*failed);  // retry
  settle();
  testsupport::screenshot("pay_failed_after");
  // The first entry comes from the accepted confirmation, the second from the retry: same type 2,
  // with _失 appended to the reason so that retries can be told apart.
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{2, "商城"}, {2, "商城_失"}}));
}

// The report is sent when the success dialog is shown, before any button is pressed. The left
// button leaves that dialog open and puts another one on top.
TEST_F(PayFlowTest, TheSuccessReportsFenAndItsLeftButtonOpensVipAboveIt) {
  auto order = std::make_shared<OrderData>(goods(6), "");
  order->setPayType(2);
  auto success = pay().showPaySuccessful(order);
  ASSERT_NE(success, nullptr);
  // 6 yuan become 600 fen, given both as cash and as price. 22 is the source for pay type 2, 77
  // the goods id and 1 the amount.
  EXPECT_EQ(bridge_->payReports, (std::vector<std::vector<int>>{{600, 22, 77, 1, 600}}));
  pay().alertDidClickedLeft(*success);
  const auto ids = openIds();
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], success->getId().value_or(-1));
  EXPECT_NE(ids[1], ids[0]);  // the VIP dialog over it
}

// The native statistics get the price in whole fen and a source code by the order's pay type;
// prices that a double holds a hair below their value still count every fen.
TEST_F(PayFlowTest, TheSuccessReportsWholeFenAndTheSourceOfItsPayType) {
  // In doubles 0.29 * 100 is 28.999999999999996, so plain truncation would report 28 where 29 is
  // expected. Rounding to the nearest fen is not expected either: 2.999 yuan must give 299, not
  // 300. Sources climb with the type, 1 to 21 up to 32 to 26, and an order without a type also
  // reports 26.
  struct Case {
    double yuan;
    std::optional<int> payType;
    int fen, source;
  } cases[] = {
      {0.29, 1, 29, 21}, {0.57, 4, 57, 23}, {1.15, 8, 115, 24},
      {6, 16, 600, 25},  {648, 32, 64800, 26}, {2.999, std::nullopt, 299, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yuan);
    // Cleared for each row, so the comparison below also proves that one success sends exactly one
    // report.
    bridge_->payReports.clear();
    auto order = std::make_shared<OrderData>(goods(c.yuan), "");
    order->setPayType(c.payType);
    ASSERT_NE(pay().showPaySuccessful(order), nullptr);
    EXPECT_EQ(bridge_->payReports, (std::vector<std::vector<int>>{{c.fen, c.source, 77, 1, c.fen}}));
    closeAll();
  }
}

// A price in yuan decides first: goods(6, 50) are paid with money and open no dialog. Only goods
// without a yuan price go to the diamond dialog.
TEST_F(PayFlowTest, BuyingChoosesThePaymentFlowForMoneyAndTheDiamondDialogOtherwise) {
  pays_->recommended = 4;
  pay().buyGoods(goods(6, 50), true, "商城");  // yuan and diamonds: money first
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{4, "商城"}}));
  EXPECT_TRUE(openIds().empty());

  pay().buyGoods(goods(0, 50), true, "商城");
  ASSERT_EQ(openIds().size(), 1u);
  pay().buyGoods(goods(0, 0), true, "商城");
  pay().buyGoods(nullptr, true, "商城");
  // Still the one dialog from the diamond purchase: goods without a price and null goods open
  // nothing more.
  EXPECT_EQ(openIds().size(), 1u);
}

// With 30 diamonds and a price of 50 the shortfall is 50 - 30 = 20. Confirming buys charge goods
// for those 20 instead of the item itself, pays them with the recommended type 4 and keeps the
// dialog's reason.
TEST_F(PayFlowTest, TooFewDiamondsBuyTheShortfallFirst) {
  pays_->recommended = 4;
  // Set before the dialog opens, because the shortfall is already asked for while it is being
  // shown.
  gMgr().getUserManager()->setDiamond(30);
  auto dialog = PayAlertOpeners(alerts()).showGoodsBuyAlert(goods(0, 50), "快速购买-加体力");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(goods_->shortfalls, std::vector<long long>{20}) << "the dialog offers the shortfall it shows";
  // The shortfall is asked for twice, on opening and on confirming; clearing in between lets each
  // request be checked alone.
  goods_->shortfalls.clear();
  controller().findComponent<GoodsBuyAlertProtocal>()->goodsBuyAlertDidClickedConfirm(*dialog);
  EXPECT_EQ(goods_->shortfalls, std::vector<long long>{20});
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{4, "快速购买-加体力"}}));
  EXPECT_TRUE(openIds().empty());
}

// A goods pay dialog: the goods with the pay type and reason it shows. The goods pay answer reads
// them from any dialog that carries them; here the store's purchase confirmation, a text dialog
// naming the goods and its price, keeps them.
class GoodsPayDialogTest : public PayFlowTest {
 protected:
  // Builds the dialog from the goods' price and name, then attaches the goods and fields that the
  // button handlers read. Returns null when the dialog cannot be added, so callers assert on it.
  NormalAlertLayerPtr openGoodsPay(std::shared_ptr<const GoodsData> offered, const pf::Table& fields) {
    auto dialog = alerts().addAlertLayerWithConfig(
        AlertId::kReferencBillingPointPackage,
        {{"price", offered->getRichPriceString()}, {"goodsName", offered->getName()}});
    if (!dialog) return nullptr;
    // The goods are moved into the dialog, so price and name had to be read above; offered is
    // empty after this line.
    dialog->setGoodsData(std::move(offered));
    // Fields a test leaves out stay unset, which is how the cases without a reason or pay type
    // reach the handler's fallbacks.
    for (const auto& [name, value] : fields.items()) dialog->setField(name, value);
    return dialog;
  }
  GoodsPayAlertProtocal& goodsPay() { return *controller().findComponent<GoodsPayAlertProtocal>(); }
  // Null for an empty stack, where back() would be undefined, and also when the topmost dialog is
  // of another kind.
  std::shared_ptr<PayTypePickerLayer> topPicker() {
    return alerts().getAlertArr().empty() ? nullptr
                                          : std::dynamic_pointer_cast<PayTypePickerLayer>(alerts().getAlertArr().back());
  }
};

// Confirming pays with the dialog's pay type as any chosen type is paid: confirmed first for a test
// type or with the confirmation switch on; goods without a price in yuan are not paid.
TEST_F(GoodsPayDialogTest, ConfirmPaysWithTheDialogsPayTypeAndReason) {
  // An empty paid list alone does not tell "asked first" from "not payable"; confirmationOpens
  // separates them. Without a reason the payment is booked as UNKNOWN. Without a pay type the
  // recommended 4 is not paid straight away but confirmed first.
  struct Case {
    const char* name;
    double yuan;
    pf::Table fields;
    bool needConfirm;
    std::vector<std::pair<int, std::string>> paid;
    bool confirmationOpens;
  } cases[] = {
      {"pay type and reason", 6, {{"payType", 4}, {"reason", "快速购买-加金币"}}, false, {{4, "快速购买-加金币"}}, false},
      {"no reason", 6, {{"payType", 2}}, false, {{2, "UNKNOWN"}}, false},
      {"confirmation switch on", 6, {{"payType", 2}, {"reason", "商城"}}, true, {}, true},
      {"test pay type", 6, {{"payType", 32}, {"reason", "商城"}}, false, {}, true},
      {"no pay type: the recommended one, confirmed first", 6, {{"reason", "商城"}}, false, {}, true},
      {"priced in diamonds only", 0, {{"payType", 4}, {"reason", "商城"}}, false, {}, false},
  };
  pays_->recommended = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pays_->paid.clear();
    pays_->needConfirm = c.needConfirm;
    // The goods cost 50 diamonds in every row, so the row with 0 yuan shows that a diamond price
    // alone leads neither to a payment nor to another dialog.
    auto dialog = openGoodsPay(goods(c.yuan, 50), c.fields);
    ASSERT_NE(dialog, nullptr);
    goodsPay().goodsPayAlertDidClickedConfirm(*dialog);
    // Hiding takes some time; after half a second only a newly opened confirmation may remain in
    // the stack.
    step(0.5f);
    EXPECT_EQ(pays_->paid, c.paid);
    EXPECT_EQ(confirmation() != nullptr, c.confirmationOpens);
    EXPECT_EQ(openIds().size(), c.confirmationOpens ? 1u : 0u) << "the goods pay dialog hides";
    if (c.confirmationOpens) {
      // The confirmation has to carry the reason along, otherwise accepting it later would lose
      // where the purchase came from.
      EXPECT_EQ(confirmation()->getFields()["reason"], c.fields["reason"]);
    }
    // Confirming also hides the dialog, and that must not be mistaken for giving the purchase up.
    EXPECT_EQ(cancels_, 0);
    closeAll();
  }
}

// One dialog is left, the picker, which got the same goods and the reason with _换 appended.
// Switching is neither a payment nor a cancel.
TEST_F(GoodsPayDialogTest, ChangingThePayTypeOpensThePickerInItsPlace) {
  auto dialog = openGoodsPay(goods(6), {{"payType", 4}, {"reason", "金币不足"}});
  goodsPay().goodsPayAlertDidClickedChangePayType(*dialog);
  step(0.5f);
  ASSERT_EQ(alerts().getAlertArr().size(), 1u);
  const auto picker = topPicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->getReason(), "金币不足_换");
  EXPECT_EQ(picker->getGoodsData()->getId(), 77);
  EXPECT_TRUE(pays_->paid.empty());
  EXPECT_EQ(cancels_, 0);
}

// Unlike confirming or changing the type, closing posts didCancelPay, with the goods as its
// payload.
TEST_F(GoodsPayDialogTest, ClosingGivesThePurchaseUp) {
  std::shared_ptr<const GoodsData> cancelled;
  // Keyed by the local's address, so it exists beside the fixture's own listener and both receive
  // the message.
  regMsg(&cancelled, [&](const std::string&, const BusPayload& msg) {
    if (const auto* given = msg.getObject<std::shared_ptr<const GoodsData>>()) cancelled = *given;
  }, "didCancelPay");
  auto offered = goods(6);
  auto dialog = openGoodsPay(offered, {{"payType", 4}, {"reason", "商城"}});
  goodsPay().goodsPayAlertDidClickedClose(*dialog);
  step(0.5f);
  // Removed before the local it captures goes out of scope.
  unregMsg(&cancelled, "didCancelPay");
  EXPECT_TRUE(openIds().empty());
  EXPECT_EQ(cancels_, 1);
  // Compares pointers: the message has to carry the very goods object the dialog was given, not an
  // equal copy.
  EXPECT_EQ(cancelled, offered);
  EXPECT_TRUE(pays_->paid.empty());
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Counts link shares and lists image shares, so a test can tell which of the two ways a share
// took. Image shares succeed here; link shares return whatever the test put in answer.
struct ShareBridge : AppMiddleManager {
  ShareResult answer;
  int shares = 0;
  std::vector<std::string> images;
  ShareResult share_image2WX(const std::string& path, int) override {
    images.push_back(path);
    return {true, true};
  }
  ShareResult share_web2WX(const std::string&, const std::string&, const std::string&, const std::string&, int) override {
    ++shares;
    return answer;
  }
};

// Accepts a sign-up request but never delivers a reply, which leaves the caller waiting until its
// time-out. Setting next to a failure makes the sending itself fail.
struct SilentRankmatch : RankmatchManager {
  SendResult next{true, ""};
  SendResult requestSignUp(int, int, int) override { return next; }
  std::string getRule() const override { return "每轮前三名得奖"; }
};

class ControllerHooksTest : public fixture::SceneFixture {
 protected:
  // The bridge and the ranked-match factory are in place before the scene is entered. Clearing the
  // manager first keeps an instance built earlier from being used further.
  void SetUp() override {
    SceneFixture::SetUp();
    auto bridge = std::make_unique<ShareBridge>();
    bridge_ = bridge.get();
    setAppMiddleMgr(std::move(bridge));
    gMgr().clearManager(kRankmatchManagerPath);
    gMgr().registerFactory<SilentRankmatch, RankmatchManager>(kRankmatchManagerPath);
    enter("StoreScene");
    settle();
  }
  ControllerBase& controller() { return *app_->getController(); }
  template <class Component>
  Component& component() { return *controller().findComponent<Component>(); }
  ShareBridge* bridge_ = nullptr;
};

// The first flag of the answer is the success of the share, the second whether the app is there.
// Only false with true adds a toast.
TEST_F(ControllerHooksTest, ALinkShareToastsOnlyWhenWeChatIsThereButRefused) {
  struct Case {
    ShareResult answer;
    std::vector<std::string> toasts;
  } cases[] = {
      {{true, true}, {}},
      {{false, false}, {}},  // the bridge's own result tells of the missing app
      {{false, true}, {"不支持分享到微信"}},
  };
  for (const Case& c : cases) {
    bridge_->answer = c.answer;
    // Toasts of earlier rows may still be showing, so only the texts added after this count are
    // compared.
    const auto before = testsupport::toastTexts(controller()).size();
    component<ShareComponent>().shareScreenToWXWeb();
    const auto after = testsupport::toastTexts(controller());
    EXPECT_EQ(std::vector<std::string>(after.begin() + before, after.end()), c.toasts);
  }
  // The bridge is asked in all three rows, including those where the share fails.
  EXPECT_EQ(bridge_->shares, 3);
}

// With the link switch on, both handlers share a link and no image; with it off, both share a
// screenshot and no link. Neither may start hiding the dialog.
TEST_F(ControllerHooksTest, TitleAndAchievementSharesFollowTheLinkSwitchAndKeepTheirDialog) {
  testsupport::useSourceResources();  // the celebration's atlas
  gMgr().getUserDefaultManager();
  setValue(kOpenTestConfig, true);
  for (bool link : {true, false}) {
    SCOPED_TRACE(link ? "link" : "screen");
    // The switch is written as the text "true" or "false", not as a boolean.
    setValue(kTestConfig, {{"shareIsHasLink", link ? "true" : "false"}});
    // The title celebration serves both shares: no achievement dialog of its own is built.
    auto title = std::dynamic_pointer_cast<TitleCompleteAlertLayer>(
        RewardAlertOpeners(*controller().getAlertRootLayer()).showTitleCompleteAlert(pf::Table::array({101})));
    ASSERT_NE(title, nullptr);
    // The bridge's counters run on through both passes, so each pass is measured by its difference
    // from these values.
    const int links = bridge_->shares;
    const size_t images = bridge_->images.size();
    component<TitleCompleteProtocal>().titleCompleteAlertDidClickedShare(*title);
    component<AchievementCompleteProtocal>().achievementCompleteAlertDidClickedShare(*title);
    EXPECT_EQ(bridge_->shares - links, link ? 2 : 0);
    EXPECT_EQ(bridge_->images.size() - images, link ? 0u : 2u);
    EXPECT_FALSE(title->getHiding());
  }
  ASSERT_FALSE(bridge_->images.empty());
  EXPECT_NE(bridge_->images.back().find("QYMJCaptureScreen.jpg"), std::string::npos);
}

// A pressed button logs 规则, while null stands for rules that opened by themselves and logs 自动弹规则.
TEST_F(ControllerHooksTest, TheRankedMatchRulesLogWhoOpenedThemAndCloseWithoutALog) {
  gMgr().getSTManager()->startSendEventScheduler();
  VKButton pressed;
  component<RankmatchAlertProtocal>().rankmatchAlertDidClickedRule(&pressed);
  component<RankmatchAlertProtocal>().rankmatchAlertDidClickedRule(nullptr);
  std::vector<std::string> labels;
  // Drops the label's first part up to the first semicolon. A label without one stays whole,
  // because npos + 1 wraps to 0.
  for (const STEvent& event : gMgr().getSTManager()->getAllEvent()) labels.push_back(event.label.substr(event.label.find(';') + 1));
  EXPECT_EQ(labels, (std::vector<std::string>{"规则;nil;nil", "自动弹规则;nil;nil"}));
  const auto ids = testsupport::openDialogIds(controller());
  // The rules dialogs have no alert id, so the test takes the topmost one from the stack instead
  // of looking it up by id.
  EXPECT_EQ(ids, (std::vector<int>{-1, -1}));
  auto rules = std::dynamic_pointer_cast<NormalAlertLayer>(controller().getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(rules, nullptr);
  // Emptied here so that any event found afterwards could only come from closing the dialog.
  gMgr().getSTManager()->clearAllEvent();
  rules->close();
  EXPECT_TRUE(gMgr().getSTManager()->getAllEvent().empty());
  EXPECT_EQ(testsupport::openDialogIds(controller()).size(), 1u);
}

// Covers both ways a sign-up fails: a request that is sent but never answered, and one refused on
// sending, which toasts the manager's message without any waiting.
TEST_F(ControllerHooksTest, ASignUpWithoutAnAnswerEndsWithItsTimeOutToast) {
  component<RankmatchAlertProtocal>().signupRankmatch(1, 2, 3);
  ASSERT_NE(controller().getLoadingRootLayer()->getChildren().size(), 0u);
  int seenAt = 0;
  // Looks once per simulated second and stops at the first sighting. If the toast never appears,
  // seenAt stays 0 and the lower bound below fails. The range 15 to 17 leaves room for the
  // one-second steps.
  for (int second = 1; second <= 20 && !seenAt; ++second) {
    step(1);
    const auto toasts = testsupport::toastTexts(controller());
    if (std::find(toasts.begin(), toasts.end(), "请求报名超时") != toasts.end()) seenAt = second;
  }
  EXPECT_GE(seenAt, 15);
  EXPECT_LE(seenAt, 17);

  // The cast holds because SetUp registered SilentRankmatch as the factory for this manager.
  auto ranks = std::static_pointer_cast<SilentRankmatch>(gMgr().getRankmatchManager());
  ranks->next = {false, "报名失败"};
  component<RankmatchAlertProtocal>().signupRankmatch(1, 2, 3);
  const auto refused = testsupport::toastTexts(controller());
  EXPECT_EQ(refused.back(), "报名失败");
}

// Reaches the handlers as a view does, through the dialog's target and its interfaces, whereas the
// tests above call the components directly. A null from as would mean the screen does not offer
// that interface.
TEST_F(ControllerHooksTest, TheScreenAnswersItsViewsThroughItsComponents) {
  testsupport::useSourceResources();  // the celebration's atlas
  gMgr().getUserDefaultManager();
  setValue(kOpenTestConfig, true);
  setValue(kTestConfig, {{"shareIsHasLink", "true"}});
  auto title = std::dynamic_pointer_cast<TitleCompleteAlertLayer>(
      RewardAlertOpeners(*controller().getAlertRootLayer()).showTitleCompleteAlert(pf::Table::array({101})));
  ASSERT_NE(title, nullptr);
  const TargetRef screen(title->getTarget());
  ASSERT_EQ(screen.get(), app_->getController()) << "the dialog reports to the screen";

  // The gained title: sharing keeps the dialog, confirming hides it.
  auto titles = screen.as<TitleCompleteTarget>();
  ASSERT_NE(titles, nullptr);
  titles->titleCompleteAlertDidClickedShare(*title);
  EXPECT_EQ(bridge_->shares, 1);
  EXPECT_FALSE(title->getHiding());
  titles->titleCompleteAlertDidClickedConfirm(*title);
  // The hiding flag is set at once, without a step; the dialog may still be in the stack at this
  // point.
  EXPECT_TRUE(title->getHiding());

  // The settlement's and the arena level's share follow the same link switch.
  auto share = screen.as<ScreenShareTarget>();
  ASSERT_NE(share, nullptr);
  share->shareToWeChat();
  EXPECT_EQ(bridge_->shares, 2);

  // The ranked match's rules open a dialog; a sign-up waits behind the indicator.
  auto rankmatch = screen.as<RankmatchSignupTarget>();
  ASSERT_NE(rankmatch, nullptr);
  // Counted afresh because the title dialog may still be on its way out; only the one added dialog
  // matters.
  const std::size_t dialogs = testsupport::openDialogIds(controller()).size();
  rankmatch->rankmatchAlertDidClickedRule(nullptr);
  EXPECT_EQ(testsupport::openDialogIds(controller()).size(), dialogs + 1);
  // Showing the rules raises no loading indicator, so the children found after the sign-up belong
  // to the sign-up.
  EXPECT_EQ(controller().getLoadingRootLayer()->getChildren().size(), 0u);
  rankmatch->signupRankmatch(1, 2, 3);
  EXPECT_NE(controller().getLoadingRootLayer()->getChildren().size(), 0u);
}

}  // namespace
}  // namespace mj
