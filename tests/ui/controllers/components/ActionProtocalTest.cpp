#include "ui/controllers/components/ActionProtocal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/configs/EventActionConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/hall/HallManager.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/StandInAlertLayer.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/activity/ActivityViews.h"
#include "services/utils/Log.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

class ActionJumps : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    Log::load().setUserDataPathProvider([this] { return dir_.str(); });
    for (const char* name : {"HomeScene", "RoomScene", "BagScene", "StoreScene", "ChooseMjModeScene",
                             "ArenaHomeScene", "ArenaTeamScene"}) {
      SceneRegistry::getInstance().registerScene(name, [this, name](const SceneRegistry::Args& args) {
        entered.emplace_back(name, args.empty() ? pf::Table() : args[0]);
        return SceneBase::create<SceneBase>();
      });
    }
  }
  void TearDown() override {
    Log::reset();
    SceneFixture::TearDown();
  }

  // A screen that none of the jumps leads to.
  ControllerBase& startScreen() {
    entered.clear();
    enter("GainScene");
    settle();
    return *app_->getController();
  }
  std::string logText() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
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

  std::vector<std::pair<std::string, pf::Table>> entered;
};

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
  ASSERT_FALSE(singles.empty());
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
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].first, c.scene);
    EXPECT_EQ(entered[0].second, c.record);
  }
}

// The activity action opens the activity centre on the action's tab, without the other fields.
TEST_F(ActionJumps, TheActivityActionOpensTheCentreOnItsTab) {
  ActivityViews::registerViews();
  ControllerBase& screen = startScreen();
  screen.doEventAction(EventActionId::kShowActivityAlertLayer, {{"tabId", 7}, {"other", 1}});
  ASSERT_EQ(screen.getAlertCount(), 1);
  const auto centre = std::dynamic_pointer_cast<ActivityAlertLayer>(screen.getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->getDefaultTabId(), 7);
  EXPECT_TRUE(entered.empty());
  AlertViewRegistry::reset();
}

TEST_F(ActionJumps, DialogEntriesOpenTheirDialogOnTheDialogStack) {
  struct Case {
    int id;
    pf::Table params;
    const char* dialog;
    pf::Table dialogParams;
  };
  const std::vector<Case> cases = {
      {EventActionId::kShowDetailedInfoAlertLayer, pf::Table(), "DetailedInfoAlertLayer", pf::Table::object()},
      {EventActionId::kShowFeedbackAlertLayer, pf::Table(), "FeedbackAlertLayer", pf::Table::object()},
      {EventActionId::kShowVipAlertLayer, {{"tabId", 4}}, "VipAlertLayer", pf::Table::object()},
      {EventActionId::kShowTitleAlertLayer, {{"tabId", 4}}, "TitleAlertLayer", {{"tabId", 4}}},
      {EventActionId::kShowTaskAlertLayer, pf::Table(), "TaskAlertLayer", pf::Table::object()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ControllerBase& screen = startScreen();
    screen.doEventAction(c.id, c.params);
    ASSERT_EQ(screen.getAlertCount(), 1);
    const auto dialog = std::dynamic_pointer_cast<StandInAlertLayer>(screen.getAlertRootLayer()->getAlertArr().back());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getClassName(), c.dialog);
    EXPECT_EQ(dialog->getParams(), c.dialogParams);
    EXPECT_TRUE(entered.empty());
  }
}

// Known ids with an empty action, dialogs without an opener yet and unknown ids change nothing;
// only the unknown id is logged. A quick start in a hall nobody knows only says so.
TEST_F(ActionJumps, EmptyUnknownAndRefusedActionsChangeNothingElse) {
  struct Case {
    std::optional<int> id;
    pf::Table params;
    bool known;
    bool logged = false;
    std::size_t toasts = 0;
  };
  const std::vector<Case> cases = {
      {17, pf::Table(), true},  {19, pf::Table(), true}, {20, pf::Table(), true},
      {21, pf::Table(), true},  {22, pf::Table(), true}, {23, pf::Table(), true},
      {15, pf::Table(), true},  {34, pf::Table(), true},
      {3, pf::Table(), false, true}, {99, pf::Table(), false, true}, {std::nullopt, pf::Table(), false},
      {EventActionId::kQuickStart, {{"hallId", 999}}, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id ? *c.id : -1);
    ControllerBase& screen = startScreen();
    if (c.id) {
      EXPECT_EQ(screen.isExistActionById(*c.id), c.known);
    }
    screen.doEventAction(c.id, c.params);
    settle();
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(screen.getAlertCount(), 0);
    EXPECT_EQ(toastCount(screen), c.toasts);
    const std::string line = "Warning: unkown actionId " + std::to_string(c.id.value_or(0));
    EXPECT_EQ(logText().find(line) != std::string::npos, c.logged);
  }
}

}  // namespace
}  // namespace mj
