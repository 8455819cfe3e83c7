#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/UserDefaultManager.h"
#include "support/hall/LoopbackArenaMatchScript.h"
#include "support/hall/LoopbackArenaService.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/GameArenaController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/scenes/SceneBase.h"
#include "ui/views/game/arena/GameArenaRootLayer.h"
#include "support/Tap.h"
#include "ui/views/game/arena/SituationGroupCell.h"
#include "ui/views/game/arena/SituationGroupListView.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "ui/views/game/settle/SettleLayer.h"

namespace mj::fixture {

// The arena table of a running client logged in as kOwn over the real socket: the loopback arena
// service holds the team (kOwn, kMateA, kMateB in table order) and the match script plays the
// arena's three tables. Frames run on the virtual clock.
class ArenaTableFixture : public LoginScreenFixture {
 public:
  static constexpr int kOwn = static_cast<int>(kNewUid);
  static constexpr int kMateA = 1000031;
  static constexpr int kMateB = 1000032;
  static constexpr long long kGold = 50000;
  static constexpr int kRoom = 5021;  // the popular game's arena room
  static constexpr long long kArenaId = 9;

 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = true;
    setValue(ArenaManager::kArenaOpenKey, true);
    teams = std::make_unique<testsupport::LoopbackArenaService>(*server);
    teams->addPlayer(kOwn, "自己", kGold);
    teams->addPlayer(kMateA, "队友甲", 40000);
    teams->addPlayer(kMateB, "队友乙", 30000);
    teams->setLevel(kOwn, 3, 1150);
    script = std::make_unique<testsupport::LoopbackArenaMatchScript>(*server);
    script->plugInto(*teams, {kArenaId, kRoom, 1000, 1000});
    // The player's record names the arena room while he plays it.
    server->setAnswer(REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kOwn}, {"lv", 5}, {"gold", kGold},
                                               {"nickname", "自己"}, {"gameId", 0}, {"roomId", kRoom}});
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == kGold; }));
    gMgr().getSTManager()->startSendEventScheduler();  // events stay queued where the test reads them
  }
  void TearDown() override {
    script.reset();
    teams.reset();
    LoginScreenFixture::TearDown();
  }

  // The team of three matches in room kRoom; the player is still on the screen he was on.
  void matchTeam() {
    auto arena = gMgr().getArenaManager();
    arena->setSelectedRoomId(kRoom);
    ASSERT_TRUE(arena->requestArenaEnterTeam().ok);
    ASSERT_TRUE(framesUntil([&] { return arena->getArenaTeamId().has_value(); }));
    ASSERT_EQ(teams->enterTeam(kMateA, *arena->getArenaTeamId(), kRoom), 200);
    ASSERT_EQ(teams->enterTeam(kMateB, *arena->getArenaTeamId(), kRoom), 200);
    frames(0.1);
    ASSERT_TRUE(arena->requestArenaStartMatchGroup().ok);
    ASSERT_TRUE(framesUntil([] { return gMgr().getGameArenaManager()->getGroupSeatPlayerInfoArr().size() == 3; }));
    ASSERT_TRUE(framesUntil([&] { return arena->getTeamStatus() == kArenaing; }));
  }
  // The arena table scene, entered as the lobby enters it after a match (with the team-formed
  // screen) or as a return to a running arena (without it).
  void enterArenaTable(bool teamFormed) {
    auto session = gMgr().getGameArenaManager();
    session->setIsShowGroupInfo(teamFormed);
    session->enterRoomWithData(gMgr().getRoomManager()->getRoomWithRoomId(kRoom), false);
    ASSERT_TRUE(app_->enterScene("GameArenaScene", std::nullopt, "", 0));
    ASSERT_TRUE(framesUntil([] { return table() != nullptr; }));
    frames(0.1);
  }
  // Matched, at the arena table, the own table restored from the server and drawn.
  void sitAtOwnTable() {
    ASSERT_NO_FATAL_FAILURE(matchTeam());
    ASSERT_NO_FATAL_FAILURE(enterArenaTable(false));
    ASSERT_TRUE(gMgr().getSeatManager()->requestRestore(kOwn).ok);
    ASSERT_TRUE(framesUntil([] { return gMgr().getSeatManager()->getSeatData() != nullptr; }));
    frames(0.2);
  }
  // Table t played to its end by the script; for the own table the settlement screen comes up.
  void playTable(int t) {
    script->playTable(t);
    frames(0.2);
  }
  // The own table's settlement screen, once it has come up.
  static std::shared_ptr<SettleLayer> settleScreen() {
    for (const auto& alert : table()->getAlertRootLayer()->getAlertArr()) {
      if (auto screen = std::dynamic_pointer_cast<SettleLayer>(alert)) return screen;
    }
    return nullptr;
  }
  // The player leaves the settlement screen of the table on show by its continue button.
  void leaveSettleScreen() {
    ASSERT_TRUE(framesUntil([] { return settleScreen() != nullptr; })) << "no settlement screen";
    root().getSeatLayer()->settleLayerDidClickedContinue(*settleScreen());
    frames(0.2);
  }

  // The overlay's standings button; the panel opens with what is held.
  void openStandings() {
    root().getArenaUiLayer()->situationOnClicked();
    ASSERT_TRUE(framesUntil([] { return root().getSituationSettleLayer() != nullptr; }));
    frames(0.3);
  }
  // The watch button of a standings row (0 the own table) of the open panel is tapped.
  static void tapWatchButtonOfRow(int row) {
    auto panel = root().getSituationSettleLayer();
    ASSERT_NE(panel, nullptr);
    const auto& cells = panel->getListView()->getCells();
    ASSERT_GT(cells.size(), static_cast<std::size_t>(row));
    const auto& button = cells[static_cast<std::size_t>(row)]->getWatchButton();
    ASSERT_TRUE(button->isVisible());
    testsupport::tap(*button);
  }
  static std::string sceneName() {
    auto* scene = running<SceneBase>();
    return scene ? scene->getSceneName() : "";
  }
  static GameArenaController* table() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<GameArenaController*>(scene->getController().get()) : nullptr;
  }
  static GameArenaRootLayer& root() { return *table()->getArenaRootLayer(); }
  static GameArenaManager& session() { return *gMgr().getGameArenaManager(); }
  static std::vector<std::string> toasts() { return testsupport::toastTexts(*table()); }
  static std::vector<int> dialogs() { return testsupport::openDialogIds(*table()); }
  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }
  // The labels of the statistics events of that id, oldest first.
  static std::vector<std::string> statistics(int id) {
    std::vector<std::string> labels;
    for (const auto& event : gMgr().getSTManager()->getAllEvent()) {
      if (event.id == id) labels.push_back(event.label);
    }
    return labels;
  }

  std::unique_ptr<testsupport::LoopbackArenaService> teams;
  std::unique_ptr<testsupport::LoopbackArenaMatchScript> script;
};

}  // namespace mj::fixture
