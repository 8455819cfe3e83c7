/*
 * Drives the home screen with taps, back-key presses and direct calls of the controller's
 * handlers, and reads the result from the scenes entered, the dialogs open and the statistics
 * still queued. The fixture registers noting factories for three scenes, so a test can compare
 * where a press led and with which record. A typical test logs in, enters home, presses, settles
 * and then looks; leaving out the login shows what the same press does without a connection. Stub
 * managers are put in place before home is entered, because the arrival itself already sends
 * requests.
 */
#include "ui/controllers/HomeController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/message/MessageManager.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/bag/BagManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/models/package/PackageManager.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/rank/RankAlertLayer.h"
#include "ui/views/friend/FriendLayer.h"
#include "ui/views/package/PackageAlertLayer.h"
#include "ui/views/task/TaskAlertLayer.h"
#include "ui/views/title/TitleAlertLayer.h"
#include "ui/views/vip/VipAlertLayer.h"
#include "ui/views/hongbao/XinShouHongBaoAlertLayer.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "services/models/guide/GuideManager.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/models/hall/HallManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/scenes/ChooseMjModeScene.h"
#include "ui/scenes/PrivateHallScene.h"
#include "ui/scenes/RoomScene.h"
#include "ui/scenes/SceneRegistry.h"
#include "services/utils/MsgManager.h"
#include "support/ResourcePaths.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/HomeFixture.h"

namespace mj {
namespace {

using testsupport::tap;

using pf::TouchPhase;

// Shares one list of noted scene entries and one statistics queue among the steps of a test.
// Neither is emptied by entering home, so a test that loops over cases clears what it counts
// between them.
class HomeControllerTest : public testsupport::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    // The chooser, the room picker and the private hall note the records they are entered with.
    noteScene<ChooseMjModeScene>("ChooseMjModeScene");
    noteScene<RoomScene>("RoomScene");
    noteScene<PrivateHallScene>("PrivateHallScene");
    statistics_->startSendEventScheduler();  // events stay queued where the test reads them
    // Drops what was queued before the test began, so that the counts start from zero.
    statistics_->clearAllEvent();
  }

  // Registers a factory under the name that notes the record and still builds the real scene, so
  // the screen change runs its course. An entry made without arguments is noted with an empty
  // table. The name is captured by value because the factory runs long after this call has
  // returned.
  template <class Scene>
  void noteScene(const std::string& name) {
    SceneRegistry::getInstance().registerScene(name, [this, name](const SceneRegistry::Args& args) {
      const pf::Table record = args.empty() ? pf::Table() : args[0];
      entered.push_back({name, record});
      return SceneBase::create<Scene>(record);
    });
  }
  // May be called several times in one test, also while home is already running. The extra step
  // lets the buttons reach their places, which tests that tap or read pixels by position depend
  // on.
  void enterHome(const pf::Table& record = pf::Table()) {
    enter("HomeScene", record);
    settle();
    step(HomeMenuNode::kStartAlertDelay);  // the menu's fly-in is over
  }
  // Clears what the connection check showed for a logged-out tap (indicator, dialog).
  void dismissConnectionNotice() {
    // Both are removed because either could still cover the menu and take the next tap. The settle
    // also lets time pass, which TheGuardOpensAgainAfterItsTime relies on.
    home().getLoadingRootLayer()->hideLoading();
    home().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
  }
  // Counts the queued menu clicks by adding each comparison as 0 or 1. It sees what came since the
  // last clearAllEvent, so a test that wants the count of a single press clears the queue just
  // before it.
  int menuEvents() const {
    int count = 0;
    for (const auto& event : statistics_->getAllEvent()) count += event.id == kLEHomeMenuClicked;
    return count;
  }
  std::vector<int> openDialogs() { return testsupport::openDialogIds(home()); }

  struct Entry {
    std::string scene;
    pf::Table record;
  };
  std::vector<Entry> entered;
};

TEST_F(HomeControllerTest, TheMenuShowsTheFirstFourOnlineHallsAndTheQuickStartCarriesTheirFirst) {
  logIn();
  enterHome();
  EXPECT_EQ(menu().getShowMjModeTypeArr(), (std::vector<int>{203, 206, 201, 204}));
  EXPECT_EQ(menu().getBigBtn(), nullptr);
  EXPECT_EQ(menu().getQuickStartNode()->getHallId(), kXueLiuChengHeHall);
  EXPECT_TRUE(menu().isPlayHallFlayOutDone());

  const pf::Image shot = testsupport::screenshot("home");
  ASSERT_EQ(shot.width(), 1138);
  const pf::Vec2 first = menu().getMjButton(0)->getPosition();
  // Node positions count upwards from the bottom while image rows count down from the top, hence
  // height - 1 - y. The background is sampled 260 to the left of the first button's centre, beyond
  // its edge, and the buttons 150 to the left of theirs, which is still inside. Comparing the
  // green channel is enough to tell them apart.
  const auto background = shot.pixel(static_cast<int>(first.x) - 260, shot.height() - 1 - static_cast<int>(first.y));
  for (std::size_t place = 0; place < 4; ++place) {
    const pf::Vec2 centre = menu().getMjButton(place)->getPosition();
    const auto p = shot.pixel(static_cast<int>(centre.x) - 150, shot.height() - 1 - static_cast<int>(centre.y));
    EXPECT_NE(p.g, background.g) << "hall button " << place << " is drawn over the background";
  }
}

TEST_F(HomeControllerTest, TheQuickStartCarriesTheLastHallEnteredOnlyWhenTheHomeShowsIt) {
  struct Case {
    const char* what;
    std::optional<int> late;
    int expect;
  };
  // The last hall is kept when home shows it at all, not just when it has one of the four buttons:
  // 202 has none and is still carried. Hall 102 is not shown, so the quick start falls back to the
  // first hall, 203, as it does when no hall was entered.
  const Case cases[] = {{"none entered yet", std::nullopt, 203},
                        {"a shown hall", 201, 201},
                        {"a shown hall beyond the four buttons", 202, 202},
                        {"a hall the home does not show", 102, 203}};
  for (const Case& c : cases) {
    gMgr().getGameOnlineManager()->setLateHallId(c.late);
    enterHome();
    EXPECT_EQ(menu().getQuickStartNode()->getHallId(), c.expect) << c.what;
  }
}

TEST_F(HomeControllerTest, AHallButtonOpensItsRoomPickerAndASecondTapWithinTheGuardDoesNothing) {
  logIn();
  enterHome();
  tap(*menu().getSecondMjButton());
  tap(*menu().getFirstMjButton());  // within 0.15 s: refused, not even counted
  EXPECT_EQ(menuEvents(), 1);
  settle();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].scene, "ChooseMjModeScene");
  // The record names the hall of the second button, which shows that the first tap went through
  // and the later one was refused, not the other way round.
  EXPECT_EQ(entered[0].record, (pf::Table{{"isRoomPick", true}, {"hallId", kSiChuanXueZhanHall}}));
}

TEST_F(HomeControllerTest, TheGuardOpensAgainAfterItsTime) {
  // Without a login no scene is entered, so the same home screen stays up and can be tapped twice.
  // The event count is then the sign that the guard let a tap pass.
  enterHome();  // logged out: the taps count but go no further
  tap(*menu().getFirstMjButton());
  dismissConnectionNotice();  // longer than the guard
  tap(*menu().getFirstMjButton());
  EXPECT_EQ(menuEvents(), 2);
  settle();
  EXPECT_TRUE(entered.empty());
}

TEST_F(HomeControllerTest, SinglePlayAndMoreModesNeedNoConnection) {
  struct Case {
    const char* what;
    std::function<VKButtonPtr(HomeMenuNode&)> button;
    Entry expect;
  };
  const Case cases[] = {
      {"single play",
       [](HomeMenuNode& m) { return m.getSingleGameBtn(); },
       {"RoomScene", {{"isSingle", true}, {"hallIdList", {103, 106, 101, 105, 102}}}}},
      {"more modes", [](HomeMenuNode& m) { return m.getMoreModeButton(); }, {"ChooseMjModeScene", pf::Table()}},
  };
  for (const Case& c : cases) {
    // Entries from the case before would otherwise break the check for exactly one entry.
    entered.clear();
    enterHome();
    tap(*c.button(menu()));
    settle();
    ASSERT_EQ(entered.size(), 1u) << c.what;
    EXPECT_EQ(entered[0].scene, c.expect.scene) << c.what;
    EXPECT_EQ(entered[0].record, c.expect.record) << c.what;
  }
}

TEST_F(HomeControllerTest, TheQuickStartCountsFirstAndNeedsTheConnection) {
  enterHome();
  tap(*menu().getQuickStartButton());
  // The press is counted although the player is logged out: the statistics event comes before the
  // connection check, which then keeps him at home.
  EXPECT_EQ(menuEvents(), 1);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene") << "logged out";
  dismissConnectionNotice();
  logIn();
  gMgr().getGuideManager()->setGameTypeGuideDone(kSiChuanXueLiuGame);  // no first-play guide table
  tap(*menu().getQuickStartButton());
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "SearchScene") << "50000 gold fits hall 203";
}

// Friends' rooms need no invitation: the home screen's private hall button enters the hall, once
// connected, as the hall buttons do.
TEST_F(HomeControllerTest, ThePrivateHallButtonEntersTheHallOnlyWhenConnected) {
  enterHome();
  // The button's position is relative to the menu, so it is converted to world space for the tap.
  // The point is still right for the second tap because the refused first one leaves the same home
  // screen running.
  const pf::Vec2 at = menu().convertToWorldSpace(menu().getPrivateButton()->getPosition());
  testsupport::tapAt(at);
  settle();
  EXPECT_TRUE(entered.empty()) << "logged out";
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
  dismissConnectionNotice();
  logIn();
  testsupport::tapAt(at);
  settle();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].scene, "PrivateHallScene");
  EXPECT_EQ(runningScene().getSceneName(), "PrivateHallScene");
}

// A package catalogue of one offer, for the gift button.
struct OfferingPackages : PackageManager {
  pf::Table getCurrentPackageData() override { return {{"id", 9}}; }
};

// Each feature button of the menu opens its dialog only when connected; the buttons that count in
// the statistics count as they are pressed.
TEST_F(HomeControllerTest, EachFeatureButtonOpensItsDialogOnlyWhenConnected) {
  // Replaced before the first enterHome, so each home screen of the loop finds the offer from the
  // start.
  replace<OfferingPackages, PackageManager>(kPackageManagerPath);
  // Stands in for the pressed button that the title, gift and news handlers take as an argument;
  // it is not part of the menu.
  auto button = VKButton::createWithNode(pf::Size(10, 10), pf::Node::create());
  struct Case {
    const char* dialog;
    std::function<void(HomeController&, HomeMenuNode&)> press;
    int counted;  // statistics events of one press, logged out and logged in
    int countedLoggedIn;
  };
  // The two counts tell where a handler reports its press. With 1, 1 the event is sent before the
  // connection check, with 0, 1 (the friends) after it, so a refused press leaves no trace, and
  // with 0, 0 the handler reports no menu click at all.
  const Case cases[] = {
      {"XinShouHongBaoAlertLayer", [](HomeController& h, HomeMenuNode& m) { h.homeMenuDidClickedHongBao(m, false); }, 1, 1},
      {"VipAlertLayer", [](HomeController& h, HomeMenuNode& m) { h.homeMenuDidClickedVip(m); }, 0, 0},
      {"TaskAlertLayer", [](HomeController& h, HomeMenuNode& m) { h.homeMenuDidClickedTask(m); }, 1, 1},
      {"ActivityAlertLayer", [](HomeController& h, HomeMenuNode& m) { h.homeMenuDidClickedActivity(m); }, 1, 1},
      {"FriendLayer", [](HomeController& h, HomeMenuNode& m) { h.homeMenuDidClickedFriend(m); }, 0, 1},
      {"RankAlertLayer", [](HomeController& h, HomeMenuNode& m) { h.homeMenuDidClickedRankmatch(m); }, 1, 1},
      {"TitleAlertLayer", [&](HomeController& h, HomeMenuNode& m) { h.homeMenuDidClickedTitle(m, *button); }, 0, 0},
      {"PackageAlertLayer", [&](HomeController& h, HomeMenuNode& m) { h.homeMenuDidClickedGift(m, *button); }, 0, 0},
  };
  // Names the newest dialog by trying its type against each expected one. No dialog gives an empty
  // name and an unknown one a name of its own, so the logged-out check passes whether the press
  // opened nothing or the connection notice.
  auto topName = []() -> std::string {
    const auto& open = home().getAlertRootLayer()->getAlertArr();
    if (open.empty()) return "";
    if (std::dynamic_pointer_cast<ActivityAlertLayer>(open.back())) return "ActivityAlertLayer";
    if (std::dynamic_pointer_cast<RankAlertLayer>(open.back())) return "RankAlertLayer";
    if (std::dynamic_pointer_cast<XinShouHongBaoAlertLayer>(open.back())) return "XinShouHongBaoAlertLayer";
    if (std::dynamic_pointer_cast<FriendLayer>(open.back())) return "FriendLayer";
    if (std::dynamic_pointer_cast<VipAlertLayer>(open.back())) return "VipAlertLayer";
    if (std::dynamic_pointer_cast<TaskAlertLayer>(open.back())) return "TaskAlertLayer";
    if (std::dynamic_pointer_cast<TitleAlertLayer>(open.back())) return "TitleAlertLayer";
    if (std::dynamic_pointer_cast<PackageAlertLayer>(open.back())) return "PackageAlertLayer";
    return "(another dialog)";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    // The case before ended logged in, so both the service's answer and the login manager's own
    // flag are turned back; the first half of each case depends on being logged out.
    services_->login = false;
    mj::gMgr().getLoginManager()->setIsLogin(false);
    enterHome();
    // Cleared after the arrival, so that the count belongs to the press alone. It is cleared again
    // after the login for the same reason.
    statistics_->clearAllEvent();
    c.press(home(), menu());
    EXPECT_EQ(menuEvents(), c.counted);
    settle();
    EXPECT_NE(topName(), c.dialog) << "logged out: not opened";
    dismissConnectionNotice();

    logIn();
    statistics_->clearAllEvent();
    c.press(home(), menu());
    EXPECT_EQ(menuEvents(), c.countedLoggedIn);
    settle();
    EXPECT_EQ(topName(), c.dialog);
    home().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
  }
}

TEST_F(HomeControllerTest, TheExitDialogsPlayButtonPressesOnlyTheFirstFourHalls) {
  struct Case {
    pf::Table hallId;
    std::optional<int> entered;
  };
  // The argument is a loose value, so its type matters too: the number 201 presses a button, but
  // the string "203" is refused although hall 203 is shown. Hall 205 has no button among the first
  // four, and null presses nothing.
  const Case cases[] = {{201, 201}, {204, 204}, {205, std::nullopt}, {"203", std::nullopt}, {nullptr, std::nullopt}};
  logIn();
  for (const Case& c : cases) {
    entered.clear();
    enterHome();
    home().simulationClickRoomHallBtn(c.hallId);
    settle();
    ASSERT_EQ(entered.size(), c.entered ? 1u : 0u) << c.hallId.dump();
    // When no entry is expected the list is empty, and reading its first element would be out of
    // bounds.
    if (c.entered) {
      EXPECT_EQ(entered[0].record.value("hallId", 0), *c.entered);
    }
  }
}

TEST_F(HomeControllerTest, OnlineCountsReachTheHallButtonsAndTheHotHallBeatsUnlessAGuideShows) {
  struct Case {
    const char* what;
    bool guide;
    std::vector<bool> beating;
  };
  // 202 has the most players but is not on a button; of the shown halls 201 leads.
  const pf::Table answer = {{"code", 200},
                            {"halls", {{{"hall", 202}, {"number", 900}}, {{"hall", 201}, {"number", 300}},
                                       {{"hall", 203}, {"number", 120}}}}};
  // The places follow the buttons' order 203, 206, 201, 204, so the beating one at index 2 is hall
  // 201 with 300 players. Hall 202 has 900 but no button to beat.
  const Case cases[] = {{"plain home", false, {false, false, true, false}},
                        {"under a guide layer", true, {false, false, false, false}}};
  for (const Case& c : cases) {
    enterHome();
    if (c.guide) home().getGuideRootLayer()->setGuideLayer(pf::LayerColor::create(pf::Color4B(0, 0, 0, 180), 10, 10));
    // The answer is handed straight to the manager's handler, after the guide layer is up, since
    // the guide has to be there when the hot hall is chosen for its animation.
    gMgr().getHallManager()->responseHallOnlineNum(answer);
    // The hot hall is worked out in both cases; a guide layer holds back the animation, not the
    // choice.
    EXPECT_EQ(gMgr().getHallManager()->getHotHall(), k2ClassicHall) << c.what;
    // Halls the answer leaves out, here 206 and 204, show 0.
    const std::vector<std::string> counts{"120", "0", "300", "0"};  // 203, 206, 201, 204
    for (std::size_t place = 0; place < 4; ++place) {
      EXPECT_EQ(menu().getMjHallNode(place)->getOnlineCountText(), counts[place]) << c.what << place;
      EXPECT_EQ(menu().getMjHallNode(place)->isPlayingHotHallAnim(), c.beating[place]) << c.what << place;
    }
  }
}

TEST_F(HomeControllerTest, TheBackKeyOpensTheExitDialogUnlessAGuideLayerShows) {
  enterHome();
  // The same back key is pressed twice with the guide layer as the one difference, so the empty
  // dialog list after the first press is the guide's doing.
  home().getGuideRootLayer()->setGuideLayer(pf::LayerColor::create(pf::Color4B(0, 0, 0, 180), 100, 100));
  pressBack();
  EXPECT_TRUE(openDialogs().empty());
  home().getGuideRootLayer()->setGuideLayer(nullptr);
  pressBack();
  EXPECT_EQ(openDialogs(), std::vector<int>{AlertId::kExit1}) << "no game played yet";
}

TEST_F(HomeControllerTest, AToastOnArrivalWinsOverTheFailureCode) {
  struct Case {
    const char* what;
    pf::Table record;
    std::size_t toasts;
    std::size_t dialogs;
  };
  // The first record carries both keys and still opens no dialog, so the toast suppresses the
  // code. The second shows that a code by itself does open one.
  const Case cases[] = {
      {"toast and code", {{"toast", "当前未登录账号,只能进行单机游戏"}, {"failedCode", 0}}, 1, 0},
      {"only a code", {{"failedCode", 6}}, 0, 1},
      {"neither", pf::Table(), 0, 0},
  };
  for (const Case& c : cases) {
    enterHome(c.record);
    EXPECT_EQ(home().getToastRootLayer()->getStackNode()->getChildren().size(), c.toasts) << c.what;
    EXPECT_EQ(openDialogs().size(), c.dialogs) << c.what;
  }
}

TEST_F(HomeControllerTest, TheLoginIndicatorEndsInTheNetworkErrorAfter15Seconds) {
  logIn();
  enterHome();
  home().getLoadingRootLayer()->showLoginAgain();
  // The two steps bracket the limit: 14.8 s is still quiet, and 0.3 s more makes 15.1 s, just past
  // it. A settle between them would add time and blur the border.
  step(14.8f);
  EXPECT_TRUE(openDialogs().empty());
  step(0.3f);
  ASSERT_EQ(openDialogs(), std::vector<int>{AlertId::kNetworkError});
  auto* dialog = dynamic_cast<NormalAlertLayer*>(home().getAlertRootLayer()->getAlertArr()[0].get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getFields().value("errorMsg", std::string()), "重新连接超时");
  // The timeout also takes the indicator down, so the error dialog is not left under it.
  EXPECT_EQ(home().getLoadingRootLayer()->getLoadingLayer(), nullptr);
}

TEST_F(HomeControllerTest, DialogsIndicatorAndToastsStackOnHome) {
  logIn();
  enterHome();
  auto alerts = home().getAlertRootLayer();
  auto first = alerts->addAlertLayerWithConfig(AlertId::kExistGame);
  auto second = alerts->addAlertLayerWithConfig(AlertId::kUpRoom);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  home().getLoadingRootLayer()->showLoginAgain();
  // The toasts are given 3 seconds so that all three are still up when they are counted after the
  // settle and the screenshot.
  for (const char* text : {"一", "二", "三"}) home().addToast(text, 3);
  settle();
  testsupport::screenshot("home_stacking");
  EXPECT_GT(home().getToastRootLayer()->getLocalZOrder(), home().getLoadingRootLayer()->getLocalZOrder());
  EXPECT_GT(home().getLoadingRootLayer()->getLocalZOrder(), alerts->getLocalZOrder());
  EXPECT_EQ(home().getToastRootLayer()->getStackNode()->getChildren().size(), 3u);
  EXPECT_EQ(openDialogs(), (std::vector<int>{AlertId::kExistGame, AlertId::kUpRoom}));
  const auto& stacked = alerts->getChildren();
  // Children are drawn in list order, so a later place in the list means nearer to the player.
  // Comparing the two positions works because both searches run over the same list.
  EXPECT_GT(std::find(stacked.begin(), stacked.end(), second), std::find(stacked.begin(), stacked.end(), first))
      << "the newer dialog is drawn over the older";

  home().getLoadingRootLayer()->hideLoading();
  int closedAll = 0;
  // The message must come once, with the closing of the last dialog: the count stays 0 while the
  // older one is still open and is 1 after the second back press. The handler holds a reference to
  // the local counter, so it is unregistered before the test returns.
  regMsg(this, [&](const std::string&, const BusPayload&) { ++closedAll; }, EVENT_UI_CLOSE_ALL_ALERT);
  pressBack();
  settle();
  EXPECT_EQ(openDialogs(), std::vector<int>{AlertId::kExistGame});
  EXPECT_EQ(closedAll, 0);
  pressBack();
  settle();
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(closedAll, 1);
  unregAllMsg(this);
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

TEST_F(HomeControllerTest, TheMessageButtonOpensTheInboxWhoseDeleteAsksFirst) {
  logIn();
  enterHome();
  // The mail is put into the manager directly, so the inbox has one row to show without any
  // server. Its content is itself JSON text, holding the title and the message.
  gMgr().getMessageManager()->setSysDataArr(
      {MessageData::create({{"id", 5}, {"timestamp", 1709740800}, {"content", R"({"title":"通知","message":"欢迎"})"}})});
  auto button = VKButton::createWithNode(pf::Size(10, 10), pf::Node::create());
  home().homeMenuDidClickedNews(menu(), *button);
  settle();
  auto inbox = std::dynamic_pointer_cast<MessageAlertLayer>(
      home().getAlertRootLayer()->getAlertLayerWithId(AlertId::kMessageAlertLayer));
  ASSERT_NE(inbox, nullptr);
  auto cells = inbox->getTableView()->getCellsInUse();
  ASSERT_EQ(cells.size(), 1u);
  // Calls the handler that the row's delete button leads to. The confirmation dialog must be open
  // and the mail still held, which shows that deleting waits for the player's answer.
  inbox->messageCellDidClickedDelete(dynamic_cast<MessageCell&>(*cells[0]));
  EXPECT_NE(home().getAlertRootLayer()->getAlertLayerWithId(AlertId::kDeleteMessage), nullptr);
  EXPECT_EQ(gMgr().getMessageManager()->getSysDataArr().size(), 1u) << "nothing is deleted before the answer";
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Notes the uid of each request and reports it as sent, so the test sees who was asked for and
// nothing goes out.
struct CountingActivities : ActivityManager {
  std::vector<std::optional<std::int64_t>> asked;
  SendResult requestActivityList(std::optional<std::int64_t> uid) override {
    asked.push_back(uid);
    return {true, ""};
  }
};

struct CountingBag : BagManager {
  std::vector<std::int64_t> asked;
  SendResult requestBagInfo(std::int64_t uid) override {
    asked.push_back(uid);
    return {true, ""};
  }
};

// Each arrival on the home screen asks for the player's activities, and for his bag when a reload
// of the held bag is flagged.
TEST_F(HomeControllerTest, EnteringAsksForTheActivitiesAndAFlaggedBag) {
  logIn();
  // The uid that both requests must carry; the recorded 78 shows that home takes it from here.
  VKData()[kUid] = 78;
  auto activities = replace<CountingActivities, ActivityManager>(kActivityManagerPath);
  auto bag = replace<CountingBag, BagManager>(kBagManagerPath);
  // An empty bag still counts as held. That leaves the flag as the one reason to ask, since a bag
  // that was never loaded could be asked for on its own account.
  bag->setAllItemData(ItemDataArr{});
  bag->setNeedUpdateBagInfo(true);
  VKTime::InitCheckIsSameDay();  // no new day, which asks for the bag by itself
  enterHome();
  EXPECT_EQ(activities->asked, (std::vector<std::optional<std::int64_t>>{78}));
  EXPECT_EQ(bag->asked, std::vector<std::int64_t>{78});
  // Asking also lowers the flag, which is why the second arrival sends no further bag request.
  EXPECT_FALSE(bag->getNeedUpdateBagInfo());
  // Home is left for another scene first, so that the next enterHome is a real second arrival. The
  // activities are then asked for again, while the bag is not.
  enter("StoreScene");
  settle();
  enterHome();
  EXPECT_EQ(activities->asked.size(), 2u);
  EXPECT_EQ(bag->asked.size(), 1u) << "a held bag without the flag is not asked for";
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// The arena button counts its press only when it leads to the arena: a round still being played
// keeps the player home with the unfinished-game dialog, and no press is counted.
TEST_F(HomeControllerTest, TheArenaButtonCountsOnlyAPressThatLeadsToTheArena) {
  struct Case {
    int status;
    bool toArena;
  };
  // A seat that is playing or in the lack stage counts as an unfinished round and keeps the player
  // home; a seat at its end no longer does.
  const Case cases[] = {{kSeatPlaying, false}, {kSeatLack, false}, {kSeatEnd, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    logIn();
    enterHome();
    auto round = SeatData::create(pf::Table{{"room", {{"hall", 202}, {"room", 1}, {"gameType", 2}}}});
    round->setStatus(c.status);
    // The round is set after home is entered, so that the press meets it and not the arrival.
    gMgr().getSeatManager()->setSeatData(round);
    statistics_->clearAllEvent();
    home().homeMenuDidClickedArena(menu());
    EXPECT_EQ(menuEvents(), c.toArena ? 1 : 0);
    const std::vector<int> open = openDialogs();
    // The unfinished-game dialog must be on top exactly when the way to the arena is barred. The
    // empty check comes first because back() on an empty list is undefined.
    EXPECT_EQ(!open.empty() && open.back() == AlertId::kExistGame, !c.toArena);
    // The seat manager is shared by the cases, so the round is taken out before the next one logs
    // in and enters home.
    gMgr().getSeatManager()->setSeatData(nullptr);
    settle();
  }
}

}  // namespace
}  // namespace mj
