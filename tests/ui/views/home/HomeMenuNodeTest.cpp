/*
 * Runs the home screen and checks its menu: which buttons a given set of parameters and managers
 * produces, where they stand, when they fly or fade in, and which callback a tap reaches. The
 * fixture swaps four managers for fakes, whose static fields the tests set. Data that shapes the
 * layout must be set before the scene is entered, because the menu is built on entry; later
 * changes reach it by a message or by updateBottomNode. Each entry gives a new menu, so the
 * recording target is attached after entering.
 */
#include "ui/views/home/HomeMenuNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/ScreenContents.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/task/TaskManager.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "ui/views/guide/GuideLayer.h"
#include "ui/views/home/HomeActivityAnimNode.h"
#include "platform/render/Label.h"
#include "ui/uikit/MarqueeBox.h"
#include "ui/uikit/NetImage.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/Placeholders.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/HomeFixture.h"
#include "support/DrawnOpacity.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using testsupport::tap;

using pf::TouchPhase;

// Mail whose state a test sets: real goods, phone credit and the unread count.
struct FakeMessageManager : MessageManager {
  // Static, because the registry builds the manager and a test has no pointer to it. The values
  // therefore outlive a test and are cleared in SetUp.
  static inline bool real = false, huafei = false;
  static inline int unread = 0;
  bool getIsHasUnread() override { return unread > 0; }
  int getUnreadNum() override { return unread; }
  bool getHasReal() override { return real; }
  bool getHasHuafei() override { return huafei; }
};
struct FakeTaskManager : TaskManager {
  static inline int unread = 0;
  // Derived from the count, so the flag and the number cannot contradict each other.
  bool getIsHasUnread() override { return unread > 0; }
  int getUnreadNum() override { return unread; }
};
struct FakeVipManager : VipManager {
  static inline int unread = 0;
  bool getIsHasUnread() override { return unread > 0; }
  int getUnreadNum() override { return unread; }
};

// Unlike the counting fakes, the flag is separate from the texts: a test needs a title or a bubble
// to exist while nothing is unread.
struct FakeActivityManager : ActivityManager {
  static inline bool unread = false;
  static inline std::string title, bubble;
  bool getIsHasUnread() override { return unread; }
  std::string getUnreadTitle() override { return title; }
  std::string getUnreadBubble() override { return bubble; }
};

// Every callback of the menu, noted by name.
struct RecordingMenuTarget : HomeMenuTarget {
  std::vector<std::string> calls;
  void note(const char* name) { calls.emplace_back(name); }
  void homeMenuDidClickedKefu(HomeMenuNode&) override { note("Kefu"); }
  void homeMenuDidClickedHongBao(HomeMenuNode&, bool) override { note("HongBao"); }
  void homeMenuDidClickedVip(HomeMenuNode&) override { note("Vip"); }
  void homeMenuDidClickedTask(HomeMenuNode&) override { note("Task"); }
  void homeMenuDidClickedNews(HomeMenuNode&, VKButton&) override { note("News"); }
  void homeMenuDidClickedActivity(HomeMenuNode&) override { note("Activity"); }
  void homeMenuDidClickedBag(HomeMenuNode&) override { note("Bag"); }
  void homeMenuDidClickedFriend(HomeMenuNode&) override { note("Friend"); }
  void homeMenuDidClickedStore(HomeMenuNode&) override { note("Store"); }
  void homeMenuDidClickedArena(HomeMenuNode&) override { note("Arena"); }
  void homeMenuDidClickedTitle(HomeMenuNode&, VKButton&) override { note("Title"); }
  // Hall callbacks are noted by hall id, so a list of taps can be compared directly with the
  // column's ids.
  void homeMenuDidClickedErRenHall(HomeMenuNode&) override { note("201"); }
  void homeMenuDidClickedSiRenHall(HomeMenuNode&) override { note("202"); }
  void homeMenuDidClickedXLCHHall(HomeMenuNode&) override { note("203"); }
  void homeMenuDidClickedFKXZHall(HomeMenuNode&) override { note("204"); }
  void homeMenuDidClickedGYZJHall(HomeMenuNode&) override { note("205"); }
  void homeMenuDidClickedXZDDHall(HomeMenuNode&) override { note("206"); }
  void homeMenuDidClickedAloneMode(HomeMenuNode&) override { note("Alone"); }
  void homeMenuDidClickedQuickStart(HomeMenuNode&, VKButton&) override { note("QuickStart"); }
  void handleMenuDidClickedMoreMode(HomeMenuNode&, VKButton&) override { note("MoreMode"); }
  void homeMenuDidClickedRankmatch(HomeMenuNode&) override { note("Rankmatch"); }
  void homeMenuDidClickedPrivate(HomeMenuNode&) override { note("Private"); }
};

class HomeMenuNodeTest : public testsupport::HomeFixture {
 protected:
  // The fakes are registered under the real managers' types and paths before a test enters a
  // scene, so the menu reaches them by its usual lookups.
  void SetUp() override {
    HomeFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the pictures named from the source root
    // These statics keep the values of the previous test until they are cleared here.
    FakeMessageManager::real = FakeMessageManager::huafei = false;
    FakeMessageManager::unread = FakeTaskManager::unread = FakeVipManager::unread = 0;
    gMgr().registerFactory<FakeMessageManager, MessageManager>(kMessageManagerPath);
    gMgr().registerFactory<FakeTaskManager, TaskManager>(kTaskManagerPath);
    gMgr().registerFactory<FakeVipManager, VipManager>(kVipManagerPath);
    FakeActivityManager::unread = false;
    FakeActivityManager::title = FakeActivityManager::bubble = "";
    gMgr().registerFactory<FakeActivityManager, ActivityManager>(kActivityManagerPath);
  }
  // A fresh home hall list with this online parameter and this many entries of hall 202.
  void prepareHalls(const char* showHallId, int entries202 = 0) {
    // The three managers are dropped so that the next lookups build new ones, without the hall
    // list, parameters or entry counts of an earlier round. A test must therefore make its own
    // changes to them after this call.
    gMgr().clearManager(kHallManagerPath);
    gMgr().clearManager(kOnlineParamManagerPath);
    gMgr().clearManager(kGameOnlineManagerPath);
    resetVKData();
    // resetVKData has just emptied the data, so the user id is put back before hall entries are
    // counted.
    VKData()[kUid] = 1000001;
    for (int i = 0; i < entries202; ++i) gMgr().getGameOnlineManager()->addEnterHallCount(202);
    pf::Table params = pf::Table::object();
    // With a null id the key is left out altogether, which gives the standard list of halls.
    // Otherwise the id sits under "0": "204" becomes {"0": "204"}.
    if (showHallId) params[kConfigHomeShowHallId] = {{"0", showHallId}};
    gMgr().getOnlineParamManager()->saveParams(1, params);
  }
  // Runs a single frame after entering, so the menu exists but its fly-in has barely begun. Tests
  // that measure the fly-in start from here.
  void enterHome() {
    enter("HomeScene");
    step(1.0f / 60);
  }
  // For tests that need the finished layout: the buttons stand at their final places and take taps
  // afterwards.
  void enterAndFlyIn() {
    enterHome();
    settle();
    step(HomeMenuNode::kStartAlertDelay);
  }
  // Attaches to the menu of the current scene only. After another entry it has to be called again,
  // which also starts an empty list.
  std::shared_ptr<RecordingMenuTarget> recordTaps() {
    auto target = std::make_shared<RecordingMenuTarget>();
    menu().setTarget(target);
    return target;
  }
  // Heights of the hall buttons measured from the column's centre, top button first. Being
  // relative, they do not depend on the screen's height.
  std::vector<float> hallHeights() {
    std::vector<float> heights;
    for (std::size_t i = 0; i < menu().getShowMjModeTypeArr().size(); ++i) {
      heights.push_back(menu().getMjButton(i)->getPositionY() - menu().getColumnCentre().y);
    }
    return heights;
  }
};

TEST_F(HomeMenuNodeTest, TheRightColumnFollowsTheHomeHallList) {
  struct Case {
    const char* what;
    const char* showHallId;
    int entries202;
    std::vector<HallData> shownOnline;  // empty: the built-in table
    bool singleOpen;
    std::vector<int> ids;
    std::vector<float> heights;
    bool moreModes, aloneMode, sideButton, big;
  };
  // Called while the table of cases is built, before the first prepareHalls. The halls are copied
  // by value, so they outlast the hall manager they were read from.
  auto builtIn = [] {
    std::vector<HallData> halls;
    for (int id : {203, 206, 201, 204}) halls.push_back(*gMgr().getHallManager()->getHallWithId(id));
    return halls;
  };
  // Four buttons stand 90 apart, from 180 down to -90. Hall 202 has no button by default; seven
  // entries make it the most entered and it takes the fourth place from 204, five do not. A single
  // named hall gets the big button at 55.
  const Case cases[] = {
      {"six halls, none most entered", nullptr, 0, {}, true, {203, 206, 201, 204}, {180, 90, 0, -90}, true, false, true, false},
      {"the most entered sixth hall comes fourth", nullptr, 7, {}, true, {203, 206, 201, 202}, {180, 90, 0, -90}, true, false, true, false},
      {"five entries are not yet the most", nullptr, 5, {}, true, {203, 206, 201, 204}, {180, 90, 0, -90}, true, false, true, false},
      {"one named hall: the big button", "204", 0, {}, true, {204}, {55}, true, false, true, true},
      {"as many halls as buttons: single play beside quick start", nullptr, 0, builtIn(), true, {203, 206, 201, 204},
       {180, 90, 0, -90}, false, true, false, false},
      {"as many halls as buttons, single play off", nullptr, 0, builtIn(), false, {203, 206, 201, 204},
       {180, 90, 0, -90}, false, false, false, false},
  };
  for (const Case& c : cases) {
    prepareHalls(c.showHallId, c.entries202);
    // Has to follow prepareHalls, which drops the hall manager and would lose this list.
    if (!c.shownOnline.empty()) gMgr().getHallManager()->setShowOnlineHallData(c.shownOnline);
    services_->singleOpen = c.singleOpen;
    enterAndFlyIn();
    EXPECT_EQ(menu().getShowMjModeTypeArr(), c.ids) << c.what;
    EXPECT_EQ(hallHeights(), c.heights) << c.what;
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      EXPECT_FLOAT_EQ(menu().getMjButton(i)->getPositionX(), menu().getColumnCentre().x) << c.what << " flown in";
      // Tags count from 1 and indexes from 0: the top button has index 0 and tag 1.
      EXPECT_EQ(menu().getMjButton(i)->getTag(), static_cast<int>(i) + 1) << c.what;
    }
    EXPECT_EQ(menu().getMoreModeButton() != nullptr, c.moreModes) << c.what;
    EXPECT_EQ(menu().getAloneModeButton() != nullptr, c.aloneMode) << c.what;
    EXPECT_EQ(menu().getSingleGameBtn() != nullptr, c.sideButton) << c.what;
    EXPECT_EQ(menu().getBigBtn() != nullptr, c.big) << c.what;
    ASSERT_TRUE(menu().getQuickStartButton()) << c.what;
    const VKButton& quick = *menu().getQuickStartButton();
    EXPECT_LT(quick.getPositionY(), menu().getMjButton(c.ids.size() - 1)->getPositionY()) << c.what << " under the halls";
    // With neither more modes nor single play beside it, quick start has the row to itself and
    // stands on the column's centre line.
    if (!c.moreModes && !c.aloneMode) {
      EXPECT_FLOAT_EQ(quick.getPositionX(), menu().getColumnCentre().x) << c.what;
    }
    if (c.big) {
      const pf::Rect hall = menu().getBigBtn()->getBoundingBox();
      EXPECT_NEAR(quick.getBoundingBox().getMaxX(), hall.getMaxX(), 0.01) << "right edges line up";
    }
    EXPECT_EQ(quick.getOpacity(), 255) << c.what << " faded in";
  }
}

// The single-play side button with the online switch itself answering, as the running client asks it.
TEST_F(HomeMenuNodeTest, TheSinglePlayButtonFollowsTheOnlineSwitch) {
  // With no fixed answer from the test services, the saved online parameter decides.
  services_->singleOpen = std::nullopt;
  struct Case {
    const char* versions;
    bool offered;
  };
  for (const Case& c : {Case{"0", true}, Case{"-1", false}}) {
    prepareHalls(nullptr);  // six halls: the more-modes button, and single play beside it when offered
    // Saved after prepareHalls, which builds a new parameter manager. The value "0" offers single
    // play, "-1" withholds it.
    gMgr().getOnlineParamManager()->saveParams(1, {{kConfigSingleOpen, {{"0", c.versions}}}});
    enterAndFlyIn();
    EXPECT_NE(menu().getMoreModeButton(), nullptr) << c.versions;
    EXPECT_EQ(menu().getSingleGameBtn() != nullptr, c.offered) << c.versions;
  }
}

TEST_F(HomeMenuNodeTest, AnEmptyHomeListLeavesTheColumnEmptyAndTheScreenWorks) {
  prepareHalls("104");  // a hall the home does not show
  enterAndFlyIn();
  EXPECT_TRUE(menu().getShowMjModeTypeArr().empty());
  EXPECT_EQ(menu().getQuickStartButton(), nullptr);
  EXPECT_EQ(menu().getQuickStartNode(), nullptr);
  // The fly-in must still count as done with nothing to fly in, or whatever waits for it would
  // never go on.
  EXPECT_TRUE(menu().isPlayHallFlayOutDone());
}

TEST_F(HomeMenuNodeTest, HallTapsWaitForTheFlyInWhileTheBottomBarWorksAtOnce) {
  enterHome();
  auto taps = recordTaps();
  step(0.3f);
  tap(*menu().getFirstMjButton());
  tap(*menu().getQuickStartButton());
  tap(*menu().getBottomButtons().front());
  // Red envelopes are off here, so the first button of the bar is Vip. The other two taps came too
  // early and left no entry.
  EXPECT_EQ(taps->calls, std::vector<std::string>{"Vip"});
  step(0.35f);  // past 0.65 s: halls and quick start are active
  // The early taps were dropped, not kept for later: the list gains just the two new ones, and the
  // first hall, tapped before, does not appear.
  tap(*menu().getFourthMjButton());
  tap(*menu().getQuickStartButton());
  EXPECT_EQ(taps->calls, (std::vector<std::string>{"Vip", "204", "QuickStart"}));
  // The buttons take taps from about 0.65 s, but the fly-in as a whole ends only at 2 s. The two
  // moments are separate.
  EXPECT_FALSE(menu().isPlayHallFlayOutDone());
}

TEST_F(HomeMenuNodeTest, TheFlyInEndsAtTwoSecondsUnlessTheScreenLeftBefore) {
  enterHome();
  step(1.9f);
  EXPECT_FALSE(menu().isPlayHallFlayOutDone());
  // With the first frame, the steps reach about 1.92 s and then 2.12 s, one on each side of the 2
  // s mark.
  step(0.2f);
  EXPECT_TRUE(menu().isPlayHallFlayOutDone());

  enterHome();
  // Keeps the old menu alive after the screen has changed, so its flag can still be read.
  auto early = home().getHomeMenu();
  step(1);
  enter("RoomScene", pf::Table{{"isSingle", true}, {"hallIdList", {103}}});
  // Three more seconds, well past the point where the fly-in would have ended. The flag must stay
  // false, so nothing delayed may reach a menu that has left.
  for (int i = 0; i < 30; ++i) step(0.1f);
  EXPECT_FALSE(early->isPlayHallFlayOutDone()) << "the screen left within 2 s";
}

// The quick-start face is several pictures: each of them is hidden until the button fades in, and
// the fade brings them all up together.
TEST_F(HomeMenuNodeTest, TheQuickStartAndModeButtonsFadeInWholeFromTransparent) {
  struct Case {
    const char* what;
    const char* showHallId;
  };
  for (const Case& c : {Case{"four halls", nullptr}, Case{"one big hall", "204"}}) {
    prepareHalls(c.showHallId);
    enterHome();
    step(0.1f);
    const VKButton& quick = *menu().getQuickStartButton();
    const VKButton& second = *menu().getMoreModeButton();
    // The range runs from the faintest to the strongest part drawn. A pair of zeros means that not
    // one picture of the face shows.
    EXPECT_EQ(testsupport::drawnOpacityRange(quick), std::make_pair(0, 0)) << c.what << ": quick start hidden at first";
    EXPECT_EQ(testsupport::drawnOpacityRange(second), std::make_pair(0, 0)) << c.what << ": more modes hidden at first";
    if (!c.showHallId) testsupport::screenshot("home_mode_buttons_before_fade_in");
    // Steps in frames of 1/60 s, so the fade is carried forward gradually instead of in one jump.
    const auto frames = [this](float seconds) {
      for (float t = 0; t < seconds; t += 1.0f / 60) step(1.0f / 60);
    };
    // The 0.1 s already stepped is subtracted, which lands in the middle of the fade. Half of 255
    // is about 128, and the bounds 100 and 155 leave room for the frame rounding while failing a
    // part that is still at 0 or already at 255.
    frames(HomeMenuNode::kQuickStartFadeAt + HomeMenuNode::kModeFadeTime / 2 - 0.1f);
    const auto [low, high] = testsupport::drawnOpacityRange(quick);
    EXPECT_GT(low, 100) << c.what << ": halfway through the fade every part is half drawn";
    EXPECT_LT(high, 155) << c.what;
    // Only half of the fade is left, so a whole fade time surely finishes it.
    frames(HomeMenuNode::kModeFadeTime);
    EXPECT_EQ(testsupport::drawnOpacityRange(quick), std::make_pair(255, 255)) << c.what;
    EXPECT_EQ(testsupport::drawnOpacityRange(second), std::make_pair(255, 255)) << c.what;
  }
}

TEST_F(HomeMenuNodeTest, EachButtonsTapReachesItsCallback) {
  // Set before entering, so the bar is built with its seventh button, which comes first.
  gMgr().getHongBaoManager()->setEnable(true);
  enterAndFlyIn();
  auto taps = recordTaps();
  // The order of this list is the order of the expected calls: three on the left, four halls,
  // quick start, more modes and single play, then seven along the bottom, 17 taps in all.
  std::vector<VKButtonPtr> buttons = menu().getLeftButtons();
  for (std::size_t i = 0; i < 4; ++i) buttons.push_back(menu().getMjButton(i));
  for (const VKButtonPtr& b : {menu().getQuickStartButton(), menu().getMoreModeButton(), menu().getSingleGameBtn()}) {
    buttons.push_back(b);
  }
  for (const VKButtonPtr& b : menu().getBottomButtons()) buttons.push_back(b);
  for (const VKButtonPtr& b : buttons) tap(*b);
  testsupport::screenshot("home_menu_taps");
  EXPECT_EQ(taps->calls, (std::vector<std::string>{"Kefu", "Friend", "Activity", "203", "206", "201", "204", "QuickStart",
                                                    "MoreMode", "Alone", "HongBao", "Vip", "News", "Title", "Task", "Bag",
                                                    "Store"}));
}

// The arena's button stands on the home screen only while the arena is offered, clear of the other
// buttons, and its tap goes to the arena callback.
TEST_F(HomeMenuNodeTest, TheArenaButtonShowsOnlyWhileTheArenaIsOffered) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "offered" : "not offered");
    // Set before the scene is entered, since the button is made with the menu.
    VKData()[ArenaManager::kArenaOpenKey] = open;
    enterAndFlyIn();
    const VKButtonPtr& arena = menu().getArenaButton();
    ASSERT_EQ(arena != nullptr, open);
    // Without an offer the missing button is the whole result; there is nothing to measure or tap.
    if (!arena) continue;
    const pf::Rect box = arena->getBoundingBox();
    std::vector<VKButtonPtr> others = menu().getLeftButtons();
    for (std::size_t i = 0; i < 4; ++i) others.push_back(menu().getMjButton(i));
    for (const VKButtonPtr& b : {menu().getQuickStartButton(), menu().getMoreModeButton()}) others.push_back(b);
    for (const VKButtonPtr& b : menu().getBottomButtons()) others.push_back(b);
    for (const VKButtonPtr& other : others) {
      // A button absent from the current layout is a null pointer and is passed over.
      if (other) {
        EXPECT_FALSE(box.intersectsRect(other->getBoundingBox()));
      }
    }
    auto taps = recordTaps();
    tap(*arena);
    EXPECT_EQ(taps->calls, std::vector<std::string>{"Arena"});
    testsupport::screenshot("home_arena_button");
  }
  // Taken out again, so the key does not stay behind in the shared data.
  VKData().erase(ArenaManager::kArenaOpenKey);
}

// The marquee stands halfway between the top of the competition area (540, or 240 above the arena
// button while the arena is offered) and the profile bar's lower edge, 50 below the screen's top;
// the rank-match button keeps below it.
TEST_F(HomeMenuNodeTest, TheMarqueeStandsHalfwayBetweenTheCompetitionTopAndTheProfileBar) {
  const float top = pf::Director::getInstance().getVisibleSize().height;
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "offered" : "not offered");
    VKData()[ArenaManager::kArenaOpenKey] = open;
    enterHome();
    const float competition = open ? menu().getArenaButton()->getPositionY() + 240 : 540;
    EXPECT_FLOAT_EQ(menu().getCompetitionBtnTopY(), competition);
    // On a screen 640 high without the arena, the gap from 540 to 590 has a half of 25. That is
    // under 40, so the marquee moves down by 20 and stands at 540 + 25 - 20 = 545.
    const float halfGap = (top - 50 - competition) / 2;
    const float expected = competition + halfGap - (halfGap < 40 ? 20 : 0);
    auto marquee = home().getHomeRootLayer()->getMarqueeBox();
    ASSERT_NE(marquee, nullptr);
    EXPECT_FLOAT_EQ(marquee->getPositionY(), expected);
    EXPECT_FLOAT_EQ(marquee->getPositionX(), 0);
    // The rank-match button under the top bar stays clear of the running text.
    menu().showRankmatchButton(std::nullopt);
    const pf::Rect button = menu().getRankmatchButton()->getBoundingBox();
    EXPECT_LE(button.getMaxY(), marquee->getPositionY()) << "the marquee runs across the rank-match button";
    // An empty box would pass the check above without proving anything, so the button must have a
    // height.
    EXPECT_GT(button.size.height, 0);
    testsupport::screenshot(open ? "home_marquee_arena" : "home_marquee");
  }
  VKData().erase(ArenaManager::kArenaOpenKey);
}

// The rank-match button glitters between its frame and its icon.
TEST_F(HomeMenuNodeTest, TheRankmatchButtonGlittersBetweenItsFrameAndItsIcon) {
  enterAndFlyIn();
  menu().showRankmatchButton(std::nullopt);
  const VKButtonPtr& button = menu().getRankmatchButton();
  ASSERT_NE(button, nullptr);
  const pf::NodePtr face = button->getNormalBackground();
  ASSERT_NE(face, nullptr);
  std::shared_ptr<pf::ParticleSystem> glitter;
  // Starts at -1 so that a missing icon fails the test: the glitter has to be above 0 and below
  // this value, which cannot both hold.
  int iconZ = -1;
  for (const auto& child : face->getChildren()) {
    if (auto found = std::dynamic_pointer_cast<pf::ParticleSystem>(child)) glitter = found;
    if (std::dynamic_pointer_cast<NetImage>(child)) iconZ = child->getLocalZOrder();
  }
  ASSERT_NE(glitter, nullptr) << "no glitter on the button";
  EXPECT_GT(glitter->getLocalZOrder(), 0) << "above the frame";
  EXPECT_LT(glitter->getLocalZOrder(), iconZ) << "below the icon";
  // Gives the glitter time to send out particles; being attached to the button is not enough.
  step(0.5f);
  EXPECT_GT(glitter->getParticleCount(), 0u);
  testsupport::screenshot("home_rankmatch_button");
}

// The private hall's entry stands clear of every other control in each layout of the screen, and a
// tap at its point of the screen reaches the private hall callback.
TEST_F(HomeMenuNodeTest, ThePrivateHallButtonStandsClearOfTheOthersInEachLayout) {
  struct Case {
    const char* what;
    const char* showHallId;
    bool arena;
    const char* shot;
  };
  const Case cases[] = {{"four halls", nullptr, false, nullptr},
                        {"four halls and the arena", nullptr, true, "home_private_hall_button"},
                        {"one big hall and the arena", "204", true, "home_private_hall_button_big_hall"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prepareHalls(c.showHallId);
    // Has to follow prepareHalls, which resets the data this key lives in.
    VKData()[ArenaManager::kArenaOpenKey] = c.arena;
    enterAndFlyIn();
    // This button and the package button are put up by request, so both are called for here to
    // have every neighbour in place before the overlaps are measured.
    menu().showRankmatchButton(std::nullopt);
    menu().reloadPackageBtn({{"info", pf::Table::array({{{"pid", 1}, {"iconUrl", "package_icon_1.png"}}})}});
    const VKButtonPtr& entry = menu().getPrivateButton();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(testsupport::drawnPlaceholders(*entry).empty()) << "the face is in the home atlas";
    std::vector<pf::NodePtr> others(menu().getLeftButtons().begin(), menu().getLeftButtons().end());
    // The number of halls differs between layouts: four in the column, or the one big button.
    for (std::size_t i = 0; i < menu().getShowMjModeTypeArr().size(); ++i) others.push_back(menu().getMjButton(i));
    for (const VKButtonPtr& b : {menu().getQuickStartButton(), menu().getMoreModeButton(), menu().getAloneModeButton(),
                                 menu().getSingleGameBtn(), menu().getArenaButton(), menu().getRankmatchButton()}) {
      // Which of these exist depends on the layout; single play and the arena button, for
      // instance, may be null.
      if (b) others.push_back(b);
    }
    others.push_back(menu().getPackageButton());
    for (const VKButtonPtr& b : menu().getBottomButtons()) others.push_back(b);
    EXPECT_EQ(menu().getArenaButton() != nullptr, c.arena);
    // Pressed, the entry grows by the press scale; it must still keep off its neighbours.
    pf::Rect box = entry->getBoundingBox();
    // The growth is shared by both sides, so the box stays centred. At a scale of 1.2, a box 100
    // wide would reach 10 further on the left and on the right.
    const float grow = (HomeMenuNode::kPressScale - 1) / 2;
    box = pf::Rect(box.getMinX() - box.size.width * grow, box.getMinY() - box.size.height * grow,
                   box.size.width * HomeMenuNode::kPressScale, box.size.height * HomeMenuNode::kPressScale);
    for (const pf::NodePtr& other : others) {
      EXPECT_FALSE(box.intersectsRect(other->getBoundingBox())) << "overlaps the control at " << other->getPositionX() << ", "
                                                                << other->getPositionY();
    }
    if (c.shot) testsupport::screenshot(c.shot);
    auto taps = recordTaps();
    // The entry's position is in the menu's coordinates and is turned into a point of the screen
    // for the tap.
    testsupport::tapAt(menu().convertToWorldSpace(entry->getPosition()));
    EXPECT_EQ(taps->calls, std::vector<std::string>{"Private"});
  }
  VKData().erase(ArenaManager::kArenaOpenKey);
}

TEST_F(HomeMenuNodeTest, MailAndCountsShowOnTheirRedPoints) {
  struct Case {
    const char* what;
    bool real, huafei;
    int unread;
    bool shown;
    const char* text;
  };
  // Goods come before phone credit, and both come before the count, so a text shows even with a
  // count of 0. Counts above 99 read "99+", and the point hides only when there is nothing of the
  // three.
  const Case cases[] = {{"phone credit at count 0", false, true, 0, true, "有话费"},
                        {"real goods before phone credit", true, true, 3, true, "有奖品"},
                        {"a count", false, false, 7, true, "7"},
                        {"a hundred unread", false, false, 100, true, "99+"},
                        {"nothing", false, false, 0, false, nullptr}};
  enterAndFlyIn();
  for (const Case& c : cases) {
    FakeMessageManager::real = c.real;
    FakeMessageManager::huafei = c.huafei;
    FakeMessageManager::unread = c.unread;
    // The fakes changed silently; this message makes the menu read them again. The scene is
    // entered once, so each case also shows that the previous text is replaced.
    sendMsg("kDidUpdateMessageIsHasUnread", pf::Table());
    const RedPointNode& point = *menu().getMessageRedPoint();
    EXPECT_EQ(point.isVisible(), c.shown) << c.what;
    // A hidden point's text does not matter, so it is not compared.
    if (c.text) {
      EXPECT_EQ(point.getLabel()->getString(), c.text) << c.what;
    }
  }
}

TEST_F(HomeMenuNodeTest, TheActivityPointPrefersGoldThenTheBubbleThenTheTitle) {
  struct Case {
    const char* what;
    bool unread;
    const char* title;
    const char* bubble;
    const char* point;   // shown on the point, none when hidden
    const char* bubbled;  // shown on the bubble, none when hidden
  };
  // An unread gold title goes on the point and suppresses the bubble. Otherwise a non-empty bubble
  // text wins, whether or not something is unread. The title is the last choice and needs the
  // unread flag, so the point and the bubble never show together.
  const Case cases[] = {{"gold before the bubble", true, "有金币", "有新活动", "有金币", nullptr},
                        {"a discount title gives way to the bubble", true, "有优惠", "有新活动", nullptr, "有新活动"},
                        {"nothing unread: the bubble", false, "有金币", "有新活动", nullptr, "有新活动"},
                        {"the title without a bubble", true, "有优惠", "", "有优惠", nullptr},
                        {"nothing at all", false, "有优惠", "", nullptr, nullptr}};
  enterAndFlyIn();
  for (const Case& c : cases) {
    FakeActivityManager::unread = c.unread;
    FakeActivityManager::title = c.title;
    FakeActivityManager::bubble = c.bubble;
    // Makes the menu ask the activity manager again after the fake's values have changed.
    sendMsg("responseActivityList", pf::Table());
    const RedPointNode& point = *menu().getActivityRedPoint();
    const BubbleNode& bubble = *menu().getActivityBubble();
    EXPECT_EQ(point.isVisible(), c.point != nullptr) << c.what;
    EXPECT_EQ(bubble.isVisible(), c.bubbled != nullptr) << c.what;
    if (c.point) {
      EXPECT_EQ(point.getLabel()->getString(), c.point) << c.what;
    }
    if (c.bubbled) {
      EXPECT_EQ(bubble.getLabel()->getString(), c.bubbled) << c.what;
      // A speech bubble, not a badge: 32 high, the text 10 in from its left end, its tail there.
      EXPECT_FLOAT_EQ(bubble.getContentSize().height, 32) << c.what;
      EXPECT_EQ(bubble.getAnchorPoint(), BubbleNode::kLeftMiddle) << c.what;
      EXPECT_FLOAT_EQ(bubble.getLabel()->getPositionX(), 10) << c.what;
      // Two cases show the bubble; the picture is taken in the one with something unread.
      if (c.unread) testsupport::screenshot("home_activity_bubble");
    }
  }
}

TEST_F(HomeMenuNodeTest, RedEnvelopesAddTheSeventhButtonAndTheRebuiltPointsShowAtOnce) {
  enterAndFlyIn();
  ASSERT_EQ(menu().getBottomButtons().size(), 6u);
  EXPECT_EQ(menu().getHongBaoButton(), nullptr);
  // The width is shared out equally, so the second of six buttons stands one sixth of the menu's
  // width from the left.
  const float width = menu().getContentSize().width / 6;
  EXPECT_FLOAT_EQ(menu().getBottomButtons()[1]->getPositionX(), width) << "equal shares from the left edge";

  gMgr().getHongBaoManager()->setEnable(true);
  // The counts change without a message of their own. The rebuild makes new red points, and they
  // must be filled by the rebuild itself rather than wait for the next update.
  FakeTaskManager::unread = 100;
  FakeVipManager::unread = 2;
  menu().updateBottomNode();
  ASSERT_EQ(menu().getBottomButtons().size(), 7u);
  // Red envelopes take the first place and move the other six along.
  EXPECT_EQ(menu().getHongBaoButton(), menu().getBottomButtons().front());
  EXPECT_TRUE(menu().getTaskRedPoint()->isVisible()) << "refreshed with the rebuild";
  EXPECT_EQ(menu().getTaskRedPoint()->getLabel()->getString(), "99+");
  EXPECT_EQ(menu().getVipRedPoint()->getLabel()->getString(), "2");
}

// The labels of every entry, in both looks, in the order the bar shows them.
std::vector<const pf::Label*> bottomLabels(const HomeMenuNode& menu) {
  std::vector<const pf::Label*> labels;
  // Visits a node and then everything below it. It is a std::function because the lambda has to
  // call itself by name.
  std::function<void(const pf::Node&)> walk = [&](const pf::Node& node) {
    if (const auto* label = dynamic_cast<const pf::Label*>(&node)) labels.push_back(label);
    for (const auto& child : node.getChildren()) walk(*child);
  };
  for (const auto& button : menu.getBottomButtons()) {
    // Both looks are walked, so the labels of the pressed look are included while the buttons are
    // at rest.
    walk(*button->getNormalBackground());
    walk(*button->getOnBackground());
  }
  return labels;
}

TEST_F(HomeMenuNodeTest, TheBottomBarLabelsAreWhiteAndBoldInBothLooks) {
  gMgr().getHongBaoManager()->setEnable(true);
  enterAndFlyIn();
  const std::vector<const pf::Label*> labels = bottomLabels(menu());
  ASSERT_EQ(labels.size(), 14u) << "seven entries, each normal and pressed";
  const pf::Image::Pixel white{255, 255, 255, 255};
  for (const pf::Label* label : labels) {
    SCOPED_TRACE(label->getString());
    EXPECT_EQ(label->getFontSize(), 28);
    const pf::Color4B text = label->getTextColor();
    EXPECT_EQ(pf::Image::Pixel({text.r, text.g, text.b, text.a}), white);
    // An outline in the letters' own white makes them heavier. In another colour it would draw an
    // edge round them, so size and colour are both checked.
    EXPECT_GT(label->getStyle().outlineSize, 0) << "thickened";
    EXPECT_EQ(label->getStyle().outlineColor, white) << "bold, not edged in another colour";
  }
}

// The face restarts its cycle 6 s after its flash ended: the flash shows every 6.3 s.
TEST_F(HomeMenuNodeTest, TheActivityFaceFlashesAgainSixSecondsAfterItsFlashEnded) {
  enterHome();
  // The third button on the left is the activity button, after customer service and friends.
  auto face = std::dynamic_pointer_cast<HomeActivityAnimNode>(menu().getLeftButtons().at(2)->getNormalBackground());
  ASSERT_NE(face, nullptr);
  const float flashTime = HomeActivityAnimNode::kFrameTime * HomeActivityAnimNode::kFrameCount;
  std::vector<double> onsets;
  // Starting from the present state keeps a flash that is already showing from being taken for a
  // new one.
  bool shown = face->getFlash()->isVisible();
  // At most 20 s in steps of 0.02 s. Three starts lie 12.6 s apart from first to last, so the
  // limit is met only if the cycle stalls.
  for (int frame = 0; frame < 1000 && onsets.size() < 3; ++frame) {
    step(0.02f);
    const bool now = face->getFlash()->isVisible();
    // Only the change from hidden to shown counts as a start; the frames in which the flash stays
    // up add nothing.
    if (now && !shown) onsets.push_back(pf::Director::getInstance().getScheduler().getTime());
    shown = now;
  }
  ASSERT_EQ(onsets.size(), 3u);
  for (std::size_t i = 1; i < onsets.size(); ++i) {
    // A start is noticed up to one step of 0.02 s late, and the tolerance of 0.05 covers that at
    // both ends.
    EXPECT_NEAR(onsets[i] - onsets[i - 1], flashTime + HomeActivityAnimNode::kCycleRest, 0.05);
  }
}

TEST_F(HomeMenuNodeTest, TheHomeScreenWithFourHallsAndRedPoints) {
  services_->login = true;
  gMgr().getLoginManager()->setIsLogin(true);
  FakeMessageManager::huafei = true;
  FakeTaskManager::unread = 3;
  FakeVipManager::unread = 120;
  enterAndFlyIn();
  // Halls are addressed by their index in the column: the first gets the player count and the
  // glow, the third the corner flag.
  menu().getMjHallNode(0)->setOnlinePlayerCount(1234);
  menu().getMjHallNode(2)->showZCWFlag();
  menu().getMjHallNode(0)->playHotHallAnim();
  step(0.3f);
  const pf::Image shot = testsupport::screenshot("home_four_halls_red_points");
  ASSERT_EQ(shot.width(), 1138);
  const RedPointNode& point = *menu().getVipRedPoint();
  // A point 5 in from the left edge at half height, which keeps clear of the text in the middle
  // and hits the red ground.
  const pf::Vec2 vip = point.convertToWorldSpace(pf::Vec2(5, point.getContentSize().height / 2));
  // Rows of the picture count from the top, while y on the screen counts from the bottom. In a
  // picture 640 high, y 100 is row 640 - 1 - 100 = 539.
  const auto p = shot.pixel(static_cast<int>(vip.x), shot.height() - 1 - static_cast<int>(vip.y));
  EXPECT_GT(p.r, 150) << "the VIP point is drawn red";
  EXPECT_LT(p.g, 120);
}

TEST_F(HomeMenuNodeTest, TheHomeStepPointsAtQuickStartInTheSingleHallLayoutAndAtTheColumnOtherwise) {
  struct Case {
    const char* what;
    const char* showHallId;
    bool atQuickStart;
  };
  const Case cases[] = {{"one big hall", "204", true}, {"four halls", nullptr, false}};
  services_->login = true;
  gMgr().getLoginManager()->setIsLogin(true);
  for (const Case& c : cases) {
    prepareHalls(c.showHallId);
    services_->login = true;
    gMgr().getLoginManager()->setIsLogin(true);
    enterAndFlyIn();
    ASSERT_TRUE(menu().checkHomeGuide()) << c.what;
    // Clears what the check has put up, so the layer read below is the one executeGuide(0) opens.
    home().getGuideRootLayer()->removeGuideLayer();
    menu().executeGuide(0);
    auto* layer = dynamic_cast<GuideLayer*>(home().getGuideRootLayer()->getGuideLayer().get());
    ASSERT_NE(layer, nullptr) << c.what;
    const pf::Rect hole = layer->getHole();
    if (c.atQuickStart) {
      const VKButton& quick = *menu().getQuickStartButton();
      // The default Vec2 is (0, 0), the button's lower left corner, taken to the screen so that it
      // can be compared with the hole.
      const pf::Vec2 corner = quick.convertToWorldSpace(pf::Vec2());
      EXPECT_EQ(hole.origin, corner) << c.what;
      EXPECT_EQ(hole.size, quick.getContentSize()) << c.what;
    } else {
      // The hole is 354 wide and starts 177 left of the centre, so it is centred on the column. It
      // reaches from 140 below the centre to 230 above it, around the hall buttons' positions from
      // -90 to 180.
      EXPECT_EQ(hole.origin, menu().getColumnCentre() - pf::Vec2(177, 140)) << c.what;
      EXPECT_EQ(hole.size, pf::Size(354, 370)) << c.what;
    }
  }
  testsupport::screenshot("home_guide_step1_columns");
}

TEST_F(HomeMenuNodeTest, TheBackKeyClosesOnlyAnOpenBoard) {
  enterAndFlyIn();
  auto root = home().getHomeRootLayer();
  // Two packs, so the board has more than one entry to show.
  const pf::Table packs = {{{"pid", 1}, {"iconUrl", "package_icon_1.png"}, {"isForever", true}},
                           {{"pid", 2}, {"iconUrl", "package_icon_2.png"}, {"isForever", true}}};
  root->showPackageBoardLayer({{"pos", {{"x", 200}, {"y", 480}}}, {"storageList", packs}});
  ASSERT_NE(root->getPackageBoard(), nullptr);
  testsupport::screenshot("home_package_board");
  // The first press is used up by the open board. With the board gone, the second press reaches
  // the screen and brings up the exit dialog.
  pressBack();
  step(0.2f);  // the board fades out
  EXPECT_EQ(root->getPackageBoard(), nullptr);
  EXPECT_TRUE(testsupport::openDialogIds(home()).empty()) << "no exit dialog with the board";
  pressBack();
  EXPECT_EQ(testsupport::openDialogIds(home()), std::vector<int>{AlertId::kExit1});
}

}  // namespace
}  // namespace mj

