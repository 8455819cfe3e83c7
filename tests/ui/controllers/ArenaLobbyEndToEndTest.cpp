// The road into an arena table on a running client over the real socket, the arena switch on: home,
// the arena button, room 5041 tapped on the arena home opens a team and its answer the lobby; the
// player invites his friend A from the list, A accepts and shows in the second place, a third player
// joins, the match is asked for and the server's match push takes the player to the arena table.
#include <gtest/gtest.h>

#include <memory>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/LoopbackArenaMatchScript.h"
#include "support/LoopbackArenaService.h"
#include "support/DrawnScreen.h"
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
#include "ui/scenes/SceneBase.h"

namespace mj::fixture {
namespace {

class ArenaLobbyEndToEnd : public LoginScreenFixture {
 protected:
  static constexpr int kOwn = static_cast<int>(kNewUid);
  static constexpr int kFriendA = 1000021;
  static constexpr int kMateB = 1000022;
  static constexpr long long kGold = 50000;
  static constexpr int kRoom = 5041;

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
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == kGold; }));
    gMgr().getFriendManager()->setFriendDataList(
        {FriendData::create({{"uid", kFriendA}, {"nickname", "好友甲<b>"}, {"online", true}, {"status", 0}})});
  }
  void TearDown() override {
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

  std::unique_ptr<testsupport::LoopbackArenaService> teams;
  std::unique_ptr<testsupport::LoopbackArenaMatchScript> script;
};

TEST_F(ArenaLobbyEndToEnd, ATeamOpenedInARoomFillsThroughAnInvitationAndItsMatchEntersTheArenaTable) {
  // Home, then the arena button.
  ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
  frames(0.5);
  auto* homeScreen = dynamic_cast<HomeController*>(running<SceneBase>()->getController().get());
  ASSERT_NE(homeScreen, nullptr);
  const VKButtonPtr& arenaButton = homeScreen->getHomeRootLayer()->getHomeMenu()->getArenaButton();
  ASSERT_NE(arenaButton, nullptr) << "the home screen offers the arena while it is switched on";
  testsupport::tap(*arenaButton);
  ASSERT_TRUE(framesUntil([] { return sceneName() == "ArenaHomeScene"; }));
  frames(0.5);
  // The arena home: room 5041 is tapped, a team is opened in it and its answer opens the lobby.
  auto* arenaHome = dynamic_cast<ArenaHomeController*>(running<SceneBase>()->getController().get());
  ASSERT_NE(arenaHome, nullptr);
  auto cell = std::make_shared<ArenaHomeRoomCell>(pf::Table{{"id", kRoom}});
  arenaHome->getArenaHomeRootLayer()->addChild(cell);
  arenaHome->arenaHomeRoomListViewDidClickedCell(*arenaHome->getArenaHomeRootLayer()->getHallNode()->getRoomListView(), *cell);
  ASSERT_TRUE(framesUntil([] { return sceneName() == "ArenaTeamScene" && lobby(); }));
  EXPECT_EQ(gMgr().getArenaManager()->getSelectedRoomId(), kRoom);
  frames(0.5);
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
  EXPECT_TRUE(gMgr().getGameArenaManager()->getIsShowGroupInfo());
}

}  // namespace
}  // namespace mj::fixture
