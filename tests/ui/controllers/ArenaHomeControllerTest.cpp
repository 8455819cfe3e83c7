// The arena home's room choice on a running client: the order of its checks (connection, record,
// a team still held, gold against the room's entry bound) and the team request that follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/relief/ReliefData.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/MsgManager.h"
#include "platform/files/FileUtils.h"
#include "services/configs/fromExcel/GameParamsConfig.h"
#include "support/ResourcePaths.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "support/DrawnScreen.h"
#include "ui/controllers/ArenaHomeController.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/views/arena/ArenaHomeLevelNode.h"
#include "ui/views/arena/ArenaHomeRoomCell.h"
#include "ui/views/arena/ArenaHomeRoomNode.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"

namespace mj {
namespace {

// The arena noting its team requests instead of sending them.
struct NotingArena : ArenaManager {
  int enterRequests = 0;
  // The default SendResult goes back to the caller and nothing reaches a server, so any answer to
  // a request has to be fed in by the test itself, as the second test does with sendMsg.
  SendResult requestArenaEnterTeam(bool) override {
    ++enterRequests;
    return {};
  }
};

class ArenaHomeControllerTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    // The factory has to be in place before getArenaManager() is called: the static cast that
    // follows is unchecked and holds only if the registry built a NotingArena.
    gMgr().registerFactory<NotingArena, ArenaManager>(kArenaManagerPath);
    arena = std::static_pointer_cast<NotingArena>(gMgr().getArenaManager());
  }
  void TearDown() override {
    // The test's share of the arena is given up before the fixture tears down, so the manager is
    // not kept alive past it by this pointer.
    arena.reset();
    SceneFixture::TearDown();
  }
  // Without gold the player is logged in but no user record is set, which is the state the "no
  // record yet" row needs.
  void logIn(std::optional<long long> gold) {
    services_->login = true;
    gMgr().getLoginManager()->setIsLogin(true);
    if (gold) {
      gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", 78}, {"gold", *gold}}));
      gMgr().getUserManager()->setGold(*gold);
    }
  }
  void showHome() {
    enter("ArenaHomeScene");
    settle();
  }
  // The cast is unchecked, so this may be called only while the arena home is the running scene,
  // not after the move to ArenaTeamScene.
  ArenaHomeController& home() { return *static_cast<ArenaHomeController*>(runningScene().getController().get()); }
  // A tap on the room's cell.
  void tapRoom(int roomId) {
    // The cell is built from a bare id and handed straight to the list's click handler, so the
    // room need not be among the cells the list shows.
    auto cell = std::make_shared<ArenaHomeRoomCell>(pf::Table{{"id", roomId}});
    home().getArenaHomeRootLayer()->addChild(cell);
    home().arenaHomeRoomListViewDidClickedCell(*home().getArenaHomeRootLayer()->getHallNode()->getRoomListView(), *cell);
  }

  std::shared_ptr<NotingArena> arena;
};

TEST_F(ArenaHomeControllerTest, ARoomTapIsCheckedInOrderBeforeATeamIsAskedFor) {
  struct Case {
    const char* what;
    bool login;
    std::optional<long long> gold;
    bool relief;
    int room;
    std::vector<std::string> toasts;
    std::vector<int> dialogs;
    int requests;
  };
  // The rows run on one client and nothing logs out between them, so their order matters: the row
  // without login must come first and the one without a record before any row that sets gold. The
  // 50000 of the first row is never applied, as logIn is skipped.
  const Case cases[] = {
      {"not logged in", false, 50000, false, 5041, {"网络异常"}, {}, 0},
      {"no record yet", true, std::nullopt, false, 5041, {"正在获取个人信息..."}, {}, 0},
      {"1 below the bound, relief left", true, 29999, true, 5042, {}, {AlertId::kGoldRelief}, 0},
      {"3001 below the bound, relief left", true, 26999, true, 5042, {}, {AlertId::kArenaGoldNotEnough}, 0},
      {"1 below the bound, no relief", true, 29999, false, 5042, {}, {AlertId::kArenaGoldNotEnough}, 0},
      {"gold enough", true, 30000, false, 5042, {}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.login) logIn(c.gold);
    // With a relief of 3000 and a bound of 30000, 29999 gold is 1 short and relief covers it;
    // 26999 is 3001 short, 1 more than relief gives, so the recharge offer comes instead. The
    // nullptr clears the relief left by an earlier row.
    gMgr().getReliefManager()->setNetReliefData(
        c.relief ? ReliefData::create({{"relief", {3000}}, {"index", 1}, {"didAwardTimes", 0}, {"maxAwardTimes", 3}}) : nullptr);
    // The same arena object serves all rows, so the count starts again for each.
    arena->enterRequests = 0;
    showHome();
    tapRoom(c.room);
    EXPECT_EQ(testsupport::toastTexts(home()), c.toasts);
    EXPECT_EQ(testsupport::openDialogIds(home()), c.dialogs);
    EXPECT_EQ(arena->enterRequests, c.requests);
    if (c.dialogs == std::vector<int>{AlertId::kArenaGoldNotEnough}) {
      auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(
          home().getAlertRootLayer()->getAlertLayerWithId(AlertId::kArenaGoldNotEnough));
      ASSERT_NE(offer, nullptr);
      EXPECT_EQ(offer->getReason().value_or(""), "竞技场-选择玩法时");
    }
    if (c.requests) {
      EXPECT_EQ(arena->getSelectedRoomId(), c.room);
    }
  }
}

TEST_F(ArenaHomeControllerTest, AnIdleTeamIsRejoinedASecondAfterTheTapAndAnAcceptedTeamOpensTheLobby) {
  logIn(50000);
  // The held team's room 5041 differs from the tapped 5031, so the last check on the selected room
  // can tell which of the two was kept.
  arena->setSelectedRoomId(5041);
  arena->setArenaTeamId(std::string("t1"));
  arena->setArenaTeamData(ArenaTeamData::create({{"teamId", "t1"}, {"roomId", 5041}, {"status", kArenaInit}}));
  showHome();
  testsupport::screenshotWithAllArt("arena_home_from_controller");
  tapRoom(5031);
  EXPECT_EQ(testsupport::toastTexts(home()), std::vector<std::string>{"回到队伍中"});
  EXPECT_EQ(arena->enterRequests, 0);
  // Nine steps make 0.9 s, still short of the second; the three after them reach 1.2 s, which
  // leaves a margin for rounding in the summed floats.
  for (int i = 0; i < 9; ++i) step(0.1f);
  EXPECT_EQ(arena->enterRequests, 0);
  for (int i = 0; i < 3; ++i) step(0.1f);
  EXPECT_EQ(arena->enterRequests, 1);
  // The old room stays selected: the team is the one rejoined.
  EXPECT_EQ(arena->getSelectedRoomId(), 5041);

  sendMsg("responseArenaEnterTeam", pf::Table{{"code", 200}});
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "ArenaTeamScene");
}

// The game parameter "arenaIntroduce" reaches the level area as its introduction: a text shows
// the panel, the shipped table (which has none) and an empty text leave it hidden.
TEST_F(ArenaHomeControllerTest, TheArenaIntroductionParameterReachesTheLevelArea) {
  struct Case {
    const char* what;
    // No value means no override file is written at all; an empty string still adds a row, with an
    // empty value.
    std::optional<std::string> parameter;
    bool shown;
  };
  const Case cases[] = {
      {"shipped table", std::nullopt, false},
      {"empty text", "", false},
      {"a text", "每局按名次获得竞技积分。", true},
  };
  // The search paths are global to the process, so they are kept here and put back after each row.
  // The loop uses only EXPECT checks, so a failed one does not skip that step.
  const std::vector<std::string> paths = pf::FileUtils::getInstance().getSearchPaths();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    if (c.parameter) {
      std::ifstream shipped(MJ_SOURCE_DIR + "/res/config/GameParamsConfig.json");
      pf::Table rows = pf::Table::parse(std::string(std::istreambuf_iterator<char>(shipped), {}));
      // The row is appended to the full shipped table, so the other parameters keep their values
      // while the copy stands in for it.
      rows.push_back({{"key", "arenaIntroduce"}, {"value", *c.parameter}});
      std::filesystem::create_directories(dir.path() / "config");
      // The stream is a temporary that closes at the end of this statement, so the file is
      // complete before reload() reads it.
      std::ofstream(dir.path() / "config/GameParamsConfig.json") << rows.dump();
      pf::FileUtils::getInstance().addSearchPath(dir.path().string() + "/", true);
    }
    // The parameters are read again before the scene is entered, so the level area is built with
    // this row's text.
    GameParamsConfig().reload();
    showHome();
    const auto& panel = home().getArenaHomeRootLayer()->getLevelNode()->getIntroPanel();
    EXPECT_EQ(panel->isVisible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(panel->getIntroLabel()->getString(), *c.parameter);
    }
    // Paths first, then the reload: the other way round would read the temporary table again and
    // leave its introduction to later rows and tests.
    pf::FileUtils::getInstance().setSearchPaths(paths);
    GameParamsConfig().reload();
  }
}

}  // namespace
}  // namespace mj
