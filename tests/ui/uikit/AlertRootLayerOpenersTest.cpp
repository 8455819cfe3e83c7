/*
 * Opens the client's dialogs through their opener classes and checks what a player or the event
 * log would then find: the dialog's number, its texts, the goods it carries, the events queued and
 * how it closes. A shared fixture swaps six managers for fakes whose fields a test sets before
 * opening, so the opener reads those answers while choosing a dialog or refusing with null. Most
 * tests run a table of cases in one loop and therefore clear the event queue and close the dialog
 * before the next case. Time moves only when a test steps it, which is how pop-ins, waits and
 * count-downs are measured. Some state is global (the registered views, the network error text,
 * the bound online parameters) and has to be put back after use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "ui/views/public/BuySuccessfulAlertLayer.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/package/PackageManager.h"
#include "ui/views/package/BeanPackageAlertLayer.h"
#include "ui/views/package/FiveDaysPackageAlertLayer.h"
#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/GeneralPackageAlertLayer.h"
#include "ui/views/package/NewbieSignAlertLayer.h"
#include "ui/views/package/PackageReturnAlertLayer.h"
#include "ui/views/package/PackageReturnGoldNode.h"
#include "ui/views/package/PackageTreasureAlertLayer.h"
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"
#include "ui/views/package/XingYunPackageAlertLayer.h"
#include "ui/views/bag/ItemTimeOverAlertLayer.h"
#include "ui/views/pay/PayFailAlertLayer.h"
#include "ui/views/pay/PaySuccessAlertLayer.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"
#include "ui/views/reward/NewPlayerGiftAlertLayer.h"
#include "ui/views/reward/ReliefAlertLayer.h"
#include "ui/views/reward/UpdateLevel.h"
#include "ui/views/system/NoticeAlertLayer.h"
#include "ui/views/user/UploadHeadLayer.h"
#include "services/models/pay/PayManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/relief/ReliefManager.h"
#include "table/seat/SeatManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/task/TaskManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/private/PrivateInviteAlertLayer.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "platform/base/PlatformLog.h"
#include "platform/ui/FontMetrics.h"
#include "support/ResourcePaths.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/ScreenFixture.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "ui/views/bag/ItemAlertOpeners.h"
#include "ui/views/system/MigrationAlertOpeners.h"
#include "ui/views/package/PackageAlertLayer.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/package/SpecialPackageAlertLayer.h"
#include "platform/engine/Director.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/private/PrivateRoomAlertOpeners.h"
#include "ui/views/rankmatch/RankmatchAlertOpeners.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/game/table/TableAlertOpeners.h"
#include "ui/views/rankmatch/RankmatchAlertLayer.h"
#include "support/SourceTree.h"
#include "ui/views/login/ConnectionAlertOpeners.h"

namespace mj {
namespace {

// What the exit and give-up offers read of the table: whether a game was played, and the give-up
// goods of every room.
struct FakeSeats : SeatManager {
  // True by default, because an exit without a played game stops at the first condition and never
  // reaches the others.
  bool played = true;
  // With 0 and an empty goods catalogue the lookup of the give-up goods finds nothing.
  int giveUpGoods = 0;
  bool getIsDidPlayGame() const override { return played; }
  int getGiveUpRechargeGoodsId(int) const override { return giveUpGoods; }
};
// The two flags are independent, so a test can set both and see which one the opener asks first.
struct FakeTasks : TaskManager {
  bool unread = false, undone = false;
  bool getIsHasUnread() override { return unread; }
  bool hasUndoneTask() override { return undone; }
};
struct FakePays : PayManager {
  bool paidToday = false;
  bool getTodayDidPay() override { return paidToday; }
};
// Hands out the very record a test stored, not a copy. Tests rely on this to compare goods by
// pointer and to see the package kind an opener writes on them.
struct FakeGoods : GoodsManager {
  std::map<int, std::shared_ptr<GoodsData>> byId;
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override {
    const auto found = byId.find(id);
    // Looks up with find, since operator[] would add an empty entry for an unknown id.
    return found == byId.end() ? nullptr : found->second;
  }
};
// Serves rows set by the test and writes down the two calls that would otherwise change package
// state. A row left untouched is a null table, which stands for no configuration; an empty array
// is a different case and is tested apart.
struct FakePackages : PackageManager {
  std::vector<std::pair<int, int>> triggers;  // kind, goods id
  int seatRechargeMarks = 0;
  pf::Table brokeRow, fiveDaysRow, beanList;
  pf::Table getBeanPackageDataArr() override { return beanList; }
  std::map<int, int> payCounts;
  pf::Table getBrokePackageAlertConfig() override { return brokeRow; }
  pf::Table getFiveDaysPackageAlertConfig() override { return fiveDaysRow; }
  // operator[] adds a zero for goods not seen before, so goods count as never bought until a test
  // says otherwise.
  int getPayCount(int goodsId) override { return payCounts[goodsId]; }
  // Keeps kind and goods id in call order and drops the optional third argument, so a test cannot
  // check that one here.
  void requestCommonTrigger(int kind, int goodsId, std::optional<int> = std::nullopt) override { triggers.emplace_back(kind, goodsId); }
  // Counts the calls whatever flag they pass.
  void setIsTodayDidShowSeatRecharge(bool) override { ++seatRechargeMarks; }
};
// Counts requests to close the connection without closing one. The count runs through the whole
// test, so a loop must compare it with the value before its case.
struct CountingLogin : LoginManager {
  int closes = 0;
  void closeConnect() override { ++closes; }
};

// The marked-up texts a dialog shows, in drawing order.
std::string shownTexts(const pf::Node& node) {
  std::string texts;
  // A label's own text comes before its children's. The newline after it keeps the texts of two
  // labels from joining into a phrase that neither shows. A label without a string adds just the
  // newline.
  if (const auto* label = dynamic_cast<const RichLabel*>(&node)) texts += label->getString().value_or("") + "\n";
  for (const auto& child : node.getChildren()) texts += shownTexts(*child);
  return texts;
}

// Makes a new record on each call. Openers may mark a record with a package kind, so cases that
// check the mark take a fresh one. The gift text is the same for all goods, and the quick-recharge
// test repeats it when it builds the row it expects.
std::shared_ptr<GoodsData> goods(int id, const std::string& name, double price) {
  auto made = std::make_shared<GoodsData>(id, 0);
  made->setName(name);
  made->setPrice(price);
  made->setGiftDesc("送10钻石");
  return made;
}

// A running client whose table, task, pay, goods, package and login managers answer as each test
// sets them; the text-dialog table of the source tree.
class OpenersTest : public testsupport::ScreenFixture {
 protected:
  // The base set-up comes first because the replacements go into the client it starts. Each
  // replacement returns the fake's own type, so tests can set its fields while the openers see
  // just the manager interface.
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    seats_ = replace<FakeSeats, SeatManager>(kSeatManagerPath);
    tasks_ = replace<FakeTasks, TaskManager>(kTaskManagerPath);
    pays_ = replace<FakePays, PayManager>(kPayManagerPath);
    goods_ = replace<FakeGoods, GoodsManager>(kGoodsManagerPath);
    packages_ = replace<FakePackages, PackageManager>(kPackageManagerPath);
    login_ = replace<CountingLogin, LoginManager>(kLoginManagerPath);
    // With the sender running, events wait in the queue for its next round.
    gMgr().getSTManager()->startSendEventScheduler();
  }
  // The base tear-down comes last. Before it, the two globals that tests change are put back, so
  // that no server message or replaced view reaches the next test.
  void TearDown() override {
    kNetworkErrorMsg.reset();
    // Also drops creators that captured a test's local variables, which no longer exist at this
    // point.
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  // Asks the running scene anew on each call. A test may enter another scene in the middle of a
  // loop, and a reference kept from before would still mean the earlier scene's controller.
  ControllerBase& controller() { return *runningScene().getController(); }
  AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  // Returns pointers into the manager's queue, in queue order. Read them before the queue is
  // cleared again; the tests fetch them anew for each case.
  std::vector<const STEvent*> eventsOf(int id) const {
    std::vector<const STEvent*> found;
    for (const STEvent& event : gMgr().getSTManager()->getAllEvent())
      if (event.id == id) found.push_back(&event);
    return found;
  }
  // A label without a string reads as empty, so a search in it fails with a message instead of an
  // access to a missing value.
  static std::string message(const NormalAlertLayer& alert) {
    return alert.getMessageLabel()->getString().value_or("");
  }

  // The same objects the client holds, so a field changed here is what the next opener reads.
  std::shared_ptr<FakeSeats> seats_;
  std::shared_ptr<FakeTasks> tasks_;
  std::shared_ptr<FakePays> pays_;
  std::shared_ptr<FakeGoods> goods_;
  std::shared_ptr<FakePackages> packages_;
  std::shared_ptr<CountingLogin> login_;
};

// Sets the table, task, pay and goods answers for each row and checks which exit dialog wins. The
// conditions are asked in order: no game played, task rewards waiting, tasks unfinished, no
// payment today, and otherwise the last dialog. Row one has both task flags set and still expects
// kExit1, because the missing game is asked first.
TEST_F(OpenersTest, ExitOpensTheDialogOfTheFirstTrueCondition) {
  struct Case {
    const char* name;
    // goodsKnown decides whether goods 302 are in the catalogue. It matters for the fourth dialog,
    // which opens either way but carries goods just when they are known.
    bool played, unread, undone, paidToday, goodsKnown;
    int expected;
    const char* inMessage;  // a filled placeholder the message must show, or ""
  } cases[] = {
      {"no game yet, everything else true", false, true, true, false, true, AlertId::kExit1, ""},
      {"task rewards waiting", true, true, true, false, true, AlertId::kExit2, ""},
      {"unfinished tasks", true, false, true, false, true, AlertId::kExit3, ""},
      {"no payment today", true, false, false, false, true, AlertId::kExit4, "6.00元"},
      {"no payment today, goods unknown", true, false, false, false, false, AlertId::kExit4, "小钱"},
      {"paid today", true, false, false, true, true, AlertId::kExit5, ""},
  };
  enter("StoreScene");
  for (const Case& c : cases) {
    seats_->played = c.played;
    tasks_->unread = c.unread;
    tasks_->undone = c.undone;
    pays_->paidToday = c.paidToday;
    // Without this, goods 302 of an earlier case would still be found in the case that needs them
    // unknown.
    goods_->byId.clear();
    // The price of 6 is what the message shows as 6.00元. With the goods missing the message is
    // expected to say 小钱 instead.
    if (c.goodsKnown) goods_->byId[302] = goods(302, "超值礼包", 6);
    // Leaves the queue empty, so the count below belongs to this opening alone.
    gMgr().getSTManager()->clearAllEvent();

    const NormalAlertLayerPtr alert = SystemAlertOpeners(alerts()).showExit();
    ASSERT_NE(alert, nullptr) << c.name;
    EXPECT_EQ(alert->getId(), c.expected) << c.name;
    // Searching for an empty string succeeds at position 0, so rows with "" here check nothing
    // about the message.
    EXPECT_NE(message(*alert).find(c.inMessage), std::string::npos) << c.name << ": " << message(*alert);
    // The goods and the event go together: row four expects both, row five opens the same dialog
    // number with neither.
    const bool offersGoods = c.expected == AlertId::kExit4 && c.goodsKnown;
    EXPECT_EQ(alert->getGoodsData() != nullptr, offersGoods) << c.name;
    const auto events = eventsOf(kLEPayAlertShowed);
    // Stops the test before events[0] is read from an empty list.
    ASSERT_EQ(events.size(), offersGoods ? 1u : 0u) << c.name;
    if (offersGoods) {
      EXPECT_NE(events[0]->label.find("退出礼包"), std::string::npos) << events[0]->label;
      EXPECT_NE(events[0]->label.find("302"), std::string::npos) << events[0]->label;
    }
    // Closes what this case opened, and the step gives the closing time to run, so the next case
    // starts without a dialog.
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

// The network error on each kind of screen: which number, and whether the player may dismiss it.
TEST_F(OpenersTest, NetworkErrorOpensOnceAndIsDismissableOnlyAtHome) {
  // The home screen has two numbers, depending on whether single play is open; the store screen
  // has a third. Dismissable covers the close button, the back key and a tap outside, which are
  // checked to agree.
  struct Case {
    const char* scene;
    bool singleOpen;
    int expected;
    bool dismissable;
  } cases[] = {
      {"HomeScene", true, AlertId::kNetworkError, true},
      {"HomeScene", false, AlertId::kNetworkErrorNoSingle, true},
      {"StoreScene", true, AlertId::kNetworkErrorNoHome, false},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.scene) + (c.singleOpen ? " single" : " no single");
    // Set before the scene is entered, so the screen is built with the setting already in place.
    services_->singleOpen = c.singleOpen;
    enter(c.scene);
    settle();
    // The login fake lives through all three rows, so the check below is on the difference and not
    // on the total.
    const int closesBefore = login_->closes;
    // A dialog opened beforehand, there to show that the network error closes what is already
    // open.
    const NormalAlertLayerPtr earlier = SystemAlertOpeners(alerts()).showSaveInfo();
    // A loading indicator is put up as well, since the error has to take it down.
    LoadingParams loading;
    loading.text = "加载中";
    controller().getLoadingRootLayer()->showLoading(loading);
    // Comes after the preparations, so that an event they may have queued is not counted as the
    // error's.
    gMgr().getSTManager()->clearAllEvent();

    const NormalAlertLayerPtr alert = ConnectionAlertOpeners(alerts()).showNetworkError("timeout");
    ASSERT_NE(alert, nullptr) << name;
    // Asks again while the first dialog stands. The checks below also cover this call: one dialog,
    // one event and one closed connection in total.
    EXPECT_EQ(ConnectionAlertOpeners(alerts()).showNetworkError("timeout"), nullptr)
        << name << ": the second call finds it open";
    EXPECT_EQ(alert->getId(), c.expected) << name;
    EXPECT_TRUE(earlier->getHiding()) << name << ": the other dialogs close";
    // The earlier dialog may still be playing its closing, yet it no longer counts as open.
    ASSERT_EQ(alerts().getAlertArr().size(), 1u) << name;
    // A frame without a close button and one with a hidden button both count as not dismissable.
    EXPECT_EQ(alert->getFrameNode()->getCloseBtn() && alert->getFrameNode()->getCloseBtn()->isVisible(),
              c.dismissable)
        << name;
    EXPECT_EQ(alert->getFields()["errorMsg"], "timeout") << name;
    EXPECT_EQ(eventsOf(kLENetworkError).size(), 1u) << name;
    EXPECT_EQ(controller().getLoadingRootLayer()->getLoadingLayer(), nullptr) << name << ": the indicator went";
    EXPECT_EQ(login_->closes, closesBefore + 1) << name;

    step(0.3f);  // past the pop-in
    // Goes through the controller as the key itself would. The dialog is either on its way out
    // now, or stays because this screen does not let it go.
    controller().didClickedBackKey();
    EXPECT_EQ(alert->getHiding(), c.dismissable) << name << ": back key";
    step(0.2f);
    // The back key has closed a dismissable dialog, so the outside tap needs a new one. On the
    // store screen the first dialog is still open and is used again.
    const NormalAlertLayerPtr again =
        c.dismissable ? ConnectionAlertOpeners(alerts()).showNetworkError("timeout") : alert;
    ASSERT_NE(again, nullptr) << name;
    step(0.3f);
    // Calls the block layer's handler directly, so the result does not depend on where a tap would
    // land.
    again->blockLayerDidClicked(*again->getBlockLayer());
    EXPECT_EQ(again->getHiding(), c.dismissable) << name << ": outside tap";
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

// First the text a server left is shown in place of the usual one. Then two controller flags are
// tried in turn, and each makes the opener return null.
TEST_F(OpenersTest, NetworkErrorShowsTheServersReasonAndRespectsItsGuards) {
  enter("StoreScene");
  // A global that outlives the dialog; the fixture's tear-down resets it.
  kNetworkErrorMsg = "账号已在别处登录";
  const NormalAlertLayerPtr alert = ConnectionAlertOpeners(alerts()).showNetworkError("refused");
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(message(*alert), "账号已在别处登录");
  alerts().popAllAlertLayer(true);
  step(0.2f);

  controller().setNeedShowNetworkError(false);
  EXPECT_EQ(ConnectionAlertOpeners(alerts()).showNetworkError("refused"), nullptr);
  // The first flag is put back before the second is set, so the next refusal can come only from
  // the web view flag.
  controller().setNeedShowNetworkError(true);
  controller().setDidShowWebView(true);
  EXPECT_EQ(ConnectionAlertOpeners(alerts()).showNetworkError("refused"), nullptr);
  EXPECT_FALSE(alerts().isExistsAlert());
  // The one closing belongs to the dialog that opened. The two refused calls left the connection
  // alone.
  EXPECT_EQ(login_->closes, 1);
}

// The give-up offer by mode, then the refusal pressed for the player 8 s after it opened.
TEST_F(OpenersTest, SurrenderOfferByModeIsRefusedForThePlayerAfterEightSeconds) {
  // Single play has its own dialog number and leaves the package manager untouched. The online and
  // arena rows share a number and differ in the reason they record.
  struct Case {
    int mode;
    int expected;
    const char* reason;
    bool online;  // package trigger and the day's seat-recharge mark
  } cases[] = {
      {kGameSingleMode, AlertId::kSingleXueZhanBroke, "单机-认输", false},
      {kGameOnlineMode, AlertId::kXueZhanBroke, "联机-认输", true},
      {kGameArenaMode, AlertId::kXueZhanBroke, "竞技场-认输", true},
  };
  enter("StoreScene");
  // The fake gives these goods for whatever room is asked, so the room number passed below is just
  // a filled field.
  seats_->giveUpGoods = 41;
  for (const Case& c : cases) {
    // New goods for each row, because the opener writes the package kind on the record. An earlier
    // row's mark would hide a missing one in the next row.
    const auto offered = goods(41, "破产快充", 1);
    goods_->byId[41] = offered;
    packages_->triggers.clear();
    packages_->seatRechargeMarks = 0;

    const auto alert = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(
        TableAlertOpeners(alerts()).showSurrenderAlert(pf::Table{{"roomId", 7}, {"modeType", c.mode}}));
    ASSERT_NE(alert, nullptr) << c.reason;
    EXPECT_EQ(alert->getId(), c.expected) << c.reason;
    EXPECT_EQ(alert->getReason(), std::optional<std::string>(c.reason));
    // Compares the pointers: the dialog sells the catalogue's own record, which is why its package
    // kind can be read from offered below.
    EXPECT_EQ(alert->getGoodsData(), offered);
    EXPECT_EQ(alert->getAlertField("alertInfo")["id"], c.expected);
    const std::string shown = alert->getMessageLabel()->getString().value_or("");
    EXPECT_NE(shown.find("破产快充"), std::string::npos) << c.reason << ": " << shown;
    EXPECT_EQ(alert->getLeftTitle(), "认输") << c.reason << ": the refusal the wait presses";
    using Trigger = std::vector<std::pair<int, int>>;
    // Single play expects an empty list; the other modes expect exactly one pair, the
    // quick-recharge kind with goods 41.
    const Trigger expectedTriggers = c.online ? Trigger{{PackageIdConfig::kPoChanKuaiChong, 41}} : Trigger{};
    EXPECT_EQ(packages_->triggers, expectedTriggers) << c.reason;
    EXPECT_EQ(packages_->seatRechargeMarks, c.online ? 1 : 0) << c.reason;
    const int kind = c.online ? PackageIdConfig::kPoChanKuaiChong : 0;  // 0: no package kind
    EXPECT_EQ(offered->getPackageId(), kind) << c.reason;

    // 79 steps of 0.1 s make 7.9 s, just short of the wait. The next 0.2 s bring the time to 8.1
    // s, past it.
    for (int i = 0; i < 79; ++i) step(0.1f);
    EXPECT_FALSE(alert->getHiding()) << c.reason << ": still waiting at 7.9 s";
    step(0.2f);
    // By now the dialog may be closing or already removed; both mean the refusal was pressed.
    EXPECT_TRUE(alert->getHiding() || alert->getParent() == nullptr) << c.reason << ": refused at 8 s";
    EXPECT_FALSE(alerts().isExistsAlert());
    step(0.2f);
  }
}

// Covers the offer's refusals, with no table and with goods missing from the catalogue, and then a
// dialog closed early whose wait must not press a later dialog's refusal.
TEST_F(OpenersTest, SurrenderOfferNeedsARoomAndKnownGoodsAndAnEarlyCloseStaysClosed) {
  enter("StoreScene");
  EXPECT_EQ(TableAlertOpeners(alerts()).showSurrenderAlert(nullptr), nullptr);
  seats_->giveUpGoods = 41;
  EXPECT_EQ(TableAlertOpeners(alerts()).showSurrenderAlert(pf::Table{{"roomId", 7}, {"modeType", kGameOnlineMode}}),
            nullptr)
      << "goods unknown";
  // The goods are looked up before the package is triggered, so a refused offer leaves no trigger
  // behind.
  EXPECT_TRUE(packages_->triggers.empty());

  goods_->byId[41] = goods(41, "破产快充", 1);
  const AlertLayerBasePtr first =
      TableAlertOpeners(alerts()).showSurrenderAlert(pf::Table{{"roomId", 7}, {"modeType", kGameSingleMode}});
  ASSERT_NE(first, nullptr);
  step(1);
  // Closed after 1 s. The second offer opens another second later, so the two waits would end 2 s
  // apart.
  first->close();  // the player answered
  step(1);
  const AlertLayerBasePtr second =
      TableAlertOpeners(alerts()).showSurrenderAlert(pf::Table{{"roomId", 7}, {"modeType", kGameSingleMode}});
  // 65 steps of 0.1 s are 6.5 s for the second offer and 8.5 s since the first opened. If the
  // first wait were still running and acted on whatever dialog is open, the second would be gone.
  for (int i = 0; i < 65; ++i) step(0.1f);  // past the first offer's 8 s, short of the second's
  EXPECT_FALSE(second->getHiding()) << "the first offer's wait does not touch the second";
}

// Opens by an explicit dialog number, which must be present, and compares the whole filled row
// instead of single words in it.
TEST_F(OpenersTest, QuickRechargeFillsTheRowFromTheGoodsAndNeedsANumber) {
  enter("StoreScene");
  EXPECT_EQ(PayAlertOpeners(alerts()).showQuickRechargeAlertWithConfigId(std::nullopt, nullptr, "钻石不足"), nullptr);
  const auto offered = goods(9, "一堆钻石", 30);
  const auto alert = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(
      PayAlertOpeners(alerts()).showQuickRechargeAlertWithConfigId(AlertId::kDiamondNotEnough, offered, "钻石不足"));
  ASSERT_NE(alert, nullptr);
  // Builds the expected row from the same table entry with the placeholders written out. The price
  // of 30 becomes 30.00元, and these goods have no first-purchase gift, so that text is empty and
  // the combined text is made from the plain gift alone.
  const pf::Table row = *gMgr().getAlertManager()->getAlertData(
      AlertId::kDiamondNotEnough, {{"price", "30.00元"}, {"goodsName", "一堆钻石"}, {"giftDesc", "送10钻石"},
                                   {"firstGiftDesc", ""}, {"allGiftDesc", gMgr().getAlertManager()->getAllGiftDesc("送10钻石", "")}});
  EXPECT_EQ(alert->getAlertField("alertInfo"), row);
  EXPECT_EQ(alert->getMessageLabel()->getString().value_or(""), row.value("msg", ""));
  EXPECT_EQ(alert->getFrameNode()->getTitleLabel()->getString(), row.value("title", ""));
  EXPECT_EQ(alert->getId(), AlertId::kDiamondNotEnough);
  EXPECT_EQ(alert->getGoodsData(), offered);
  // The last entry of the array is the dialog on top.
  EXPECT_EQ(alerts().getAlertArr().back(), alert);
}

// A view name that no dialog answers opens nothing, whichever way it is asked for, and the error
// log names it once per request.
TEST_F(OpenersTest, AnUnknownViewNameOpensNothingAndTheLogNamesIt) {
  enter("StoreScene");
  const std::string name = "FeatureStillToCome";
  // Secures the premise of the test: were this name ever registered, the checks below would prove
  // nothing about unknown names.
  ASSERT_FALSE(AlertViewRegistry::hasView(name));
  // Collects the push notices from here on; it has to stay empty through all the attempts.
  auto& pushes = listen("didPushAlert");
  // The platform's log lines with their level while it lives.
  struct Log {
    // Filled through a sink that holds this object's address, so the object must stay where it is
    // while the sink is set.
    std::vector<std::pair<pf::LogLevel, std::string>> lines;
    Log() {
      pf::setPlatformLogSink([this](pf::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    // Takes the sink away before the vector goes, since a later log line would otherwise be
    // written into a destroyed object.
    ~Log() { pf::setPlatformLogSink(nullptr); }
  } log;
  // Three ways to the same registry: creating the view alone, opening it on the alert layer, and
  // opening it on a row of the dialog table.
  struct Case {
    const char* how;
    std::function<AlertLayerBasePtr()> open;
  } cases[] = {
      {"made", [&] { return AlertViewRegistry::createView(name, {std::nullopt, {{"note", "一二三"}}, nullptr}); }},
      {"opened", [&] { return alerts().openView(name, {AlertId::kLevelUp, {{"note", "一二三"}}, nullptr}, true); }},
      {"opened on a row", [&] { return alerts().openRowView(name, AlertId::kNewPlayerGift, {{"data", 1}}); }},
  };
  for (const Case& c : cases) {
    log.lines.clear();
    EXPECT_EQ(c.open(), nullptr) << c.how;
    // Exactly one line: neither a silent refusal nor the same error reported again by an outer
    // call.
    ASSERT_EQ(log.lines.size(), 1u) << c.how;
    EXPECT_EQ(log.lines[0].first, pf::LogLevel::Error) << c.how;
    EXPECT_NE(log.lines[0].second.find(name), std::string::npos) << c.how << ": " << log.lines[0].second;
  }
  EXPECT_FALSE(alerts().isExistsAlert());
  EXPECT_TRUE(pushes.empty());
}

// The level-up celebration shows both levels and closes itself; the reward openers refuse what they
// cannot show; a view registered under a name replaces the one there.
TEST_F(OpenersTest, LevelUpCelebratesBothLevelsAndClosesItself) {
  enter("StoreScene");
  // The cast also tells that the registered celebration class was made, since another class would
  // give null here.
  const auto levelUp = std::dynamic_pointer_cast<UpdateLevel>(RewardAlertOpeners(alerts()).showLevelUp(3, 4));
  ASSERT_NE(levelUp, nullptr);
  EXPECT_EQ(alerts().getAlertArr().back(), levelUp);
  EXPECT_EQ(levelUp->getId(), AlertId::kLevelUp);
  EXPECT_EQ(levelUp->getOldLevel(), 3);
  EXPECT_EQ(levelUp->getNewLevel(), 4);
  // Three seconds in steps of 0.1 s, so that actions which start one after another each get their
  // turn.
  for (int i = 0; i < 30; ++i) step(0.1f);
  EXPECT_FALSE(alerts().isExistsAlert()) << "gone 2 s after its title";

  // An empty list and a missing award are both refused with null rather than shown as an empty
  // dialog.
  EXPECT_EQ(RewardAlertOpeners(alerts()).showTitleCompleteAlert(pf::Table::array()), nullptr);
  EXPECT_EQ(RewardAlertOpeners(alerts()).showGainAwardAlert(nullptr), nullptr);

  // Written by the creator below, which holds it by reference and stays registered after this body
  // ends. The fixture resets the registry in its tear-down, before another view is made.
  AlertLayerBase* made = nullptr;
  // Registered under a name in use, so the opener that worked above must now return this plain
  // layer.
  AlertViewRegistry::registerView("UpdateLevel", [&made](const AlertViewArgs& args) {
    auto layer = std::make_shared<AlertLayerBase>(args.params);
    // The number reaches a view through its arguments; a creator that left this out would give a
    // dialog without one.
    layer->setId(args.id);
    made = layer.get();
    return layer;
  });
  // The raw pointer stays valid after the returned pointer is dropped, because the alert layer
  // keeps the dialog it opened.
  EXPECT_EQ(RewardAlertOpeners(alerts()).showLevelUp(3, 4).get(), made);
  EXPECT_EQ(made->getId(), AlertId::kLevelUp);
}

// Dialogs built on a text-dialog row show the filled row and carry its number; each shows what it
// was given.
TEST_F(OpenersTest, RowDialogsShowTheirFilledRowAndCarryItsNumber) {
  enter("StoreScene");
  // Two kinds of items, three pieces in total. The dialogs are expected to show two, one view for
  // each kind.
  const pf::Table award = {{"items", pf::Table::array({{{"id", 3001}, {"count", 2}}, {{"id", 3002}, {"count", 1}}})}};
  // The second entry has a count of 0 and is still expected to be shown, as the item count of 2
  // below covers these dialogs too.
  const pf::Table expiring = pf::Table::array({{{"id", 3001}, {"count", 3}}, {{"id", 3101}, {"count", 0}}});
  // The frame's title, the items shown and which buttons the dialog has.
  struct Shown {
    // Points at the dialog's own member, so it is good only as long as the dialog lives. The loop
    // holds the dialog while it reads this.
    const AlertFrameNodePtr* frame;
    std::size_t items;
    bool left, right;
  };
  // The two dialog classes name their item lists differently, so a small reader for each brings
  // them to one shape. The cast to a reference throws when an opener made another class, which
  // fails the test.
  const auto giftShown = [](const AlertLayerBase& d) {
    const auto& gift = dynamic_cast<const NewPlayerGiftAlertLayer&>(d);
    return Shown{&gift.getFrameNode(), gift.getItemViews().size(), gift.getLeftButton() != nullptr,
                 gift.getRightButton() != nullptr};
  };
  const auto timeShown = [](const AlertLayerBase& d) {
    const auto& notice = dynamic_cast<const ItemTimeOverAlertLayer&>(d);
    return Shown{&notice.getFrameNode(), notice.getItemCells().size(), notice.getLeftButton() != nullptr,
                 notice.getRightButton() != nullptr};
  };
  // Openers that share a class also share a reader and differ in the number they must carry.
  struct Case {
    const char* name;
    std::function<AlertLayerBasePtr(AlertRootLayer&)> open;
    std::function<Shown(const AlertLayerBase&)> shown;
    int id;
  } cases[] = {
      {"new player", [&](AlertRootLayer& a) { return RewardAlertOpeners(a).showNewPlayerGift(award); }, giftShown,
       AlertId::kNewPlayerGift},
      {"single new player", [&](AlertRootLayer& a) { return RewardAlertOpeners(a).showSingleNewPlayerGift(award); },
       giftShown, AlertId::kSingleNewPlayerGift},
      {"items expiring", [&](AlertRootLayer& a) { return ItemAlertOpeners(a).showItemTimeShow(expiring); }, timeShown,
       AlertId::kItemTimeShow},
      {"items expired", [&](AlertRootLayer& a) { return ItemAlertOpeners(a).showItemTimeOver(expiring); }, timeShown,
       AlertId::kItemTimeOver},
  };
  for (const Case& c : cases) {
    const AlertLayerBasePtr alert = c.open(alerts());
    ASSERT_NE(alert, nullptr) << c.name;
    EXPECT_EQ(alert->getId(), c.id) << c.name;
    // The row is read without placeholders, which is enough for the title and for whether a button
    // title is present.
    const pf::Table row = *gMgr().getAlertManager()->getAlertData(c.id);
    const Shown shown = c.shown(*alert);
    ASSERT_NE(*shown.frame, nullptr) << c.name;
    EXPECT_EQ((*shown.frame)->getTitleLabel()->getString(), row.value("title", "")) << c.name;
    // A button exists exactly when the row has a title for it. The table decides this, so the test
    // follows a changed row without an edit.
    EXPECT_EQ(shown.left, row.contains("leftBtnTitle")) << c.name;
    EXPECT_EQ(shown.right, row.contains("rightBtnTitle")) << c.name;
    EXPECT_EQ(shown.items, 2u) << c.name;
    alert->hide(false);
    step(0.1f);
  }
  const auto single =
      std::dynamic_pointer_cast<NewPlayerGiftAlertLayer>(RewardAlertOpeners(alerts()).showSingleNewPlayerGift(award));
  ASSERT_NE(single, nullptr);
  EXPECT_FLOAT_EQ(single->getRootNode()->getContentSize().height, 458);
  EXPECT_EQ(single->getFields()["awardData"], award) << "the award its left button pays";
}

// Holds the activities as plain rows that a test can replace between cases, and counts how often
// the centre reports itself shown.
struct FakeActivities : ActivityManager {
  pf::Table list = pf::Table::array();
  int shownMarks = 0;
  void didShowActivityAlert() override { ++shownMarks; }
  bool getIsHasUnread() override { return true; }
  // Builds new records from the rows on each call and keeps their order, so the first row is the
  // first activity.
  std::vector<ActivityDataPtr> getAllActivityData() override {
    std::vector<ActivityDataPtr> tabs;
    for (const pf::Table& row : list) tabs.push_back(ActivityData::create(row));
    return tabs;
  }
};

// The activity centre's tab for its event: the given one, else the first activity's, else -1.
TEST_F(OpenersTest, ActivityCentreRecordsItsTabAndPopsInOnlyWhenAnimated) {
  // Not one of the fixture's fakes, so this test puts it in itself, before the scene that may read
  // it is entered.
  auto activities = replace<FakeActivities, ActivityManager>(kActivityManagerPath);
  enter("StoreScene");
  // The first row gives tab 12 while the list holds 30, and 12 wins. The second gives none and
  // takes 30, the first of two. The third has no activity either and records -1.
  struct Case {
    pf::Table params, list;
    bool animate;
    const char* tab;
  } cases[] = {
      {{{"tabId", 12}}, pf::Table::array({{{"id", 30}}}), true, ";12"},
      {pf::Table::object(), pf::Table::array({{{"id", 30}}, {{"id", 31}}}), false, ";30"},
      {pf::Table::object(), pf::Table::array(), true, ";-1"},
  };
  for (const Case& c : cases) {
    activities->list = c.list;
    gMgr().getSTManager()->clearAllEvent();
    const AlertLayerBasePtr alert = SystemAlertOpeners(alerts()).showActivityAlert(c.animate, true, c.params);
    ASSERT_NE(alert, nullptr) << c.tab;
    EXPECT_EQ(alert->getId(), AlertId::kActivity);
    // Read before a step has run: an animated dialog is still popping in, one opened without
    // animation is ready at once.
    EXPECT_EQ(alert->getShowing(), c.animate) << c.tab << ": the pop-in holds input";
    const auto events = eventsOf(kLEActivityAlertShowed);
    ASSERT_EQ(events.size(), 1u) << c.tab;
    const std::string& label = events[0]->label;
    // Compares only the end of the label, where the tab is written.
    EXPECT_EQ(label.substr(label.size() - std::string(c.tab).size()), c.tab) << label;
    alert->close();
  }
  // One mark for each of the three openings, the unanimated one included.
  EXPECT_EQ(activities->shownMarks, 3);
}

// The share of the pixels inside a box on screen in which two screenshots differ.
double differingShareWithin(const pf::Image& a, const pf::Image& b, const pf::Rect& box) {
  // Image pixels for one unit of the window, taken from the width and used for both directions.
  const float scale = static_cast<float>(a.width()) / pf::Director::getInstance().getWinSize().width;
  const int left = std::max(0, static_cast<int>(box.getMinX() * scale));
  const int right = std::min(a.width(), static_cast<int>(box.getMaxX() * scale));
  // The box counts upwards from the bottom, the image rows downwards from the top, so its upper
  // edge gives the first row. With a scale of 0.5 and an image 360 high, a box from 100 to 300
  // covers rows 210 to 310. The limits keep the loop inside the image.
  const int top = std::max(0, a.height() - static_cast<int>(box.getMaxY() * scale));
  const int bottom = std::min(a.height(), a.height() - static_cast<int>(box.getMinY() * scale));
  // Pictures of different sizes or a box outside the image count as wholly different, so a check
  // that the share is small cannot pass on an empty comparison. This also comes before a pixel of
  // b is read with a's limits.
  if (a.width() != b.width() || a.height() != b.height() || right <= left || bottom <= top) return 1;
  std::size_t differing = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) differing += !(a.pixel(x, y) == b.pixel(x, y));
  // Divided as doubles; whole numbers would round a partial share down to 0.
  return static_cast<double>(differing) / (static_cast<double>(right - left) * (bottom - top));
}

// The pictures: the gold offer asked for while the network-error dialog waits goes under it, so the
// error dialog stays whole in sight; once the player has answered 重新连接 the offer is there.
TEST_F(OpenersTest, ScreenshotOfTheGoldOfferUnderTheNetworkErrorDialog) {
  pf::FontMetrics::use(nullptr);
  enter("StoreScene");
  settle();
  const NormalAlertLayerPtr error = ConnectionAlertOpeners(alerts()).showNetworkError("timeout");
  ASSERT_NE(error, nullptr);
  // Lets the pop-in finish, so that the first picture is the resting state the later ones are
  // compared with.
  step(0.3f);
  const pf::Image errorOnly = testsupport::screenshot("openers_network_error");
  // Inside the frame's rounded corners, where the frame itself is drawn.
  const pf::Rect frame = testsupport::screenBox(*error->getFrameNode());
  // Moves each side in by 12, which takes 24 from the width and the height.
  const pf::Rect errorBox(frame.getMinX() + 12, frame.getMinY() + 12, frame.size.width - 24, frame.size.height - 24);
  const auto offer = PayAlertOpeners(alerts()).showGoldNotenough(pf::Table{{"isSingle", false}}, 5000);
  step(0.3f);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getParent(), &alerts());
  // The array runs from bottom to top, so the offer comes first although it was asked for later.
  EXPECT_EQ(alerts().getAlertArr(), (AlertRootLayer::AlertArr{offer, error}));
  const pf::Image under = testsupport::screenshot("openers_gold_offer_under_network_error");
  // Allows fewer than one pixel in a thousand to differ. An offer drawn over the error dialog
  // would change far more.
  EXPECT_LT(differingShareWithin(errorOnly, under, errorBox), 0.001)
      << "nothing covers the error dialog";

  // A bounding box is given in the parent's coordinates, so the parent and not the node itself
  // converts its centre to the screen.
  const auto centre = [](const pf::Node& node) {
    const pf::Rect box = node.getBoundingBox();
    return node.getParent()->convertToWorldSpace(pf::Vec2(box.getMidX(), box.getMidY()));
  };
  testsupport::tapAt(centre(*error->getRightButton()));
  step(0.3f);
  const pf::Image answered = testsupport::screenshot("openers_gold_offer_after_network_error_retry");
  EXPECT_EQ(alerts().getAlertArr(), AlertRootLayer::AlertArr{offer}) << "the offer waited under the error dialog";
  EXPECT_FALSE(offer->getHiding());
  // More than a tenth of the area has to change, which shows that the error dialog has really made
  // way for the offer.
  EXPECT_GT(differingShareWithin(under, answered, errorBox), 0.1) << "the offer shows where the error was";
}

// Both records start as null, which stands for no relief held.
struct FakeReliefs : ReliefManager {
  std::shared_ptr<ReliefData> single, net;
  std::shared_ptr<ReliefData> getSingleReliefData() override { return single; }
  std::shared_ptr<ReliefData> getNetReliefData() override { return net; }
};
// Finds a model by hall and by its own id in two separate maps, so a test can make it known one
// way and not the other. The profile starts as an empty record and not as null.
struct FakeRankmatch : RankmatchManager {
  std::map<int, RankmatchModelDataPtr> byHall, byModel;
  RankmatchProfileDataPtr profile = std::make_shared<RankmatchProfileData>();
  int clears = 0;
  // Const, so it cannot use operator[] on the map. It checks first, since at throws for a missing
  // key.
  RankmatchModelDataPtr getModelDataWithHallId(int hall) const override { return byHall.count(hall) ? byHall.at(hall) : nullptr; }
  RankmatchModelDataPtr getModelDataWithModelId(int id) const override { return byModel.count(id) ? byModel.at(id) : nullptr; }
  RankmatchProfileDataPtr getProfileData() override { return profile; }
  void clearRankUIData() override { ++clears; }
};
// Fixed answers, signed today and on day 3, which the statistics test finds again as true;3 in its
// event.
struct FakeSigns : SignManager {
  bool getTodayIsSigned() override { return true; }
  int getTodaySignDay() override { return 3; }
};

// Openers that read a later subsystem's manager: each opens its dialog with what the manager
// holds, and nothing while the manager (as it stands today) holds nothing.
TEST_F(OpenersTest, ManagerBackedOpenersOpenWhatTheManagerHoldsAndNothingWithout) {
  // The first three refusals are checked before the relief and ranked-match managers are replaced,
  // with the managers the client starts with.
  enter("StoreScene");
  EXPECT_EQ(RewardAlertOpeners(alerts()).showNetRelief(), nullptr) << "no relief offered yet";
  EXPECT_EQ(SystemAlertOpeners(alerts()).showNotice(), nullptr) << "no notice held yet";
  EXPECT_EQ(RankmatchAlertOpeners(alerts()).showRankmatchChangeSignup(1, 2, 3, 4), nullptr) << "no model known yet";
  EXPECT_FALSE(alerts().isExistsAlert());

  auto reliefs = replace<FakeReliefs, ReliefManager>(kReliefManagerPath);
  EXPECT_EQ(RewardAlertOpeners(alerts()).showSingleRelief(), nullptr) << "no single-play relief record";
  // This manager is not replaced; the test hands it a record further down.
  auto notices = gMgr().getNoticeManager();
  auto ranks = replace<FakeRankmatch, RankmatchManager>(kRankmatchManagerPath);
  replace<FakeSigns, SignManager>(kSignManagerPath);
  reliefs->single = ReliefData::create({{"goldPer", 1000}, {"maxAwardTimes", 3}});
  reliefs->net = ReliefData::create({{"goldPer", 2000}, {"maxAwardTimes", 2}});
  EXPECT_EQ(RewardAlertOpeners(alerts()).showNetRelief(), nullptr) << "an online offer without its awarded amount";
  // Index 3 points past the two amounts listed, so no awarded amount can be read and nothing
  // opens.
  reliefs->net = ReliefData::create({{"relief", {3000, 6000}}, {"index", 3}, {"maxAwardTimes", 2}});
  EXPECT_EQ(RewardAlertOpeners(alerts()).showNetRelief(), nullptr) << "an index beyond the amounts";
  // One amount and index 1 are enough to open the dialog, so the index counts from 1.
  reliefs->net = ReliefData::create({{"relief", {63000}}, {"index", 1}, {"goldPer", 2000}, {"maxAwardTimes", 2}});
  // The content is itself a text in JSON, with one entry. The check below expects one node that
  // shows that entry's text.
  notices->setNoticeData(NoticeData::create({{"id", 2}, {"content", R"([{"text":"今晚十点停服维护"}])"}}));
  ranks->byHall[5] = RankmatchModelData::create({{"id", 77}});
  ranks->profile->setModelId(12);
  // What the player sees of what the manager held.
  const auto relief = [](const char* title, const char* count) {
    // Keeps the two pointers, which is sound because the callers pass string literals.
    return [title, count](AlertLayerBase& d) {
      const auto& shown = dynamic_cast<const ReliefAlertLayer&>(d);
      EXPECT_EQ(shown.getFrameNode()->getTitleLabel()->getString(), title) << "the row's title";
      EXPECT_EQ(shown.getCountLabel()->getString().value_or(""), count) << "the record's claims";
    };
  };
  struct Case {
    const char* name;
    std::function<AlertLayerBasePtr(AlertRootLayer&)> open;
    // Empty for a dialog that carries no number; the comparison below then expects an empty one
    // too.
    std::optional<int> id;
    // Gets the opened dialog after a short step and looks at what is on it, beyond the number.
    std::function<void(AlertLayerBase&)> shows;
  } cases[] = {
      {"single relief", [](AlertRootLayer& a) { return RewardAlertOpeners(a).showSingleRelief(); }, AlertId::kBeanRelief,
       relief("救济金豆", "今天第1次  （共3次）")},
      {"online relief", [](AlertRootLayer& a) { return RewardAlertOpeners(a).showNetRelief(); }, AlertId::kGoldRelief,
       [relief, awarded = reliefs->net->getReliefGold()](AlertLayerBase& d) {
         // Runs the shared title and count check first. The limit of 2 claims in the record gives
         // 共2次 here, as the limit of 3 does for single play.
         relief("救济金", "今天第1次  （共2次）")(d);
         auto& shown = dynamic_cast<ReliefAlertLayer&>(d);
         // The amount is not on show when the dialog opens. Opening the gift box through its
         // handler makes the item that carries it.
         shown.onOpenGiftBox(1);
         ASSERT_EQ(shown.getShownItems().size(), 1u) << "the record's one amount";
         ASSERT_NE(shown.getShownItems()[0]->getData(), nullptr);
         EXPECT_EQ(shown.getShownItems()[0]->getData()->getCount(), awarded) << "the awarded amount";
       }},
      {"notice", [](AlertRootLayer& a) { return SystemAlertOpeners(a).showNotice(); }, AlertId::kNotice,
       [](AlertLayerBase& d) {
         const auto& notice = dynamic_cast<const NoticeAlertLayer&>(d);
         ASSERT_EQ(notice.getEntryNodes().size(), 1u);
         const auto* text = dynamic_cast<const pf::Label*>(notice.getEntryNodes()[0].get());
         ASSERT_NE(text, nullptr);
         EXPECT_EQ(text->getString(), "今晚十点停服维护");
       }},
      {"newbie sign-in", [](AlertRootLayer& a) { return SystemAlertOpeners(a).showNewbieSignAlert(); }, std::nullopt,
       [](AlertLayerBase& d) { EXPECT_EQ(dynamic_cast<const NewbieSignAlertLayer&>(d).getCells().size(), 7u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AlertLayerBasePtr alert = c.open(alerts());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getId(), c.id);
    step(0.1f);
    c.shows(*alert);
    alert->hide(false);
    step(0.1f);
  }
  const std::pair<std::optional<int>, int> rankmatch[] = {{5, 77}, {std::nullopt, 12}};  // hall, tab: a hall's model or the own
  for (const auto& [hall, tab] : rankmatch) {
    // Hall 5 leads to the model with id 77, which becomes the tab. Without a hall the tab is 12,
    // the model id in the player's profile.
    const auto alert = std::dynamic_pointer_cast<RankmatchAlertLayer>(RankmatchAlertOpeners(alerts()).showRankmatchAlert(hall));
    ASSERT_NE(alert, nullptr) << tab;
    EXPECT_EQ(alert->getId(), AlertId::kRankmatch);
    EXPECT_EQ(alert->getDefaultTabId(), tab);
    alert->close();
  }
  // Checked before the last line, which opens the dialog once more and adds another clearing.
  EXPECT_EQ(ranks->clears, 2) << "the ranked-match screen data is cleared before each opening";
  EXPECT_TRUE(RankmatchAlertOpeners(alerts()).showRankmatchAlert(5)->getShowing()) << "pops in";
}

// Gives each opener an empty event queue and checks both the event it adds and the exact text
// after the first separator.
TEST_F(OpenersTest, OpenersRecordTheirStatistics) {
  replace<FakeSigns, SignManager>(kSignManagerPath);
  enter("StoreScene");
  struct Case {
    const char* name;
    std::function<void(AlertRootLayer&)> open;
    int event;
    // Everything expected after the first semicolon. An empty text means the label ends right
    // there.
    const char* label;
  } cases[] = {
      {"newbie sign-in", [](AlertRootLayer& a) { SystemAlertOpeners(a).showNewbieSignAlert(); }, kLENewbieSignShow,
       "true;3"},
      {"migration tip, forced",
       [](AlertRootLayer& a) { MigrationAlertOpeners(a).showQianyiTipUpdateAlert("请更新", true); }, 325, "true"},
      {"migration tip", [](AlertRootLayer& a) { MigrationAlertOpeners(a).showQianyiTipUpdateAlert("请更新", false); },
       325, "false"},
      {"forced migration",
       [](AlertRootLayer& a) { MigrationAlertOpeners(a).showQianyiForceUpdateAlert("请更新", true); }, 327, ""},
  };
  for (const Case& c : cases) {
    gMgr().getSTManager()->clearAllEvent();
    c.open(alerts());
    const auto events = eventsOf(c.event);
    ASSERT_EQ(events.size(), 1u) << c.name;
    const std::string& label = events[0]->label;  // after the player's gold
    // Sets the separator in front, because the comparison below starts at the label's first
    // semicolon and runs to its end. Something added to the event would therefore fail here.
    const std::string tail = std::string(";") + c.label;
    EXPECT_EQ(label.substr(label.find(';')), tail) << c.name << ": " << label;
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

// Both models must be known, the one signed up for and the one now chosen, because the question
// names them both.
TEST_F(OpenersTest, RankmatchChangeSignupNamesBothModelsAndCarriesTheChoice) {
  auto ranks = replace<FakeRankmatch, RankmatchManager>(kRankmatchManagerPath);
  enter("StoreScene");
  ranks->byModel[4] = RankmatchModelData::create({{"title", "话费赛"}});
  // Only model 4 is known at this point. Model 2, the second argument, is the choice and has no
  // title to show yet.
  EXPECT_EQ(RankmatchAlertOpeners(alerts()).showRankmatchChangeSignup(1, 2, 3, 4), nullptr)
      << "the chosen model is unknown";
  ranks->byModel[2] = RankmatchModelData::create({{"title", "金币赛"}});
  const NormalAlertLayerPtr alert = RankmatchAlertOpeners(alerts()).showRankmatchChangeSignup(1, 2, 3, 4);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getId(), AlertId::kRankmatchDidSignup);
  EXPECT_NE(message(*alert).find("话费赛"), std::string::npos) << message(*alert);
  EXPECT_NE(message(*alert).find("金币赛"), std::string::npos) << message(*alert);
  // The first three arguments are kept on the dialog as the choice its buttons act on. The fourth,
  // 4, serves to name the other model in the message.
  EXPECT_EQ(alert->getFields()["rankmatchId_"], 1);
  EXPECT_EQ(alert->getFields()["modelId_"], 2);
  EXPECT_EQ(alert->getFields()["roundId_"], 3);
}

// Shows the service dialog with and without a stored player, and with the phone number fetched,
// absent or set as a test value.
TEST_F(OpenersTest, CallServiceShowsTheStoredPlayerOrNotLoggedIn) {
  enter("StoreScene");
  EXPECT_NE(SystemAlertOpeners(alerts()).showCallService(), nullptr) << "opens before the online parameters are bound";
  alerts().popAllAlertLayer(true);
  step(0.2f);
  gMgr().getUserDefaultManager();  // holds the developer's test values
  // Lives on this function's stack while it is bound globally, so the earlier binding is kept and
  // put back at the end. The client would otherwise hold the address of a destroyed object.
  OnlineParamManager params;
  OnlineParamManager* const bound = gParamsManager();
  bindOnlineParamManager(&params);
  params.initGameState();
  struct Case {
    // Null removes the stored id altogether, which is the state before a login and not an id that
    // happens to be empty.
    pf::Table uid;
    const char* shown;
    const char* phone;  // the configured number, none when nullptr
    bool asTestValue;   // the number is the developer's test value, not a fetched one
  } cases[] = {{nullptr, "未登录", nullptr, false},
               {10086, "10086", "400-000", false},
               {10086, "10086", nullptr, false},
               {10086, "10086", "400-555", true}};
  for (const Case& c : cases) {
    // The store outlives a single case, so the id is either written or removed each time, never
    // left from the case before.
    if (c.uid.is_null()) VKData().erase(kUid);
    else VKData()[kUid] = c.uid;
    pf::Table configured = pf::Table::object();
    // A test value must not appear here as well, since the message could then have got it from
    // either place.
    if (c.phone && !c.asTestValue) configured[kConfigServiceCall] = {{"0", c.phone}};  // by channel
    // Switch and values are written in each case. The last row fetches an empty table and still
    // expects 400-555, which can only come from the test values.
    setValue(kOpenTestConfig, c.asTestValue);
    setValue(kTestConfig, c.asTestValue ? pf::Table{{kConfigServiceCall, c.phone}} : pf::Table::object());
    params.saveParams(1, configured);
    const NormalAlertLayerPtr alert = SystemAlertOpeners(alerts()).showCallService();
    ASSERT_NE(alert, nullptr) << c.shown;
    EXPECT_EQ(alert->getId(), AlertId::kCallService);
    EXPECT_NE(message(*alert).find(c.shown), std::string::npos) << message(*alert);
    if (c.phone) {
      EXPECT_NE(message(*alert).find(std::string("客服电话：") + c.phone), std::string::npos) << message(*alert);
    } else {
      EXPECT_EQ(message(*alert).find("客服电话"), std::string::npos) << "no number, no line: " << message(*alert);
      // Guards against a missing number being printed as the word for an empty value.
      EXPECT_EQ(message(*alert).find("null"), std::string::npos) << message(*alert);
    }
    EXPECT_NE(message(*alert).find("    资源号: "), std::string::npos) << message(*alert);
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
  // Removes the id before the next test, which may expect a player who is not logged in.
  VKData().erase(kUid);
  bindOnlineParamManager(bound);
}

// An invitation from a host whose invitation is open restarts that one's count-down instead of
// opening a second.
TEST_F(OpenersTest, PrivateInvitationFromAnOpenHostRestartsItsCountDown) {
  enter("StoreScene");
  // A missing invitation is refused, unlike one that is present but names no sender, which opens
  // further down.
  EXPECT_EQ(PrivateRoomAlertOpeners(alerts()).showPrivateInviteAlertLayer(nullptr), nullptr);
  const auto first = std::dynamic_pointer_cast<PrivateInviteAlertLayer>(
      PrivateRoomAlertOpeners(alerts()).showPrivateInviteAlertLayer({{"fromuid", 501}}));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getId(), AlertId::kPrivateInvite);
  EXPECT_EQ(first->getHostId(), 501);
  // Three steps of one second take the count-down from 10 to 7, so a restart can be seen.
  for (int second = 0; second < 3; ++second) step(1);
  EXPECT_EQ(first->getSecondsLeft(), 7);

  // Null does not mean that nothing happened: the open invitation is back at 10 and no second one
  // was added.
  EXPECT_EQ(PrivateRoomAlertOpeners(alerts()).showPrivateInviteAlertLayer({{"fromuid", 501}}), nullptr);
  EXPECT_EQ(first->getSecondsLeft(), 10);
  EXPECT_EQ(alerts().getAlertArr().size(), 1u);

  EXPECT_NE(PrivateRoomAlertOpeners(alerts()).showPrivateInviteAlertLayer({{"fromuid", 502}}), nullptr)
      << "another host";
  // Without a sender there is no host to compare with, so the invitation gets a dialog of its own.
  EXPECT_NE(PrivateRoomAlertOpeners(alerts()).showPrivateInviteAlertLayer({{"roomId", 9}}), nullptr)
      << "no sender named";
  EXPECT_EQ(alerts().getAlertArr().size(), 3u);
  // Still 10, because no step has run since the restart and the other invitations do not touch
  // this one.
  EXPECT_EQ(first->getSecondsLeft(), 10);
}

// The order supplies both the goods and the reason, and each may be missing. A missing order opens
// nothing, for failures and for successes alike.
TEST_F(OpenersTest, PayResultsFillTheirRowFromTheOrder) {
  enter("StoreScene");
  EXPECT_EQ(PayAlertOpeners(alerts()).showPayFailedAlert(nullptr), nullptr);
  EXPECT_EQ(PayAlertOpeners(alerts()).showPaySuccessAlert(nullptr), nullptr);
  const auto named = goods(8, "一箱金币", 12);
  struct Case {
    const char* name;
    std::shared_ptr<GoodsData> goods;
    // An empty reason is expected to appear as 网络问题, and missing goods as 商品, so the dialog is
    // never left with a gap.
    const char* error;
    const char* goodsShown;
    const char* errorShown;
  } cases[] = {
      {"goods and reason", named, "余额不足", "一箱金币", "余额不足"},
      {"neither", nullptr, "", "商品", "网络问题"},
  };
  for (const Case& c : cases) {
    const auto alert = std::dynamic_pointer_cast<PayFailAlertLayer>(
        PayAlertOpeners(alerts()).showPayFailedAlert(std::make_shared<OrderData>(c.goods, c.error)));
    ASSERT_NE(alert, nullptr) << c.name;
    EXPECT_EQ(alert->getId(), AlertId::kPayFailed);
    EXPECT_EQ(alert->getGoodsData(), c.goods) << c.name;
    // Collects the texts of the whole dialog, since the goods and the reason need not stand in the
    // same label.
    const std::string msg = shownTexts(*alert);
    EXPECT_NE(msg.find(c.goodsShown), std::string::npos) << c.name << ": " << msg;
    EXPECT_NE(msg.find(c.errorShown), std::string::npos) << c.name << ": " << msg;
    alert->close();
  }

  // The flag on the goods decides which row the success dialog uses: true takes the direct-billing
  // row, false the other.
  for (const bool abstract : {true, false}) {
    // New goods for each pass, so that the flag is not set on the record the other checks share.
    const auto bought = goods(8, "一箱金币", 12);
    bought->setIsAbstract(abstract);
    const auto alert = std::dynamic_pointer_cast<PaySuccessAlertLayer>(
        PayAlertOpeners(alerts()).showPaySuccessAlert(std::make_shared<OrderData>(bought, "")));
    ASSERT_NE(alert, nullptr);
    const int row = abstract ? AlertId::kDirectBillingBuySuccess : AlertId::kReferencBillingBuySuccess;
    EXPECT_EQ(alert->getId(), row) << abstract;
    EXPECT_EQ(alert->getAlertField("alertInfo")["id"], row);
    EXPECT_EQ(alert->getFrameNode()->getTitleLabel()->getString(),
              gMgr().getAlertManager()->getAlertData(row)->value("title", ""))
        << abstract;
    EXPECT_EQ(alert->getGoodsData(), bought);
    alert->close();
  }
  // This opener takes the goods themselves and not an order, and has its own dialog number.
  const auto bought =
      std::dynamic_pointer_cast<BuySuccessfulAlertLayer>(PayAlertOpeners(alerts()).showBuySuccessfulAlert(named));
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->getId(), AlertId::kDiamondBuySuccess);
  EXPECT_EQ(bought->getGoodsData(), named);
  EXPECT_EQ(bought->getDataSource()["id"], AlertId::kDiamondBuySuccess);
}

// The view name a gift package dialog was opened under, told by its class and kind.
std::string viewNameOf(const AlertLayerBase& dialog) {
  // One class serves several packages, so the name has to come from its kind; the class alone
  // would not tell them apart.
  if (const auto* single = dynamic_cast<const SingleGoodsOfferAlertLayer*>(&dialog)) return single->getKind().viewName;
  if (const auto* bag = dynamic_cast<const FuDaiPackageAlertLayer*>(&dialog)) return bag->getKind().viewName;
  if (dynamic_cast<const XingYunPackageAlertLayer*>(&dialog)) return "XingYunPackageAlertLayer";
  // An unknown class gives an empty name, which matches no row of the table, so the comparison
  // fails with both values shown.
  return "";
}

// Each gift package pops in under its number and records the package event of its label and flag.
// It sells its own copy of the goods, marked with its package kind (none for the lucky wheel), so
// the catalogue's record stays as it was.
TEST_F(OpenersTest, GiftPackagesPopInAndRecordTheirPackageEvent) {
  enter("StoreScene");
  // One record for all the rows, on purpose: a kind written on it by an earlier opening would show
  // in the check that it is still 0.
  const auto offered = goods(66, "大礼包", 30);
  const pf::Table params = {{"endTimestamp", 900}};
  struct Case {
    std::function<AlertLayerBasePtr(AlertRootLayer&)> open;
    const char* view;
    // The number alone does not identify a package. The last row expects the same number as the
    // lucky bag, and just its view and its kind differ.
    int id, kind;
    const char* label;
    // For the two openers that are given a flag this is that flag. For the others it is the value
    // the opener uses when it gets none.
    const char* flag;
  } cases[] = {
      {[&](AlertRootLayer& a) { return PackageAlertOpeners(a).showKuangHuanPackageAlertLayer(params, offered, true); },
       "KuangHuanPackageAlertLayer", AlertId::kKuangHuanPackageAlertLayer, PackageIdConfig::kKuangHuan, "狂欢大礼包",
       "true"},
      {[&](AlertRootLayer& a) { return PackageAlertOpeners(a).showFuDaiPackageAlertLayer(params, offered); },
       "FuDaiPackageAlertLayer", AlertId::kFuDaiPackageALertLayer, PackageIdConfig::kXingYunFuDai, "幸运福袋", "true"},
      {[&](AlertRootLayer& a) { return PackageAlertOpeners(a).showZhuanYunPackageAlertLayer(params, offered); },
       "ZhuanYunPackageAlertLayer", AlertId::kZhuanYunPackageAlertLayer, PackageIdConfig::kZhuanYun, "转运大礼包",
       "true"},
      {[&](AlertRootLayer& a) { return PackageAlertOpeners(a).showXianLiangPackageAlertLayer(params, offered, false); },
       "XianLiangPackageAlertLayer", AlertId::kXianLiangPackageAlertLayer, PackageIdConfig::kXianLiang, "限量大礼包",
       "false"},
      {[&](AlertRootLayer& a) { return PackageAlertOpeners(a).showXingYunPackageAlertLayer(params, offered); },
       "XingYunPackageAlertLayer", AlertId::kXingYunPackageAlertLayer, 0, "幸运礼包", "false"},
      {[&](AlertRootLayer& a) { return PackageAlertOpeners(a).showHongFuBaoXiangPackageAlertLayer(params, offered); },
       "HongFuBaoXiangPackageAlertLayer", AlertId::kFuDaiPackageALertLayer, PackageIdConfig::kHongFuBaoXiang, "鸿福宝箱",
       "true"},
  };
  for (const Case& c : cases) {
    gMgr().getSTManager()->clearAllEvent();
    const AlertLayerBasePtr alert = c.open(alerts());
    ASSERT_NE(alert, nullptr) << c.view;
    EXPECT_EQ(viewNameOf(*alert), c.view);
    EXPECT_EQ(alert->getId(), c.id) << c.view;
    // Casts across to the interface that dialogs selling goods offer, so one check serves classes
    // that are otherwise unrelated.
    const auto* sold = dynamic_cast<const AlertGoodsSource*>(alert.get());
    ASSERT_NE(sold, nullptr) << c.view;
    ASSERT_NE(sold->getAlertGoods(), nullptr) << c.view;
    EXPECT_EQ(sold->getAlertGoods()->getId(), 66) << c.view;
    EXPECT_EQ(sold->getAlertGoods()->getName(), "大礼包") << c.view;
    EXPECT_EQ(sold->getAlertGoods()->getPackageId(), c.kind) << c.view;
    EXPECT_EQ(offered->getPackageId(), 0) << c.view << ": the catalogue's record is not marked";
    // Just the dialogs on this base keep an end time to compare. The others pass over the check.
    if (const auto* counting = dynamic_cast<const PackageNormalAlertBase*>(alert.get())) {
      EXPECT_EQ(counting->getEndTimestamp(), 900) << c.view;
    }
    EXPECT_TRUE(alert->getShowing()) << c.view << ": pops in";
    const auto events = eventsOf(kLEPayAlertShowed);
    ASSERT_EQ(events.size(), 1u) << c.view;
    const std::string& label = events[0]->label;
    EXPECT_NE(label.find(std::string(c.label) + ";66"), std::string::npos) << label;
    const std::string end = std::string(";") + c.flag;
    // The flag is the last part of the label, so it is compared at the end, where the same word
    // elsewhere cannot match.
    EXPECT_EQ(label.substr(label.size() - end.size()), end) << label;
    alert->close();
  }
  gMgr().getSTManager()->clearAllEvent();
  // Without goods the dialog still opens, but there is no goods id to record and the queue stays
  // empty.
  EXPECT_NE(PackageAlertOpeners(alerts()).showKuangHuanPackageAlertLayer(params, nullptr, true), nullptr);
  EXPECT_TRUE(eventsOf(kLEPayAlertShowed).empty()) << "the carnival event needs goods";
}

// The table screens open the pending luck-change offer and the lucky wheel as the package manager
// keeps them, naming their goods by record only: the showing event still counts those goods, not
// "no goods".
TEST_F(OpenersTest, OffersNamingTheirGoodsByRecordRecordThoseGoods) {
  enter("StoreScene");
  goods_->byId[77] = goods(77, "转运包", 6);
  // The goods as a plain table. Both openers get null in place of the goods object, so the id 77
  // in the event has to be found by way of this table.
  const pf::Table record = goods_->byId[77]->toTable();
  struct Case {
    // The package name and the goods id as they stand side by side in the event.
    const char* label;
    std::function<AlertLayerBasePtr(AlertRootLayer&)> open;
  } cases[] = {
      {"转运大礼包;77",
       [&](AlertRootLayer& a) {
         return PackageAlertOpeners(a).showZhuanYunPackageAlertLayer(
             {{"alertInfo", {{"price", 6}, {"buttonTitle", "立即获得"}}}, {"goodsData", record}, {"addGold", 52000}},
             nullptr);
       }},
      {"幸运礼包;77",
       [&](AlertRootLayer& a) {
         return PackageAlertOpeners(a).showXingYunPackageAlertLayer(
             {{"alertInfo", {{"name", "幸运礼包"}}}, {"goodsData", record}, {"playCount", 0}, {"payCount", 0}}, nullptr);
       }},
  };
  for (const Case& c : cases) {
    gMgr().getSTManager()->clearAllEvent();
    const AlertLayerBasePtr alert = c.open(alerts());
    ASSERT_NE(alert, nullptr) << c.label;
    const auto events = eventsOf(kLEPayAlertShowed);
    ASSERT_EQ(events.size(), 1u) << c.label;
    // An event without goods would still be one event, so the count above is not enough and the id
    // is checked as well.
    EXPECT_NE(events[0]->label.find(c.label), std::string::npos) << events[0]->label;
    alert->close();
  }
}

// The editor sits one window width to the right, and the controller moves left by the same width.
// Starting at 0 in a window 1280 wide, the controller goes to -1280 and the editor at 1280 lands
// on screen position 0.
TEST_F(OpenersTest, UploadHeadFillsTheScreenByMovingTheControllerLeft) {
  enter("StoreScene");
  const float width = pf::Director::getInstance().getWinSize().width;
  // Read before the opening, because the move is measured against it.
  const float before = controller().getPositionX();
  const std::string picture = MJ_SOURCE_DIR + "/res/image/scene_bg/scene_bg_guodu.jpg";
  const auto view = std::dynamic_pointer_cast<UploadHeadLayer>(AccountAlertOpeners(alerts()).showUploadHead(picture, 2));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getFilePath(), picture) << "the editor shows the chosen picture";
  ASSERT_NE(view->getPicture(), nullptr);
  EXPECT_FLOAT_EQ(view->getPositionX(), width);
  EXPECT_FLOAT_EQ(controller().getPositionX(), before - width);
  // Checks the two moves together: each could be right by itself and the editor still end up
  // beside the screen.
  EXPECT_FLOAT_EQ(view->convertToWorldSpace(pf::Vec2(0, 0)).x, before) << "the view lands where the screen was";
}


// Sale results name the item in its quality's colour (plain without one, empty when unknown) and
// show the total beside the small gold icon, in each dialog's own markup.
TEST_F(OpenersTest, SaleResultsNameTheItemInItsQualityColourBesideTheTotal) {
  enter("StoreScene");
  auto items = gMgr().getItemManager();
  // Item 7 has quality 2, which has a colour below. Item 8 has quality 1, which has no entry, so
  // its name stays without markup. Id 99, used later, is in neither table.
  items->setItemConfig(pf::Table::array({{{"id", 7}, {"name", "金锄头"}, {"qa", 2}},
                                         {{"id", 8}, {"name", "木锄头"}, {"qa", 1}}}));
  items->setItemQualityConfig(pf::Table::array({{{"id", 2}, {"fontColor", "ff8800"}}}));
  // The success and failure dialogs wrap the icon and the total differently, so each row spells
  // out its markup in full.
  struct Case {
    const char* name;
    bool success;
    int itemId;
    const char* itemShown;
    const char* totalShown;
  } cases[] = {
      {"coloured, success", true, 7, "<div fontcolor=#ff8800>金锄头</div>",
       " <img src='image/icon/icon_small_gold.png' scale=0.5 /> <div fontcolor=#401800>1500</div>"},
      {"plain, failure", false, 8, "木锄头", "<img src='image/icon/icon_small_gold.png' scale=1 /><div fontcolor=#faee60>1500</div>"},
      {"unknown item", true, 99, "", "<div fontcolor=#401800>1500</div>"},
  };
  for (const Case& c : cases) {
    const NormalAlertLayerPtr alert = c.success ? ItemAlertOpeners(alerts()).showSaleSuccessful(c.itemId, 1500)
                                                : ItemAlertOpeners(alerts()).showSaleFailed(c.itemId, 1500);
    ASSERT_NE(alert, nullptr) << c.name;
    EXPECT_EQ(alert->getId(), c.success ? AlertId::kSaleSuccessful : AlertId::kSaleFailed) << c.name;
    const std::string shown = message(*alert);
    // For the unknown item the expected text is empty and this passes by itself; that row rests on
    // the total alone.
    EXPECT_NE(shown.find(c.itemShown), std::string::npos) << c.name << ": " << shown;
    EXPECT_NE(shown.find(c.totalShown), std::string::npos) << c.name << ": " << shown;
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
  // The item and the total are both required, and either one missing opens nothing. An unknown id
  // is not the same as a missing one and still opens above.
  EXPECT_EQ(ItemAlertOpeners(alerts()).showSaleSuccessful(std::nullopt, 1500), nullptr);
  EXPECT_EQ(ItemAlertOpeners(alerts()).showSaleFailed(7, std::nullopt), nullptr);
  EXPECT_FALSE(alerts().isExistsAlert());
}

// Exchanges name the item; the failures and the confirmation keep it for their buttons.
TEST_F(OpenersTest, ExchangeDialogsNameTheItemAndKeepItWhereTheyAct) {
  enter("StoreScene");
  const ItemDataPtr card = ItemData::create({{"id", 31}, {"name", "话费卡"}});
  struct Case {
    const char* name;
    // Takes the item as an argument, so the same opener is tried once with null and once with the
    // card.
    std::function<NormalAlertLayerPtr(AlertRootLayer&, const ItemDataPtr&)> open;
    int id;
    // True for the dialogs that still have something to do with the item, trying again or
    // confirming. The two success dialogs have finished with it.
    bool keepsItem;
    const char* alsoShown;
  } cases[] = {
      {"top-up done",
       [](AlertRootLayer& a, const ItemDataPtr& i) { return ItemAlertOpeners(a).showExchangeHuafeiSuccessful(i); },
       AlertId::kExchangeHuafeiSuccessful, false, ""},
      {"top-up failed",
       [](AlertRootLayer& a, const ItemDataPtr& i) {
         return ItemAlertOpeners(a).showExchangeHuafeiFailed(i, "库存不足");
       },
       AlertId::kExchangeHuafeiFailed, true, "库存不足"},
      {"goods confirm",
       [](AlertRootLayer& a, const ItemDataPtr& i) {
         return ItemAlertOpeners(a).showExchangeRealConfirm(i, "13800000000", "张三", "成都");
       },
       AlertId::kExchangeRealConfirm, true, "13800000000"},
      {"goods done",
       [](AlertRootLayer& a, const ItemDataPtr& i) { return ItemAlertOpeners(a).showExchangeRealSuccessful(i); },
       AlertId::kExchangeRealSuccessful, false, ""},
      {"goods failed",
       [](AlertRootLayer& a, const ItemDataPtr& i) {
         return ItemAlertOpeners(a).showExchangeRealFailed(i, "地址有误");
       },
       AlertId::kExchangeRealFailed, true, "地址有误"},
  };
  for (const Case& c : cases) {
    // Comes before the real opening, so a dialog opened here by mistake would be reported under
    // this row's name.
    EXPECT_EQ(c.open(alerts(), nullptr), nullptr) << c.name << ": needs the item";
    const NormalAlertLayerPtr alert = c.open(alerts(), card);
    ASSERT_NE(alert, nullptr) << c.name;
    EXPECT_EQ(alert->getId(), c.id) << c.name;
    const std::string shown = message(*alert);
    EXPECT_NE(shown.find("话费卡"), std::string::npos) << c.name << ": " << shown;
    EXPECT_NE(shown.find(c.alsoShown), std::string::npos) << c.name << ": " << shown;
    // Checks both directions: a success dialog must not carry the field at all.
    EXPECT_EQ(alert->getFields().contains("itemConfig_"), c.keepsItem) << c.name;
    if (c.keepsItem) {
      // The item is kept as a table and not as an object, so its id is read by key.
      EXPECT_EQ(alert->getFields()["itemConfig_"]["id"], 31) << c.name;
    }
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

// What players type (a friend's nickname, one's own delivery address) is shown as typed: angle
// brackets in it never form a tag, which would leave the question empty.
TEST_F(OpenersTest, PlayerTextInADialogShowsAsTypedNeverAsMarkup) {
  enter("StoreScene");
  const ItemDataPtr card = ItemData::create({{"id", 31}, {"name", "话费卡"}});
  struct Case {
    const char* name;
    std::function<NormalAlertLayerPtr(AlertRootLayer&)> open;
    // The typed angle brackets come back as their full-width forms, which look alike but do not
    // open a tag. So <b> is shown as ＜b＞, and quotes and slashes stay as they were.
    const char* shown;
  } cases[] = {
      {"delete friend",
       [](AlertRootLayer& a) {
         return PrivateRoomAlertOpeners(a).showConfirmDeleteFriendAlert(pf::Table{{"nickname", "<b>小明</b>"}}, 9);
       },
       "确定要删除好友＜b＞小明＜/b＞吗？"},
      {"delivery address",
       [&card](AlertRootLayer& a) {
         return ItemAlertOpeners(a).showExchangeRealConfirm(card, "138<0>", "<张三>", "<img src='x.png'/>3栋");
       },
       "手机：138＜0＞\n姓名：＜张三＞\n地址：＜img src='x.png'/＞3栋"},
  };
  for (const Case& c : cases) {
    const NormalAlertLayerPtr alert = c.open(alerts());
    ASSERT_NE(alert, nullptr) << c.name;
    EXPECT_NE(message(*alert).find(c.shown), std::string::npos) << c.name << ": " << message(*alert);
    // The right string is not enough, since a text read as a tag would draw next to nothing. More
    // than ten drawn elements show that the question is really there.
    EXPECT_GT(alert->getMessageLabel()->getElementCount(), 10u) << c.name << ": the question is drawn";
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

// The bankruptcy and five-days packages: the row's goods become an offer of the package's kind;
// no row, unknown goods or (five days) goods already bought open nothing.
TEST_F(OpenersTest, PackageRowsOfferTheirGoodsUntilBought) {
  enter("StoreScene");
  // What each real dialog keeps of its opening: the reason and the end its countdown runs to.
  struct Kept {
    std::string reason;
    std::optional<std::int64_t> end;
  };
  struct Case {
    const char* name;
    std::function<AlertLayerBasePtr(AlertRootLayer&)> open;
    // Points at the field of the package fake that holds this opener's row, so one loop can set
    // the right row for either package.
    pf::Table FakePackages::*row;
    std::function<std::optional<Kept>(const AlertLayerBase&)> kept;  // none: not the dialog's class
    int id, kind;
    const char* reason;
    // True for the five-days package, which must not be offered again after a purchase. The
    // bankruptcy package may be.
    bool onlyUnbought;
  } cases[] = {
      {"bankruptcy", [](AlertRootLayer& a) { return PackageAlertOpeners(a).showBrokePackageAlert(600, true); },
       &FakePackages::brokeRow,
       [](const AlertLayerBase& d) -> std::optional<Kept> {
         const auto* offer = dynamic_cast<const GeneralPackageAlertLayer*>(&d);
         // Null here says that the opener made another class. The loop reports it as a missing
         // value before it reads the reason.
         if (!offer) return std::nullopt;
         return Kept{offer->getReason(), offer->getCountDown().getEnd()};
       },
       AlertId::kBrokePackage, PackageIdConfig::kPoChan, "联机破产礼包", false},
      {"five days", [](AlertRootLayer& a) { return PackageAlertOpeners(a).showFiveDaysPackageAlert(600, true); },
       &FakePackages::fiveDaysRow,
       [](const AlertLayerBase& d) -> std::optional<Kept> {
         const auto* offer = dynamic_cast<const FiveDaysPackageAlertLayer*>(&d);
         if (!offer) return std::nullopt;
         return Kept{offer->getReason(), offer->getCountDown().getEnd()};
       },
       AlertId::kFiveDaysPackage, PackageIdConfig::kWuTianLiBao, "五天惊喜大礼包", true},
  };
  for (const Case& c : cases) {
    (*packages_).*c.row = nullptr;
    EXPECT_EQ(c.open(alerts()), nullptr) << c.name << ": no row";
    (*packages_).*c.row = {{"gid", 88}, {"title", "礼包"}};
    // The first case leaves goods 88 in the catalogue, so they are removed before the refusal for
    // unknown goods is tried.
    goods_->byId.erase(88);
    EXPECT_EQ(c.open(alerts()), nullptr) << c.name << ": goods unknown";
    // Also new for each case, since the opener writes the package kind on this record.
    const auto offered = goods(88, "礼包", 6);
    goods_->byId[88] = offered;
    // Set back to 0, because the end of each pass leaves it at 1 and the five-days package would
    // then refuse to open.
    packages_->payCounts[88] = 0;
    gMgr().getSTManager()->clearAllEvent();
    const AlertLayerBasePtr alert = c.open(alerts());
    ASSERT_NE(alert, nullptr) << c.name;
    const std::optional<Kept> kept = c.kept(*alert);
    ASSERT_TRUE(kept.has_value()) << c.name << ": the dialog of its name";
    EXPECT_EQ(alert->getId(), c.id) << c.name;
    EXPECT_EQ(kept->reason, c.reason);
    EXPECT_EQ(kept->end, std::optional<std::int64_t>(600)) << c.name;
    // The same pointer: these two packages sell the catalogue's record itself and mark it, unlike
    // the gift packages, which sell a marked copy.
    EXPECT_EQ(dynamic_cast<const AlertGoodsSource&>(*alert).getAlertGoods(), offered);
    EXPECT_EQ(offered->getPackageId(), c.kind) << c.name;
    const pf::Table info = dynamic_cast<const AlertFieldSource&>(*alert).getAlertField("alertInfo");
    EXPECT_EQ(info["id"], c.id) << c.name;
    EXPECT_EQ(info["title"], "礼包") << c.name;
    const auto shown = eventsOf(kLEPayAlertShowed);
    ASSERT_EQ(shown.size(), 1u) << c.name;
    const std::string& label = shown[0]->label;
    EXPECT_NE(label.find(std::string(c.reason) + ";88"), std::string::npos) << label;
    // The last five characters are the separator and the word true, which tells that the dialog
    // was not asked for by the player.
    EXPECT_EQ(label.substr(label.size() - 5), ";true") << "opened automatically: " << label;
    alert->close();
    packages_->payCounts[88] = 1;
    // With one purchase recorded the bankruptcy package opens again and the five-days package
    // returns null.
    EXPECT_EQ(c.open(alerts()) == nullptr, c.onlyUnbought) << c.name << ": after a purchase";
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}


// The gift button's offers stand at the button's point, anchored so that they end centred.
TEST_F(OpenersTest, PackageOffersEnterFromTheGivenPosition) {
  enter("StoreScene");
  const pf::Table data = {{"id", 404}};
  struct Case {
    std::function<AlertLayerBasePtr(AlertRootLayer&)> open;
    const char* view;
    // The two classes keep their data under different names, so each row brings its own way to
    // read the id back.
    std::function<int(const AlertLayerBase&)> packageId;  // read back from the dialog's data
  } cases[] = {
      {[&](AlertRootLayer& a) { return PackageAlertOpeners(a).showPackageAlert(data, pf::Vec2(40, 500)); },
       "PackageAlertLayer",
       [](const AlertLayerBase& d) { return dynamic_cast<const PackageAlertLayer&>(d).getGoodsData()->getId(); }},
      {[&](AlertRootLayer& a) { return PackageAlertOpeners(a).showSpecialPackageAlert(data, pf::Vec2(40, 500)); },
       "SpecialPackageAlertLayer",
       [](const AlertLayerBase& d) {
         return dynamic_cast<const SpecialPackageAlertLayer&>(d).getSpecialPackageData()->getId();
       }},
  };
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const auto alert = std::dynamic_pointer_cast<GiftPackageAlertBase>(c.open(alerts()));
    ASSERT_NE(alert, nullptr);
    // These offers carry no dialog number, so they cannot be told apart by it.
    EXPECT_EQ(alert->getId(), std::nullopt);
    EXPECT_EQ(c.packageId(*alert), 404);
    const auto& root = *alert->getRootNode();
    EXPECT_FLOAT_EQ(root.getPositionX(), 40);
    EXPECT_FLOAT_EQ(root.getPositionY(), 500);
    // The anchor makes up for the distance to the screen's centre. With a screen 1280 wide and a
    // root 800 wide, x = 40 gives 0.5 + (40 - 640) / 800 = -0.25. The root's middle then lies 0.75
    // of its width to the right of 40, at 640. The height works the same way.
    EXPECT_FLOAT_EQ(root.getAnchorPoint().x, 0.5f + (40 - screen.width / 2) / root.getContentSize().width);
    EXPECT_FLOAT_EQ(root.getAnchorPoint().y, 0.5f + (500 - screen.height / 2) / root.getContentSize().height);
  }
}


// The returning-player and treasure-bowl packages pop in and tell which days' awards were taken.
TEST_F(OpenersTest, ReturnAndTreasurePackagesRecordTheTakenDays) {
  enter("StoreScene");
  // Days count from 1, so the first and the third are taken and the second is open.
  const pf::Table awards = pf::Table::array({{{"didAward", 1}}, {{"didAward", 0}}, {{"didAward", 1}}});
  struct Case {
    const char* name;
    // Day 3 is taken and gives true;3. Day 2 is open and gives false;nil. Day 9 lies past the
    // three entries and is treated as not taken, with no access outside the list.
    int today;
    const char* label;  // after the player's gold
  } returns[] = {{"today taken", 3, ";true;3"}, {"today open", 2, ";false;nil"}, {"today past the list", 9, ";false;nil"}};
  for (const Case& c : returns) {
    gMgr().getSTManager()->clearAllEvent();
    const pf::Table info = {{"today", c.today}, {"awardList", awards}};
    const auto alert = std::dynamic_pointer_cast<PackageReturnAlertLayer>(
        PackageAlertOpeners(alerts()).showPackageReturnAlertLayer(info));
    ASSERT_NE(alert, nullptr) << c.name;
    EXPECT_EQ(alert->getGoldNode()->getDayCells().size(), 3u) << c.name << ": a cell for each day";
    EXPECT_EQ(alert->getShownPage(), alert->getGoldNode().get()) << c.name << ": the first day is still to claim";
    EXPECT_TRUE(alert->getShowing()) << c.name;
    const auto events = eventsOf(kLEHuiGuiPackageTrigger);
    ASSERT_EQ(events.size(), 1u) << c.name;
    // Compares from the first separator on, since the gold in front of it is not what this test is
    // about.
    EXPECT_EQ(events[0]->label.substr(events[0]->label.find(';')), c.label) << c.name << ": " << events[0]->label;
    alert->close();
  }

  gMgr().getSTManager()->clearAllEvent();
  goods_->byId[55] = goods(55, "聚宝盆", 18);
  const auto bowl = std::dynamic_pointer_cast<PackageTreasureAlertLayer>(
      PackageAlertOpeners(alerts()).showPackageTreasureAlertLayer({{"gid", 55}, {"awardList", awards}}));
  ASSERT_NE(bowl, nullptr);
  EXPECT_EQ(bowl->getDayCells().size(), 3u);
  EXPECT_EQ(bowl->getBtnType(), PackageTreasureAlertLayer::BtnType_Activate) << "not bought yet: the button buys it";
  // One opening records two events: the days already taken, here 1,3, and the showing of goods 55
  // as an offer.
  const auto taken = eventsOf(kLEJuBaoPenPackageTrigger);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_NE(taken[0]->label.find("1,3"), std::string::npos) << taken[0]->label;
  const auto offered = eventsOf(kLEPayAlertShowed);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_NE(offered[0]->label.find("聚宝盆;55"), std::string::npos) << offered[0]->label;

  // A missing record is refused by both openers, where a missing day in a record is not.
  EXPECT_EQ(PackageAlertOpeners(alerts()).showPackageReturnAlertLayer(nullptr), nullptr);
  EXPECT_EQ(PackageAlertOpeners(alerts()).showPackageTreasureAlertLayer(nullptr), nullptr);
}


// Tries the opener with no list, with an empty one and with two goods. Only the last opens a
// dialog and records an event.
TEST_F(OpenersTest, BeanPackagesOpenOnlyWithAListAndRecordTheirGoods) {
  enter("StoreScene");
  EXPECT_EQ(PackageAlertOpeners(alerts()).showBeanPackageAlert(), nullptr) << "no list";
  packages_->beanList = pf::Table::array();
  EXPECT_EQ(PackageAlertOpeners(alerts()).showBeanPackageAlert(), nullptr) << "an empty list";
  // The queue is not cleared after this, so the single event counted below confirms again that the
  // two refusals recorded nothing.
  EXPECT_TRUE(eventsOf(kLEBeanPackageAlertShow).empty());

  packages_->beanList = pf::Table::array({{{"gid", 61}}, {{"gid", 62}}});
  const auto alert = std::dynamic_pointer_cast<BeanPackageAlertLayer>(PackageAlertOpeners(alerts()).showBeanPackageAlert());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getId(), AlertId::kBeanPackage);
  // The dialog gets the list as the manager holds it, in the same order, and the event names the
  // goods ids in that order too.
  EXPECT_EQ(alert->getDataSource(), packages_->beanList);
  EXPECT_EQ(alert->getAlertInfo()["id"], AlertId::kBeanPackage);
  const auto events = eventsOf(kLEBeanPackageAlertShow);
  ASSERT_EQ(events.size(), 1u);
  const std::string& label = events[0]->label;
  // After the player's gold: room 0 off the table, no beans, the goods ids.
  EXPECT_EQ(label.substr(label.find(';')), ";0;0;61,62") << label;
}

}  // namespace
}  // namespace mj
