/*
 * Drives three offer dialogs, opened under different view names but served by one class, from
 * opening through purchase to closing. A test passes a display row, an end time and goods to the
 * alert root layer, presses a button, and then plays the payment's outcome by sending bus
 * messages, since the pay manager is replaced by a recorder. The fixture also records each
 * alert-closed event with the number of dialogs open at that moment, which shows the order of
 * announcing and closing. The fakes and the store screen must be in place before a dialog opens.
 */
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"

#include <gtest/gtest.h>

#include "services/AppServices.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/MsgManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/PackageAlertProtocal.h"
#include "services/models/package/PackageManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/package/PackageViews.h"
#include "support/BackKey.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

// Stands in for the real payments: every purchase counts as started and none finishes by itself.
// The fixed pay type 2 means there is always a recommended way to pay.
struct RecordingPays : PayManager {
  std::vector<std::pair<int, std::optional<int>>> paid;  // goods, package kind
  std::optional<int> getGoodsRecommendPayType(const GoodsData&) override { return 2; }
  bool isOpen() override { return true; }
  PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int, const std::string&) override {
    // Copies the id and package kind at the moment of the call, so a test sees how the goods was
    // marked when it was handed over for payment.
    paid.emplace_back(goods->getId(), goods->getPackageId());
    return {true, nullptr, ""};
  }
};

// Goods with a single item, whose count is the figure the dialog draws as gold. No package kind is
// set here, so a kind seen in a recorded purchase was put there by the dialog.
std::shared_ptr<GoodsData> goldGoods(int id, long long gold) {
  auto made = std::make_shared<GoodsData>(id, 0);
  made->setName("狂欢金币");
  made->setPrice(6);
  made->setItems(pf::Table::array({{{"id", 101}, {"count", gold}}}));
  return made;
}

// The row asks for a close button, which the closing tests tap. It says nothing about the back
// key; a test that needs it adds enableBack to its copy.
pf::Table offerRow(double orgin, double current) {
  return {{"titleImageName", "package_public_fkdlb.png"},
          {"contentImageName", "package_public_fkdlb_bg.jpg"},
          {"orginPrice", orgin},
          {"currPrice", current},
          {"buttonTitle", "立即获得"},
          {"needCloseBtn", true}};
}

// The store screen with the package answers attached and the offers registered.
class SingleGoodsOfferAlertTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    // Replaced before the store is entered, so that the screen and the dialogs opened on it work
    // with the recorder.
    pays_ = replace<RecordingPays, PayManager>(kPayManagerPath);
    enterStore();
    controller().addComponent(std::make_unique<PackageAlertProtocal>());
    // The number of open dialogs is taken inside the handler. Read after the event, it could not
    // tell whether the dialog was still open when the event went out.
    regMsg(this, [this](const std::string&, const BusPayload& event) {
      closedEvents_.push_back({event.data.value("pid", 0), openCount()});
    }, EVENT_PACKAGE_ALERT_CLOSED);
  }
  // The handler captures this fixture and reads the controller, so it is unregistered before the
  // base class tears the screen down.
  void TearDown() override {
    unregAllMsg(this);
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  ControllerBase& controller() { return *app_->getController(); }
  std::size_t openCount() { return controller().getAlertRootLayer()->getAlertArr().size(); }
  static std::int64_t now() { return static_cast<std::int64_t>(appServices().getCurrentTime()); }

  // Shared opening for the offers with an end time. The end is in whole seconds of the app's
  // clock, and goods may be null for an offer that grants nothing.
  std::shared_ptr<SingleGoodsOfferAlertLayer> open(const char* view, pf::Table row, std::int64_t end,
                                                   std::shared_ptr<const GoodsData> goods) {
    auto dialog = std::dynamic_pointer_cast<SingleGoodsOfferAlertLayer>(controller().getAlertRootLayer()->openView(
        view, {std::nullopt, {{"alertInfo", std::move(row)}, {"endTimestamp", end}}, std::move(goods)}, true));
    settle();
    return dialog;
  }
  static void run(float seconds) {
    // Advances in frames of 0.05 s. The small allowance absorbs float rounding: 0.2 s gives four
    // steps, where a sum landing just under 0.2 would otherwise add a fifth.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) step(0.05f);
  }
  // Looks for this very dialog by pointer, which matters where two dialogs of one kind are open
  // together.
  bool isOpen(const AlertLayerBasePtr& dialog) {
    const auto& open = controller().getAlertRootLayer()->getAlertArr();
    return std::find(open.begin(), open.end(), dialog) != open.end();
  }

  std::shared_ptr<RecordingPays> pays_;
  std::vector<std::pair<int, std::size_t>> closedEvents_;  // pid, dialogs open when it came
};

// The countdown reaches the end second with no time left, then reads expired and stops.
TEST_F(SingleGoodsOfferAlertTest, TheCountdownEndsOneSecondAfterTheEndSecond) {
  auto dialog = open("KuangHuanPackageAlertLayer", offerRow(128, 30), now() + 3600, goldGoods(538, 50000));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getId(), AlertId::kKuangHuanPackageAlertLayer);
  const auto& label = *dialog->getCountDownLabel();
  testsupport::screenshot("carnival_offer_counting_down");
  // The count starts afresh with its first refresh on the next frame.
  const std::int64_t end = now() + 3;
  // Restarts the count with a short end time, so the test need not run through the hour the dialog
  // was opened with.
  dialog->showStartRemainTime(end);
  step(0.01f);
  EXPECT_EQ(label.getString(), "活动结束剩余:3秒");
  while (now() < end) step(0.05f);
  // The loop above stops less than one frame into the end second, so another 0.95 s still stays
  // inside it. The assertion on now() confirms that before the text is read.
  run(0.95f);  // a refresh comes within every second
  ASSERT_EQ(now(), end);
  EXPECT_EQ(label.getString(), "活动结束剩余:0秒");
  while (now() <= end) step(0.05f);
  // Passing the end second is not enough by itself: the label changes at its next refresh, which
  // may be up to a second away.
  run(1);
  EXPECT_EQ(label.getString(), "活动时间已过期！");
  // The refresh runs as an action on the label, so having none left proves that the countdown
  // stopped and did not merely keep repeating the expired text.
  EXPECT_EQ(label.getNumberOfRunningActions(), 0u);
  // The dialog and its button outlive the offer.
  EXPECT_TRUE(isOpen(dialog));
  EXPECT_TRUE(dialog->getPackageBtn()->getEnabled());
}

// An end time of 0 counts as long past: the label reads expired straight after opening, with no
// countdown first.
TEST_F(SingleGoodsOfferAlertTest, NoEndTimeReadsExpiredAtOnce) {
  auto dialog = open("XianLiangPackageAlertLayer", offerRow(128, 30), 0, goldGoods(538, 50000));
  EXPECT_EQ(dialog->getId(), AlertId::kXianLiangPackageAlertLayer);
  EXPECT_EQ(dialog->getCountDownLabel()->getString(), "活动时间已过期！");
}

// The prices' scales around 100 yuan, and the gold granted (none without goods).
TEST_F(SingleGoodsOfferAlertTest, FiguresScaleWithTheirAmounts) {
  struct Case {
    double orgin, current;
    bool withGoods;
    const char* orginText;
    const char* currentText;
    const char* goldText;
  };
  // Exactly 100 still uses scale 1 for the digits of both prices. At 128 the original price
  // shrinks to 0.95, and at 99 the current price grows to 1.2. The current price's yuan sign has
  // its own scale, 0.7 at 100 and 0.9 at 99. Without goods the gold is drawn as a single 0.
  const std::vector<Case> cases = {
      {100, 100, true,
       "<img src='#fonts_yj_num_yj.png' scale=1 /><img src='#fonts_yj_num_1.png' scale=1 />"
       "<img src='#fonts_yj_num_0.png' scale=1 /><img src='#fonts_yj_num_0.png' scale=1 />"
       "<img src='#fonts_yj_num_yuan.png' scale=1 />",
       "<img src='#fonts_xj_num_1.png' scale=1 /><img src='#fonts_xj_num_0.png' scale=1 />"
       "<img src='#fonts_xj_num_0.png' scale=1 /><img src='#fonts_xj_num_yuan.png' scale=0.7 />",
       "<img src='#fonts_jb_num_5.png' scale=1 /><img src='#fonts_jb_num_0.png' scale=1 />"
       "<img src='#fonts_jb_num_0.png' scale=1 /><img src='#fonts_jb_num_0.png' scale=1 />"
       "<img src='#fonts_jb_num_0.png' scale=1 /><img src='#fonts_jb_num_jin.png' scale=1 />"
       "<img src='#fonts_jb_num_bi.png' scale=1 />"},
      {128, 99, false,
       "<img src='#fonts_yj_num_yj.png' scale=0.95 /><img src='#fonts_yj_num_1.png' scale=0.95 />"
       "<img src='#fonts_yj_num_2.png' scale=0.95 /><img src='#fonts_yj_num_8.png' scale=0.95 />"
       "<img src='#fonts_yj_num_yuan.png' scale=0.95 />",
       "<img src='#fonts_xj_num_9.png' scale=1.2 /><img src='#fonts_xj_num_9.png' scale=1.2 />"
       "<img src='#fonts_xj_num_yuan.png' scale=0.9 />",
       "<img src='#fonts_jb_num_0.png' scale=1 /><img src='#fonts_jb_num_jin.png' scale=1 />"
       "<img src='#fonts_jb_num_bi.png' scale=1 />"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orgin);
    auto dialog = open("KuangHuanPackageAlertLayer", offerRow(c.orgin, c.current), now() + 60,
                       c.withGoods ? goldGoods(538, 50000) : nullptr);
    EXPECT_EQ(dialog->getOrginPriceLabel()->getString().value_or(""), c.orginText);
    EXPECT_EQ(dialog->getCurrentPriceLabel()->getString().value_or(""), c.currentText);
    EXPECT_EQ(dialog->getGoldLabel()->getString().value_or(""), c.goldText);
    // The next case opens its own dialog, so this one is removed first and given a few frames to
    // go.
    controller().getAlertRootLayer()->popAllAlertLayer(true);
    run(0.2f);
  }
}

// A tap past the end is refused and the button comes back; before the end the goods is bought
// marked with the kind and the button waits for the payment: a cancel of other goods leaves it
// waiting, a cancel of its own goods or a failed order brings it back.
TEST_F(SingleGoodsOfferAlertTest, TheBuyButtonWaitsForItsOwnPayment) {
  // The end lies one second back, so the offer opens already expired. Its button can still be
  // pressed, and the refusal comes from the press itself.
  auto ended = open("KuangHuanPackageAlertLayer", offerRow(128, 30), now() - 1, goldGoods(538, 50000));
  testsupport::tap(*ended->getPackageBtn());
  EXPECT_TRUE(ended->getPackageBtn()->getEnabled());
  EXPECT_TRUE(pays_->paid.empty());
  EXPECT_EQ(testsupport::toastTexts(controller()).back(), "亲爱的玩家活动已结束");
  controller().getAlertRootLayer()->popAllAlertLayer(false);
  run(0.2f);

  auto limited = open("XianLiangPackageAlertLayer", offerRow(128, 30), now() + 60, goldGoods(540, 50000));
  const auto& button = *limited->getPackageBtn();
  testsupport::tap(button);
  ASSERT_EQ(pays_->paid.size(), 1u);
  // The goods was built without a kind, so the recorded one shows that the dialog marked it before
  // paying.
  EXPECT_EQ(pays_->paid[0], std::make_pair(540, std::optional<int>(PackageIdConfig::kXianLiang)));
  EXPECT_FALSE(button.getEnabled());
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(goldGoods(541, 1))));
  // A cancel that names no goods cannot be matched to this payment and must leave the button
  // waiting, just like one for goods 541.
  sendMsg("didCancelPay", BusPayload(pf::Table::object()));
  EXPECT_FALSE(button.getEnabled());
  // This is a newly made object with the same id, so the match has to go by id and not by pointer.
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(goldGoods(540, 1))));
  EXPECT_TRUE(button.getEnabled());

  // The first payment's loading cover takes the next touch: the second press comes straight.
  limited->onGetPackageClicked(*limited->getPackageBtn());
  // The status sits one level down, under data. A submitted order is not yet a result, so the
  // button keeps waiting; the failed one below releases it and leaves the offer open for another
  // try.
  sendMsg(EVENT_XIAN_LIANG_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", {{"status", OrderStatus::kSubmitOrderSucceeded}}}}));
  EXPECT_FALSE(button.getEnabled());
  sendMsg(EVENT_XIAN_LIANG_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", {{"status", OrderStatus::kPayFailed}}}}));
  EXPECT_TRUE(button.getEnabled());
  EXPECT_TRUE(isOpen(limited));
}

// A paid order of the kind closes every dialog of that kind, whichever started the payment.
TEST_F(SingleGoodsOfferAlertTest, APaidOrderClosesEveryDialogOfItsKind) {
  auto first = open("KuangHuanPackageAlertLayer", offerRow(128, 30), now() + 60, goldGoods(538, 50000));
  auto second = open("KuangHuanPackageAlertLayer", offerRow(68, 18), now() + 60, goldGoods(539, 20000));
  auto limited = open("XianLiangPackageAlertLayer", offerRow(128, 30), now() + 60, goldGoods(540, 50000));
  sendMsg(EVENT_KUANG_HUANG_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", {{"status", OrderStatus::kPaySucceeded}}}}));
  run(0.2f);
  EXPECT_FALSE(isOpen(first));
  EXPECT_FALSE(isOpen(second));
  EXPECT_TRUE(isOpen(limited));
}

// The frame's close tells the storage-box guide with the kind while the dialog is still open; the
// back key, where the row lets it close, tells nobody.
TEST_F(SingleGoodsOfferAlertTest, OnlyTheFrameCloseTellsTheGuide) {
  struct Case {
    const char* view;
    int pid;
  };
  for (const Case& c : {Case{"KuangHuanPackageAlertLayer", 1}, Case{"XianLiangPackageAlertLayer", 2}}) {
    SCOPED_TRACE(c.view);
    closedEvents_.clear();
    auto dialog = open(c.view, offerRow(128, 30), now() + 60, goldGoods(538, 50000));
    testsupport::tap(*dialog->getFrame()->getCloseButton());
    ASSERT_EQ(closedEvents_.size(), 1u);
    // The count of 1 is the dialog itself: the event goes out before it leaves the alert list.
    // Sent after the removal, it would have recorded 0.
    EXPECT_EQ(closedEvents_[0], std::make_pair(c.pid, std::size_t{1}));
    run(0.2f);
    EXPECT_FALSE(isOpen(dialog));
  }
  closedEvents_.clear();
  pf::Table backRow = offerRow(128, 30);
  // Only this copy of the row allows the back key. The dialog must close by it and still record no
  // event.
  backRow["enableBack"] = true;
  auto dialog = open("KuangHuanPackageAlertLayer", backRow, now() + 60, goldGoods(538, 50000));
  run(0.3f);
  testsupport::pressBackKey();
  run(0.2f);
  EXPECT_FALSE(isOpen(dialog));
  EXPECT_TRUE(closedEvents_.empty());
}

// The carnival row forbids the back key and outside taps.
TEST_F(SingleGoodsOfferAlertTest, TheCarnivalRowKeepsTheDialogOpen) {
  auto dialog = open("KuangHuanPackageAlertLayer", offerRow(128, 30), now() + 60, goldGoods(538, 50000));
  run(0.3f);
  testsupport::pressBackKey();
  testsupport::tapAt(pf::Vec2(5, 5));
  run(0.2f);
  EXPECT_TRUE(isOpen(dialog));
}

// The opener's close time closes the dialog by itself.
TEST_F(SingleGoodsOfferAlertTest, ACloseTimeClosesTheDialog) {
  // Opened directly because open() has no place for a closeTime. It also skips settle(), so the 3
  // seconds are measured from the opening: still open after 2.5 s, gone after 3.5 s.
  auto dialog = std::dynamic_pointer_cast<SingleGoodsOfferAlertLayer>(controller().getAlertRootLayer()->openView(
      "XianLiangPackageAlertLayer",
      {std::nullopt, {{"alertInfo", offerRow(128, 30)}, {"endTimestamp", now() + 60}, {"closeTime", 3}}, goldGoods(540, 1)},
      true));
  run(2.5f);
  EXPECT_TRUE(isOpen(dialog));
  run(1);
  EXPECT_FALSE(isOpen(dialog));
}

// The luck-change offer's close asks for a second confirmation; only its left button closes the
// offer and drops the pending one, and no alert-closed event goes out.
TEST_F(SingleGoodsOfferAlertTest, TheLuckChangeOfferClosesThroughItsConfirmation) {
  auto packages = gMgr().getPackageManager();
  const pf::Table pending{{"alertInfo", {{"price", 6}, {"needCloseBtn", true}, {"titleImageName", "package_public_zhylb.png"},
                                         {"contentImageName", "package_public_zydlb_bg.jpg"}, {"buttonTitle", "立即获得"}}},
                          {"addGold", 30000}};
  struct Case {
    bool left;
    bool offerOpenAfter;
  };
  // The right button comes first and must leave both the offer and the pending record alone; the
  // left one removes both.
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.left);
    // Set anew in each round, because the left button drops it and the check below needs a record
    // that was there before the press.
    packages->setZhuanYunPackageAlertInfo(pending);
    auto dialog = std::dynamic_pointer_cast<SingleGoodsOfferAlertLayer>(controller().getAlertRootLayer()->openView(
        "ZhuanYunPackageAlertLayer", {std::nullopt, pending, goldGoods(530, 80000)}, true));
    settle();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getId(), AlertId::kZhuanYunPackageAlertLayer);
    EXPECT_EQ(dialog->getAddGoldLabel()->getString().value_or(""), SingleGoodsOfferAlertLayer::luckChangeGoldMarkup(30000));
    testsupport::tap(*dialog->getFrame()->getCloseButton());
    run(0.3f);
    EXPECT_TRUE(isOpen(dialog));
    // The close tap opens this dialog on top of the offer. It is found by its id, and the offer
    // must still be open beneath it until a button is chosen.
    auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(
        controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kTirggerPackageSecondConfirm));
    ASSERT_TRUE(confirm);
    const VKButtonPtr& button = c.left ? confirm->getLeftButton() : confirm->getRightButton();
    ASSERT_TRUE(button);
    testsupport::tap(*button);
    run(0.3f);
    EXPECT_EQ(isOpen(dialog), c.offerOpenAfter);
    // The pending record has to go together with the offer: null after the left button, kept after
    // the right one.
    EXPECT_EQ(packages->getZhuanYunPackageAlertInfo().is_null(), !c.offerOpenAfter);
    EXPECT_TRUE(closedEvents_.empty());
    // After the right button the offer is still open and would otherwise remain under the next
    // round's dialog.
    controller().getAlertRootLayer()->popAllAlertLayer(false);
    run(0.2f);
  }
}

// Without goods the luck-change offer grants 0 gold; the row's price is drawn as it is.
TEST_F(SingleGoodsOfferAlertTest, TheLuckChangeOfferWithoutGoodsGrantsNothing) {
  auto dialog = std::dynamic_pointer_cast<SingleGoodsOfferAlertLayer>(controller().getAlertRootLayer()->openView(
      "ZhuanYunPackageAlertLayer", {std::nullopt, {{"alertInfo", {{"price", 6}}}, {"addGold", 0}}, nullptr}, true));
  settle();
  ASSERT_TRUE(dialog);
  // This offer is opened without an end time and has no countdown label at all, so code shared
  // with the other offers must expect null here.
  EXPECT_FALSE(dialog->getCountDownLabel());
  EXPECT_EQ(dialog->getGrantedGoldLabel()->getString().value_or(""), SingleGoodsOfferAlertLayer::luckChangeGoldMarkup(0));
  // Pins the helper's output to literal markup. The label checks compare with the same helper, so
  // without this line a wrong scale or image name would pass unnoticed.
  EXPECT_EQ(SingleGoodsOfferAlertLayer::luckChangeGoldMarkup(0),
            "<img src='#fonts_jb_num_0.png' scale=0.8 /><img src='#fonts_jb_num_jin.png' scale=0.8 />"
            "<img src='#fonts_jb_num_bi.png' scale=0.8 />");
}

}  // namespace
}  // namespace mj
