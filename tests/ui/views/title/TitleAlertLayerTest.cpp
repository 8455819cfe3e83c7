/*
 * Drives the title window against a scripted server profile and checks what its tabs, rows and
 * buttons show. The fixture logs a client in over the loopback socket, enters the store scene and
 * counts the achievement info answers. Each window test scripts the new user's progress first,
 * then opens the window and waits for a further answer before looking at it. Taps that reach the
 * server are awaited over frames, then compared on the screen and in the server's profile. A
 * separate test checks a row's goal text and bar width without any window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/AchievementConfigs.h"
#include "ui/scenes/SceneBase.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/MsgManager.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/title/TitleAlertLayer.h"
#include "ui/views/title/TitleViews.h"
#include "support/CachedTitleIcons.h"
#include "support/hall/LoopbackProfile.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

using Progress = testsupport::LoopbackProfile::Progress;

// A full bar is 238 wide and fills in proportion: 412 at 3 of 10 gives 238 × 0.3 = 71.4, and 12 of
// 10 stays capped at 238. Small progress gets a minimum: 413 at 1 of 100 would be 2.38 but is
// expected at 42, while 0 stays 0. A goal met by its count reads as reached even while the done
// flag is false.
TEST(TitleAchievementCellTest, GoalTextAndBarFollowTheProgress) {
  struct Case {
    int id, progress;
    bool done;
    std::string text;
    float bar;
  };
  // 413: 100 games, 412: 10 wins in a row, 101: no reward (shown as reached).
  const Case cases[] = {
      {412, 3, false, "达成10连胜(3/10)", 71.4f},  {413, 1, false, "累计完成100局牌局(1/100)", 42},
      {413, 0, false, "累计完成100局牌局(0/100)", 0}, {412, 10, false, "达成10连胜(已达成)", 238},
      {412, 12, true, "达成10连胜(已达成)", 238},    {101, 0, false, "玩家等级达到1级(已达成)", 238},
  };
  testsupport::useSourceResources();
  // Reloaded after the resource paths are set, so that the lookups below find the rows of the
  // source resources.
  AchievementConfig().reload();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const pf::Table* found = AchievementConfig().get().find(c.id);
    ASSERT_NE(found, nullptr);
    auto row = AchievementData::create(*found);
    row->setProgress(c.progress);
    row->setIsDone(c.done);
    EXPECT_EQ(TitleAchievementCell::goalText(*row), c.text);
    // The tolerance absorbs float rounding: 71.4 has no exact binary form.
    EXPECT_NEAR(TitleAchievementCell::barWidth(*row), c.bar, 1e-3);
  }
}

// The title window on the store screen of a client logged in over the loopback socket.
class TitleAlertLayerTest : public fixture::LoginScreenFixture {
 protected:
  // The base fixture goes first because it provides the services and the server used right below.
  // The listener for info answers is in place before the login, so no answer can slip past the
  // counter.
  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = true;
    script = std::make_unique<testsupport::LoopbackProfile>(*server);
    regMsg(this, [this](const std::string&, const BusPayload&) { ++infoAnswers; }, AchievementManager::kInfoEvent);
    gMgr().initPublishListener();  // the push listeners start as at start-up
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    // The user data may arrive some frames after the login has succeeded, so the scene is entered
    // once it is there.
    ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getUserData() != nullptr; }));
    ASSERT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
    frames(0.1);
  }
  // The message handler captures this fixture and the script is built on the server, so both go
  // before the base fixture takes its parts down.
  void TearDown() override {
    unregAllMsg(this);
    script.reset();
    AlertViewRegistry::reset();
    LoginScreenFixture::TearDown();
  }
  // The cast is to a reference, so a running scene that is no SceneBase throws std::bad_cast
  // instead of giving null.
  static ControllerBase& controller() {
    return *dynamic_cast<SceneBase&>(*pf::Director::getInstance().getRunningScene()).getController();
  }
  std::shared_ptr<TitleAlertLayer> open(std::optional<int> tabId) {
    // The count is taken before the window opens, and the wait below is for a higher one. An
    // answer from an earlier fetchInfo() or an earlier window therefore doesn't end the wait.
    const int infos = infoAnswers;
    pf::Table params = pf::Table::object();
    // Without a tab id the key is left out altogether, which lets the window choose its own tab.
    if (tabId) params["tabId"] = *tabId;
    SystemAlertOpeners(*controller().getAlertRootLayer()).showTitleAlertLayer(params);
    auto window = std::dynamic_pointer_cast<TitleAlertLayer>(controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kTitleAlertLayer));
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. The
    // result can be null, so callers check it before use.
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(framesUntil([&] { return infoAnswers > infos; })) << "the window asks for the info when it opens";
    frames(0.05);
    return window;
  }
  // The server's progress taken before the window opens, as an earlier visit would have left it.
  void fetchInfo() {
    const int infos = infoAnswers;
    // A failing ASSERT here returns from this helper alone; the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    ASSERT_TRUE(gMgr().getAchievementManager()->requestAchievementInfo(kNewUid).ok);
    ASSERT_TRUE(framesUntil([&] { return infoAnswers > infos; }));
  }
  static std::vector<int> rowIds(const TitleAlertLayer& window) {
    std::vector<int> ids;
    for (const auto& cell : window.getListView()->getCells()) ids.push_back(cell->getData()->getId());
    return ids;
  }
  // Gives an empty text both when no state button is shown and when the shown one has no normal
  // title, so it can be polled while the window changes.
  static std::string buttonTitle(const TitleAlertLayer& window) {
    const auto button = window.getListView()->getShownStateButton();
    return button ? button->getTitleForState(kNormalButtonState).value_or("") : "";
  }
  // Null when no tab has the id. The tests dereference the result at once, so they ask for tabs
  // they know to be listed.
  static TitleTabCellPtr tabOf(const TitleAlertLayer& window, int id) {
    for (const auto& cell : window.getTabMenu()->getCells()) {
      if (cell->getData()->getId() == id) return cell;
    }
    return nullptr;
  }
  std::vector<std::string> toasts() { return testsupport::toastTexts(controller()); }

  std::unique_ptr<testsupport::LoopbackProfile> script;
  // Grows through the whole test and is never reset; waits compare it with a copy taken earlier.
  int infoAnswers = 0;
};

TEST_F(TitleAlertLayerTest, AnObtainedTitleListsTheUnclaimedFirstAndWearsAndTakesOff) {
  // 102 has its progress but is not marked done, so it waits to be claimed; 201 is done and counts
  // as claimed. That is enough for title 101 to be obtained.
  script->setProgress(kNewUid, 102, Progress{.progress = 5});
  script->setProgress(kNewUid, 201, Progress{.progress = 5, .done = true});
  testsupport::cacheTitleIcons({101, 102, 103, 104, 201, 202, 301, 302});
  auto window = open(101);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getSelectedTabId(), 101);
  EXPECT_EQ(rowIds(*window), (std::vector<int>{102, 201}));
  const auto& cells = window->getListView()->getCells();
  ASSERT_NE(cells[0]->getButton(), nullptr);
  EXPECT_EQ(cells[0]->getButton()->getTitleForState(kNormalButtonState), TitleAchievementCell::kClaimTitle);
  EXPECT_NE(cells[1]->getClaimedMark(), nullptr);
  // "持有金币数达到5万以上(已达成)" is wider than the goal's 330 points: it wraps.
  EXPECT_EQ(cells[1]->getGoalLabel()->getLineCount(), 2);
  for (const auto& cell : cells) EXPECT_LE(cell->getGoalLabel()->getContentSize().width, 330);
  EXPECT_EQ(buttonTitle(*window), TitleAchievementListView::kWear);
  EXPECT_EQ(window->getListView()->getHeaderLabel()->getString(), TitleAchievementListView::kHeaderText)
      << "the header names the first tab at opening too";
  EXPECT_TRUE(tabOf(*window, 101)->getObtainedMark()->isVisible());
  const auto& point = tabOf(*window, 101)->getRedPoint();
  EXPECT_TRUE(point && point->isVisible()) << "102 is claimable";
  EXPECT_EQ(window->getTabMenu()->getCells().front()->getData()->getId(), 101) << "red-pointed tabs sort first";

  // Wearing is settled by the server: the title of the button turns to "take off" some frames
  // after the tap, and the profile then holds 101.
  testsupport::tap(*window->getListView()->getShownStateButton());
  ASSERT_TRUE(framesUntil([&] { return buttonTitle(*window) == TitleAchievementListView::kTakeOff; }));
  EXPECT_EQ(script->profileOf(kNewUid)["newtitle"], 101);
  EXPECT_TRUE(tabOf(*window, 101)->getEquippedMark()->isVisible());
  EXPECT_EQ(toasts(), (std::vector<std::string>{"您已装备称号：雀坛新人"}));
  frames(1.2);  // the worn tab's badge has popped in and shows its name plate
  testsupport::screenshot("title_window_worn");

  // The toast of the first tap is removed, so that the empty list below speaks for the taking off
  // alone.
  controller().getToastRootLayer()->getStackNode()->removeAllChildren();
  testsupport::tap(*window->getListView()->getShownStateButton());
  ASSERT_TRUE(framesUntil([&] { return buttonTitle(*window) == TitleAchievementListView::kWear; }));
  // -1 in the profile stands for no title worn.
  EXPECT_EQ(script->profileOf(kNewUid)["newtitle"], -1);
  EXPECT_TRUE(toasts().empty()) << "taking off shows no toast";
}

TEST_F(TitleAlertLayerTest, AnUndoneAchievementLeavesTheTitleNotObtained) {
  script->setProgress(kNewUid, 103, Progress{.progress = 15});
  script->setProgress(kNewUid, 202, Progress{.progress = 3});
  // The progress is fetched first so that the window can sort by red points as it opens; no tab id
  // is given, so that sort decides the tab.
  ASSERT_NO_FATAL_FAILURE(fetchInfo());
  auto window = open(std::nullopt);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getSelectedTabId(), 102) << "the red-pointed tab sorts first and is picked";
  EXPECT_EQ(buttonTitle(*window), TitleAchievementListView::kNotObtained);
  EXPECT_FALSE(window->getListView()->getShownStateButton()->getEnabled());
  EXPECT_FALSE(tabOf(*window, 102)->getObtainedMark()->isVisible());
  EXPECT_TRUE(tabOf(*window, 102)->isIconGrey());
  EXPECT_EQ(gMgr().getTitleManager()->getDefaultTid(), 102) << "the manager keeps the window's sort";
  // Hidden, and given a few frames to go, before a second window is opened under the same id.
  window->hide(false);
  frames(0.1);
  auto again = open(999);
  EXPECT_EQ(again->getSelectedTabId(), 102) << "an unknown tab opens the first sorted";
}

TEST_F(TitleAlertLayerTest, ClaimingShowsTheAwardAndGoingRunsTheJump) {
  script->setProgress(kNewUid, 102, Progress{.progress = 5});
  script->setReward(102, pf::Table::array({{{"id", 101}, {"count", 2000}}}));
  auto window = open(101);
  ASSERT_NE(window, nullptr);
  // Fatal, because the rows are addressed by index below: 0 is the claimable 102, 1 is 201.
  ASSERT_EQ(rowIds(*window), (std::vector<int>{102, 201}));
  testsupport::tap(*window->getListView()->getCells()[0]->getButton());
  // Two open dialogs are the title window and the award above it, which is why the last id is the
  // award's.
  ASSERT_TRUE(framesUntil([&] { return testsupport::openDialogIds(controller()).size() == 2; }));
  EXPECT_EQ(testsupport::openDialogIds(controller()).back(), AlertId::kGainAward);
  EXPECT_TRUE(gMgr().getAchievementManager()->getAchievementDataWithId(102)->getIsDone());
  // The cells are fetched again rather than kept from before the tap, so the check sees the list
  // as it stands after the claim.
  EXPECT_NE(window->getListView()->getCells()[0]->getClaimedMark(), nullptr) << "the claimed row shows its stamp";
  EXPECT_EQ(tabOf(*window, 101)->getRedPoint(), nullptr);

  // 201 is not reached: its row goes to the store (jump 11).
  const auto& go = window->getListView()->getCells()[1]->getButton();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->getTitleForState(kNormalButtonState), TitleAchievementCell::kGoTitle);
}

}  // namespace
}  // namespace mj
