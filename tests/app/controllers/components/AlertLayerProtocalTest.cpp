/*
 * Presses the close, left and right buttons of dialogs and checks what each press leaves behind:
 * an open or closed dialog, a payment, a cancel, a refusal or a statistics row. The fixture swaps
 * managers for recording ones, enters a store scene and empties the event list. A test then opens
 * a dialog with text() or feature(), or lets the code under test open it, and sends the press to
 * the controller. Results are read back through isOpen(), labelsOf() and the recorders' vectors.
 * Those vectors live as long as the test, so a loop over cases either clears them or compares the
 * total at the end.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/VKEventKeyConfig.h"
#include "app/configs/fromExcel/AlertConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/components/AlertLayerProtocal.h"
#include "app/models/friend/FriendManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/message/MessageManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/sign/SignManager.h"
#include "app/scenes/SceneFixture.h"
#include "app/uikit/AlertViewRegistry.h"
#include "app/uikit/StandInAlertLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/UserDefaultManager.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using Press = AlertLayerProtocal::Press;

// The native answers the dialogs ask for: the channel's exit, the telephone and WeChat.
struct FakeBridge : AppMiddleManager {
  // With these defaults the channel declines to exit while calling and WeChat work, so a test sets
  // just the answer it wants to differ.
  bool channelExits = false, canCall = true, weChat = true;
  int exitCalls = 0;
  std::vector<std::string> calledNumbers;
  bool app_exit() override {
    // Counted before the answer is given, so a declined exit is recorded as well.
    ++exitCalls;
    return channelExits;
  }
  bool device_callService(std::int64_t, const std::string& phone) override {
    calledNumbers.push_back(phone);
    return canCall;
  }
  bool checkInstallWeChat() override { return weChat; }
};

// Purchases end in the payment flow; this pay manager offers Alipay for everything and records what
// it was asked to pay.
struct RecordingPays : PayManager {
  std::vector<std::pair<int, std::string>> paid;  // goods id, reason
  std::optional<int> getGoodsRecommendPayType(const GoodsData&) override { return 2; }
  // Null goods are stored as id -1, so a purchase without goods shows up as a mismatch in the
  // comparison and not as a crash.
  PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int, const std::string& reason) override {
    paid.emplace_back(goods ? goods->getId() : -1, reason);
    return {true, nullptr, ""};
  }
};

// The overrides share one vector, so a single comparison proves which refusal arrived, how often,
// and that no other came with it.
struct RecordingPackages : PackageManager {
  std::vector<std::string> refusals;
  void didRefusedNormalDownRoomCharge(const std::shared_ptr<const GoodsData>&) override { refusals.push_back("downCharge"); }
  void didRefusedBrokeRecharge(const std::shared_ptr<const GoodsData>&) override { refusals.push_back("brokeCharge"); }
  void didRefusedDownRoomPackage() override { refusals.push_back("downPackage"); }
  void didRefusedBrokePackage() override { refusals.push_back("brokePackage"); }
  // Records the call whatever the table holds: the entry tells that the info was set, not what it
  // was set to.
  void setFuDaiPackageAlertInfo(const pf::Table&) override { refusals.push_back("fuDaiDropped"); }
  void setZhuanYunPackageAlertInfo(const pf::Table&) override { refusals.push_back("zhuanYunDropped"); }
};

struct SevenDaySign : SignManager {
  bool lastDay = false;
  bool isSevenDayHongBaoSignLastDay() override { return lastDay; }
};

// The id is what tests follow: goods 301 put into a dialog must come out as 301 in the payments or
// the cancels. The result is not const, so a caller can still change it, as the
// second-confirmation test does with the package id.
std::shared_ptr<GoodsData> goodsPriced(int id, double yuan) {
  auto made = std::make_shared<GoodsData>(id, 0);
  made->setName("超值礼包");
  made->setPrice(yuan);
  return made;
}

// A store screen (not the home screen) of a running client, the text-dialog table of the source
// tree, and managers that record what the dialog buttons asked of them.
class AlertDispatchTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Has to precede the reload on the next line, which reads the dialog table from the resources
    // chosen here.
    testsupport::useSourceResources();
    AlertConfig().reload();
    auto bridge = std::make_unique<FakeBridge>();
    // The raw pointer is taken before the move hands ownership to the app. It stays usable as long
    // as no other bridge is installed.
    bridge_ = bridge.get();
    setAppMiddleMgr(std::move(bridge));
    // The recorders go in before the scene is entered, so a scene that asks for these managers
    // while it is being built already gets the recording ones.
    pays_ = replace<RecordingPays, PayManager>(kPayManagerPath);
    packages_ = replace<RecordingPackages, PackageManager>(kPackageManagerPath);
    sign_ = replace<SevenDaySign, SignManager>(kSignManagerPath);
    gMgr().getUserDefaultManager();  // the persisted flags
    gMgr().getSTManager()->startSendEventScheduler();
    // Keeps the goods id of each didCancelPay message. A message with no goods, or with a null
    // pointer inside, is kept as -1, so it still counts as a cancel.
    regMsg(this, [this](const std::string&, const BusPayload& payload) {
      const auto* goods = payload.getObject<std::shared_ptr<const GoodsData>>();
      cancels_.push_back(goods && *goods ? (*goods)->getId() : -1);
    }, "didCancelPay");
    enter("StoreScene");
    settle();
    // Drops what start-up and the scene change logged; without this, tests could not expect an
    // empty list or compare labels exactly.
    gMgr().getSTManager()->clearAllEvent();
  }
  void TearDown() override {
    // The handler captures this fixture, so it is removed before anything it writes to goes away.
    unregMsg(this, "didCancelPay");
    AlertViewRegistry::reset();
    SceneFixture::TearDown();
  }
  // Puts a Fake where the app looks up As. The manager already built for the path is cleared
  // first, then the factory is registered and the new manager fetched at once, so the test holds
  // the very object the app will use. The static cast is valid because that factory builds a Fake;
  // Fake must therefore derive from As.
  template <class Fake, class As>
  std::shared_ptr<Fake> replace(const char* path) {
    gMgr().clearManager(path);
    gMgr().registerFactory<Fake, As>(path);
    return std::static_pointer_cast<Fake>(gMgr().get<As>(path));
  }
  // Looked up on each call and not kept, so that after enter() it follows whichever controller the
  // app has then.
  ControllerBase& controller() { return *app_->getController(); }
  AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  // Compares pointers, so another open dialog with the same id does not count as this one.
  bool isOpen(const AlertLayerBasePtr& alert) const {
    const auto& open = app_->getController()->getAlertRootLayer()->getAlertArr();
    return std::find(open.begin(), open.end(), alert) != open.end();
  }
  // Opens a dialog from the text table. The result can be null, in which case the goods are left
  // out too; callers that go on to use it assert on it first where a missing entry is a concern.
  NormalAlertLayerPtr text(int id, const std::shared_ptr<const GoodsData>& goods = nullptr) {
    auto alert = alerts().addAlertLayerWithConfig(id);
    if (alert && goods) alert->setGoodsData(goods);
    return alert;
  }
  // Opens a dialog that carries just what the button handling works on: an id, parameters and
  // goods. An id of nullopt gives a dialog without one, which the advert tests use.
  StandInAlertLayerPtr feature(std::optional<int> id, pf::Table params = pf::Table::object(),
                               const std::shared_ptr<const GoodsData>& goods = nullptr) {
    auto alert = StandInAlertLayer::create("FeatureAlertLayer", {id, std::move(params), goods});
    alerts().pushAlertLayer(alert);
    return alert;
  }
  // Presses a button as the dialog's own button does: through the controller.
  void press(AlertLayerBase& alert, Press button) {
    // The left and right handlers take a button by reference, so one is made for the press; the
    // close handler is given null.
    auto pressed = std::make_shared<VKButton>();
    switch (button) {
      case Press::kClose: controller().alertDidClickedClose(alert, nullptr); break;
      case Press::kLeft: controller().alertDidClickedLeft(alert, *pressed); break;
      case Press::kRight: controller().alertDidClickedRight(alert, *pressed); break;
    }
  }
  std::vector<std::string> labelsOf(int eventId) const {
    std::vector<std::string> labels;
    for (const STEvent& event : gMgr().getSTManager()->getAllEvent()) {
      // Cuts the label after its first semicolon, so "x;退出1;前往" becomes "退出1;前往". A label without
      // a semicolon is kept whole: find() returns npos, and npos + 1 wraps to 0.
      if (event.id == eventId) labels.push_back(event.label.substr(event.label.find(';') + 1));
    }
    return labels;
  }
  // Empties the stack between cases and lets 0.2 seconds pass, so that work the pop leaves to
  // later frames is over before the next dialog opens.
  static void hideEverything(AlertRootLayer& stack) {
    stack.popAllAlertLayer(true);
    step(0.2f);
  }

  FakeBridge* bridge_ = nullptr;
  std::shared_ptr<RecordingPays> pays_;
  std::shared_ptr<RecordingPackages> packages_;
  std::shared_ptr<SevenDaySign> sign_;
  // Goods ids in order of arrival, collected over the whole test unless it clears them.
  std::vector<int> cancels_;
};

TEST_F(AlertDispatchTest, DialogsWithoutABranchCloseOnEveryButtonAndLogNothing) {
  // Covers a missing id, two numbers and one named exit dialog, each with three buttons: twelve
  // presses. Nothing is reset in between, so a single logged event or cancel would also fail the
  // passes after it.
  const std::optional<int> ids[] = {std::nullopt, 0, 999, AlertId::kExit5};
  for (const auto& id : ids) {
    for (Press button : {Press::kClose, Press::kLeft, Press::kRight}) {
      SCOPED_TRACE(testing::Message() << "id " << id.value_or(-1) << " button " << static_cast<int>(button));
      auto alert = feature(id);
      press(*alert, button);
      EXPECT_FALSE(isOpen(alert));
      EXPECT_TRUE(gMgr().getSTManager()->getAllEvent().empty());
      EXPECT_TRUE(cancels_.empty());
    }
  }
}

TEST_F(AlertDispatchTest, ExitDialogsEndTheAppOnlyWhenTheChannelDoesNot) {
  // The game's own end comes last: the director stops then.
  for (bool channelExits : {true, false}) {
    SCOPED_TRACE(channelExits ? "channel exits" : "channel leaves it to the game");
    bridge_->channelExits = channelExits;
    auto alert = text(AlertId::kExit1);
    ASSERT_NE(alert, nullptr);
    press(*alert, Press::kLeft);
    EXPECT_FALSE(isOpen(alert));
    EXPECT_EQ(pf::Director::getInstance().isEnding(), !channelExits);
  }
  // One call per pass: the channel is asked first even when it then leaves the exit to the game.
  EXPECT_EQ(bridge_->exitCalls, 2);
}

TEST_F(AlertDispatchTest, ExitOneWithoutAConnectionStaysOpenAndChangesNothing) {
  // At home without a network the connection check only toasts.
  enter("HomeScene");
  settle();
  // The connection is taken away after the home scene has been entered and settled, so the scene
  // itself does not load offline. The events are cleared afterwards for the exact comparison at
  // the end.
  NetworkManager::getInstance().setNetStatus(kNetworkStatusNotReachable);
  services_->login = false;
  gMgr().getSTManager()->clearAllEvent();
  auto alert = text(AlertId::kExit1);
  press(*alert, Press::kRight);
  settle();
  EXPECT_TRUE(isOpen(alert));
  // A count of one shows that the failed check put no second dialog on top.
  EXPECT_EQ(alerts().getAlertArr().size(), 1u);
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
  // The click is logged although the press led nowhere.
  EXPECT_EQ(labelsOf(kLEExitAlertMenuClicked), (std::vector<std::string>{"退出1;前往"}));
}

TEST_F(AlertDispatchTest, ExitStatisticsNameTheDialogAndTheButton) {
  const auto offered = goodsPriced(302, 6);
  struct Case {
    int id;
    Press button;
    std::vector<std::string> exit;
    std::vector<std::string> pay;  // the exit package's own button row
  } cases[] = {
      {AlertId::kExit2, Press::kClose, {"退出2;关闭"}, {}},
      {AlertId::kExit3, Press::kLeft, {"退出3;退出"}, {}},
      {AlertId::kExit4, Press::kClose, {"退出4;关闭"}, {"-1;UNKNOWN;退出礼包;302;关闭;2;2;false;nil"}},
      {AlertId::kExit4, Press::kRight, {"退出4;前往"}, {"-1;UNKNOWN;退出礼包;302;购买礼包;2;2;false;nil"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << static_cast<int>(c.button));
    gMgr().getSTManager()->clearAllEvent();
    // All four cases get the same goods, yet the rows for exit 2 and 3 expect no payment entry:
    // the dialog decides whether one is logged, not the presence of goods.
    auto alert = text(c.id, offered);
    // Lets the channel take the exit; otherwise this press would end the director with cases still
    // to run. The flag stays set for the later cases, which do not press left.
    if (c.button == Press::kLeft) bridge_->channelExits = true;
    press(*alert, c.button);
    EXPECT_EQ(labelsOf(kLEExitAlertMenuClicked), c.exit);
    const auto pay = labelsOf(kLEPayAlertButtonClicked);
    // Has to be an assertion that stops the test, because the loop below indexes both lists by the
    // size of one.
    ASSERT_EQ(pay.size(), c.pay.size());
    for (size_t i = 0; i < pay.size(); ++i) EXPECT_EQ(pay[i], c.pay[i]);
    hideEverything(alerts());
  }
  // The exit package's right button pays for its goods at once with the exit reason.
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{302, "退出礼包"}}));
}

TEST_F(AlertDispatchTest, TheAdvertBuysAtHomeAndOnlyClosesElsewhere) {
  auto elsewhere = feature(std::nullopt, pf::Table::object(), goodsPriced(601, 6));
  // The advert has handlers of its own and no id, so it is called directly and not through
  // press().
  controller().AdAlertDidClickedConfirm(*elsewhere);
  EXPECT_FALSE(isOpen(elsewhere));
  EXPECT_TRUE(pays_->paid.empty());

  enter("HomeScene");
  settle();
  // Clears any dialog the home screen may have opened on entry, so the advert is alone on the
  // stack.
  hideEverything(alerts());
  auto advert = feature(std::nullopt, pf::Table::object(), goodsPriced(601, 6));
  controller().AdAlertDidClickedConfirm(*advert);
  EXPECT_FALSE(isOpen(advert));
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{601, "商品推荐"}}));
  auto cancelled = feature(std::nullopt, pf::Table::object(), goodsPriced(601, 6));
  controller().AdAlertDidClickedCancel(*cancelled);
  EXPECT_FALSE(isOpen(cancelled));
  // Still the one purchase made by the confirm above, so the cancel bought nothing.
  EXPECT_EQ(pays_->paid.size(), 1u);
}

struct RecordingFriends : FriendManager {
  std::vector<std::int64_t> deleted;
  void requestFriendDelete(std::int64_t uid) override { deleted.push_back(uid); }
};

TEST_F(AlertDispatchTest, OnlyTheDeleteConfirmationsRightButtonDeletesTheFriend) {
  auto friends = replace<RecordingFriends, FriendManager>(kFriendManagerPath);
  for (Press button : {Press::kClose, Press::kLeft, Press::kRight}) {
    auto alert = alerts().showConfirmDeleteFriendAlert({{"nickname", "阿福"}}, 8801);
    ASSERT_NE(alert, nullptr);
    press(*alert, button);
    EXPECT_FALSE(isOpen(alert));
  }
  // Three dialogs for the same uid leave one entry, so close and left sent no request.
  EXPECT_EQ(friends->deleted, std::vector<std::int64_t>{8801});
}

struct RecordingMessages : MessageManager {
  std::vector<int> deleted;
  void deleteMessageDataWithId(int id) override { deleted.push_back(id); }
};

TEST_F(AlertDispatchTest, AMessageIsDeletedOnlyByItsConfirmationsRightButton) {
  auto messages = replace<RecordingMessages, MessageManager>(kMessageManagerPath);
  enter("HomeScene");
  settle();
  hideEverything(alerts());
  const auto message = MessageData::create({{"id", 7}, {"content", R"({"title":"通知","message":"欢迎"})"}});
  ASSERT_NE(message, nullptr);
  for (Press button : {Press::kClose, Press::kLeft, Press::kRight}) {
    controller().messageAlertDidClickedDelete(message);
    // The controller opens the confirmation itself, so the test has to find it by id. That finds
    // the right one because each pass checks that its own dialog has closed.
    auto confirm = alerts().getAlertLayerWithId(AlertId::kDeleteMessage);
    ASSERT_NE(confirm, nullptr);
    press(*confirm, button);
    EXPECT_FALSE(isOpen(confirm));
  }
  // A null message must not open a confirmation, as there would be nothing to delete.
  controller().messageAlertDidClickedDelete(nullptr);
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kDeleteMessage), nullptr);
  EXPECT_EQ(messages->deleted, std::vector<int>{7});
}

TEST_F(AlertDispatchTest, ScreenshotOfTheExitPackageWithItsPrice) {
  auto alert = alerts().addAlertLayerWithConfig(AlertId::kExit4, {{"price", "6元"}, {"giftDesc", "得6万金币"}});
  ASSERT_NE(alert, nullptr);
  alert->setGoodsData(goodsPriced(302, 6));
  settle();
  // Shows that the price passed in the table reached the message. A label without a string counts
  // as empty text, so the search fails cleanly and nothing invalid is read.
  EXPECT_NE(alert->getMessageLabel()->getString().value_or("").find("6元"), std::string::npos);
  testsupport::screenshot("exit4_offer");
}

TEST_F(AlertDispatchTest, NetworkErrorOutsideHomeLeadsHomeOrLogsInAgain) {
  auto alert = text(AlertId::kNetworkErrorNoHome);
  ASSERT_NE(alert, nullptr);
  press(*alert, Press::kLeft);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");

  // The first press has already led home, so this dialog is opened there; it must close and leave
  // the scene as it is.
  auto single = text(AlertId::kNetworkErrorNoSingle);
  press(*single, Press::kLeft);
  settle();
  EXPECT_FALSE(isOpen(single));
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
}

TEST_F(AlertDispatchTest, TheTelephoneAndWeChatButtonsKeepTheirDialogWhenTheDeviceCannot) {
  struct Case {
    int id;
    bool deviceCan;
    bool open;
  } cases[] = {
      {AlertId::kCallService, true, false},
      {AlertId::kCallService, false, true},
      {AlertId::kCopyHongBaoCode, true, false},
      {AlertId::kCopyHongBaoCode, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << (c.deviceCan ? " can" : " cannot"));
    // Both answers are set together, so one flag serves either dialog whichever of the two it asks
    // for.
    bridge_->canCall = bridge_->weChat = c.deviceCan;
    auto alert = feature(c.id);
    press(*alert, Press::kRight);
    EXPECT_EQ(isOpen(alert), c.open);
    // Two of the four cases leave their dialog open, so the stack is emptied before the next one.
    hideEverything(alerts());
  }
}

TEST_F(AlertDispatchTest, TheNewbieRedEnvelopeOpensTheActivityCentreOnceOnTheLastSignDay) {
  sign_->lastDay = true;
  // The flag is persisted, so the test sets its starting value. lastDay stays true for both
  // dialogs, which means the second can differ only through something the first press left behind.
  setValue("kIsGuidedSecondWeekSign", false);
  auto first = feature(AlertId::kShouQiHongBaoAlertLayer);
  press(*first, Press::kClose);
  EXPECT_FALSE(isOpen(first));
  auto activity = alerts().getAlertLayerWithId(AlertId::kActivity);
  ASSERT_NE(activity, nullptr);
  const auto* centre = dynamic_cast<StandInAlertLayer*>(activity.get());
  ASSERT_NE(centre, nullptr);
  // A missing tabId reads as 0 and fails the comparison.
  EXPECT_EQ(centre->getParams().value("tabId", 0), 1000010);
  // Without this the lookup at the end could find the activity dialog opened by the first press.
  hideEverything(alerts());

  auto second = feature(AlertId::kShouQiHongBaoAlertLayer);
  press(*second, Press::kClose);
  EXPECT_FALSE(isOpen(second));
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kActivity), nullptr);
}

TEST_F(AlertDispatchTest, ShortageOffersBuyWithTheirReasonOrCancel) {
  const auto offered = goodsPriced(301, 6);
  // Each row gives the full expected content of the three recorders, so an empty list is a check
  // too: closing the quick charge neither pays nor cancels, while closing the online broke dialog
  // cancels 301 and records a refusal.
  struct Case {
    int id;
    Press button;
    // A reason passed with the dialog. The gold shortage pays with it in place of its default, but
    // the bean shortage ignores "别的" and pays with "金豆不足".
    std::string ownReason;
    std::vector<std::pair<int, std::string>> paid;
    std::vector<int> cancels;
    std::vector<std::string> refusals;
  } cases[] = {
      {AlertId::kGoldNotEnough, Press::kRight, "", {{301, "金币不足"}}, {}, {}},
      {AlertId::kGoldNotEnough, Press::kRight, "竞技场-结算后选择继续游戏时", {{301, "竞技场-结算后选择继续游戏时"}}, {}, {}},
      {AlertId::kGoldNotEnough, Press::kLeft, "", {}, {301}, {}},
      {AlertId::kBeanNotEnough, Press::kRight, "别的", {{301, "金豆不足"}}, {}, {}},
      {AlertId::kOnlineBroke, Press::kClose, "", {}, {301}, {"brokeCharge"}},
      {AlertId::kOnlineDownRoom, Press::kLeft, "", {}, {301}, {"downCharge"}},
      {AlertId::kXueZhanBroke, Press::kLeft, "", {}, {301}, {"brokeCharge"}},
      {AlertId::kSingleXueZhanBroke, Press::kClose, "", {}, {}, {}},
      {AlertId::kSingleXueZhanBroke, Press::kLeft, "", {}, {301}, {}},
      {AlertId::kQuickChargeGold, Press::kRight, "", {{301, "快速购买-加金币"}}, {}, {}},
      {AlertId::kQuickChargeGold, Press::kClose, "", {}, {}, {}},
      {AlertId::kPrivateHeartNoEnough, Press::kRight, "", {{301, "私人房体力不足"}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << static_cast<int>(c.button) << " " << c.ownReason);
    pays_->paid.clear();
    cancels_.clear();
    packages_->refusals.clear();
    pf::Table params = pf::Table::object();
    // An empty reason leaves the key out altogether, so those rows test the default and not an
    // empty text.
    if (!c.ownReason.empty()) params["reason"] = c.ownReason;
    auto alert = feature(c.id, params, offered);
    press(*alert, c.button);
    EXPECT_EQ(pays_->paid, c.paid);
    EXPECT_EQ(cancels_, c.cancels);
    EXPECT_EQ(packages_->refusals, c.refusals);
    EXPECT_FALSE(isOpen(alert));
    hideEverything(alerts());
  }
}

TEST_F(AlertDispatchTest, RefusingTheBankruptcyPackageGoesThroughItsWarning) {
  const auto offered = goodsPriced(401, 6);
  auto package = feature(AlertId::kBrokePackage, pf::Table::object(), offered);
  press(*package, Press::kLeft);
  // The first refusal only puts the warning on top; the package stays open below it so that the
  // player can return.
  EXPECT_TRUE(isOpen(package));
  auto warning = alerts().getAlertLayerWithId(AlertId::kBrokePackageCloseWarning);
  ASSERT_NE(warning, nullptr);

  // "抓住机会" goes back to the package.
  press(*warning, Press::kRight);
  EXPECT_FALSE(isOpen(warning));
  EXPECT_TRUE(isOpen(package));
  EXPECT_TRUE(cancels_.empty());

  press(*package, Press::kLeft);
  warning = alerts().getAlertLayerWithId(AlertId::kBrokePackageCloseWarning);
  ASSERT_NE(warning, nullptr);
  press(*warning, Press::kLeft);
  EXPECT_FALSE(isOpen(warning));
  EXPECT_FALSE(isOpen(package));
  // The cancel carries the goods of the package, although the press that caused it was on the
  // warning.
  EXPECT_EQ(cancels_, std::vector<int>{401});
  // One refusal after two left presses on the package: the first was taken back through the
  // warning and recorded nothing.
  EXPECT_EQ(packages_->refusals, std::vector<std::string>{"brokePackage"});
  // Both warning buttons were logged with the button text; the room is absent off the table.
  EXPECT_EQ(labelsOf(kLEBrokePackageConfirmCloseAlertButtonClicked),
            (std::vector<std::string>{"nil;抓住机会", "nil;确定放弃"}));
}

TEST_F(AlertDispatchTest, AnOfferPastItsEndRefusesThePurchaseAndStays) {
  const auto offered = goodsPriced(402, 6);
  const double now = appServices().getCurrentTime();
  for (int id : {AlertId::kBrokePackage, AlertId::kDownRoomPackage, AlertId::kFiveDaysPackage}) {
    SCOPED_TRACE(id);
    // The end lies one second before a time read ahead of the loop. Time only moves on from there,
    // so the offer is past its end in all three passes.
    auto ended = feature(id, {{"endTimestamp", now - 1}}, offered);
    press(*ended, Press::kRight);
    EXPECT_TRUE(isOpen(ended));
    // The purchase stops before the second confirmation, not just before the payment.
    EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kRechargeSecondaryConfirmation), nullptr);
    hideEverything(alerts());
  }
  EXPECT_TRUE(pays_->paid.empty());
}

TEST_F(AlertDispatchTest, TheSecondConfirmationDropsTheSpecialOfferAndCancelsWithItsGoods) {
  auto luckyBag = goodsPriced(403, 6);
  luckyBag->setPackageId(PackageIdConfig::kXingYunFuDai);
  auto package = feature(AlertId::kFuDaiPackageALertLayer, pf::Table::object(), luckyBag);
  auto confirm = text(AlertId::kTirggerPackageSecondConfirm);
  ASSERT_NE(confirm, nullptr);
  // Tells the confirmation which dialog it speaks for. With this id the left press can close the
  // package as well as itself.
  confirm->setField("packageAlert", AlertId::kFuDaiPackageALertLayer);
  press(*confirm, Press::kLeft);
  EXPECT_FALSE(isOpen(confirm));
  EXPECT_FALSE(isOpen(package));
  // The confirmation was opened without goods, so 403 can only have come from the package it
  // names.
  EXPECT_EQ(cancels_, std::vector<int>{403});
  EXPECT_EQ(packages_->refusals, std::vector<std::string>{"fuDaiDropped"});
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Starts a chain that ends in the cancel list: any room gives goods id 501, GiveUpGoods builds
// goods with the id it is asked for, and a refused offer must then report 501.
struct GiveUpSeats : SeatManager {
  int getGiveUpRechargeGoodsId(int) const override { return 501; }
};
struct GiveUpGoods : GoodsManager {
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return goodsPriced(id, 6); }
};

class SurrenderOfferTest : public AlertDispatchTest {
 protected:
  void SetUp() override {
    // Runs first because replace() works on the manager registry that the base fixture prepares.
    // The two managers come after the store scene, but before any offer is shown.
    AlertDispatchTest::SetUp();
    replace<GiveUpSeats, SeatManager>(kSeatManagerPath);
    replace<GiveUpGoods, GoodsManager>(kGoodsManagerPath);
  }
};

// The single-play give-up offer cancels only by its refusal, pressed by the player or by its timer.
TEST_F(SurrenderOfferTest, TheSinglePlayOfferCancelsOnlyByItsRefusal) {
  const pf::Table room = {{"roomId", 1}, {"modeType", 1}};
  auto closed = alerts().showSurrenderAlert(room);
  ASSERT_NE(closed, nullptr);
  auto* frame = dynamic_cast<StandInAlertLayer*>(closed.get());
  frame->frameNodeDidClickedClose(*frame);
  EXPECT_FALSE(isOpen(closed));
  // Runs past the moment of the automatic refusal, so a timer that outlived the closed dialog
  // would show up as a cancel.
  step(AlertRootLayer::kSurrenderAutoRefuseDelay + 1);
  EXPECT_TRUE(cancels_.empty());

  auto unanswered = alerts().showSurrenderAlert(room);
  // Stops one second short of the limit; the 1.5 seconds that follow end half a second beyond it.
  // The refusal is thus pinned between the two steps.
  step(AlertRootLayer::kSurrenderAutoRefuseDelay - 1);
  EXPECT_TRUE(cancels_.empty());
  step(1.5f);
  EXPECT_FALSE(isOpen(unanswered));
  EXPECT_EQ(cancels_, std::vector<int>{501});
}

}  // namespace
}  // namespace mj
