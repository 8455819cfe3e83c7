// The road into an arena table on a running client over the real socket, the arena switch on: home,
// the arena button, room 5021 tapped on the arena home opens a team and its answer the lobby; the
// player invites his friend A from the list, A accepts and shows in the second place, a third player
// joins, the match is asked for and the server's match push takes the player to the arena table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/hall/LoopbackArenaMatchScript.h"
#include "support/hall/LoopbackFriends.h"
#include "support/hall/LoopbackArenaService.h"
#include "support/DrawnScreen.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/ArenaHomeController.h"
#include "ui/controllers/ArenaTeamController.h"
#include "ui/controllers/HomeController.h"
#include "ui/views/arena/ArenaHomeRoomCell.h"
#include "ui/views/arena/ArenaHomeRoomNode.h"
#include "ui/views/home/HomeRootLayer.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/GameArenaController.h"
#include "ui/controllers/ScreenContents.h"
#include "services/configs/AlertIdConfig.h"
#include "table/seat/SeatData.h"
#include "ui/views/game/arena/GameArenaRootLayer.h"
#include "ui/views/arena/ArenaLevelChangeAlertLayer.h"
#include "ui/views/game/arena/OnlookNode.h"
#include "ui/views/game/arena/RedEnvelopeReceiveInfoAlertLayer.h"
#include "ui/views/game/arena/RedEnvelopeOpenAmin.h"
#include "ui/views/game/arena/SituationGroupCell.h"
#include "ui/views/game/arena/SituationGroupListView.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "ui/views/game/arena/TeamWinAnimNode.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/scenes/SceneBase.h"

namespace mj::fixture {
namespace {

class ArenaLobbyEndToEnd : public LoginScreenFixture {
 protected:
  static constexpr int kOwn = static_cast<int>(kNewUid);
  static constexpr int kFriendA = 1000021;
  static constexpr int kMateB = 1000022;
  static constexpr long long kGold = 50000;
  static constexpr int kRoom = 5021;  // the popular game's arena room

  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = true;
    setValue(ArenaManager::kArenaOpenKey, true);
    teams = std::make_unique<testsupport::LoopbackArenaService>(*server);
    teams->addPlayer(kOwn, "自己", kGold);
    teams->addPlayer(kFriendA, "好友甲<b>", 40000);
    teams->addPlayer(kMateB, "队友乙", 30000);
    // Everyone comes to a team ready.
    for (int uid : {kOwn, kFriendA, kMateB}) teams->setReady(uid, true);
    script = std::make_unique<testsupport::LoopbackArenaMatchScript>(*server);
    script->plugInto(*teams, {1, kRoom, 1000, 1000});
    // The arena's pushes reach the client through the listeners the start-up installs, as in the window.
    server->setAnswer(REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kOwn}, {"lv", 5}, {"gold", kGold},
                                               {"nickname", "自己"}, {"gameId", 0}, {"roomId", 0}});
    // The friend list the login asks for holds friend A, online and free.
    friends = std::make_unique<testsupport::LoopbackFriends>(*server);
    friends->addPlayer({{"uid", kFriendA}, {"nickname", "好友甲<b>"}, {"status", 0}});
    friends->befriend(kOwn, kFriendA);
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == kGold; }));
    ASSERT_TRUE(framesUntil([] { return gMgr().getFriendManager()->isFriend(kFriendA); }));
    // The friend's own client is not connected here; the list shows him online as his would.
    gMgr().getFriendManager()->getFriendDataByUid(kFriendA)->setOnline(true);
  }
  void TearDown() override {
    friends.reset();
    script.reset();
    teams.reset();
    LoginScreenFixture::TearDown();
  }
  static std::string sceneName() {
    auto* scene = running<SceneBase>();
    return scene ? scene->getSceneName() : "";
  }
  static ArenaTeamController* lobby() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<ArenaTeamController*>(scene->getController().get()) : nullptr;
  }
  static GameArenaController* table() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<GameArenaController*>(scene->getController().get()) : nullptr;
  }
  static GameArenaRootLayer& root() { return *table()->getArenaRootLayer(); }
  static GameArenaManager& session() { return *gMgr().getGameArenaManager(); }
  template <class Node>
  static std::shared_ptr<Node> shownOnTable() {
    for (const auto& child : root().getChildren()) {
      if (auto node = std::dynamic_pointer_cast<Node>(child)) return node;
    }
    return nullptr;
  }
  static std::shared_ptr<SettleLayer> settleScreen() {
    for (const auto& alert : table()->getAlertRootLayer()->getAlertArr()) {
      if (auto screen = std::dynamic_pointer_cast<SettleLayer>(alert)) return screen;
    }
    return nullptr;
  }
  // The round model on show: whose table it is (the bottom seat's player).
  static int tableOf() {
    const auto& round = gMgr().getSeatManager()->getSeatData();
    return round && !round->getPlayerDataArr().empty() ? round->getPlayerDataArr().front()->getUid() : 0;
  }
  // Home, the arena button, room kRoom tapped on the arena home: the lobby of a new team.
  void openLobby() {
    ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
    frames(0.5);
    auto* homeScreen = dynamic_cast<HomeController*>(running<SceneBase>()->getController().get());
    ASSERT_NE(homeScreen, nullptr);
    const VKButtonPtr& arenaButton = homeScreen->getHomeRootLayer()->getHomeMenu()->getArenaButton();
    ASSERT_NE(arenaButton, nullptr) << "the home screen offers the arena while it is switched on";
    testsupport::tap(*arenaButton);
    ASSERT_TRUE(framesUntil([] { return sceneName() == "ArenaHomeScene"; }));
    frames(0.5);
    auto* arenaHome = dynamic_cast<ArenaHomeController*>(running<SceneBase>()->getController().get());
    ASSERT_NE(arenaHome, nullptr);
    auto cell = std::make_shared<ArenaHomeRoomCell>(pf::Table{{"id", kRoom}});
    arenaHome->getArenaHomeRootLayer()->addChild(cell);
    arenaHome->arenaHomeRoomListViewDidClickedCell(*arenaHome->getArenaHomeRootLayer()->getHallNode()->getRoomListView(), *cell);
    ASSERT_TRUE(framesUntil([] { return sceneName() == "ArenaTeamScene" && lobby(); }));
    EXPECT_EQ(gMgr().getArenaManager()->getSelectedRoomId(), kRoom);
    frames(0.5);
  }

  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }

  std::unique_ptr<testsupport::LoopbackArenaService> teams;
  std::unique_ptr<testsupport::LoopbackArenaMatchScript> script;
  std::unique_ptr<testsupport::LoopbackFriends> friends;
};

TEST_F(ArenaLobbyEndToEnd, ATeamOpenedInARoomFillsThroughAnInvitationAndItsMatchEntersTheArenaTable) {
  // Home, the arena button, room 5021 tapped on the arena home: a team is opened in it and its
  // answer opens the lobby.
  ASSERT_NO_FATAL_FAILURE(openLobby());
  auto root = lobby()->getArenaTeamRootLayer();
  ASSERT_NE(root, nullptr);
  const auto& places = root->getTeamNode()->getMembersPanel()->getMemberNodes();
  ASSERT_NE(places[0]->getData(), nullptr);
  EXPECT_EQ(places[0]->getData()->getUid(), kOwn);
  EXPECT_EQ(places[1]->getData(), nullptr);

  // The friend is invited from his cell; he accepts on the server and joins.
  auto list = root->getTeamInviteNode()->getListView();
  auto cells = list->getShownCells();
  ASSERT_EQ(cells.size(), 1u);
  lobby()->arenaTeamInviteListCellDidClickedInvite(*list, *cells[0]);
  ASSERT_TRUE(framesUntil([&] { return !teams->pendingInvitesFrom(kOwn).empty(); }));
  EXPECT_EQ(cells[0]->getStatusLabel()->getString(), "邀请中");
  ASSERT_EQ(teams->answerInvite(kFriendA, kOwn, true), 200);
  ASSERT_TRUE(framesUntil([&] { return places[1]->getData() != nullptr; }));
  EXPECT_EQ(places[1]->getData()->getUid(), kFriendA);
  EXPECT_EQ(places[1]->getNameLabel()->getString(), "好友甲<b>");
  EXPECT_EQ(cells[0]->getStatusLabel()->getString(), "组队中");

  // A third player comes in by the team's id (the server matches teams of three only).
  ASSERT_EQ(teams->enterTeam(kMateB, *gMgr().getArenaManager()->getArenaTeamId(), kRoom), 200);
  ASSERT_TRUE(framesUntil([&] { return places[2]->getData() != nullptr; }));
  testsupport::screenshotWithAllArt("arena_lobby_full_team");

  // The match is asked for; the script matches at once and its push enters the arena table.
  VKButton match;
  lobby()->arenaTeamNodeDidClickedMatch(*root->getTeamNode(), match);
  ASSERT_TRUE(framesUntil([] { return sceneName() == "GameArenaScene"; }, 4000)) << sceneName();
  // The first entry after the match shows the team-formed screen and takes its mark.
  ASSERT_TRUE(framesUntil([] { return table() != nullptr; }));
  EXPECT_NE(table()->getArenaRootLayer()->getMatchGroupSucceedLayer(), nullptr);
  EXPECT_FALSE(gMgr().getGameArenaManager()->getIsShowGroupInfo()) << "the mark is taken";
}

// The arena table on the same road, on the virtual clock: the team-formed screen pools the entry
// gold before the table is drawn; the own table is played and settled; the live standings open; the
// player watches a team-mate's table (the scene rebuilt on it) until it settles and comes back to
// his own; the last table and the final settlement end the arena with the team's win, the level
// dialog and the red envelope; "再打一局" takes him to a new team's lobby, the mates invited again.
TEST_F(ArenaLobbyEndToEnd, TheArenaTablePlaysWatchesSettlesAndPlaysAgain) {
  // The dialogs the start-up registers.
  ASSERT_NO_FATAL_FAILURE(openLobby());
  const std::string teamId = *gMgr().getArenaManager()->getArenaTeamId();
  ASSERT_EQ(teams->enterTeam(kFriendA, teamId, kRoom), 200);
  ASSERT_EQ(teams->enterTeam(kMateB, teamId, kRoom), 200);
  ASSERT_TRUE(framesUntil([] { return lobby()->getArenaTeamRootLayer()->getTeamNode()->getMembersPanel()->getMemberNodes()[2]->getData() != nullptr; }));
  VKButton match;
  lobby()->arenaTeamNodeDidClickedMatch(*lobby()->getArenaTeamRootLayer()->getTeamNode(), match);
  ASSERT_TRUE(framesUntil([] { return table() != nullptr; }, 4000)) << sceneName();

  // The team-formed screen pools the entry gold; the standings are asked for meanwhile and the
  // table is drawn once it has gone.
  ASSERT_NE(root().getMatchGroupSucceedLayer(), nullptr);
  ASSERT_TRUE(framesUntil([&] { return sent(ARENA_SITUATION) >= 1; }));
  frames(2.0);
  EXPECT_EQ(root().getSeatLayer(), nullptr) << "the table waits for the team-formed screen";
  testsupport::screenshot("arena_table_team_formed_mid_pool");
  ASSERT_TRUE(framesUntil([] { return root().getMatchGroupSucceedLayer() == nullptr; }, 4 * 64));
  EXPECT_NE(root().getSeatLayer(), nullptr);

  // The own table: its start went by during the animation, so the table is restored; played and
  // settled.
  ASSERT_TRUE(framesUntil([] { return tableOf() == kOwn; }));
  frames(0.5);
  script->playTable(1);
  ASSERT_TRUE(framesUntil([] { return settleScreen() != nullptr; }));
  frames(3);
  EXPECT_EQ(root().getSeatLayer()->getSettleCellName(), GameArenaRootLayer::kSettleCellName);
  testsupport::screenshot("arena_table_settlement_rows");
  root().getSeatLayer()->settleLayerDidClickedContinue(*settleScreen());
  ASSERT_TRUE(framesUntil([] { return root().getSituationSettleLayer() != nullptr; }));
  EXPECT_FALSE(root().getSituationSettleLayer()->getIsAllDone()) << "the live standings";
  frames(0.5);

  // Watching team-mate A: the watch push rebuilds the scene on his table.
  const auto* ownScreen = table();
  const auto& rows = root().getSituationSettleLayer()->getListView()->getCells();
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(rows[1]->getWatchButton()->isVisible());
  testsupport::tap(*rows[1]->getWatchButton());
  ASSERT_TRUE(framesUntil([&] { return table() && table() != ownScreen && tableOf() == kFriendA; })) << sceneName();
  frames(1.5);
  EXPECT_TRUE(session().isSelfAtOnlooking());
  EXPECT_TRUE(root().getArenaUiLayer()->getOnlookNode()->isVisible()) << "the player watches A's table";
  // A player goes broke at B's table: a banner over the watched table.
  const int broke = session().getGroupSeatPlayerInfoArr()[2][1]->getUid();
  script->realTimeSettle(3, {{kMateB, {700, 30700}}, {broke, {-700, 0}}});
  ASSERT_TRUE(framesUntil([] { return root().getBattlefieldReportNode() != nullptr; }));
  frames(0.7);
  testsupport::screenshot("arena_table_watch_panel_and_banner");

  // A's table settles; leaving its settlement ends the watch and the own table comes back.
  const auto* watchScreen = table();
  script->playTable(2);
  ASSERT_TRUE(framesUntil([] { return settleScreen() != nullptr; }));
  frames(0.5);
  root().getSeatLayer()->settleLayerDidClickedContinue(*settleScreen());
  ASSERT_TRUE(framesUntil([&] { return table() && table() != watchScreen; }));
  frames(GameArenaRootLayer::kRestoreMySeatDelay + 0.3);
  EXPECT_EQ(tableOf(), kOwn);
  EXPECT_FALSE(session().isSelfAtOnlooking());
  const auto shownToasts = testsupport::toastTexts(*table());
  EXPECT_NE(std::find(shownToasts.begin(), shownToasts.end(), GameArenaRootLayer::kExitOnlookToast), shownToasts.end());
  ASSERT_NE(root().getSituationSettleLayer(), nullptr);
  EXPECT_EQ(shownOnTable<TeamWinAnimNode>(), nullptr) << "B's table still plays";

  // B's table and the final settlement: the team won; its level rose.
  auto arena = gMgr().getArenaManager();
  ASSERT_TRUE(arena->requestArenaLevelInfo().ok);
  ASSERT_TRUE(framesUntil([&] { return arena->getArenaLevelData() != nullptr; }));
  script->playTable(3);
  ASSERT_TRUE(framesUntil([] { return session().getIsAllSeatSettleDone(); }));
  teams->pushLevelChange(kOwn, arena->getArenaLevelData()->getLevel() + 1, 1250);
  frames(0.5);
  script->pushFinalSettle();
  ASSERT_TRUE(framesUntil([] { return shownOnTable<TeamWinAnimNode>() != nullptr; }));
  frames(1.0);
  testsupport::screenshot("arena_table_team_win");
  ASSERT_TRUE(framesUntil([] { return shownOnTable<TeamWinAnimNode>() == nullptr; }));
  EXPECT_EQ(testsupport::openDialogIds(*table()), std::vector<int>{AlertId::kArenaLevelChange});
  frames(GameArenaRootLayer::kRedEnvelopeDelay + 0.1);
  auto envelope = shownOnTable<RedEnvelopeOpenAmin>();
  ASSERT_NE(envelope, nullptr) << "the envelope 3 s after the level dialog";
  testsupport::screenshot("arena_table_level_dialog");
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  frames(0.8);
  testsupport::screenshot("arena_table_envelope_opening");
  envelope->touchOpen();
  ASSERT_TRUE(framesUntil([] { return shownOnTable<RedEnvelopeOpenAmin>() == nullptr; }));
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  frames(0.5);

  // The final standings, a row opened, and "再打一局".
  auto panel = root().getSituationSettleLayer();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->getIsAllDone());
  ASSERT_TRUE(panel->getAgainButton()->isVisible());
  panel->getListView()->getCells()[0]->arrowOnClicked();
  frames(0.5);
  testsupport::screenshot("arena_table_final_standings_expanded");
  testsupport::tap(*panel->getAgainButton());
  ASSERT_TRUE(framesUntil([] { return sceneName() == "ArenaTeamScene" && lobby(); })) << sceneName();
  ASSERT_TRUE(framesUntil([&] { return teams->pendingInvitesFrom(kOwn).size() == 2; }));
  EXPECT_EQ(teams->pendingInvitesFrom(kOwn), (std::set<int>{kFriendA, kMateB}));
  EXPECT_NE(*gMgr().getArenaManager()->getArenaTeamId(), teamId) << "a new team";
}

}  // namespace
}  // namespace mj::fixture
