/*
 * Checks what a controller does when a dialog's close, left or right button is pressed: which
 * dialogs stay open, which scene follows, and what reaches the managers. A test opens a dialog
 * through the alert stack or an opener, presses it through the controller and reads the results
 * back. Managers that would pay, send requests or use the device are replaced by subclasses that
 * record their calls. The base fixture starts in the store screen; derived fixtures add managers
 * for the surrender offer, the private rooms and the private table. Much state is global or piles
 * up in the recorders, so loops over cases reset what they compare and sweep leftover dialogs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/ad/AdData.h"
#include "services/models/notice/NoticeData.h"
#include "services/models/notice/NoticeManager.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/PrivateTableController.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/ScreenContents.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/friend/FriendManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "services/models/item/ItemData.h"
#include "services/models/login/LoginManager.h"
#include "table/seat/SeatData.h"
#include "services/models/store/StoreManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/private/MoveToPrivateAlertLayer.h"
#include "ui/views/private/PrivateInviteAlertLayer.h"
#include "ui/views/private/PrivateSettingAlertLayer.h"
#include "ui/views/private/VerifyApplicationAlertLayer.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "table/seat/SeatManager.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NetworkManager.h"
#include "services/utils/UserDefaultManager.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "ui/views/bag/ExchangeRealLayer.h"
#include "ui/views/bag/ItemAlertOpeners.h"
#include "ui/views/hongbao/HongBaoAlertOpeners.h"
#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"
#include "ui/views/public/AdAlertLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/private/PrivateRoomAlertOpeners.h"
#include "ui/views/game/table/TableAlertOpeners.h"

namespace mj {
namespace {

using Press = AlertLayerProtocal::Press;

// The native answers the dialogs ask for: the channel's exit, the telephone and WeChat.
struct FakeBridge : AppMiddleManager {
  // By default the channel leaves the exit to the game, while calls and WeChat work; a test
  // changes the flag it is about before pressing.
  bool channelExits = false, canCall = true, weChat = true;
  int exitCalls = 0;
  std::vector<std::string> calledNumbers;
  bool app_exit() override {
    // Counted before answering, so the count covers exit requests the channel declined as well as
    // those it took.
    ++exitCalls;
    return channelExits;
  }
  bool device_callService(std::int64_t, const std::string& phone) override {
    // The number is kept even when the device then reports that it cannot call.
    calledNumbers.push_back(phone);
    return canCall;
  }
  bool checkInstallWeChat() override { return weChat; }
};

// Purchases end in the payment flow; this pay manager offers Alipay for everything and records what
// it was asked to pay.
struct RecordingPays : PayManager {
  // Kept in call order, so comparing the whole list checks the goods, the reason, the order and
  // that nothing else was paid.
  std::vector<std::pair<int, std::string>> paid;  // goods id, reason
  std::optional<int> getGoodsRecommendPayType(const GoodsData&) override { return 2; }
  PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int, const std::string& reason) override {
    // A payment without goods is filed as -1, which makes it show up in a comparison instead of
    // failing here on a null pointer.
    paid.emplace_back(goods ? goods->getId() : -1, reason);
    return {true, nullptr, ""};
  }
};

// Each override files a short tag in one shared list and does not call the base. Comparing that
// list shows which refusal was reported and also that none of the other overridden calls happened.
struct RecordingPackages : PackageManager {
  std::vector<std::string> refusals;
  void didRefusedNormalDownRoomCharge(const std::shared_ptr<const GoodsData>&) override { refusals.push_back("downCharge"); }
  void didRefusedBrokeRecharge(const std::shared_ptr<const GoodsData>&) override { refusals.push_back("brokeCharge"); }
  void didRefusedDownRoomPackage() override { refusals.push_back("downPackage"); }
  void didRefusedBrokePackage() override { refusals.push_back("brokePackage"); }
  // The two setters file their tag whatever table they are given; the argument is not examined, so
  // the tag proves the call and not its content.
  void setFuDaiPackageAlertInfo(const pf::Table&) override { refusals.push_back("fuDaiDropped"); }
  void setZhuanYunPackageAlertInfo(const pf::Table&) override { refusals.push_back("zhuanYunDropped"); }
};

struct SevenDaySign : SignManager {
  // Off unless a test turns it on, so other dialogs are dispatched as on an ordinary sign day.
  bool lastDay = false;
  bool isSevenDayHongBaoSignLastDay() override { return lastDay; }
};

// Builds a new object at each call. Two calls with the same id give equal ids but different
// pointers, which is why the tests compare goods by id.
std::shared_ptr<GoodsData> goodsPriced(int id, double yuan) {
  auto made = std::make_shared<GoodsData>(id, 0);
  made->setName("超值礼包");
  made->setPrice(yuan);
  return made;
}

// Every goods the package rows name is on sale at 6 yuan.
struct PricedGoods : GoodsManager {
  // Answers for whatever id is asked and never with null, so an opener that looks up its goods
  // finds them: id 501 gives goods 501 at 6 yuan.
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return goodsPriced(id, 6); }
};

// The goods of the package rows of the source tree: bankruptcy, down-room, five days.
constexpr int kBrokePackageGoods = 501;
// This id and the next are handed to the dialogs through a box entry's gids, while the bankruptcy
// id above is also compared with the goods the opener picked by itself. That one must agree with
// the loaded package rows.
constexpr int kDownRoomPackageGoods = 502;
constexpr int kFiveDaysPackageGoods = 500;

// A store screen (not the home screen) of a running client, the text-dialog table of the source
// tree, and managers that record what the dialog buttons asked of them.
class AlertDispatchTest : public testsupport::ScreenFixture {
 protected:
  // The order matters. The base fixture comes first because the rest uses what it builds, and the
  // recorders go in before the store opens, so the screen runs with them from its start.
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    auto bridge = std::make_unique<FakeBridge>();
    // The raw pointer is taken before the move hands over ownership. It does not own the bridge
    // and is good only while that bridge stays installed.
    bridge_ = bridge.get();
    setAppMiddleMgr(std::move(bridge));
    pays_ = replace<RecordingPays, PayManager>(kPayManagerPath);
    packages_ = replace<RecordingPackages, PackageManager>(kPackageManagerPath);
    sign_ = replace<SevenDaySign, SignManager>(kSignManagerPath);
    gMgr().getUserDefaultManager();  // the persisted flags
    gMgr().getSTManager()->startSendEventScheduler();
    // Collects the goods id of each cancelled payment. A message with no goods, or with a null
    // goods pointer, is filed as -1, so "cancelled without goods" differs from "not cancelled",
    // which leaves the list empty. The lambda holds the fixture's pointer, so TearDown has to
    // unregister it.
    regMsg(this, [this](const std::string&, const BusPayload& payload) {
      const auto* goods = payload.getObject<std::shared_ptr<const GoodsData>>();
      cancels_.push_back(goods && *goods ? (*goods)->getId() : -1);
    }, "didCancelPay");
    enterStore();
    // Cleared after the store is entered, so that events logged on the way in do not count; some
    // tests expect the list to be empty or compare it whole.
    gMgr().getSTManager()->clearAllEvent();
  }
  void TearDown() override {
    // Unregistered before the base tears the client down, because a cancel arriving later would
    // write into a fixture that is going away.
    unregMsg(this, "didCancelPay");
    ScreenFixture::TearDown();
  }
  // Asked of the app at each call, since entering another screen changes the controller. Do not
  // keep the reference across enter() or a press that changes the scene.
  ControllerBase& controller() { return *app_->getController(); }
  AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  // Looks for this very object in the stack. Another dialog with the same id does not count, and a
  // dialog covered by a later one still counts as open. The caller's shared pointer keeps a closed
  // dialog valid for the question.
  bool isOpen(const AlertLayerBasePtr& alert) const {
    const auto& open = app_->getController()->getAlertRootLayer()->getAlertArr();
    return std::find(open.begin(), open.end(), alert) != open.end();
  }
  NormalAlertLayerPtr text(int id, const std::shared_ptr<const GoodsData>& goods = nullptr) {
    auto alert = alerts().addAlertLayerWithConfig(id);
    // Goods are attached after opening and only when given. A null dialog is passed on untouched,
    // for the caller's ASSERT to report.
    if (alert && goods) alert->setGoodsData(goods);
    return alert;
  }
  // A text dialog of a row of its own, for numbers the dialog table has no row of.
  NormalAlertLayerPtr textRow(std::optional<int> id) {
    pf::Table row = {{"title", "提示"}, {"msg", "稍后再来"}, {"leftBtnTitle", "取消"}, {"rightBtnTitle", "确定"},
                     {"needCloseBtn", true}};
    // Without a number the key is left out of the row altogether, which lets a test send a dialog
    // with no id through the dispatch.
    if (id) row["id"] = *id;
    return alerts().addAlertLayer(row);
  }
  // Casts an opened dialog to its concrete type. A wrong type is reported here but does not stop
  // the test; null goes back, so the caller still needs its own ASSERT before using the result.
  template <class Dialog>
  static std::shared_ptr<Dialog> as(const AlertLayerBasePtr& opened) {
    auto dialog = std::dynamic_pointer_cast<Dialog>(opened);
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  // The advert's id doubles as the goods id in the payment: advert(601) confirmed at home is
  // recorded as a purchase of 601.
  std::shared_ptr<AdAlertLayer> advert(int goodsId) {
    auto ad = AdData::create({{"id", goodsId}, {"name", "超值礼包"}});
    ad->setPrice(6);
    return as<AdAlertLayer>(SystemAlertOpeners(alerts()).showAdAlert(ad));
  }
  // Presses a button as the dialog's own button does: through the controller.
  void press(AlertLayerBase& alert, Press button) {
    // A stand-alone button without a title, needed because left and right take a reference while
    // close takes a pointer and gets null. Any button text in the statistics therefore comes from
    // somewhere other than this object.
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
      // Drops the label's first field: "x;退出1;前往" becomes "退出1;前往". A label without a semicolon is
      // kept whole, because find() then gives npos and npos + 1 wraps round to 0.
      if (event.id == eventId) labels.push_back(event.label.substr(event.label.find(';') + 1));
    }
    return labels;
  }
  static void hideEverything(AlertRootLayer& stack) {
    // Empties the whole stack and lets 0.2 seconds pass, so that a dialog one case left open is
    // not found by the next.
    stack.popAllAlertLayer(true);
    step(0.2f);
  }

  // Not owned; the installed bridge belongs to the client.
  FakeBridge* bridge_ = nullptr;
  std::shared_ptr<RecordingPays> pays_;
  std::shared_ptr<RecordingPackages> packages_;
  std::shared_ptr<SevenDaySign> sign_;
  // Goods ids from "didCancelPay" in order of arrival, with -1 for a cancel without goods.
  std::vector<int> cancels_;
};

// Fixes the default of the dispatch for a dialog without a number, with 0, with an unused number,
// and with an exit dialog that has a table row but no branch. Four dialogs times three buttons
// make twelve presses, each closing its dialog with no statistics and no cancelled payment.
TEST_F(AlertDispatchTest, DialogsWithoutABranchCloseOnEveryButtonAndLogNothing) {
  const std::optional<int> ids[] = {std::nullopt, 0, 999, AlertId::kExit5};
  for (const auto& id : ids) {
    for (Press button : {Press::kClose, Press::kLeft, Press::kRight}) {
      SCOPED_TRACE(testing::Message() << "id " << id.value_or(-1) << " button " << static_cast<int>(button));
      // An empty optional never equals a plain id, so the dialog without a number goes to
      // textRow(). Only the exit dialog is opened from the table.
      auto alert = id == AlertId::kExit5 ? text(*id) : textRow(id);
      ASSERT_NE(alert, nullptr);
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
    // The two answers are opposites: a channel that exits leaves the director running, and one
    // that does not makes the game end itself.
    EXPECT_EQ(pf::Director::getInstance().isEnding(), !channelExits);
  }
  // Both rounds asked the channel, so the game's own end is a fallback after that question and
  // does not replace it.
  EXPECT_EQ(bridge_->exitCalls, 2);
}

TEST_F(AlertDispatchTest, ExitOneWithoutAConnectionStaysOpenAndChangesNothing) {
  // At home without a network the connection check only toasts.
  enter("HomeScene");
  settle();
  // The connection is cut only after the home screen has settled, so its entry is not affected and
  // the press alone meets the missing network.
  NetworkManager::getInstance().setNetStatus(kNetworkStatusNotReachable);
  services_->login = false;
  gMgr().getSTManager()->clearAllEvent();
  auto alert = text(AlertId::kExit1);
  press(*alert, Press::kRight);
  settle();
  EXPECT_TRUE(isOpen(alert));
  // Exactly one dialog is open, so the failed check put no network-error dialog over the exit one.
  EXPECT_EQ(alerts().getAlertArr().size(), 1u);
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
  // The click is logged although the connection check then holds the action back.
  EXPECT_EQ(labelsOf(kLEExitAlertMenuClicked), (std::vector<std::string>{"退出1;前往"}));
}

TEST_F(AlertDispatchTest, ExitStatisticsNameTheDialogAndTheButton) {
  // The goods are attached to all four dialogs, yet only the kExit4 cases expect a payment row.
  // Having goods is thus not what causes that row; the dialog's id is.
  const auto offered = goodsPriced(302, 6);
  struct Case {
    int id;
    Press button;
    std::vector<std::string> exit;
    // Empty means that no such row may be logged. A filled one names the scene, the reason, the
    // goods id and the button's text, so it depends on running from the store screen with goods
    // 302.
    std::vector<std::string> pay;  // the exit package's own button row
  } cases[] = {
      {AlertId::kExit2, Press::kClose, {"退出2;关闭"}, {}},
      {AlertId::kExit3, Press::kLeft, {"退出3;退出"}, {}},
      {AlertId::kExit4, Press::kClose, {"退出4;关闭"}, {"-1;StoreScene;退出礼包;302;关闭;2;2;false;nil"}},
      {AlertId::kExit4, Press::kRight, {"退出4;前往"}, {"-1;StoreScene;退出礼包;302;购买礼包;2;2;false;nil"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << static_cast<int>(c.button));
    // Both label lists are read from this one event list, so each case has to start with it empty.
    gMgr().getSTManager()->clearAllEvent();
    auto alert = text(c.id, offered);
    // The left button ends in the exit question. Letting the channel take the exit keeps the
    // director running for the cases that follow.
    if (c.button == Press::kLeft) bridge_->channelExits = true;
    press(*alert, c.button);
    EXPECT_EQ(labelsOf(kLEExitAlertMenuClicked), c.exit);
    const auto pay = labelsOf(kLEPayAlertButtonClicked);
    // Fatal on purpose: the loop below indexes both lists by the same number.
    ASSERT_EQ(pay.size(), c.pay.size());
    for (size_t i = 0; i < pay.size(); ++i) EXPECT_EQ(pay[i], c.pay[i]);
    hideEverything(alerts());
  }
  // The exit package's right button pays for its goods at once with the exit reason.
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{302, "退出礼包"}}));
}

// Confirm and cancel are called on the controller directly, since the advert has handlers of its
// own beside the three-button dispatch. The first half runs in the store, where confirming closes
// the advert and pays nothing.
TEST_F(AlertDispatchTest, TheAdvertBuysAtHomeAndOnlyClosesElsewhere) {
  auto elsewhere = advert(601);
  ASSERT_NE(elsewhere, nullptr);
  controller().AdAlertDidClickedConfirm(*elsewhere);
  EXPECT_FALSE(isOpen(elsewhere));
  EXPECT_TRUE(pays_->paid.empty());

  enter("HomeScene");
  settle();
  // Removes whatever the home screen opened on entry, so the advert starts on an empty stack.
  hideEverything(alerts());
  auto offer = advert(601);
  ASSERT_NE(offer, nullptr);
  controller().AdAlertDidClickedConfirm(*offer);
  EXPECT_FALSE(isOpen(offer));
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{601, "商品推荐"}}));
  auto cancelled = advert(601);
  ASSERT_NE(cancelled, nullptr);
  controller().AdAlertDidClickedCancel(*cancelled);
  EXPECT_FALSE(isOpen(cancelled));
  // Still the one purchase of the confirmed advert: cancelling adds none.
  EXPECT_EQ(pays_->paid.size(), 1u);
}

struct RecordingFriends : FriendManager {
  std::vector<std::int64_t> deleted;
  SendResult requestFriendDelete(std::optional<std::int64_t> uid) override {
    // A request without a uid is filed as 0, which no expectation here accepts.
    deleted.push_back(uid.value_or(0));
    return {true, ""};
  }
};

TEST_F(AlertDispatchTest, OnlyTheDeleteConfirmationsRightButtonDeletesTheFriend) {
  auto friends = replace<RecordingFriends, FriendManager>(kFriendManagerPath);
  for (Press button : {Press::kClose, Press::kLeft, Press::kRight}) {
    auto alert = PrivateRoomAlertOpeners(alerts()).showConfirmDeleteFriendAlert({{"nickname", "阿福"}}, 8801);
    ASSERT_NE(alert, nullptr);
    press(*alert, button);
    EXPECT_FALSE(isOpen(alert));
  }
  // Read once after all three buttons. A single 8801 shows that the right button sent one request
  // and that close and left sent none.
  EXPECT_EQ(friends->deleted, std::vector<std::int64_t>{8801});
}

struct RecordingMessages : MessageManager {
  std::vector<int> deleted;
  // Records the id and removes nothing, so the same message can be put to all three buttons in
  // turn.
  MessageDataPtr deleteMessageDataWithId(int id) override {
    deleted.push_back(id);
    return nullptr;
  }
};

TEST_F(AlertDispatchTest, AMessageIsDeletedOnlyByItsConfirmationsRightButton) {
  auto messages = replace<RecordingMessages, MessageManager>(kMessageManagerPath);
  enter("HomeScene");
  settle();
  hideEverything(alerts());
  // The content is JSON text inside the row and not a nested table. The ASSERT below catches a row
  // that MessageData would not accept.
  const auto message = MessageData::create({{"id", 7}, {"content", R"({"title":"通知","message":"欢迎"})"}});
  ASSERT_NE(message, nullptr);
  for (Press button : {Press::kClose, Press::kLeft, Press::kRight}) {
    // A click on delete opens only the confirmation. It is looked up by id because the call does
    // not return it.
    controller().messageAlertDidClickedDelete(message);
    auto confirm = alerts().getAlertLayerWithId(AlertId::kDeleteMessage);
    ASSERT_NE(confirm, nullptr);
    press(*confirm, button);
    EXPECT_FALSE(isOpen(confirm));
  }
  // A missing message must not lead to a question about deleting it, so no confirmation may
  // appear.
  controller().messageAlertDidClickedDelete(nullptr);
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kDeleteMessage), nullptr);
  EXPECT_EQ(messages->deleted, std::vector<int>{7});
}

TEST_F(AlertDispatchTest, ScreenshotOfTheExitPackageWithItsPrice) {
  // The two extra fields fill in the row's text. The check on the label makes sure the price
  // really got there before the picture is taken.
  auto alert = alerts().addAlertLayerWithConfig(AlertId::kExit4, {{"price", "6元"}, {"giftDesc", "得6万金币"}});
  ASSERT_NE(alert, nullptr);
  alert->setGoodsData(goodsPriced(302, 6));
  settle();
  // The label's text is optional. An absent one becomes an empty string here, so it fails the
  // expectation instead of throwing.
  EXPECT_NE(alert->getMessageLabel()->getString().value_or("").find("6元"), std::string::npos);
  testsupport::screenshot("exit4_offer");
}

TEST_F(AlertDispatchTest, NetworkErrorOutsideHomeLeadsHomeOrLogsInAgain) {
  auto alert = text(AlertId::kNetworkErrorNoHome);
  ASSERT_NE(alert, nullptr);
  press(*alert, Press::kLeft);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");

  // Runs at home, where the first half has just led. This dialog closes without a change of scene.
  auto single = text(AlertId::kNetworkErrorNoSingle);
  press(*single, Press::kLeft);
  settle();
  EXPECT_FALSE(isOpen(single));
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
}

TEST_F(AlertDispatchTest, TheTelephoneAndWeChatButtonsKeepTheirDialogWhenTheDeviceCannot) {
  const auto params = gMgr().getOnlineParamManager();
  params->initGameState();
  struct Case {
    int id;
    bool deviceCan;
    bool numberConfigured;  // the service number the call dials
    // The telephone dialog needs both a working device and a number, and stays open when either is
    // missing. The WeChat dialog needs only the device, so it closes even with no number
    // configured.
    bool open;
    bool asTestValue = false;  // the number is the developer's test value, not a fetched one
  } cases[] = {
      {AlertId::kCallService, true, true, false},
      {AlertId::kCallService, false, true, true},
      {AlertId::kCallService, true, false, true},
      {AlertId::kCallService, true, true, false, true},
      {AlertId::kCopyHongBaoCode, true, false, false},
      {AlertId::kCopyHongBaoCode, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << (c.deviceCan ? " can" : " cannot") << (c.numberConfigured ? "" : " no number")
                                    << (c.asTestValue ? " as a test value" : ""));
    // The number has two possible sources and a case fills one at most: the fetched parameters or
    // the developer's test values. With asTestValue set, the fetched table stays empty, so a
    // successful call proves that the test value was used.
    const bool fetched = c.numberConfigured && !c.asTestValue;
    // Both sources and the switch are written in every round, filled or emptied. Otherwise the
    // number of an earlier case could still answer in a later one, and the case without a number
    // would pass as if it had one.
    params->saveParams(1, fetched ? pf::Table{{kConfigServiceCall, {{"0", "400-000"}}}} : pf::Table::object());
    setValue(kOpenTestConfig, c.asTestValue);
    setValue(kTestConfig, c.asTestValue ? pf::Table{{kConfigServiceCall, "400-000"}} : pf::Table::object());
    // One flag drives both device answers, as a case asks about either the telephone or WeChat.
    bridge_->canCall = bridge_->weChat = c.deviceCan;
    auto alert = c.id == AlertId::kCallService ? SystemAlertOpeners(alerts()).showCallService()
                                               : HongBaoAlertOpeners(alerts()).showCopyHongBaoCode("HB0001");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getId(), c.id);
    press(*alert, Press::kRight);
    EXPECT_EQ(isOpen(alert), c.open);
    hideEverything(alerts());
  }
}

TEST_F(AlertDispatchTest, TheNewbieRedEnvelopeOpensTheActivityCentreOnceOnTheLastSignDay) {
  sign_->lastDay = true;
  // Starts from "not guided yet". The test does not touch the flag again, so the different outcome
  // of the second envelope is brought about by closing the first.
  setValue("kIsGuidedSecondWeekSign", false);
  auto first = HongBaoAlertOpeners(alerts()).showXinShouHongBaoAlertLayer({{"tid", 1}});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getId(), AlertId::kShouQiHongBaoAlertLayer);
  press(*first, Press::kClose);
  EXPECT_FALSE(isOpen(first));
  auto activity = alerts().getAlertLayerWithId(AlertId::kActivity);
  ASSERT_NE(activity, nullptr);
  const auto* centre = dynamic_cast<ActivityAlertLayer*>(activity.get());
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->getDefaultTabId(), 1000010);
  // The activity centre has to be gone before the second run, because that run looks for it by id
  // and expects none.
  hideEverything(alerts());

  auto second = HongBaoAlertOpeners(alerts()).showXinShouHongBaoAlertLayer({{"tid", 1}});
  ASSERT_NE(second, nullptr);
  press(*second, Press::kClose);
  EXPECT_FALSE(isOpen(second));
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kActivity), nullptr);
}

TEST_F(AlertDispatchTest, ShortageOffersBuyWithTheirReasonOrCancel) {
  const auto offered = goodsPriced(301, 6);
  struct Case {
    int id;
    Press button;
    // The reason handed to the opener. Empty gives the dialog's standard reason; the gold, heart
    // and diamond dialogs use a given one in its place, while the bean dialog keeps "金豆不足" even
    // when "别的" is passed.
    std::string ownReason;
    std::vector<std::pair<int, std::string>> paid;
    std::vector<int> cancels;
    // A refusal is more than a cancel. Leaving the online dialogs both cancels goods 301 and
    // reports to the package manager, but the single-play one only cancels, and only by its left
    // button: its close does neither.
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
      {AlertId::kPrivateHeartNoEnough, Press::kRight, "牌友房-体力不足", {{301, "牌友房-体力不足"}}, {}, {}},
      {AlertId::kPrivateDiamondNoEnough, Press::kRight, "牌友房-钻石不足", {{301, "牌友房-钻石不足"}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << static_cast<int>(c.button) << " " << c.ownReason);
    // The three recorders keep adding, so they are emptied for the comparison to cover this case
    // alone.
    pays_->paid.clear();
    cancels_.clear();
    packages_->refusals.clear();
    auto alert = as<QuickRechargeAlertLayer>(
        PayAlertOpeners(alerts()).showQuickRechargeAlertWithConfigId(c.id, offered, c.ownReason));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getId(), c.id);
    press(*alert, c.button);
    EXPECT_EQ(pays_->paid, c.paid);
    EXPECT_EQ(cancels_, c.cancels);
    EXPECT_EQ(packages_->refusals, c.refusals);
    EXPECT_FALSE(isOpen(alert));
    hideEverything(alerts());
  }
}

TEST_F(AlertDispatchTest, RefusingTheBankruptcyPackageGoesThroughItsWarning) {
  // Installed before the opener runs, because the package dialog looks its goods up while it is
  // being opened.
  replace<PricedGoods, GoodsManager>(kGoodsManagerPath);
  auto package = PackageAlertOpeners(alerts()).showBrokePackageAlert(0, false);
  ASSERT_NE(package, nullptr);
  EXPECT_EQ(package->getId(), AlertId::kBrokePackage);
  // Refusing does not close the package; it puts the warning over it, and the decision is made
  // there.
  press(*package, Press::kLeft);
  EXPECT_TRUE(isOpen(package));
  auto warning = alerts().getAlertLayerWithId(AlertId::kBrokePackageCloseWarning);
  ASSERT_NE(warning, nullptr);

  // "抓住机会" goes back to the package.
  press(*warning, Press::kRight);
  EXPECT_FALSE(isOpen(warning));
  EXPECT_TRUE(isOpen(package));
  EXPECT_TRUE(cancels_.empty());

  press(*package, Press::kLeft);
  // Fetched again by id: the first warning is closed, and the second refusal opened a new one.
  warning = alerts().getAlertLayerWithId(AlertId::kBrokePackageCloseWarning);
  ASSERT_NE(warning, nullptr);
  // Giving up closes the warning and the package beneath it, cancels the package's goods once and
  // reports one refusal. Since neither list was cleared, this also shows that the first refusal
  // and the way back left nothing behind.
  press(*warning, Press::kLeft);
  EXPECT_FALSE(isOpen(warning));
  EXPECT_FALSE(isOpen(package));
  EXPECT_EQ(cancels_, std::vector<int>{kBrokePackageGoods});
  EXPECT_EQ(packages_->refusals, std::vector<std::string>{"brokePackage"});
  // Both warning buttons were logged with the button text; the room is absent off the table.
  EXPECT_EQ(labelsOf(kLEBrokePackageConfirmCloseAlertButtonClicked),
            (std::vector<std::string>{"nil;抓住机会", "nil;确定放弃"}));
}

// The five-day package's close warning logs its two buttons alone, without a room; its close logs
// nothing.
TEST_F(AlertDispatchTest, TheFiveDayPackagesCloseWarningLogsItsTwoButtons) {
  // The close is pressed between the two logged buttons, so an entry of its own would stand in the
  // middle of the list compared below.
  for (Press button : {Press::kRight, Press::kClose, Press::kLeft}) {
    auto warning = text(AlertId::kFiveDaysPackageCloseWarning);
    ASSERT_NE(warning, nullptr);
    press(*warning, button);
    EXPECT_FALSE(isOpen(warning));
  }
  EXPECT_EQ(labelsOf(kLEFiveDaysPackageConfirmCloseAlertButtonClicked),
            (std::vector<std::string>{"抓住机会", "确定放弃"}));
}

// The packages of the storage box, opened after their end: the countdown tells the time is up.
TEST_F(AlertDispatchTest, AnOfferPastItsEndRefusesThePurchaseAndStays) {
  replace<PricedGoods, GoodsManager>(kGoodsManagerPath);
  // One second before the present, so the offer is already over when its dialog opens.
  const auto endedAt = static_cast<std::int64_t>(appServices().getCurrentTime()) - 1;
  struct Case {
    int id;
    int kind;
    int goods;
  };
  const Case cases[] = {
      {AlertId::kBrokePackage, PackageIdConfig::kPoChan, kBrokePackageGoods},
      {AlertId::kDownRoomPackage, PackageIdConfig::kJiangChang, kDownRoomPackageGoods},
      {AlertId::kFiveDaysPackage, PackageIdConfig::kWuTianLiBao, kFiveDaysPackageGoods},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The form of a storage-box entry: pid selects which package dialog opens, gids holds its
    // single goods and endTimestamp is in seconds, as the current time is.
    const pf::Table entry = {
        {"pid", c.kind}, {"gids", pf::Table::array({{{"gid", c.goods}}})}, {"endTimestamp", endedAt}};
    auto ended = PackageAlertOpeners(alerts()).showPackageAlertById(entry, false);
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->getId(), c.id);
    step(0.1f);  // the first frame shows the countdown
    press(*ended, Press::kRight);
    EXPECT_TRUE(isOpen(ended));
    // Not even the step before the payment is reached: no second confirmation opens, and the
    // payment list checked after the loop stays empty.
    EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kRechargeSecondaryConfirmation), nullptr);
    hideEverything(alerts());
  }
  EXPECT_TRUE(pays_->paid.empty());
}

TEST_F(AlertDispatchTest, TheSecondConfirmationDropsTheSpecialOfferAndCancelsWithItsGoods) {
  auto luckyBag = goodsPriced(403, 6);
  // The package id is what marks these goods as the lucky bag; the check on the opened dialog
  // makes sure it was carried over.
  luckyBag->setPackageId(PackageIdConfig::kXingYunFuDai);
  auto package = as<FuDaiPackageAlertLayer>(PackageAlertOpeners(alerts()).showFuDaiPackageAlertLayer(
      pf::Table::object(), luckyBag));
  ASSERT_NE(package, nullptr);
  EXPECT_EQ(package->getAlertGoods()->getPackageId(), PackageIdConfig::kXingYunFuDai);
  auto confirm = text(AlertId::kTirggerPackageSecondConfirm);
  ASSERT_NE(confirm, nullptr);
  // Tells the confirmation which dialog it speaks for, by that dialog's id. The left button then
  // closes both.
  confirm->setField("packageAlert", AlertId::kFuDaiPackageALertLayer);
  press(*confirm, Press::kLeft);
  EXPECT_FALSE(isOpen(confirm));
  EXPECT_FALSE(isOpen(package));
  // The confirmation was opened without goods, so 403 can only have come from the package dialog
  // it names.
  EXPECT_EQ(cancels_, std::vector<int>{403});
  // The special offer is dropped through the setter of its stored alert info, which the recorder
  // files under this tag.
  EXPECT_EQ(packages_->refusals, std::vector<std::string>{"fuDaiDropped"});
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

struct GiveUpSeats : SeatManager {
  // The same goods id for every room. GiveUpGoods turns it into goods 501, the id the cancel is
  // expected to carry.
  int getGiveUpRechargeGoodsId(int) const override { return 501; }
};
struct GiveUpGoods : GoodsManager {
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return goodsPriced(id, 6); }
};

// Adds the two managers the give-up offer takes its goods from. They go in after the base set-up
// and before a test opens an offer.
class SurrenderOfferTest : public AlertDispatchTest {
 protected:
  void SetUp() override {
    AlertDispatchTest::SetUp();
    replace<GiveUpSeats, SeatManager>(kSeatManagerPath);
    replace<GiveUpGoods, GoodsManager>(kGoodsManagerPath);
  }
};

// The single-play give-up offer cancels only by its refusal, pressed by the player or by its timer.
TEST_F(SurrenderOfferTest, TheSinglePlayOfferCancelsOnlyByItsRefusal) {
  const pf::Table room = {{"roomId", 1}, {"modeType", 1}};
  auto closed = TableAlertOpeners(alerts()).showSurrenderAlert(room);
  ASSERT_NE(closed, nullptr);
  auto* frame = dynamic_cast<QuickRechargeAlertLayer*>(closed.get());
  ASSERT_NE(frame, nullptr);
  // The close goes through the dialog's own frame callback and not through press(), so the
  // dialog's handling of its frame is covered too.
  frame->frameNodeDidClickedClose(*frame->getFrameNode());
  EXPECT_FALSE(isOpen(closed));
  // Waits past the moment of the automatic refusal. A timer that outlived the closed dialog would
  // add a cancel here.
  step(TableAlertOpeners::kSurrenderAutoRefuseDelay + 1);
  EXPECT_TRUE(cancels_.empty());

  auto unanswered = TableAlertOpeners(alerts()).showSurrenderAlert(room);
  // Stops one second short of the delay, where nothing may have happened yet. The next 1.5 seconds
  // end half a second past it.
  step(TableAlertOpeners::kSurrenderAutoRefuseDelay - 1);
  EXPECT_TRUE(cancels_.empty());
  step(1.5f);
  EXPECT_FALSE(isOpen(unanswered));
  EXPECT_EQ(cancels_, std::vector<int>{501});
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// The private rooms and card friends record what the dialogs asked of them.
struct RecordingRooms : PrivateManager {
  // Requests as text in the order they were made, booleans written as 1 or 0: "invite 1 501"
  // accepts the invitation of 501, and "enter 501 0 2" enters his room with type 0 at position 2.
  std::vector<std::string> sent;
  bool acceptGoesOut = true;
  SendResult requestDealInviteEnterRoom(bool accept, std::int64_t host) override {
    sent.push_back("invite " + std::to_string(accept) + " " + std::to_string(host));
    // The request is recorded before this answer, so a failed one appears in the list as well; the
    // flag changes only what the controller is told.
    return {acceptGoesOut, ""};
  }
  SendResult requestEnterRoom(std::int64_t host, int type, int position) override {
    sent.push_back("enter " + std::to_string(host) + " " + std::to_string(type) + " " + std::to_string(position));
    return {true, ""};
  }
  bool exitGoesOut = true;
  SendResult requestExitRoom() override {
    sent.push_back("exit");
    return {exitGoesOut, ""};
  }
  SendResult requestPrivateSettingRoom(std::int64_t uid, std::optional<int> applyFriend, std::optional<int> enterRoom,
                                       std::optional<bool> autopay) override {
    // Permissions that are not sent show as -1, which keeps them apart from a sent 0. Auto-pay has
    // no such mark: absent and false both show as 0.
    sent.push_back("setting " + std::to_string(uid) + " " + std::to_string(applyFriend.value_or(-1)) + " " +
                   std::to_string(enterRoom.value_or(-1)) + " " + std::to_string(autopay.value_or(false)));
    return {true, ""};
  }
};
struct RecordingCardFriends : CardFriendManager {
  bool full = false;
  std::vector<std::string> answers;
  bool isMaxCarFriendCount() const override { return full; }
  SendResult requestDealApplyCardFriend(std::int64_t applicant, bool friendAnswer, bool enterRoom) override {
    // Applicant, the answer to the friendship, the answer to entering the room: "601 1 0" takes
    // the friend but does not enter.
    answers.push_back(std::to_string(applicant) + " " + std::to_string(friendAnswer) + " " + std::to_string(enterRoom));
    return {true, ""};
  }
};

class PrivateDialogTest : public AlertDispatchTest {
 protected:
  void SetUp() override {
    AlertDispatchTest::SetUp();
    rooms_ = replace<RecordingRooms, PrivateManager>(kPrivateManagerPath);
    friends_ = replace<RecordingCardFriends, CardFriendManager>(kCardFriendManagerPath);
    gMgr().getTodayManager();  // the day's refusals
    // A known host to start from. It lets a test see the host forgotten (0) or replaced (702), and
    // it is the uid that makes the player the host in the settings test.
    rooms_->setHostId(300);
  }
  // The round and the login live in global managers. They are reset before the base tears down, so
  // that a running game does not block the dialogs of a later test.
  void TearDown() override {
    gMgr().getSeatManager()->setSeatData(nullptr);
    gMgr().getLoginManager()->setIsLogin(false);
    AlertDispatchTest::TearDown();
  }
  // A round of that hall (202 online, 401 private) in that state, with the player logged in.
  static std::shared_ptr<SeatData> playRound(int hall, int status) {
    gMgr().getLoginManager()->setIsLogin(true);
    // The room number is derived from the hall, 202 giving 2021 and 401 giving 4011. The round is
    // returned so that a test can check that this very object was handed on.
    auto round = SeatData::create(pf::Table{{"room", {{"hall", hall}, {"room", hall * 10 + 1}, {"gameType", 2}}}});
    round->setStatus(status);
    gMgr().getSeatManager()->setSeatData(round);
    return round;
  }
  // The count-down ticks once a frame at most: time passes a second a frame.
  static void seconds(int count) {
    // Nine steps of one second take the count from 10 to 1. A single step of nine seconds would be
    // one frame and so at most one tick.
    for (int i = 0; i < count; ++i) step(1);
  }
  // The invitation comes from player 501 for position 2, the values that reappear in the expected
  // "enter 501 0 2".
  PrivateInviteAlertLayerPtr invite() {
    return std::dynamic_pointer_cast<PrivateInviteAlertLayer>(
        PrivateRoomAlertOpeners(alerts()).showPrivateInviteAlertLayer(
            {{"fromuid", 501}, {"fromname", "阿福"}, {"position", 2}}));
  }
  MoveToPrivateAlertLayerPtr moveNotice(int host) {
    // Created and pushed by hand instead of through an opener. The host is the caller's choice;
    // the rid is not part of the recorded enter request.
    auto notice = MoveToPrivateAlertLayer::create({{"fromuid", host}, {"rid", 800123}, {"fromname", "房主"}});
    alerts().pushAlertLayer(notice);
    return notice;
  }
  // Type 0 asks for friendship alone and type 1 for the room as well, so agreeing is answered "601
  // 1 0" or "601 1 1".
  VerifyApplicationAlertLayerPtr application(int type) {
    return std::dynamic_pointer_cast<VerifyApplicationAlertLayer>(
        PrivateRoomAlertOpeners(alerts()).showVerifyApplicationLayer(
            {{"fromuid", 601}, {"type", type}, {"nickname", "小明"}, {"content", "一起打牌"}}));
  }
  std::shared_ptr<RecordingRooms> rooms_;
  std::shared_ptr<RecordingCardFriends> friends_;
};

TEST_F(PrivateDialogTest, AnUnansweredInvitationRefusesItselfAfterTenSeconds) {
  auto alert = invite();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getLeftButton()->getTitleForState(kNormalButtonState), std::string("拒绝(10)"));
  seconds(9);
  EXPECT_TRUE(isOpen(alert));
  EXPECT_EQ(alert->getLeftButton()->getTitleForState(kNormalButtonState), std::string("拒绝(1)"));
  // Up to the last second the host is unchanged; it is forgotten only when the refusal takes
  // effect.
  EXPECT_EQ(rooms_->getHostId(), 300);
  seconds(1);
  EXPECT_FALSE(isOpen(alert));
  EXPECT_EQ(rooms_->getHostId(), 0);
  EXPECT_TRUE(rooms_->sent.empty()) << "a refusal sends nothing";
  // Runs on for longer than a whole count, to show that the closed dialog neither starts again nor
  // keeps counting.
  seconds(11);
  EXPECT_FALSE(alert->isCounting());
}

TEST_F(PrivateDialogTest, AcceptingDuringARunningOnlineGameOpensTheUnfinishedGameOverTheInvitation) {
  struct Case {
    const char* what;
    int hall, status;
    // A round blocks only if it is at an online hall and also under way, either playing or
    // choosing the void suit. The last two cases each lack one of the two conditions.
    bool blocked;
  } cases[] = {
      {"online, playing", 202, kSeatPlaying, true},
      {"online, choosing the void suit", 202, kSeatLack, true},
      {"online, between hands", 202, 0, false},
      {"private, playing", 401, kSeatPlaying, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rooms_->sent.clear();
    playRound(c.hall, c.status);
    auto alert = invite();
    press(*alert, Press::kRight);
    // The count stops on the press in both outcomes, blocked or not.
    EXPECT_FALSE(alert->isCounting());
    if (c.blocked) {
      EXPECT_TRUE(isOpen(alert));
      ASSERT_FALSE(alerts().getAlertArr().empty());
      // The last entry of the stack is the dialog on top, so the unfinished game covers the
      // invitation and does not replace it.
      EXPECT_EQ(alerts().getAlertArr().back()->getId(), AlertId::kExistGame);
      EXPECT_TRUE(rooms_->sent.empty());
      // Two seconds more than the full count of ten. A count still running would have refused and
      // closed the invitation by now.
      seconds(12);
      EXPECT_TRUE(isOpen(alert)) << "the count-down stopped";
    } else {
      EXPECT_FALSE(isOpen(alert));
      // The acceptance has to go out first and the request for the room second; the comparison of
      // the list fixes that order.
      EXPECT_EQ(rooms_->sent, (std::vector<std::string>{"invite 1 501", "enter 501 0 2"}));
      ASSERT_NE(controller().getLoadingRootLayer()->getLoadingLayer(), nullptr);
    }
    hideEverything(alerts());
    // The loading layer is not part of the alert stack, so it has to be hidden separately before
    // the next case.
    controller().getLoadingRootLayer()->hideLoading();
  }
}

TEST_F(PrivateDialogTest, AnAcceptanceThatDidNotGoOutEntersNoRoom) {
  rooms_->acceptGoesOut = false;
  auto alert = invite();
  press(*alert, Press::kRight);
  EXPECT_FALSE(isOpen(alert));
  // The request for the room depends on the acceptance having gone out. The dialog closes all the
  // same, but neither a second request nor a loading layer follows.
  EXPECT_EQ(rooms_->sent, std::vector<std::string>{"invite 1 501"});
  EXPECT_EQ(controller().getLoadingRootLayer()->getLoadingLayer(), nullptr);
}

TEST_F(PrivateDialogTest, TheUnfinishedGameResumesOnlineTablesButNotPrivateOnes) {
  // A private round is taken up again by the private hall: no table opens from here.
  auto privateRound = playRound(401, kSeatPlaying);
  press(*text(AlertId::kExistGame), Press::kRight);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "StoreScene");
  // No seat was handed to the online table manager, which together with the unchanged scene shows
  // that the press opened no table.
  EXPECT_EQ(gMgr().getGameOnlineManager()->getSeatData(), nullptr);

  auto onlineRound = playRound(202, kSeatPlaying);
  press(*text(AlertId::kExistGame), Press::kRight);
  // Checked before settle(): the round is handed over during the press itself, ahead of the change
  // of scene.
  EXPECT_EQ(gMgr().getGameOnlineManager()->getSeatData(), onlineRound);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "GameOnlineScene");
}

TEST_F(PrivateDialogTest, TheMoveToTheRoomEntersTheAcceptingHostsRoomUnlessAGameRuns) {
  auto blocked = moveNotice(702);
  playRound(202, kSeatPlaying);
  // The running round holds the move back just as it does an invitation: the notice stays open
  // with the unfinished game over it.
  press(*blocked, Press::kRight);
  EXPECT_TRUE(isOpen(blocked));
  EXPECT_EQ(alerts().getAlertArr().back()->getId(), AlertId::kExistGame);
  hideEverything(alerts());

  // Without a round nothing blocks the move any longer.
  gMgr().getSeatManager()->setSeatData(nullptr);
  auto move = moveNotice(702);
  press(*move, Press::kRight);
  EXPECT_FALSE(isOpen(move));
  EXPECT_EQ(rooms_->getHostId(), 702);
  // The list was not cleared in between, so a single entry also proves that the blocked press sent
  // nothing.
  EXPECT_EQ(rooms_->sent, std::vector<std::string>{"enter 702 0 0"});
}

TEST_F(PrivateDialogTest, ApplicationsAreAnsweredAndATickedRefusalTurnsTheApplicantAwayForTheDay) {
  struct Case {
    const char* what;
    int type;
    Press button;
    // Ticked is combined with an agreement on purpose: the tick must count only for a refusal. A
    // full list does not hold the agreement back; it is sent and a toast is shown in addition.
    bool ticked, full;
    std::string answer;
    bool toastFull;
  } cases[] = {
      {"refused", 1, Press::kLeft, false, false, "601 0 0", false},
      {"agreed, friend only", 0, Press::kRight, false, false, "601 1 0", false},
      {"agreed with the room", 1, Press::kRight, true, false, "601 1 1", false},
      {"agreed with a full list", 1, Press::kRight, false, true, "601 1 1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    friends_->answers.clear();
    friends_->full = c.full;
    auto alert = application(c.type);
    ASSERT_NE(alert, nullptr);
    // Calls the toggle's listener as a tap would. It is given false and leaves the box ticked, as
    // the later check on getConfirm() shows.
    if (c.ticked) alert->getConfirmToggle()->getClickedListener()(*alert->getConfirmToggle(), false);
    press(*alert, c.button);
    EXPECT_FALSE(isOpen(alert));
    EXPECT_EQ(friends_->answers, std::vector<std::string>{c.answer});
    const auto toasts = testsupport::toastTexts(controller());
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "您的牌友已满"), c.toastFull ? 1 : 0);
    EXPECT_TRUE(getTodayValue("601").is_null()) << "only a ticked refusal remembers";
    hideEverything(alerts());
    step(2);
  }

  auto refused = application(1);
  auto& toggle = *refused->getConfirmToggle();
  toggle.getClickedListener()(toggle, false);
  EXPECT_TRUE(refused->getConfirmButton()->getConfirm());
  press(*refused, Press::kLeft);
  // Remembered for the day under the applicant's uid as text. A further application that arrives
  // as a message is checked against it and opens no dialog.
  EXPECT_EQ(getTodayValue("601"), true);
  // A later application of the same player is not shown today.
  sendMsg("onPublishApplyCardFriend", pf::Table{{"data", {{"fromuid", 601}, {"type", 1}}}});
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kVerifyApplication), nullptr);
}

TEST_F(PrivateDialogTest, ScreenshotsOfTheInvitationCountingDownAndOfATickedApplication) {
  auto alert = invite();
  seconds(3);
  // Three ticks off the ten. The count is fixed before the picture, which therefore shows the same
  // title on each run.
  EXPECT_EQ(alert->getLeftButton()->getTitleForState(kNormalButtonState), std::string("拒绝(7)"));
  EXPECT_EQ(alert->getMessageLabel()->getString(), "玩家阿福邀请您进行PK场游戏");
  testsupport::screenshot("private_invite");
  hideEverything(alerts());

  auto verify = application(1);
  auto& toggle = *verify->getConfirmToggle();
  toggle.getClickedListener()(toggle, false);
  verify->updataeMessage("我们再来一局");
  settle();
  // Searched for and not compared whole, as the label may hold more than the applicant's words.
  EXPECT_NE(verify->getMessageLabel()->getString().find("我们再来一局"), std::string::npos);
  testsupport::screenshot("verify_application");
}

TEST_F(PrivateDialogTest, TheSendersHeadShowsHisPictureOrTheDefaultOfHisSex) {
  struct Case {
    const char* what;
    // One sender serves both dialogs. Only the key of the name differs, "fromname" for the
    // invitation and "nickname" for the application, so head, sex and VIP level come from the same
    // values.
    pf::Table sender;
    // Empty when the sender has no icon. The default picture is checked in both cases, so it is
    // set even where a net image is on its way.
    std::optional<std::string> url;
    std::string defaultImage;
    bool vip;
  } cases[] = {
      {"a man with a picture", {{"fromuid", 601}, {"icon", "h601.jpg"}, {"sex", kMale}, {"vipLevel", 3}},
       NetHeadImageUrl("h601.jpg"), getDefaultHeadImage(kMale), true},
      {"a woman without one", {{"fromuid", 602}, {"sex", 2}, {"vipLevel", 0}}, std::nullopt, getDefaultHeadImage(2),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Table invitation = c.sender;
    invitation["fromname"] = "阿福";
    pf::Table application = c.sender;
    application["nickname"] = "小明";
    const std::shared_ptr<PrivateAnswerAlertLayer> dialogs[] = {
        std::dynamic_pointer_cast<PrivateAnswerAlertLayer>(
            PrivateRoomAlertOpeners(alerts()).showPrivateInviteAlertLayer(invitation)),
        std::dynamic_pointer_cast<PrivateAnswerAlertLayer>(
            PrivateRoomAlertOpeners(alerts()).showVerifyApplicationLayer(application))};
    for (const auto& dialog : dialogs) {
      ASSERT_NE(dialog, nullptr);
      const auto& head = dialog->getHeadNode();
      ASSERT_NE(head, nullptr);
      EXPECT_EQ(head->getUid(), c.sender["fromuid"].get<std::int64_t>());
      EXPECT_EQ(head->getNetImage()->getUrl(), c.url);
      EXPECT_EQ(head->getNetImage()->getDefaultSpriteName(), c.defaultImage);
      EXPECT_FALSE(head->getEnabled()) << "a tap on the head does nothing";
    }
    // Checked for the sender of level 3 as well, so the badge is missing by the kind of dialog and
    // not for want of a level. The application shows it for level 3 and hides it for 0.
    EXPECT_FALSE(dialogs[0]->getHeadNode()->getVipBadge()->isVisible()) << "the invitation shows no VIP badge";
    EXPECT_EQ(dialogs[1]->getHeadNode()->getVipBadge()->isVisible(), c.vip);
    hideEverything(alerts());
  }
}

// The room's permissions go, for its host, only when the host changed one; otherwise the save is
// the player's own auto-pay alone, host or not.
TEST_F(PrivateDialogTest, SavingTheRoomSettingsSendsThemForTheHostOrThePlayerAndClosesEveryDialog) {
  using Edit = std::function<void(PrivateSettingAlertLayer&)>;
  // Auto-pay is off in both tables, so switching it on is a real change. "filled" starts with
  // permissions of 1, which shows that unchanged permissions go out as absent, even when they are
  // not 0.
  const pf::Table opened{{"applyFriendAuth", 0}, {"enterRoomAuth", 0}, {"autopay", false}};
  const pf::Table filled{{"applyFriendAuth", 1}, {"enterRoomAuth", 1}, {"autopay", false}};
  struct Case {
    const char* what;
    bool host;
    pf::Table settings;  // null: no settings dialog open
    Edit edit;
    Press button;
    // With one permission changed, the host sends both: "setting 300 0 1 0" carries the untouched
    // 0 beside the new 1. With auto-pay alone it is "setting 300 -1 -1 1", the same form a
    // player's save has.
    std::vector<std::string> sent;
  } cases[] = {
      {"the host's seat rule", true, opened, [](PrivateSettingAlertLayer& d) { d.setEnterRoomAuth(1); }, Press::kRight,
       {"setting 300 0 1 0"}},
      {"the host's strangers' rule and auto-pay", true, opened,
       [](PrivateSettingAlertLayer& d) {
         d.setApplyFriendAuth(1);
         d.setAutoPay(true);
       },
       Press::kRight, {"setting 300 1 0 1"}},
      {"the host's auto-pay alone", true, filled, [](PrivateSettingAlertLayer& d) { d.setAutoPay(true); }, Press::kRight,
       {"setting 300 -1 -1 1"}},
      {"a player's auto-pay", false, filled, [](PrivateSettingAlertLayer& d) { d.setAutoPay(true); }, Press::kRight,
       {"setting 8801 -1 -1 1"}},
      {"not saved", false, filled, [](PrivateSettingAlertLayer& d) { d.setAutoPay(true); }, Press::kLeft, {}},
      {"no settings dialog", false, nullptr, nullptr, Press::kRight, {}},
  };
  // Gives the notice dialog something to show, since each case opens it below and requires it to
  // be there.
  gMgr().getNoticeManager()->setNoticeData(NoticeData::create({{"id", 2}, {"content", "[]"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 300 is the host id set in SetUp, and the save is sent under this uid.
    VKData()[kUid] = c.host ? 300 : 8801;
    rooms_->sent.clear();
    PrivateSettingAlertLayerPtr settings;
    if (!c.settings.is_null()) {
      settings = PrivateSettingAlertLayer::create({{"isHost", c.host}, {"settingData", c.settings}});
      alerts().pushAlertLayer(settings);
      c.edit(*settings);
      // Without a recorded change there would be nothing to save, and the case would prove little.
      ASSERT_TRUE(settings->isInfoChanged());
    }
    auto ask = text(AlertId::kPrivateSaveGame);
    ASSERT_NE(ask, nullptr);
    ASSERT_NE(SystemAlertOpeners(alerts()).showNotice(), nullptr);  // any other dialog closes as well
    // The question is pressed while the notice lies over it. Every dialog still has to go, above
    // it and below it.
    press(*ask, c.button);
    EXPECT_EQ(rooms_->sent, c.sent);
    if (settings) {
      EXPECT_FALSE(settings->getEnabledSave());
    }
    EXPECT_TRUE(alerts().getAlertArr().empty()) << "the settings dialog closes without a second prompt";
    step(0.2f);
  }
  // The uid is kept in global data, so it is removed for the tests that follow.
  VKData().erase(kUid);
}

// The private table of a connected player; the pause warning leaves it for the private hall.
class PrivateTableDialogTest : public PrivateDialogTest {
 protected:
  void SetUp() override {
    PrivateDialogTest::SetUp();
    // The player is connected before the table is entered, because this flag is what the table's
    // connection check goes by.
    services_->login = true;
    enter("PrivateTableScene");
    settle();
  }
  // The cast to a reference throws if another screen is open, so call it only while the private
  // table is the current scene.
  PrivateTableController& table() { return dynamic_cast<PrivateTableController&>(controller()); }
};

TEST_F(PrivateTableDialogTest, ThePauseWarningLeavesForThePrivateHallOnlyWhenTheExitGoesOut) {
  struct Case {
    const char* what;
    // The case that leaves must stay last: after it the scene is the private hall, and the other
    // two need the table.
    bool connected, exitGoesOut;
    std::vector<std::string> sent;
    bool leaves, warningStays;
  } cases[] = {
      // Offline the connection check's network-error dialog takes the screen.
      {"offline", false, true, {}, false, false},
      {"the exit could not be sent", true, false, {"exit"}, false, true},
      {"the exit went out", true, true, {"exit"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rooms_->sent.clear();
    rooms_->exitGoesOut = c.exitGoesOut;
    services_->login = c.connected;
    // Offline takes both the lost login above and an unreachable network.
    if (!c.connected) NetworkManager::getInstance().setNetStatus(kNetworkStatusNotReachable);
    auto warning = text(AlertId::kPrivatePauseGameWarning);
    ASSERT_NE(warning, nullptr);
    press(*warning, Press::kRight);
    settle();
    EXPECT_EQ(rooms_->sent, c.sent);
    EXPECT_EQ(runningScene().getSceneName(), c.leaves ? "PrivateHallScene" : "PrivateTableScene");
    EXPECT_EQ(isOpen(warning), c.warningStays);
    if (!c.leaves) {
      // Needed only where the table stays open, to clear the dialog and the loading layer the
      // failed exit left behind.
      hideEverything(alerts());
      controller().getLoadingRootLayer()->hideLoading();
    }
    // Restored after every case, the last included, because the network manager is a single
    // instance shared by all tests.
    NetworkManager::getInstance().setNetStatus(kNetworkStatusReachableViaWiFi);
  }
}

TEST_F(PrivateTableDialogTest, AcceptingAnInvitationAtThePrivateTableForgetsItsRoomState) {
  // Any status would do; it has to be present before the press for its disappearance to mean
  // something.
  table().setRoomStatus(4);
  press(*invite(), Press::kRight);
  EXPECT_EQ(table().getRoomStatus(), std::nullopt);
  EXPECT_EQ(rooms_->sent, (std::vector<std::string>{"invite 1 501", "enter 501 0 2"}));
}

struct RecordingStore : StoreManager {
  std::vector<std::pair<std::int64_t, int>> bought;
  SendResult requestBuyGoods(std::optional<std::int64_t> uid, std::optional<int> goodsId) override {
    // A missing uid or goods id is filed as 0, so an incomplete request is seen and not lost.
    bought.emplace_back(uid.value_or(0), goodsId.value_or(0));
    return {true, ""};
  }
};

// Three presses give one purchase: the left button only declines, the right one repeats the
// purchase of goods 55, and the right one without goods closes with nothing to buy.
TEST_F(AlertDispatchTest, AFailedDiamondPurchaseIsTriedAgainOnlyWithItsGoods) {
  auto store = replace<RecordingStore, StoreManager>(kStoreManagerPath);
  // The purchase is requested for this uid, the first half of the expected pair.
  VKData()[kUid] = 8801;
  auto withGoods = PayAlertOpeners(alerts()).showBuyFailedAlert(goodsPriced(55, 6));
  ASSERT_NE(withGoods, nullptr);
  press(*withGoods, Press::kLeft);
  EXPECT_TRUE(store->bought.empty());
  withGoods = PayAlertOpeners(alerts()).showBuyFailedAlert(goodsPriced(55, 6));
  press(*withGoods, Press::kRight);
  EXPECT_FALSE(isOpen(withGoods));
  auto without = PayAlertOpeners(alerts()).showBuyFailedAlert(nullptr);
  ASSERT_NE(without, nullptr);
  press(*without, Press::kRight);
  EXPECT_FALSE(isOpen(without));
  EXPECT_EQ(store->bought, (std::vector<std::pair<std::int64_t, int>>{{8801, 55}}));
  VKData().erase(kUid);
}

struct RecordingBag : BagManager {
  bool sends = true;
  std::vector<std::string> exchanges;
  SendResult requestExchangeReal(std::int64_t, const ItemDataPtr& row, const std::string& phone,
                                 const std::string& name, const std::string& address) override {
    // Recorded before the answer, so refused requests count too. A missing item shows as -1; the
    // first argument is not kept.
    exchanges.push_back(std::to_string(row ? row->getId() : -1) + " " + phone + " " + name + " " + address);
    return {sends, sends ? "" : "refused"};
  }
};

TEST_F(AlertDispatchTest, TheRealGoodsExchangeSendsTheStoredAddressOrOpensItsFailure) {
  auto bag = replace<RecordingBag, BagManager>(kBagManagerPath);
  setValue(kExchangeRealPhone, "13800000000");
  setValue(kExchangeRealName, "王五");
  setValue(kExchangeRealAddress, "北京");
  auto item = ItemData::create({{"id", 1201}, {"count", 1}});
  for (bool sends : {true, false}) {
    SCOPED_TRACE(sends ? "sent" : "not sent");
    bag->sends = sends;
    // The request carries the remembered entries, whatever the dialog shows.
    auto confirm = ItemAlertOpeners(alerts()).showExchangeRealConfirm(item, "13900000000", "赵六", "上海");
    ASSERT_NE(confirm, nullptr);
    press(*confirm, Press::kRight);
    EXPECT_FALSE(isOpen(confirm));
    // The failure dialog opens exactly when the request did not go out. The confirmation closes
    // either way.
    EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kExchangeRealFailed) != nullptr, !sends);
    hideEverything(alerts());
  }
  // Both rounds sent the same line. The parentheses matter: they ask for two copies of one string.
  EXPECT_EQ(bag->exchanges, (std::vector<std::string>(2, "1201 13800000000 王五 北京")));

  // Its other button opens the form again for the same item.
  auto confirm = ItemAlertOpeners(alerts()).showExchangeRealConfirm(item, "13800000000", "王五", "北京");
  press(*confirm, Press::kLeft);
  // Taken from the top of the stack and checked by type, then by the id of the item it was given.
  const auto* form = dynamic_cast<ExchangeRealLayer*>(alerts().getAlertArr().back().get());
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->getData(), nullptr);
  EXPECT_EQ(form->getData()->getId(), 1201);
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

struct RecordingArena : ArenaManager {
  int enterTeams = 0, clearedTeams = 0, leftTeams = 0;
  ArenaTeamDataPtr team;
  // Answers with the member a test sets. Clearing the team runs the base's version, which does not
  // touch this member, so the test alone decides which team is seen.
  ArenaTeamDataPtr getArenaTeamData() const override { return team; }
  SendResult requestArenaEnterTeam(bool) override {
    ++enterTeams;
    return {};
  }
  SendResult requestArenaLeaveTeam() override {
    ++leftTeams;
    return {};
  }
  void clearTeamData() override {
    ++clearedTeams;
    // Counts the call and still lets the real clearing run, unlike the two requests above, which
    // send nothing.
    ArenaManager::clearTeamData();
  }
};

// Leaving the team while it is matching only explains that it cannot be left now.
TEST_F(AlertDispatchTest, LeavingAMatchingArenaTeamIsRefused) {
  auto arena = replace<RecordingArena, ArenaManager>(kArenaManagerPath);
  arena->team = ArenaTeamData::create({{"status", kMatching}});
  auto alert = text(AlertId::kArenaLeaveTeam);
  ASSERT_NE(alert, nullptr);
  // A team that is matching gets a dialog of its own explaining the refusal. The question closes
  // and no leave request is made.
  press(*alert, Press::kRight);
  EXPECT_FALSE(isOpen(alert));
  EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kArenaMatchingLeaveTeam), nullptr);
  EXPECT_EQ(arena->leftTeams, 0);
  hideEverything(alerts());

  // The same question and button with another status: now one leave request goes out and the
  // arena's home opens. The status alone makes the difference.
  arena->team = ArenaTeamData::create({{"status", kArenaing}});
  press(*text(AlertId::kArenaLeaveTeam), Press::kRight);
  settle();
  EXPECT_EQ(arena->leftTeams, 1);
  EXPECT_EQ(runningScene().getSceneName(), "ArenaHomeScene");
}

// Playing on after an arena game: a new team for the same room when the gold still reaches it.
TEST_F(AlertDispatchTest, TheArenaGameOverPlaysOnOnlyWithARoomAndEnoughGold) {
  auto arena = replace<RecordingArena, ArenaManager>(kArenaManagerPath);
  struct Case {
    const char* what;
    // Room 4999 comes with plenty of gold, so it is refused for the room itself. Room 1012 is
    // tried with 1000 and with 9000, and only the larger sum is enough.
    std::optional<int> room;
    std::optional<long long> gold;  // none: the profile is not loaded
    bool stays;
    int enterTeams;
    bool autoInvite;
    // Only its presence is used: a text means that the arena's gold dialog must be open. The words
    // themselves are not compared.
    const char* opened;  // the dialog opened over it, if any
  } cases[] = {
      {"a room the catalogue lacks", 4999, 9000, true, 0, false, nullptr},
      {"too little gold", 1012, 1000, true, 0, false, "gold offer"},
      {"enough gold", 1012, 9000, false, 1, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    arena->enterTeams = 0;
    // Reset for each case, because playing on turns it on; without the reset a leftover true could
    // hide a failure.
    arena->setIsNeedAutoInviteLastGroupPlayer(false);
    if (c.room) arena->setSelectedRoomId(*c.room);
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", 77}, {"gold", *c.gold}}));
    auto alert = text(AlertId::kArenaGameDidEnd);
    ASSERT_NE(alert, nullptr);
    press(*alert, Press::kRight);
    EXPECT_EQ(isOpen(alert), c.stays);
    EXPECT_EQ(arena->enterTeams, c.enterTeams);
    EXPECT_EQ(arena->isNeedAutoInviteLastGroupPlayer(), c.autoInvite);
    EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kArenaGoldNotEnough) != nullptr, c.opened != nullptr);
    hideEverything(alerts());
  }
  // Read once after all three cases. The single toast belongs to the unknown room, as too little
  // gold opens a dialog and enough gold needs neither.
  EXPECT_EQ(testsupport::toastTexts(controller()), std::vector<std::string>{"无法创建队伍"});
}

}  // namespace
}  // namespace mj
