/*
 * Runs the home screen's start-up dialog chain against managers whose state the test sets, and
 * checks which dialog opens, in what order and how often. A test first sets what has arrived or is
 * due, then enters the home screen, which runs the chain by itself; later runs come from
 * showStartAlert(), from a message or from closing a dialog. In these cases showStartAlert()
 * answers true when it opened a dialog, false when the chain is held up, and nullopt when it got
 * through with nothing to show. The marks for what was already shown live in the managers, so
 * several table-driven tests rebuild the whole fixture for each row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/ScreenContents.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/ad/AdManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/system/NoticeAlertLayer.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "support/ResourcePaths.h"
#include "support/HomeFixture.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

// The channel customizations with a migration dialog falling due when the test says so.
struct DueMigration : CustomizedManager {
  // Not due by default, so the chain passes the migration step in every test that leaves this
  // alone.
  std::pair<bool, int> due{false, 0};
  std::pair<bool, int> getNeedShowAlert() override { return due; }
  std::optional<std::string> getQianyiTipUpdateMsg() const override { return "请前往新版本"; }
};

// The home screen of a logged-in player whose tutorial is over, so that the start-up chain runs
// down to the dialogs; the managers' data arrive as the test gives them.
class HomeStartAlertTest : public testsupport::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    // Must come before the home screen is entered, since the chain asks this manager on its first
    // run.
    gMgr().registerFactory<DueMigration, CustomizedManager>(kCustomizedManagerPath);
    passTutorial();
    markLoggedIn();
    statistics_->startSendEventScheduler();
    // Drops whatever was recorded up to here, so that noticeEvents() counts from zero.
    statistics_->clearAllEvent();
    gMgr().getAdManager()->setAdDataArr({});  // no goods adverts unless a test offers one
  }
  void enterHome() {
    // Entering already runs the chain, so anything its first run should see has to be set before
    // this call.
    enter("HomeScene");
    settle();
  }
  std::vector<int> dialogs() { return testsupport::openDialogIds(home()); }
  bool isOpen(int id) {
    // Keep the copy: each dialogs() call returns a new vector, and begin and end must come from
    // the same one.
    const auto ids = dialogs();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  void closeAll() {
    // Closing may let the chain go on, so a dialog found open after this can be the next one due
    // and not a leftover.
    home().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
  }
  // Everything the chain waits for has arrived, with nothing to show.
  static void dataArrived() {
    gMgr().getSignManager()->setIsDidGetSignInfo(true);
    // The flag says only that the answer came; a test that wants a notice to show gives its
    // content through updateNoticeInfo().
    gMgr().getNoticeManager()->setDidGetNotice(true);
    bagArrived();
  }
  // Separate from dataArrived() for the tests that need the bag in while the sign-in answer is
  // still out, or that let the bag arrive last.
  static void bagArrived() {
    gMgr().getBagManager()->setDidInitBag(true);
    gMgr().getBagManager()->setDidInitEquip(true);
  }
  // Relief left for today.
  static void reliefLeft() {
    // None of the 2 awards is taken, so the count never blocks the offer; the player's gold and an
    // earlier check in the same run are left to decide it.
    gMgr().getReliefManager()->setNetReliefData(
        ReliefData::create({{"maxAwardTimes", 2}, {"didAwardTimes", 0}, {"relief", {3000}}}));
  }
  int noticeEvents() const {
    int count = 0;
    // The comparison adds 1 for a matching event and 0 for any other.
    for (const auto& event : statistics_->getAllEvent()) count += event.id == kLEShowNoticeAlert;
    return count;
  }
};

TEST_F(HomeStartAlertTest, WithADialogOpenOnlyADueMigrationDialogOpens) {
  setProfile(50000);
  dataArrived();
  gMgr().getNoticeManager()->updateNoticeInfo({{"id", 3}, {"content", "维护通知"}});
  enterHome();
  // Clears what entering opened, so that the feedback dialog is the one that blocks the chain
  // below.
  closeAll();
  SystemAlertOpeners(*home().getAlertRootLayer()).showFeedbackAlert();
  EXPECT_EQ(home().showStartAlert(), false) << "a dialog is open";
  EXPECT_FALSE(isOpen(AlertId::kNotice));
  auto migration = std::dynamic_pointer_cast<DueMigration>(gMgr().getCustomizedManager());
  ASSERT_NE(migration, nullptr);
  // Set with the feedback dialog still open: the migration dialog opens on top of it, where the
  // notice and the later steps have to wait.
  migration->due = {true, 1};
  EXPECT_EQ(home().showStartAlert(), true);
  EXPECT_TRUE(isOpen(AlertId::kQianyiTipUpdate));
  const std::size_t open = dialogs().size();
  // The double still reports {true, 1}, so the refusal does not come from the migration having
  // ceased to be due.
  EXPECT_EQ(home().showStartAlert(), false) << "shown once a run";
  EXPECT_EQ(dialogs().size(), open);
}

TEST_F(HomeStartAlertTest, TheNoticeShowsOncePerRunAndAgainOnANewDay) {
  setProfile(50000);
  dataArrived();
  gMgr().getNoticeManager()->updateNoticeInfo({{"id", 3}, {"content", "维护通知"}});
  // Relief and adverts count as dealt with, which leaves the notice as the step under test and
  // lets nullopt below mean that the chain is finished.
  gMgr().getReliefManager()->setCheckedRelief(true);
  gMgr().getAdManager()->setIsDidShowAd(true);
  enterHome();
  EXPECT_TRUE(isOpen(AlertId::kNotice));
  EXPECT_EQ(noticeEvents(), 1);
  closeAll();
  EXPECT_EQ(home().showStartAlert(), std::nullopt) << "nothing left";
  EXPECT_FALSE(isOpen(AlertId::kNotice));
  gMgr().getNoticeManager()->didChangeDay();
  // The answer is false and not nullopt: the day change makes the notice outstanding again, which
  // is a wait and not an end.
  EXPECT_EQ(home().showStartAlert(), false) << "the chain waits for the new day's notice";
  EXPECT_FALSE(isOpen(AlertId::kNotice));
  gMgr().getNoticeManager()->updateNoticeInfo({{"id", 3}, {"content", "维护通知"}});
  EXPECT_TRUE(isOpen(AlertId::kNotice)) << "its arrival reruns the chain";
}

// The notice's button leaves the start-up chain only for an event action; any other button, and
// the close button, close the notice and the chain goes on to the relief offer.
TEST_F(HomeStartAlertTest, TheNoticeButtonRunsOnlyEventActions) {
  struct Case {
    const char* name;
    // Null leaves the key out of the notice altogether, a different case from an action whose id
    // leads nowhere.
    pf::Table actionInfo;
    bool viaCloseButton;
    // The title expected on the button. Every row sends the same btnTitle, but it appears only
    // with an event action: id 10 shows it, while id 9999 or no action falls back to the default
    // title.
    const char* title;
    const char* scene;
    // Looked at only in rows that stay on HomeScene; the bag row is judged by its scene alone.
    bool chainGoesOn;
  };
  const std::vector<Case> cases = {
      {"bag action", R"({"id": 10, "params": {}})", false, "去背包", "BagScene", false},
      {"no event action", R"({"id": 9999})", false, NoticeAlertLayer::kDefaultButtonTitle, "HomeScene", true},
      {"no action info", pf::Table(), false, NoticeAlertLayer::kDefaultButtonTitle, "HomeScene", true},
      {"close button", R"({"id": 10})", true, "去背包", "HomeScene", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs managers without marks from the row before. The order keeps the framework's
    // own calls paired: the first TearDown() ends its SetUp(), and the last SetUp() is ended by
    // its TearDown().
    TearDown();
    SetUp();
    // With 10 gold the relief offer is due too, so there is a next dialog that shows whether the
    // chain went on.
    setProfile(10);
    dataArrived();
    reliefLeft();
    gMgr().getAdManager()->setIsDidShowAd(true);
    pf::Table notice = {{"id", 3}, {"content", R"([{"text": "维护通知"}])"}, {"btnTitle", "去背包"}};
    if (!c.actionInfo.is_null()) notice["actionInfo"] = c.actionInfo;
    gMgr().getNoticeManager()->updateNoticeInfo(notice);
    enterHome();
    // Only the notice is open although relief is due as well: the chain opens one dialog and keeps
    // the rest for later.
    ASSERT_EQ(dialogs(), (std::vector<int>{AlertId::kNotice}));
    auto dialog = std::dynamic_pointer_cast<NoticeAlertLayer>(home().getAlertRootLayer()->getAlertArr().back());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getButton(), nullptr);
    EXPECT_EQ(dialog->getButton()->getTitleForState(kNormalButtonState).value_or(""), c.title);
    EXPECT_FALSE(dialog->backKeyOnClicked()) << "the back key does nothing";
    if (c.viaCloseButton) dialog->frameNodeDidClickedClose(*dialog);
    else dialog->gotoOnClicked();
    settle();
    EXPECT_EQ(runningScene().getSceneName(), c.scene);
    if (std::string(c.scene) == "HomeScene") {
      EXPECT_EQ(isOpen(AlertId::kGoldRelief), c.chainGoesOn);
    }
    AlertViewRegistry::reset();
  }
}

TEST_F(HomeStartAlertTest, ReliefIsDecidedOnceARunByTheGoldOfTheFirstLook) {
  struct Case {
    long long gold;
    bool offered;
  };
  // The two sides of the limit: 999 gold gets the offer, 1000 does not.
  const Case cases[] = {{999, true}, {1000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    TearDown();
    SetUp();
    setProfile(c.gold);
    dataArrived();
    reliefLeft();
    gMgr().getAdManager()->setIsDidShowAd(true);
    enterHome();
    EXPECT_EQ(isOpen(AlertId::kGoldRelief), c.offered);
    closeAll();
    // 10 gold would qualify in both rows. In the 1000 row the offer was turned down on entry, and
    // that decision holds although the player is now poor enough.
    setProfile(10);  // lost gold later in the run
    home().showStartAlert();
    EXPECT_FALSE(isOpen(AlertId::kGoldRelief)) << "never again this run";
  }
}

TEST_F(HomeStartAlertTest, TheRecommendedOfferIsLookedForOnce) {
  setProfile(50000);
  dataArrived();
  enterHome();
  // SetUp() left the advert list empty, so the look found nothing, yet it is marked as done.
  EXPECT_TRUE(gMgr().getAdManager()->getIsDidShowAd());
  closeAll();
  // This offer comes after the only look: the chain ends with nullopt, and the count of showings
  // for id 4 stays 0.
  gMgr().getAdManager()->setAdDataArr({AdData::create(pf::Table{{"id", 4}, {"name", "推荐"}, {"rmb", 6}})});
  EXPECT_EQ(home().showStartAlert(), std::nullopt);
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(gMgr().getAdManager()->getAdTimes(4), 0);
}

TEST_F(HomeStartAlertTest, AGuestWhoRefusedTheEnvelopeLoginSkipsTheRedEnvelopeStep) {
  struct Case {
    bool guest;
    // What the second run answers: true when the notice opens, false when the chain stops at the
    // red envelope.
    std::optional<bool> answer;
  };
  const Case cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guest);
    TearDown();
    SetUp();
    setProfile(50000);
    setValue(kIsGuest, c.guest);
    // Set in both rows, so being a guest is the only difference: the refusal lets a guest past the
    // step and does nothing for a registered player.
    gMgr().getSignManager()->setGuestLingQuHongBaoDidRefuseLogin(true);
    gMgr().getNoticeManager()->setDidGetNotice(true);  // the sign answer has not arrived
    bagArrived();
    gMgr().getNoticeManager()->updateNoticeInfo({{"id", 3}});
    enterHome();
    closeAll();
    gMgr().getNoticeManager()->setDidShowNotice(false);  // the notice is due again
    EXPECT_EQ(home().showStartAlert(), c.answer);
    EXPECT_EQ(isOpen(AlertId::kNotice), c.guest) << "a registered player waits at the red envelope";
  }
}

TEST_F(HomeStartAlertTest, AnOpenRedEnvelopeDayWithoutItsButtonLetsTheLaterDialogsOpen) {
  setProfile(50000);
  dataArrived();
  gMgr().getSignManager()->setRedSignOpen(true);  // day 1 of the seven, not taken
  gMgr().getNoticeManager()->updateNoticeInfo({{"id", 3}});
  enterHome();
  // The notice comes after the red envelope step, so seeing it open proves that the step was
  // passed.
  EXPECT_TRUE(isOpen(AlertId::kNotice));
}

// A bag whose expiry report is what the test sets, every time the chain asks.
struct PresetExpiryBag : BagManager {
  // Empty until a test fills it, so entering the home screen finds nothing to remind of.
  std::optional<OverItems> report;
  std::optional<OverItems> getOverShowItemsInfo() override { return report; }
};

// One item and the kind of expiry that picks the dialog: 0 opens kItemTimeOver, 1 and 3 open
// kItemTimeShow.
BagManager::OverItems presetReport(int kind) {
  return {ItemTimeOverData::create({{"items", pf::Table::array({{{"id", 7}, {"count", 1}}})}}), kind};
}

TEST_F(HomeStartAlertTest, ExpiringItemsRemindOnceARunAndTheThreeDayOnesOnceADay) {
  // The replacement has to be in place before dataArrived(), which sets the arrival flags on
  // whichever bag manager is current.
  gMgr().clearManager(kBagManagerPath);
  gMgr().registerFactory<PresetExpiryBag, BagManager>(kBagManagerPath);
  setProfile(50000);
  dataArrived();
  gMgr().getAdManager()->setIsDidShowAd(true);
  enterHome();
  // This cast is not checked at run time; it holds because of the factory registered above.
  auto bag = std::static_pointer_cast<PresetExpiryBag>(gMgr().getBagManager());
  struct Case {
    const char* what;
    int kind;
    // One entry for each showStartAlert() call, nullopt meaning no dialog. Items already run out
    // are reported on both calls, those with one or three days left only on the first.
    std::vector<std::optional<int>> runs;  // the dialog each run opens
  };
  const Case cases[] = {
      {"run out", 0, {AlertId::kItemTimeOver, AlertId::kItemTimeOver}},
      {"one day left", 1, {AlertId::kItemTimeShow, std::nullopt}},
      {"three days left", 3, {AlertId::kItemTimeShow, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the three marks stands in for a fresh start, so that a row is not silenced by the
    // reminder of the row before.
    bag->setDidShowOneDayItems(false);
    bag->setDidShowThreeDayItems(false);
    bag->setDidShowOverItemsAlert(false);
    for (const auto& expected : c.runs) {
      // Set again for each call, because the report is emptied before the dialog is closed.
      bag->report = presetReport(c.kind);
      home().showStartAlert();
      EXPECT_EQ(dialogs(), expected ? std::vector<int>{*expected} : std::vector<int>{});
      // Closing the reminder resumes the start chain, which must find nothing more to remind of.
      bag->report.reset();
      closeAll();
    }
  }
  // Only the three-day mark is cleared, not the one behind setDidShowOverItemsAlert(), and the
  // same kind 3 report that opened a dialog in the loop now opens none.
  bag->setDidShowThreeDayItems(false);  // a new day
  bag->report = presetReport(3);
  home().showStartAlert();
  EXPECT_TRUE(dialogs().empty()) << "one reminder a run";
}

TEST_F(HomeStartAlertTest, TheReturningPlayerPackageOpensOnItsTriggerOnly) {
  setProfile(50000);
  dataArrived();
  gMgr().getPackageManager()->setHuiGuiInfo(
      {{"isTrigge", 1}, {"today", 2}, {"chargeInfo", pf::Table::array({{{"gid", 526}, {"didBuy", 0}}})}});
  enterHome();
  // The default of -1 keeps a missing key apart from a trigger that was really set back to 0.
  EXPECT_EQ(gMgr().getPackageManager()->getHuiGuiInfo().value("isTrigge", -1), 0);
  EXPECT_EQ(dialogs().size(), 1u);
  closeAll();
  // The record is still held, but its trigger is spent, so another run opens nothing.
  home().showStartAlert();
  EXPECT_TRUE(dialogs().empty());
}

// The returning player's pack sells its first charge entry's goods: a record whose goods are not
// on sale, or that names none, opens nothing, and the trigger is spent all the same.
TEST_F(HomeStartAlertTest, TheReturningPlayerPackageOpensOnlyWithItsGoodsOnSale) {
  setProfile(50000);
  dataArrived();
  const pf::Table records[] = {
      {{"isTrigge", 1}, {"today", 2}, {"chargeInfo", pf::Table::array({{{"gid", 987654}, {"didBuy", 0}}})}},
      {{"isTrigge", 1}, {"today", 2}}};
  for (const pf::Table& record : records) {
    SCOPED_TRACE(record.dump());
    // Each record brings the trigger back to 1, so the 0 found after entering was written for this
    // record and not left by the last one.
    gMgr().getPackageManager()->setHuiGuiInfo(record);
    enterHome();
    EXPECT_EQ(gMgr().getPackageManager()->getHuiGuiInfo().value("isTrigge", -1), 0);
    EXPECT_TRUE(dialogs().empty());
    closeAll();
  }
}

TEST_F(HomeStartAlertTest, LoggedOutTheChainStopsAndForgetsThePendingActivityTab) {
  setProfile(50000);
  enterHome();
  gMgr().getLoginManager()->setIsLogin(false);
  // Set after the screen was entered and the login ended, so it is the call below that clears it.
  gMgr().getActivityManager()->setOpenActivityId(7);
  EXPECT_EQ(home().showStartAlert(), false);
  EXPECT_EQ(gMgr().getActivityManager()->getOpenActivityId(), std::nullopt);
}

TEST_F(HomeStartAlertTest, TheAnswersOfTheArrivalOpenTheDueDialogsOneAtATime) {
  // 500 gold is under the relief limit, so the offer is due from the start and has to wait behind
  // everything else.
  setProfile(500);
  reliefLeft();
  enterHome();
  step(2.1f);  // the menu's fly-in ran the chain too
  EXPECT_TRUE(dialogs().empty()) << "waiting for the sign answer";

  auto sign = gMgr().getSignManager();
  // The flag goes in before the message: the message only reruns the chain, which then reads the
  // managers as they stand.
  sign->setIsDidGetSignInfo(true);
  sign->setSignType(SignManager::kNewbieSignType);
  sendMsg("responseSignInfo");
  EXPECT_TRUE(dialogs().empty()) << "waiting for the notice";

  gMgr().getNoticeManager()->setDidGetNotice(true);
  gMgr().getNoticeManager()->updateNoticeInfo({{"id", 3}, {"content", "维护通知"}});
  sendMsg("responseNoticeInfo");
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kNotice}));
  // The bag's flags are not set yet, and the open notice would hold back the next dialog in any
  // case.
  sendMsg("responseBagInfo");  // an answer while a dialog is open opens nothing
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kNotice}));

  closeAll();
  bagArrived();
  sendMsg("responseBagInfo");
  // Closing the notice was not enough for this dialog; it opens once the bag is in and its message
  // has rerun the chain.
  ASSERT_EQ(dialogs().size(), 1u) << "the newbie sign-in";
  EXPECT_NE(dialogs()[0], AlertId::kNotice);
  closeAll();
  // No new data comes with this message; returning to the foreground is by itself a reason to run
  // the chain, which now reaches the relief offer.
  sendMsg("APP_ENTER_FOREGROUND_EVENT");  // back in the foreground
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kGoldRelief}));
  closeAll();
  EXPECT_EQ(home().showStartAlert(), std::nullopt) << "none left";
  EXPECT_TRUE(dialogs().empty());
}

}  // namespace
}  // namespace mj
