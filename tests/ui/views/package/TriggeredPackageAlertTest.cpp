// The five-day pack and the bankruptcy / down-room packs: countdowns started by trigger answers,
// purchases refused after the end, the pay control chosen by the online switches and the close
// warnings' refusal.
#include <gtest/gtest.h>

#include "services/AppServices.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/Screenshot.h"
#include "ui/controllers/ScreenContents.h"
#include "support/Tap.h"
#include "ui/views/package/FiveDaysPackageAlertLayer.h"
#include "ui/views/package/GeneralPackageAlertLayer.h"
#include "ui/views/package/NewbieSignAlertLayer.h"
#include "services/models/goods/GoodsManager.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/package/PackageReturnAlertLayer.h"
#include "ui/views/package/PackageTreasureAlertLayer.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/pay/PayOfferFixture.h"

namespace mj {
namespace {

using testsupport::tap;

// Adds to the pay-offer fixture an online-switch table that tests can change, helpers that open
// both kinds of pack through the alert root, and a record of the packs that reported themselves
// closed. The helpers use the alert root and the pay double of the base, so the base SetUp has to
// run before anything else here.
class TriggeredPackageAlertTest : public testsupport::PayOfferFixture {
 protected:
  void SetUp() override {
    PayOfferFixture::SetUp();
    offers_->recommended = 2;  // paid at once, without the pay-type dialog
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    online_ = pf::Table::object();
    // Stored empty, so a test starts with no switch set and sees the default behaviour until it
    // calls setOnline.
    setValue(kTestConfig, online_);
    // A close event without a pid is recorded as 0, so it makes the exact comparisons with
    // closedPids_ fail instead of passing unnoticed.
    regMsg(this, [this](const std::string&, const BusPayload& event) { closedPids_.push_back(event.data.value("pid", 0)); },
           EVENT_PACKAGE_ALERT_CLOSED);
  }
  // Changes one key and stores the whole table again, so switches set earlier in the same test
  // stay in force: setting the cancel title does not undo the button mode.
  void setOnline(const char* key, const std::string& value) {
    online_[key] = value;
    setValue(kTestConfig, online_);
  }
  // Whole seconds, the fraction cut off. Loops that wait on now() therefore stop at the first step
  // inside the wanted second.
  static std::int64_t now() { return static_cast<std::int64_t>(appServices().getCurrentTime()); }
  // A pack of gold whose gift lines follow the gold line.
  static std::shared_ptr<GoodsData> pack(int id, int giftLines, int kind) {
    // giftLines counts the gold line too: 1 gives gold alone, 3 gives gold plus two more lines.
    pf::Table items = pf::Table::array({{{"id", ItemId::kGold}, {"count", 100000}, {"isGift", true}}});
    const int ids[] = {ItemId::kDiamond, ItemId::kHeart, ItemId::kBean, ItemId::kExp};
    // Starts at 1, so the second line is a heart with count 10 and the third a bean with count 20;
    // diamonds come only at i = 4. After that the ids repeat, which lets a pack have more lines
    // than there are ids.
    for (int i = 1; i < giftLines; ++i) items.push_back({{"id", ids[i % 4]}, {"count", 10 * i}, {"isGift", true}});
    auto made = std::make_shared<GoodsData>(id, 0);
    made->setName("超值礼包");
    made->setPrice(6);
    made->setIsPackage(true);
    made->setItems(items);
    made->setSupportPayTypeList({2});
    made->setPackageId(kind);
    return made;
  }
  static pf::Table fiveDaysRow() {
    return {{"id", AlertId::kFiveDaysPackage}, {"contentImg", "package_wt_frame.png"}, {"leftBtnTitle", "挥泪拒绝"},
            {"leftBtnType", 1}, {"rightBtnTitle", "马上购买"}, {"rightBtnType", 3}};
  }
  // Without an end the table has no endTimestamp and isAutoShow is true, as in the start-up chain,
  // so the countdown has to wait for a trigger answer. With an end the dialog counts from the
  // start and isAutoShow is false.
  std::shared_ptr<FiveDaysPackageAlertLayer> openFiveDays(std::optional<std::int64_t> end, int giftLines = 3) {
    pf::Table params{{"alertInfo", fiveDaysRow()}, {"reason", "五天惊喜大礼包"}, {"isAutoShow", !end}};
    if (end) params["endTimestamp"] = *end;
    // The cast yields null when the registry opens another type of dialog or none.
    auto dialog = std::dynamic_pointer_cast<FiveDaysPackageAlertLayer>(alerts().openView(
        "FiveDaysPackageAlertLayer", {AlertId::kFiveDaysPackage, params, pack(500, giftLines, PackageIdConfig::kWuTianLiBao)}));
    settle();
    return dialog;
  }
  // Any kind other than kPoChan is opened as the down-room pack, with goods 502 instead of 501. No
  // endTimestamp is passed, so the countdown line stays hidden until trigger() sends one.
  std::shared_ptr<GeneralPackageAlertLayer> openGeneral(int kind, std::vector<int> payTypes = {2}) {
    const bool broke = kind == PackageIdConfig::kPoChan;
    const int id = broke ? AlertId::kBrokePackage : AlertId::kDownRoomPackage;
    auto goods = pack(broke ? 501 : 502, 3, kind);
    goods->setSupportPayTypeList(std::move(payTypes));
    const pf::Table row{{"id", id}, {"msg", "<div fontcolor=#401800 fontsize=23>现在花6元购买10万金币</div>"},
                        {"avatarImg", broke ? "res/image/package/libao_caishen.png" : "res/image/package/libao_xiannv.png"},
                        {"titleImg", broke ? "res/image/package/libao_tit_caishenjiangli.png"
                                           : "res/image/package/libao_tit_tianjianghongfu.png"}};
    auto dialog = std::dynamic_pointer_cast<GeneralPackageAlertLayer>(alerts().openView(
        "GeneralPackageAlertLayer",
        {id, {{"alertInfo", row}, {"reason", broke ? "联机破产礼包" : "联机降场礼包"}, {"isAutoShow", true}}, goods}));
    settle();
    return dialog;
  }
  // Broadcasts a trigger answer as a message. The end lies inside the nested data table, while
  // code and pid stand beside it; the tests vary these two to check which answers a dialog
  // ignores.
  static void trigger(int code, int pid, std::int64_t end) {
    sendMsg(EVENT_RESPONSE_COMMON_GET_TRIGGER,
            BusPayload(pf::Table{{"code", code}, {"pid", pid}, {"data", {{"endTimestamp", end}}}}));
  }
  // Compares the pointer and not the alert id, so it tells whether this very dialog is still open
  // even if another one with the same id has been opened since.
  bool isOpen(const AlertLayerBasePtr& dialog) {
    const auto& open = alerts().getAlertArr();
    return std::find(open.begin(), open.end(), dialog) != open.end();
  }
  // The goods travel as the message's object part, beside an empty table. They are built anew
  // here, so a dialog can recognise its own goods only by their id, not by the pointer.
  static void cancelPay(int goodsId) {
    sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(pack(goodsId, 1, 0))));
  }

  pf::Table online_;
  std::vector<int> closedPids_;
};

// The first line is left out and at most seven icons are shown: 1 line gives 0, 3 give 2, 8 give
// exactly 7, and 10 would give 9 but stop at 7.
TEST_F(TriggeredPackageAlertTest, FiveDaysShowsTheGiftItemsButTheFirstOnSevenPlaces) {
  const std::pair<int, std::size_t> cases[] = {{1, 0}, {3, 2}, {8, 7}, {10, 7}};
  for (const auto& [lines, icons] : cases) {
    SCOPED_TRACE(lines);
    auto dialog = openFiveDays(now() + 60, lines);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getItemButtons().size(), icons);
    // The dialog is removed and a few frames pass before the next case, so the openings do not
    // pile up.
    alerts().popAllAlertLayer(false);
    run(0.1f);
  }
}

// Opened by the start-up chain the line waits for the trigger answer; the end second still shows
// "0秒", the next check reads expired; a later answer restarts the line but the offer stays up.
TEST_F(TriggeredPackageAlertTest, FiveDaysCountsFromTheTriggerAnswer) {
  auto dialog = openFiveDays(std::nullopt);
  const auto& line = *dialog->getCountDown().getLabel();
  EXPECT_FALSE(line.isVisible());
  // Neither of these two answers may start the line: the first has the right pid but a failure
  // code, the second succeeds but belongs to the other pack.
  trigger(500, PackageIdConfig::kWuTianLiBao, now() + 3);
  trigger(200, PackageIdConfig::kPoChan, now() + 3);
  EXPECT_FALSE(line.isVisible());
  // Taken once and kept, because the loops below compare the moving clock with this same second.
  const std::int64_t end = now() + 3;
  trigger(200, PackageIdConfig::kWuTianLiBao, end);
  step(0.01f);
  EXPECT_TRUE(line.isVisible());
  EXPECT_EQ(line.getString(), "活动结束剩余:3秒");
  testsupport::screenshot("five_days_pack");
  while (now() < end) step(0.05f);
  // The loop above ends on the first step inside the end second. Another 0.95 s gives the line
  // time to refresh without leaving that second, which the next assertion confirms.
  run(0.95f);
  ASSERT_EQ(now(), end);
  EXPECT_EQ(line.getString(), "活动结束剩余:0秒");
  // The end second itself still counts as running; the offer expires only once the clock is past
  // it.
  EXPECT_FALSE(dialog->getPackageTimeUp());
  while (now() <= end) step(0.05f);
  // One more second lets the next check see a time after the end and switch the text.
  run(1);
  EXPECT_EQ(line.getString(), "活动时间已过期！");
  EXPECT_TRUE(dialog->getPackageTimeUp());
  trigger(200, PackageIdConfig::kWuTianLiBao, now() + 100);
  step(0.01f);
  // rfind with position 0 is a starts-with test. The number of seconds is left open, since only
  // the restart of the line matters here.
  EXPECT_EQ(line.getString().rfind("活动结束剩余:", 0), 0u);
  // The expiry flag is not reset by a later end, so restarting the text does not make the pack
  // buyable again.
  EXPECT_TRUE(dialog->getPackageTimeUp());
}

TEST_F(TriggeredPackageAlertTest, FiveDaysAfterTheEndOnlyToastsAndRefusingCountsNothing) {
  // The end is already five seconds past when the dialog opens, so no trigger is needed; the short
  // run lets the first check mark it as expired.
  auto dialog = openFiveDays(now() - 5);
  run(0.1f);
  ASSERT_TRUE(dialog->getPackageTimeUp());
  const auto& buy = *dialog->getRightButton();
  tap(buy);
  // The press disables the button although no payment starts. That is why the second tap below
  // adds no second toast.
  EXPECT_FALSE(buy.getEnabled());
  EXPECT_TRUE(pays_->paid.empty());
  EXPECT_EQ(testsupport::toastTexts(controller()), std::vector<std::string>{"亲爱的玩家活动已结束"});
  tap(buy);
  EXPECT_EQ(testsupport::toastTexts(controller()).size(), 1u);
  // Read just before the refusal, so the check is about the change and not about what the manager
  // already held.
  const int refusals = gMgr().getPackageManager()->getDidRefusedFiveDaysPackageTimes();
  tap(*dialog->getLeftButton());
  run(0.3f);
  EXPECT_EQ(closedPids_, std::vector<int>{PackageIdConfig::kWuTianLiBao});
  // Refusing an expired offer closes it and reports the pid, but must not count as a refusal by
  // the player.
  EXPECT_EQ(gMgr().getPackageManager()->getDidRefusedFiveDaysPackageTimes(), refusals);
  EXPECT_FALSE(isOpen(dialog));
}

TEST_F(TriggeredPackageAlertTest, FiveDaysBuyButtonWaitsForItsOwnPayment) {
  auto dialog = openFiveDays(now() + 600);
  // The row keeps the back key and outside taps from closing it.
  EXPECT_FALSE(dialog->backKeyOnClicked());
  dialog->blockLayerDidClicked(*dialog->getBlockLayer());
  const auto& buy = *dialog->getRightButton();
  // Calls the handler directly; with a recommended pay type the payment starts within this call,
  // so its result can be checked at once.
  dialog->rightOnClicked(*dialog->getRightButton());
  ASSERT_EQ(pays_->paid.size(), 1u);
  // The reason given at opening, 五天惊喜大礼包, reaches the pay manager with the prefix 触发- in front.
  EXPECT_EQ(pays_->paid[0].second, "触发-五天惊喜大礼包");
  EXPECT_FALSE(buy.getEnabled());
  EXPECT_TRUE(isOpen(dialog));
  // A cancel for other goods leaves the button disabled; only the one for goods 500, this pack's
  // id, enables it again.
  cancelPay(999);
  EXPECT_FALSE(buy.getEnabled());
  cancelPay(500);
  EXPECT_TRUE(buy.getEnabled());
  // An order that is submitted or handed over for payment may still be paid, so the button stays
  // disabled. A failed or unknown result ends the attempt and allows another press.
  const std::pair<int, bool> statuses[] = {{OrderStatus::kSubmitOrderSucceeded, false}, {OrderStatus::kPayFailed, true},
                                           {OrderStatus::kCallPaySucceeded, false}, {OrderStatus::kSubmitOrderUnkown, true}};
  for (const auto& [status, enabled] : statuses) {
    SCOPED_TRACE(status);
    // Disabled before each message, so an enabled button afterwards can only come from that
    // status.
    dialog->getRightButton()->setEnabled(false);
    // The status of this event sits inside data, whereas EVENT_GENERAL_PACKAGE_PAY_RESULT below
    // carries it at the top level. The two message shapes are not interchangeable.
    sendMsg(EVENT_FIVE_DAYS_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", {{"status", status}}}}));
    EXPECT_EQ(buy.getEnabled(), enabled);
  }
  sendMsg(EVENT_FIVE_DAYS_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", {{"status", OrderStatus::kPaySucceeded}}}}));
  run(0.3f);
  EXPECT_FALSE(isOpen(dialog));
}

TEST_F(TriggeredPackageAlertTest, GeneralPayControlFollowsTheOnlineSwitches) {
  // A null buttonMode or cancelTitle leaves that switch unset, while an empty string stores it as
  // empty. The four flags tell which controls the dialog must then have.
  struct Case {
    const char* what;
    const char* buttonMode;
    const char* cancelTitle;
    bool picker, left, right, close;
  };
  // The order matters: switches pile up in online_ and no case clears them, so the case that
  // relies on the defaults has to come first.
  const Case cases[] = {
      {"defaults", nullptr, nullptr, true, false, false, true},
      {"buttons without a cancel title", "true", "", false, false, true, true},
      {"buttons with a cancel title", "true", "再想想", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.buttonMode) setOnline(kConfigPayIsUseButtonMode, c.buttonMode);
    if (c.cancelTitle) setOnline(kConfigPayCancelTitle, c.cancelTitle);
    // Opened twice with the same switches, to show that the choice does not depend on being the
    // first opening.
    for (int round = 0; round < 2; ++round) {
      auto dialog = openGeneral(PackageIdConfig::kPoChan);
      ASSERT_TRUE(dialog);
      EXPECT_EQ(dialog->getPicker() != nullptr, c.picker);
      EXPECT_EQ(dialog->getLeftButton() != nullptr, c.left);
      EXPECT_EQ(dialog->getRightButton() != nullptr, c.right);
      // A missing close node and a hidden one both count as having no close control.
      EXPECT_EQ(dialog->getFrame()->getCloseNode() && dialog->getFrame()->getCloseNode()->isVisible(), c.close);
      EXPECT_TRUE(dialog->getGrid());
      EXPECT_FALSE(dialog->getCountDown().getLabel()->isVisible());
      if (c.picker && round == 0) testsupport::screenshot("broke_pack_picker");
      alerts().popAllAlertLayer(false);
      run(0.1f);
    }
  }
}

// The cancel keeps the offer behind its warning; the warning's right button returns, its left one
// records the refusal, closes the offer and cancels the payment.
TEST_F(TriggeredPackageAlertTest, GeneralCancelAsksTheWarningOfItsKind) {
  setOnline(kConfigPayIsUseButtonMode, "true");
  setOnline(kConfigPayCancelTitle, "残忍拒绝");
  struct Case {
    int kind, warning;
    // Pointer to the getter of the refusal count. It is null for the broke pack, whose getter
    // refusalsNow calls directly instead.
    int (PackageManager::*refusals)() const;
  };
  const Case cases[] = {{PackageIdConfig::kPoChan, AlertId::kBrokePackageCloseWarning, nullptr},
                        {PackageIdConfig::kJiangChang, AlertId::kDownRoomPackageCloseWarning,
                         &PackageManager::getDidRefusedDownRoomPackageTimes}};
  auto packages = gMgr().getPackageManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto dialog = openGeneral(c.kind);
    const auto refusalsNow = [&] {
      // The outer brackets are needed because a call binds more tightly than the member-pointer
      // operator.
      return c.refusals ? ((*packages).*c.refusals)() : packages->getDidRefusedBrokePackageTimes();
    };
    // Taken once for both rounds: the difference is 0 after returning to the offer and 1 after
    // confirming. The cancelled purchases are instead counted afresh in each round.
    const int before = refusalsNow();
    // Returning has to be tried first, since confirming closes the offer and leaves no cancel
    // button for another round.
    for (bool confirm : {false, true}) {
      tap(*dialog->getLeftButton());
      settle();
      auto warning = alerts().getAlertLayerWithId(c.warning);
      ASSERT_TRUE(warning);
      EXPECT_TRUE(isOpen(dialog));
      const int cancelled = purchasesCancelled_;
      auto* text = dynamic_cast<NormalAlertLayer*>(warning.get());
      ASSERT_TRUE(text);
      // The sides are the reverse of what one might expect: the left button confirms the refusal
      // and the right one goes back to the offer.
      tap(confirm ? *text->getLeftButton() : *text->getRightButton());
      run(0.3f);
      EXPECT_EQ(isOpen(dialog), !confirm);
      EXPECT_EQ(refusalsNow() - before, confirm ? 1 : 0);
      EXPECT_EQ(purchasesCancelled_ - cancelled, confirm ? 1 : 0);
    }
  }
}

// The result message names neither goods nor pid, so a dialog cannot tell whose order was paid.
// One paid status therefore closes the broke pack and the down-room pack together.
TEST_F(TriggeredPackageAlertTest, GeneralPaidOrderClosesEveryOpenOne) {
  auto broke = openGeneral(PackageIdConfig::kPoChan);
  auto down = openGeneral(PackageIdConfig::kJiangChang);
  // None of these statuses means paid, so both packs must survive all three.
  for (int status : {OrderStatus::kPayFailed, OrderStatus::kSubmitOrderSucceeded, OrderStatus::kSubmitOrderUnkown}) {
    sendMsg(EVENT_GENERAL_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"status", status}, {"data", pf::Table::object()}}));
  }
  EXPECT_TRUE(isOpen(broke) && isOpen(down));
  sendMsg(EVENT_GENERAL_PACKAGE_PAY_RESULT,
          BusPayload(pf::Table{{"status", OrderStatus::kPaySucceeded}, {"data", pf::Table::object()}}));
  run(0.3f);
  EXPECT_FALSE(isOpen(broke));
  EXPECT_FALSE(isOpen(down));
}

// A pay type chosen in either pack's picker pays with the pack's own reason; the pack stays open
// while the payment runs, to be closed by the paid order.
TEST_F(TriggeredPackageAlertTest, GeneralPickerChoicePaysAndKeepsThePackOpen) {
  const struct {
    int kind;
    const char* reason;
  } cases[] = {{PackageIdConfig::kPoChan, "联机破产礼包"}, {PackageIdConfig::kJiangChang, "联机降场礼包"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Emptied for each kind, so the comparison below proves exactly one payment with this pack's
    // reason.
    pays_->paid.clear();
    auto dialog = openGeneral(c.kind);
    // The goods support pay type 2 alone, which gives the picker a single cell.
    ASSERT_EQ(dialog->getPicker()->getCellButtons().size(), 1u);
    tap(*dialog->getPicker()->getCellButtons().front());
    run(0.3f);
    EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{2, c.reason}}));
    EXPECT_TRUE(isOpen(dialog));
    sendMsg(EVENT_GENERAL_PACKAGE_PAY_RESULT,
            BusPayload(pf::Table{{"status", OrderStatus::kPaySucceeded}, {"data", pf::Table::object()}}));
    run(0.3f);
    EXPECT_FALSE(isOpen(dialog));
    controller().getLoadingRootLayer()->hideLoading();  // the order's result takes the payment's cover away
  }
}

// Away from a table the broke pack's close control only closes it; after the end the buy button
// toasts and keeps the dialog while a pay-type choice still pays.
TEST_F(TriggeredPackageAlertTest, GeneralCloseAndExpiry) {
  auto dialog = openGeneral(PackageIdConfig::kPoChan);
  // An answer for the other pack's pid must not start this countdown.
  trigger(200, PackageIdConfig::kJiangChang, now() + 60);
  EXPECT_FALSE(dialog->getCountDown().getLabel()->isVisible());
  // An end one second ago expires the offer as soon as the answer is handled, without waiting.
  trigger(200, PackageIdConfig::kPoChan, now() - 1);
  step(0.01f);
  EXPECT_TRUE(dialog->getPackageTimeUp());
  ASSERT_FALSE(dialog->getPicker()->getCellButtons().empty());
  // The picker does not look at the expiry: this choice pays although the time is up, unlike the
  // buy button further down.
  tap(*dialog->getPicker()->getCellButtons().front());
  EXPECT_EQ(pays_->paid.size(), 1u);
  run(0.3f);
  EXPECT_TRUE(isOpen(dialog));
  dialog->frameNodeDidClickedClose(*dialog->getFrame());
  run(0.3f);
  EXPECT_FALSE(isOpen(dialog));
  EXPECT_EQ(closedPids_, std::vector<int>{PackageIdConfig::kPoChan});
  // Closing must not lead to another screen; the store is still the running scene.
  EXPECT_EQ(runningScene().getSceneName(), "StoreScene");

  setOnline(kConfigPayIsUseButtonMode, "true");
  auto buttons = openGeneral(PackageIdConfig::kPoChan);
  // The earlier answer went to the dialog closed above, so the new one needs its own to expire.
  trigger(200, PackageIdConfig::kPoChan, now() - 1);
  step(0.01f);
  // The first payment's loading cover takes touches: the press comes straight.
  buttons->rightOnClicked(*buttons->getRightButton());
  // Looks at the newest toast only, so any earlier ones do not matter.
  EXPECT_EQ(testsupport::toastTexts(controller()).back(), "亲爱的玩家活动已结束");
  EXPECT_TRUE(isOpen(buttons));
  // Still the one payment made through the picker; the refused press added none.
  EXPECT_EQ(pays_->paid.size(), 1u);
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Knows goods for whatever id is asked and never returns null, so openers that look up their goods
// always find some. It sets no package id, which means the down-room mark checked below has to
// come from the opener.
struct AnyGoods : GoodsManager {
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override {
    auto made = std::make_shared<GoodsData>(id, 0);
    made->setPrice(18);
    made->setSupportPayTypeList({2});
    return made;
  }
};

// The storage box opens the bowl and the returning player from the states the package manager
// keeps, and the down-room pack from the row of its goods, marked as a down-room pack.
TEST_F(TriggeredPackageAlertTest, TheStorageBoxOpensTheKeptOffers) {
  // Put in place before any opener runs, since ids such as 522 and 526 are to be found through
  // this double.
  replace<AnyGoods, GoodsManager>(kGoodsManagerPath);
  auto packages = gMgr().getPackageManager();
  // The bowl and the returning-player offer are opened below with a pid alone; what they show
  // comes from these two states, so they must be stored first.
  packages->setJuBaoPenInfo({{"gid", 522}, {"didBuy", 0}, {"today", 1}, {"endTimestamp", now() + 60},
                             {"awardList", pf::Table::array({{{"id", 1}, {"didAward", 0}}})}});
  packages->setHuiGuiInfo({{"today", 1}, {"awardList", pf::Table::array({{{"id", 1}, {"didAward", 1}}})},
                           {"chargeInfo", pf::Table::array({{{"gid", 526}, {"didBuy", 0}}})}});
  PackageAlertOpeners openers(alerts());
  EXPECT_TRUE(std::dynamic_pointer_cast<PackageTreasureAlertLayer>(
      openers.showPackageAlertById({{"pid", PackageIdConfig::kJuBaoPen}}, false)));
  auto returning = std::dynamic_pointer_cast<PackageReturnAlertLayer>(
      openers.showPackageAlertById({{"pid", PackageIdConfig::kHuiGui}}, false));
  ASSERT_TRUE(returning);
  EXPECT_TRUE(returning->getRechargeNode()->getOldPriceLabel()) << "the recharge table came with it";
  // This offer brings its own data: the gid names the goods, and the endTimestamp makes the
  // countdown visible without any trigger answer.
  auto down = std::dynamic_pointer_cast<GeneralPackageAlertLayer>(openers.showPackageAlertById(
      {{"pid", PackageIdConfig::kJiangChang}, {"gids", pf::Table::array({{{"gid", 502}}})}, {"endTimestamp", now() + 60}},
      false));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->getId(), AlertId::kDownRoomPackage);
  EXPECT_EQ(down->getPackageKind(), PackageIdConfig::kJiangChang);
  EXPECT_EQ(down->getGoodsData()->getId(), 502);
  EXPECT_TRUE(down->getCountDown().getLabel()->isVisible());
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Opening a stored offer puts out its goods point on the package board, whatever the kind.
TEST_F(TriggeredPackageAlertTest, OpeningAStoredOfferPutsOutItsGoodsPoint) {
  auto packages = gMgr().getPackageManager();
  const int kinds[] = {PackageIdConfig::kPoChan, PackageIdConfig::kXianLiang, PackageIdConfig::kJiangChang};
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    // Boxed under its pid with an end ten minutes ahead; the same goods id does for all three
    // kinds.
    packages->addStorageInfo(kind, now() + 600, 501, true);
    // Reads the board anew on each call, since the value has to be compared before and after
    // opening. The board is keyed by the pid as text, and the goods point is the entry at index 0.
    const auto goodsPoint = [&] { return packages->getStorageRedPointData()[std::to_string(kind)][0].get<int>(); };
    ASSERT_EQ(goodsPoint(), 1) << "a boxed offer is lit";
    // Held in a local table so that begin, end and the found entry belong to the same object, and
    // the entry stays valid while the opener changes the stored state.
    const pf::Table boxed = packages->getStorageInfo();
    const auto entry = std::find_if(boxed.begin(), boxed.end(), [&](const pf::Table& e) { return e["pid"] == kind; });
    ASSERT_NE(entry, boxed.end());
    // The opened dialog is not looked at; only its effect on the point counts.
    PackageAlertOpeners(alerts()).showPackageAlertById(*entry, false);
    EXPECT_EQ(goodsPoint(), 0);
  }
}

// The newbie sign-in entry opens the sign-in board; the returning player's offer opens only for
// goods the shop knows.
TEST_F(TriggeredPackageAlertTest, TheStorageBoxOpensTheSignInAndOnlyAKnownReturningOffer) {
  // The goods double of the earlier storage-box test is not installed here, so gid 987654 is
  // unknown and the offer is refused.
  PackageAlertOpeners openers(alerts());
  EXPECT_TRUE(std::dynamic_pointer_cast<NewbieSignAlertLayer>(
      openers.showPackageAlertById({{"pid", PackageIdConfig::kNewbieSign}}, false)));
  auto packages = gMgr().getPackageManager();
  packages->setHuiGuiInfo({{"today", 1}, {"awardList", pf::Table::array({{{"id", 1}, {"didAward", 1}}})},
                           {"chargeInfo", pf::Table::array({{{"gid", 987654}, {"didBuy", 0}}})}});
  EXPECT_FALSE(openers.showPackageAlertById({{"pid", PackageIdConfig::kHuiGui}}, false));
  // With an empty chargeInfo there is no gid to look up at all; that must also give null and not
  // fail.
  packages->setHuiGuiInfo({{"today", 1}, {"chargeInfo", pf::Table::array()}});
  EXPECT_FALSE(openers.showPackageAlertById({{"pid", PackageIdConfig::kHuiGui}}, false));
}

}  // namespace
}  // namespace mj
