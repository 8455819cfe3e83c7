/*
 * Checks what a screen does with an event action: enter a scene with a record, open a dialog, or
 * change nothing. The first fixture replaces the target scenes with plain ones that note their
 * name and record, then runs each case from a new start screen, so whatever is noted comes from
 * that one action. Dialogs are read from the screen's stack and unknown ids from the log file. The
 * leaderboard needs a logged-in player and a tournament, so it is tested on a fixture of its own.
 */
#include "ui/controllers/components/ActionProtocal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventActionConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/hall/HallManager.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/detail/DetailedInfoAlertLayer.h"
#include "ui/views/system/FeedbackAlertLayer.h"
#include "ui/views/task/TaskAlertLayer.h"
#include "ui/views/title/TitleAlertLayer.h"
#include "ui/views/vip/VipAlertLayer.h"
#include "services/utils/Log.h"
#include "support/ResourcePaths.h"
#include "ui/views/rank/RankScreenFixture.h"

namespace mj {
namespace {

template <class Dialog>
bool isA(const AlertLayerBase& dialog) {
  // As a template it yields one plain function per dialog class, which a case table can store as a
  // pointer. Classes derived from Dialog pass too.
  return dynamic_cast<const Dialog*>(&dialog) != nullptr;
}

// Actions are sent to the controller of the start screen; their effects are read from entered, the
// dialog stack, the toasts and the log.
class ActionJumps : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    // Sends the log into the test's own directory, where logText looks for it.
    Log::load().setUserDataPathProvider([this] { return dir_.str(); });
    for (const char* name : {"HomeScene", "RoomScene", "BagScene", "StoreScene", "ChooseMjModeScene",
                             "ArenaHomeScene", "ArenaTeamScene"}) {
      // Stands in for the real screen: the jump is noted and a bare scene is returned. The lambda
      // keeps name as a pointer, which stays valid because it points to a string literal.
      SceneRegistry::getInstance().registerScene(name, [this, name](const SceneRegistry::Args& args) {
        // A scene entered without arguments is noted with an empty table, so it compares equal to
        // the cases that expect no record.
        entered.emplace_back(name, args.empty() ? pf::Table() : args[0]);
        return SceneBase::create<SceneBase>();
      });
    }
  }
  void TearDown() override {
    // The path provider captures this fixture, so the log is reset while the fixture still stands.
    Log::reset();
    SceneFixture::TearDown();
  }

  // A screen that none of the jumps leads to.
  ControllerBase& startScreen() {
    // Emptied for each case. The start scene is not among the replaced ones, so entering it adds
    // nothing to the list.
    entered.clear();
    enter("GainScene");
    settle();
    return *app_->getController();
  }
  std::string logText() const {
    // Without the flush, lines still in the buffer would be missing from the file read below.
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      // Matching rfind at position 0 tests for the prefix. The first such file is returned whole,
      // and without one the text is empty.
      if (entry.path().filename().string().rfind("app_", 0) != 0) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      return text.str();
    }
    return "";
  }
  static std::size_t toastCount(ControllerBase& screen) {
    return screen.getToastRootLayer()->getStackNode()->getChildrenCount();
  }

  // Scene name and record of every noted entry, in order.
  std::vector<std::pair<std::string, pf::Table>> entered;
};

// The expected record shows which parameters an action passes on: the bag drops its tabId, and the
// store keeps tabId and subTabId but not the other field.
TEST_F(ActionJumps, SceneEntriesEnterTheirSceneWithTheRecordTheyRead) {
  struct Case {
    int id;
    pf::Table params;
    const char* scene;
    pf::Table record;
  };
  const pf::Table none;
  // The single-play halls the hall manager shows.
  const pf::Table singles = gMgr().getHallManager()->getShowSingleHallIdList();
  // With no halls the record comparison would prove little, so an empty list stops the test.
  ASSERT_FALSE(singles.empty());
  // Some records carry more than the action gave: the single-play hall adds isSingle and the hall
  // list, and the online room list adds isRoomPick. The last case passes an empty array in place
  // of an object and must still enter its scene.
  const std::vector<Case> cases = {
      {EventActionId::kShowHomeScene, none, "HomeScene", none},
      {EventActionId::kShowSingleHall, none, "RoomScene", {{"isSingle", true}, {"hallIdList", singles}}},
      {EventActionId::kShowSingleHall, {{"hallId", 201}}, "RoomScene",
       {{"isSingle", true}, {"hallIdList", singles}, {"hallId", 201}}},
      {EventActionId::kShowBagScene, {{"tabId", 3}}, "BagScene", none},
      {EventActionId::kShowStoreScene, {{"tabId", 2}, {"subTabId", 5}, {"other", 1}}, "StoreScene",
       {{"tabId", 2}, {"subTabId", 5}}},
      {EventActionId::kShowHomeOnlineRoomListScene, {{"hallId", 101}}, "ChooseMjModeScene",
       {{"isRoomPick", true}, {"hallId", 101}}},
      {EventActionId::kShowArenaHomeScene, none, "ArenaHomeScene", none},
      {EventActionId::kShowArenaTeamScene, none, "ArenaTeamScene", none},
      {EventActionId::kShowChooseMjModeScene, pf::Table::array(), "ChooseMjModeScene", none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ControllerBase& screen = startScreen();
    screen.doEventAction(c.id, c.params);
    settle();
    // Exactly one entry: a second jump fails, and a missing one stops the test before entered[0]
    // is read.
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].first, c.scene);
    EXPECT_EQ(entered[0].second, c.record);
  }
}

// The activity action opens the activity centre on the action's tab, without the other fields.
TEST_F(ActionJumps, TheActivityActionOpensTheCentreOnItsTab) {
  ControllerBase& screen = startScreen();
  screen.doEventAction(EventActionId::kShowActivityAlertLayer, {{"tabId", 7}, {"other", 1}});
  ASSERT_EQ(screen.getAlertCount(), 1);
  const auto centre = std::dynamic_pointer_cast<ActivityAlertLayer>(screen.getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(centre, nullptr);
  // The tab comes from the action's tabId, here 7.
  EXPECT_EQ(centre->getDefaultTabId(), 7);
  EXPECT_TRUE(entered.empty());
}

// Each dialog entry opens its own dialog with its opener's number; only the titles are opened on
// the action's tab (a title of the catalogue that is not the first).
TEST_F(ActionJumps, DialogEntriesOpenTheirDialogOnTheDialogStack) {
  constexpr int kTitleTab = 104;
  struct Case {
    int id;
    pf::Table params;
    const char* dialog;
    bool (*is)(const AlertLayerBase&);
    // The number the dialog is opened under; the feedback dialog has none.
    std::optional<int> number;
  };
  const std::vector<Case> cases = {
      {EventActionId::kShowDetailedInfoAlertLayer, pf::Table(), "DetailedInfoAlertLayer",
       isA<DetailedInfoAlertLayer>, AlertId::kDetailedInfoAlertLayer},
      {EventActionId::kShowFeedbackAlertLayer, pf::Table(), "FeedbackAlertLayer",
       isA<FeedbackAlertLayer>, std::nullopt},
      {EventActionId::kShowVipAlertLayer, {{"tabId", 4}}, "VipAlertLayer", isA<VipAlertLayer>,
       AlertId::kVipAlertLayer},
      {EventActionId::kShowTitleAlertLayer, {{"tabId", kTitleTab}}, "TitleAlertLayer",
       isA<TitleAlertLayer>, AlertId::kTitleAlertLayer},
      {EventActionId::kShowTaskAlertLayer, pf::Table(), "TaskAlertLayer", isA<TaskAlertLayer>,
       AlertId::kTaskAlertLayer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    ControllerBase& screen = startScreen();
    screen.doEventAction(c.id, c.params);
    ASSERT_EQ(screen.getAlertCount(), 1);
    // Keeps the dialog alive through the checks, whatever happens to the stack.
    const AlertLayerBasePtr dialog = screen.getAlertRootLayer()->getAlertArr().back();
    EXPECT_TRUE(c.is(*dialog));
    EXPECT_EQ(dialog->getId(), c.number);
    // The cast gives null for the other dialogs, so the tab is checked on the titles alone.
    if (const auto* titles = dynamic_cast<const TitleAlertLayer*>(dialog.get())) {
      EXPECT_EQ(titles->getSelectedTabId(), kTitleTab);
    }
    EXPECT_TRUE(entered.empty());
  }
}

// The contact action opens the customer-service dialog, which names the player or says that
// nobody is logged in.
TEST_F(ActionJumps, TheContactActionOpensTheCustomerServiceDialog) {
  AlertConfig().reload();
  ControllerBase& screen = startScreen();
  screen.doEventAction(EventActionId::kShowContactAlertLayer, pf::Table());
  ASSERT_EQ(screen.getAlertCount(), 1);
  const auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(screen.getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kCallService);
  // This fixture logs nobody in, so the message has to carry the text for that. A label without a
  // string counts as empty and fails the search.
  EXPECT_NE(dialog->getMessageLabel()->getString().value_or("").find("未登录"), std::string::npos);
  EXPECT_TRUE(entered.empty());
}

// Known ids with an empty action, the leaderboard while the home screen offers no ranked-match
// button (no tournament is held here) and unknown ids change nothing; only the unknown id is
// logged. A quick start in a hall nobody knows only says so.
TEST_F(ActionJumps, EmptyUnknownAndRefusedActionsChangeNothingElse) {
  // known is the answer expected from isExistActionById, logged tells whether a warning is
  // written, and toasts is the number of messages on screen.
  struct Case {
    std::optional<int> id;
    pf::Table params;
    bool known;
    bool logged = false;
    std::size_t toasts = 0;
  };
  // Ids 3 and 99 are unknown and logged, whereas a missing id is ignored silently. The quick start
  // is a known action, and its single toast is the one visible effect in the table.
  const std::vector<Case> cases = {
      {17, pf::Table(), true},  {19, pf::Table(), true}, {20, pf::Table(), true},
      {21, pf::Table(), true},  {22, pf::Table(), true}, {23, pf::Table(), true},
      {34, pf::Table(), true},  {34, {{"tabId", 101}}, true},
      {3, pf::Table(), false, true}, {99, pf::Table(), false, true}, {std::nullopt, pf::Table(), false},
      {EventActionId::kQuickStart, {{"hallId", 999}}, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id ? *c.id : -1);
    ControllerBase& screen = startScreen();
    // The question needs a number, so the case without an id skips it and goes straight to the
    // action.
    if (c.id) {
      EXPECT_EQ(screen.isExistActionById(*c.id), c.known);
    }
    screen.doEventAction(c.id, c.params);
    settle();
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(screen.getAlertCount(), 0);
    EXPECT_EQ(toastCount(screen), c.toasts);
    // The spelling has to match the logged line letter for letter. Each case searches for its own
    // id, so lines left by earlier cases do not disturb it; without an id the search is for 0.
    const std::string line = "Warning: unkown actionId " + std::to_string(c.id.value_or(0));
    EXPECT_EQ(logText().find(line) != std::string::npos, c.logged);
  }
}

}  // namespace
}  // namespace mj

namespace mj::fixture {
namespace {

// The leaderboard action against the loopback tournament: it follows the home screen's
// ranked-match button, and without a tab opens on the model the player is registered for.
class LeaderboardAction : public RankScreenFixture {};

// All cases share one login; what changes between them is the switch and the action's tab.
TEST_F(LeaderboardAction, OpensOnItsTabOrTheRegisteredModelOnlyWhileTheHomeButtonIsOn) {
  struct Case {
    const char* name;
    bool switchOn;
    pf::Table params;
    std::optional<int> openedOn;  // none: no leaderboard
  };
  // Without a tab the registered model is expected, with tab 7 the given one wins, and with the
  // switch off even a given tab opens nothing.
  const Case cases[] = {
      {"no tab", true, pf::Table(), kModel},
      {"a tab", true, {{"tabId", 7}}, 7},
      {"switched off", false, {{"tabId", 7}}, std::nullopt},
  };
  ASSERT_NO_FATAL_FAILURE(logInWithTournament({{"id", 1}, {"modelId", kModel}, {"roundId", kRound2}, {"rank", 3}, {"value", 10}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second switch stays at 0 throughout, so the first alone decides whether the button
    // shows.
    setValue(kTestConfig, {{kConfigYhfOpen, c.switchOn ? "1" : "0"}, {kConfigShenHeOpen, "0"}});
    // Makes sure that the configuration took hold before the action is judged by it.
    ASSERT_EQ(gMgr().getRankManager()->isNeedShowHomeRankmatchButton(), c.switchOn);
    controller().doEventAction(EventActionId::kShowMatchrankAlertLayer, c.params);
    frames(0.3);
    const auto board = open<RankAlertLayer>();
    ASSERT_EQ(board != nullptr, c.openedOn.has_value());
    if (board) {
      EXPECT_EQ(board->getDefaultTabId(), c.openedOn);
      // Closed before the next case, since a board left open would be found again where none is
      // expected.
      board->close();
      frames(0.3);
    }
  }
}

}  // namespace
}  // namespace mj::fixture
