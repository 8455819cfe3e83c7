/*
 * Checks what the buttons of the package offer dialogs lead to: server requests, payments, further
 * dialogs and statistics. Recording managers take the place of the real pay, package and goods
 * managers before a store screen is entered, and the two components under test are then attached
 * to that screen's controller. Each test opens a real dialog through the openers, calls the
 * component's handler as the button would, and reads the recorders and the open dialogs. The
 * recorders live for a whole test, so loops clear them between cases.
 */
#include "ui/controllers/components/PackageAlertProtocal.h"

#include <gtest/gtest.h>

#include <functional>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/SpecialPackageAlertProtocal.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/user/UserManager.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STManager.h"
#include "support/ResourcePaths.h"
#include "support/ScreenFixture.h"
#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"
#include "ui/views/package/SpecialPackageAlertLayer.h"
#include "ui/views/package/XingYunPackageAlertLayer.h"

namespace mj {
namespace {

// Alipay for everything but the flash sale's package, which recommends SMS billing: the flash sale
// then offers the full price beside itself and pays with WeChat.
struct RecordingPays : PayManager {
  static constexpr int kSmsPackage = 404;
  std::vector<std::tuple<int, std::optional<int>, std::optional<int>, std::string>> paid;  // goods, kind, type, reason
  // Goods 404 get SMS billing and other goods Alipay, so the id alone decides which way a purchase
  // is offered.
  std::optional<int> getGoodsRecommendPayType(const GoodsData& goods) override {
    return goods.getId() == kSmsPackage ? PayType::kSms : PayType::kAlipay;
  }
  std::vector<int> getOtherPayTypeIdList() override { return {PayType::kWeixinPay}; }
  bool enablePayType(int payType) override { return payType == PayType::kWeixinPay; }
  // Writes the purchase down and reports a started payment without calling the real manager, so
  // nothing is charged and the caller carries on as after a normal start.
  PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason) override {
    paid.emplace_back(goods->getId(), goods->getPackageId(), payType, reason);
    return {true, nullptr, ""};
  }
};

// Requests are kept as a word and an id, such as "fuDaiAgain 7", and go no further. One list then
// shows which request was made, for which offer and in what order.
struct RecordingPackages : PackageManager {
  std::vector<std::string> sent;
  void requestFuDaiPackageOpen(int id) override { sent.push_back("fuDaiOpen " + std::to_string(id)); }
  void requestFuDaiPackageOpenAgain(int id) override { sent.push_back("fuDaiAgain " + std::to_string(id)); }
  void requestHongFuBaoXiangPackageOpen(int id) override { sent.push_back("boxOpen " + std::to_string(id)); }
  void requestHongFuBaoXiangPackageOpenAgain(int id) override { sent.push_back("boxAgain " + std::to_string(id)); }
};

std::shared_ptr<GoodsData> goodsPriced(int id, double yuan) {
  auto made = std::make_shared<GoodsData>(id, 0);
  made->setName("超值礼包");
  made->setPrice(yuan);
  return made;
}

// Diamond goods for any shortfall, remembering the shortfall asked for; goods by id at 6 yuan.
struct RecordingGoods : GoodsManager {
  std::vector<long long> deltas;
  // Returns the same goods whatever the shortfall, so the quick charge has something to offer in
  // each case. The amount asked for is what the tests look at.
  std::shared_ptr<const GoodsData> getGoodsWithDeltaDiamond(long long delta) override {
    deltas.push_back(delta);
    return goodsPriced(900, 2);
  }
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return goodsPriced(id, 6); }
};

// A store screen with the package components attached to nothing but that controller, and
// managers that record what the buttons asked of them.
class PackageAlertProtocalTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    // The managers are replaced before the store is entered, so that the screen and its dialogs
    // find the recorders from the start.
    pays_ = replace<RecordingPays, PayManager>(kPayManagerPath);
    packages_ = replace<RecordingPackages, PackageManager>(kPackageManagerPath);
    goods_ = replace<RecordingGoods, GoodsManager>(kGoodsManagerPath);
    gMgr().getSTManager()->startSendEventScheduler();  // the statistics stay queued for the checks
    enterStore();
    // The components need a controller, and this one can be fetched only after the store has been
    // entered.
    packageComponent_.setController(controller());
    specialComponent_.setController(controller());
  }
  ControllerBase& controller() { return *app_->getController(); }
  PackageAlertOpeners openers() { return PackageAlertOpeners(*controller().getAlertRootLayer()); }
  template <class Dialog>
  static std::shared_ptr<Dialog> as(const AlertLayerBasePtr& opened) {
    auto dialog = std::dynamic_pointer_cast<Dialog>(opened);
    // An EXPECT does not stop the test, so a dialog of the wrong type comes back as null and
    // callers assert the result before using it.
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  // The button presses of an offer the statistics hold, by offer name and button text.
  static int clicksOf(const std::string& offer, const std::string& button) {
    int count = 0;
    for (const STEvent& event : gMgr().getSTManager()->getAllEvent()) {
      if (event.id != kLEPayAlertButtonClicked) continue;
      // The label has to contain both the offer and the button text. Events of earlier cases stay
      // in the queue, so a caller compares the count before and after a press instead of expecting
      // a fixed total.
      if (event.label.find(offer) != std::string::npos && event.label.find(button) != std::string::npos) ++count;
    }
    return count;
  }
  bool isOpen(const AlertLayerBasePtr& alert) {
    const auto& open = controller().getAlertRootLayer()->getAlertArr();
    return std::find(open.begin(), open.end(), alert) != open.end();
  }

  PackageAlertProtocal packageComponent_;
  SpecialPackageAlertProtocal specialComponent_;
  std::shared_ptr<RecordingPays> pays_;
  std::shared_ptr<RecordingPackages> packages_;
  std::shared_ptr<RecordingGoods> goods_;
};

// Opening once more costs the dialog's diamond price; short of it, the quick charge covers the
// shortfall and nothing is asked of the server.
TEST_F(PackageAlertProtocalTest, OpeningAgainAsksForTheMissingDiamondsFirst) {
  using Open = void (PackageAlertProtocal::*)(AlertLayerBase&, VKButton*);
  using Opener = AlertLayerBasePtr (PackageAlertOpeners::*)(const pf::Table&, const std::shared_ptr<const GoodsData>&);
  // Pointers to members let both dialogs run through one body. The price is 30 diamonds: holding
  // 10 asks for 20 more and holding 29 for 1 more, while holding exactly 30 is enough and sends
  // the request.
  struct Case {
    const char* name;
    Opener opener;
    Open open;
    long long held;
    std::vector<long long> charged;
    std::vector<std::string> sent;
  };
  const Opener fuDai = &PackageAlertOpeners::showFuDaiPackageAlertLayer;
  const Opener chest = &PackageAlertOpeners::showHongFuBaoXiangPackageAlertLayer;
  const std::vector<Case> cases = {
      {"lucky bag", fuDai, &PackageAlertProtocal::fuDaiOnOpenAgainClicked, 10, {20}, {}},
      {"lucky bag", fuDai, &PackageAlertProtocal::fuDaiOnOpenAgainClicked, 30, {}, {"fuDaiAgain 7"}},
      {"treasure chest", chest, &PackageAlertProtocal::hongFuBaoXiangOnOpenAgainClicked, 29, {1}, {}},
      {"treasure chest", chest, &PackageAlertProtocal::hongFuBaoXiangOnOpenAgainClicked, 40, {}, {"boxAgain 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.held));
    // The recorders last through all the cases, so they are emptied before each one. Otherwise the
    // lists would also hold the entries of the case before.
    goods_->deltas.clear();
    packages_->sent.clear();
    gMgr().getUserManager()->setDiamond(c.held);
    PackageAlertOpeners opened = openers();
    auto bag = as<FuDaiPackageAlertLayer>(
        (opened.*c.opener)({{"alertInfo", {{"id", 7}, {"diamondInit", 30}}}}, goodsPriced(403, 6)));
    ASSERT_NE(bag, nullptr);
    // The treasure chest uses the same dialog class and the same id as the lucky bag, so the two
    // differ only in the handler called and the request sent.
    EXPECT_EQ(bag->getId(), AlertId::kFuDaiPackageALertLayer);
    auto button = std::make_shared<VKButton>();
    (packageComponent_.*c.open)(*bag, button.get());
    EXPECT_EQ(goods_->deltas, c.charged);
    EXPECT_EQ(packages_->sent, c.sent);
    // The dialog for missing diamonds must be open exactly when there was a shortfall to charge.
    EXPECT_EQ(controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kDiamondNotEnough) != nullptr,
              !c.charged.empty());
    // The button waits for the answer only once the request is sent.
    EXPECT_EQ(button->getEnabled(), c.sent.empty());
    EXPECT_TRUE(isOpen(bag));
    // Takes down the offer and any charge dialog, and the short step lets that finish before the
    // next case opens its own.
    controller().getAlertRootLayer()->popAllAlertLayer(true);
    step(0.2f);
  }
}

TEST_F(PackageAlertProtocalTest, OpeningWithoutAnOfferRecordSendsNothing) {
  // 100 diamonds are more than the price of 30, so a shortfall cannot be why nothing is sent. What
  // the record lacks is its id.
  gMgr().getUserManager()->setDiamond(100);
  auto bag = openers().showFuDaiPackageAlertLayer({{"alertInfo", {{"diamondInit", 30}}}}, goodsPriced(403, 6));
  ASSERT_NE(as<FuDaiPackageAlertLayer>(bag), nullptr);
  packageComponent_.fuDaiOnOpenClicked(*bag);
  packageComponent_.fuDaiOnOpenAgainClicked(*bag);
  packageComponent_.hongFuBaoXiangOnOpenClicked(*bag);
  EXPECT_TRUE(packages_->sent.empty());
  EXPECT_TRUE(goods_->deltas.empty());
}

// The carnival and limited offers refuse a purchase once their end has passed, and a refused
// press is not counted as a purchase click; the luck-change offer has no end.
TEST_F(PackageAlertProtocalTest, AnEndedOfferIsNotBought) {
  // Read once for the whole table. The running offers end 60 s later, far more than the 0.2 s
  // steps of the loop add up to, so they cannot run out before their turn.
  const double now = appServices().getCurrentTime();
  using Buy = void (PackageAlertProtocal::*)(AlertLayerBase&, VKButton*);
  using Goods = std::shared_ptr<const GoodsData>;
  using Open = std::function<AlertLayerBasePtr(PackageAlertOpeners&, const pf::Table&, Goods)>;
  // The openers take different arguments, as the luck-change one has no flag at the end. Small
  // wrappers give them one signature, so the table can hold them side by side.
  const Open carnival = [](PackageAlertOpeners& o, const pf::Table& p, Goods g) {
    return o.showKuangHuanPackageAlertLayer(p, g, false);
  };
  const Open limited = [](PackageAlertOpeners& o, const pf::Table& p, Goods g) {
    return o.showXianLiangPackageAlertLayer(p, g, false);
  };
  const Open luckChange = [](PackageAlertOpeners& o, const pf::Table& p, Goods g) {
    return o.showZhuanYunPackageAlertLayer(p, g);
  };
  // The kind is compared only for a purchase that went through, so the 0 in the ended cases is
  // never read. The luck-change case has an end in the past too and must still be bought.
  struct Case {
    const char* name;
    Open open;
    Buy buy;
    double end;
    bool bought;
    int kind;
    const char* offer;
  };
  const std::vector<Case> cases = {
      {"carnival, ended", carnival, &PackageAlertProtocal::kuangHuanOnGetPackageClicked, now - 1, false, 0,
       "狂欢大礼包"},
      {"limited, ended", limited, &PackageAlertProtocal::xianLiangOnGetPackageClicked, now - 1, false, 0,
       "限量大礼包"},
      {"carnival, running", carnival, &PackageAlertProtocal::kuangHuanOnGetPackageClicked, now + 60, true,
       PackageIdConfig::kKuangHuan, "狂欢大礼包"},
      {"limited, running", limited, &PackageAlertProtocal::xianLiangOnGetPackageClicked, now + 60, true,
       PackageIdConfig::kXianLiang, "限量大礼包"},
      {"luck change", luckChange, &PackageAlertProtocal::zhuanYunOnGetPackageClicked, now - 1, true,
       PackageIdConfig::kZhuanYun, "转运大礼包"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pays_->paid.clear();
    PackageAlertOpeners opened = openers();
    auto package = as<SingleGoodsOfferAlertLayer>(c.open(opened, {{"endTimestamp", c.end}}, goodsPriced(410, 6)));
    ASSERT_NE(package, nullptr);
    auto button = std::make_shared<VKButton>();
    button->setEnabled(false);  // as the dialog leaves it before calling
    const int clicksBefore = clicksOf(c.offer, "立即获得");
    (packageComponent_.*c.buy)(*package, button.get());
    // This has to be an ASSERT, because the checks below read the first entry and would go past
    // the end of an empty list.
    ASSERT_EQ(pays_->paid.size(), c.bought ? 1u : 0u);
    EXPECT_EQ(clicksOf(c.offer, "立即获得") - clicksBefore, c.bought ? 1 : 0);
    if (c.bought) {
      EXPECT_EQ(std::get<0>(pays_->paid[0]), 410);
      EXPECT_EQ(std::get<1>(pays_->paid[0]), c.kind);
    } else {
      // A refused press has to give the button back. It was disabled before the call, and the
      // player would otherwise be left with a dead button.
      EXPECT_TRUE(button->getEnabled());
      // Only the newest toast is compared, since the one from an earlier ended case may still be
      // on the screen.
      EXPECT_EQ(testsupport::toastTexts(controller()).back(), "亲爱的玩家活动已结束");
    }
    // The offer stays open whether or not the purchase went through.
    EXPECT_TRUE(isOpen(package));
    controller().getAlertRootLayer()->popAllAlertLayer(true);
    step(0.2f);
  }
}

// Closing by the frame keeps the offer open behind a second confirmation that names it.
TEST_F(PackageAlertProtocalTest, ClosingAKeptOfferAsksForASecondConfirmation) {
  auto bag = openers().showFuDaiPackageAlertLayer(pf::Table::object(), goodsPriced(403, 6));
  ASSERT_NE(as<FuDaiPackageAlertLayer>(bag), nullptr);
  packageComponent_.fuDaiFrameNodeDidClickedClose(*bag);
  EXPECT_TRUE(isOpen(bag));
  auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(
      controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kTirggerPackageSecondConfirm));
  ASSERT_NE(confirm, nullptr);
  // The confirmation carries the id of the offer it was raised for, which tells it apart from a
  // confirmation for another offer.
  EXPECT_EQ(AlertLayerProtocal::fieldOf(*confirm, "packageAlert"), AlertId::kFuDaiPackageALertLayer);

  auto carnival = openers().showKuangHuanPackageAlertLayer(pf::Table::object(), goodsPriced(405, 6), false);
  ASSERT_NE(as<SingleGoodsOfferAlertLayer>(carnival), nullptr);
  EXPECT_EQ(carnival->getId(), AlertId::kKuangHuanPackageAlertLayer);
  // The lucky bag and its confirmation are still open here, so the number of dialogs is compared
  // before and after. Closing the carnival offer must not make the stack longer.
  const auto before = controller().getAlertRootLayer()->getAlertArr().size();
  packageComponent_.kuangHuanFrameNodeDidClickedClose(*carnival);
  EXPECT_EQ(controller().getAlertRootLayer()->getAlertArr().size(), before);
}

// The lucky wheel pays as "幸运大礼包"; the special package pays full price with the recommended
// type and the flash sale with the type it shows.
TEST_F(PackageAlertProtocalTest, PurchasesCarryTheirReasonsAndPayTypes) {
  auto wheel = openers().showXingYunPackageAlertLayer(pf::Table::object(), goodsPriced(406, 6));
  ASSERT_NE(as<XingYunPackageAlertLayer>(wheel), nullptr);
  packageComponent_.xingYunPackageAlertZhuanPanPayClicked(*wheel);
  // The record comes from the package manager's own data, as the recorder replaces only the
  // requests. The assertion stops the test if there is no record for this id.
  const pf::Table record = gMgr().getPackageManager()->getSpecialPackageDataWithId(RecordingPays::kSmsPackage);
  ASSERT_TRUE(record.is_object());
  // Read from the record rather than written out, so the check follows the configured goods.
  const int flashGoods = record.value("specialGoodsId", 0);
  auto left = as<SpecialPackageAlertLayer>(openers().showSpecialPackageAlert(record, pf::Vec2(568, 320)));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(left->getLeftButton(), nullptr) << "the full price is offered beside SMS billing";
  specialComponent_.specialPackageAlertDidClickedLeft(*left);
  // Opened a second time because a purchase closes its dialog, so each of the two buttons gets a
  // dialog of its own.
  auto right = as<SpecialPackageAlertLayer>(openers().showSpecialPackageAlert(record, pf::Vec2(568, 320)));
  ASSERT_NE(right, nullptr);
  // SMS billing is recommended for this package, but the flash sale shows WeChat, the one other
  // type that is enabled here. The payment below must use the type that was shown.
  EXPECT_EQ(right->getPayType(), std::optional<int>(PayType::kWeixinPay));
  specialComponent_.specialPackageAlertDidClickedRight(*right);
  step(0.2f);
  // The three presses must give three payments in the order they were made: the wheel, the full
  // price, the flash sale. The entries are then read by position.
  ASSERT_EQ(pays_->paid.size(), 3u);
  EXPECT_EQ(pays_->paid[0], std::make_tuple(406, std::optional<int>(PackageIdConfig::kXingYunLiBao),
                                            std::optional<int>(PayType::kAlipay), std::string("幸运大礼包")));
  // The full-price button buys the goods whose id is the package's own, 404, while the flash sale
  // buys the separate goods named in the record.
  EXPECT_EQ(std::get<0>(pays_->paid[1]), RecordingPays::kSmsPackage);
  EXPECT_EQ(std::get<3>(pays_->paid[1]), "原价购买");
  EXPECT_EQ(std::get<0>(pays_->paid[2]), flashGoods);
  EXPECT_EQ(std::get<2>(pays_->paid[2]), std::optional<int>(PayType::kWeixinPay));
  EXPECT_EQ(std::get<3>(pays_->paid[2]), "秒杀礼包");
  // Unlike the carnival, limited and luck-change offers above, the special package closes once the
  // payment has started.
  EXPECT_FALSE(isOpen(left));
  EXPECT_FALSE(isOpen(right));
}

}  // namespace
}  // namespace mj
