/*
 * Drives quickEnterRoom and enterRoom from the store screen and checks where the player ends up.
 * Each test first puts the shared managers into a state (login, gold, a round, an arena team),
 * makes the call, and then reads the open dialogs, the toasts, the seat manager's room or the
 * running scene. Dialogs are read before the scene name, because asking for the name lets a
 * pending switch happen, after which controller() is the new scene's controller.
 */
#include "ui/controllers/RoomEntry.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "services/network/ProtoConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/goods/GoodsManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/scenes/SceneFixture.h"
#include "services/utils/MsgManager.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// The goods manager, noting the missing gold each shortage offer is made for.
struct NotingGoods : GoodsManager {
  std::vector<long long> deltas;
  // Notes the amount and then passes the call on, so the offer itself is still the real manager's.
  std::shared_ptr<const GoodsData> getGoodsWithDeltaGold(long long delta) override {
    deltas.push_back(delta);
    return GoodsManager::getGoodsWithDeltaGold(delta);
  }
};

// The arena with a team of the player, in the status the test sets, noting the rejoin requests.
struct TeamArena : ArenaManager {
  int status = kArenaInit;
  int rejoins = 0;
  // Builds the team data afresh on each call, so a test changes the team's state just by writing
  // to status.
  ArenaTeamDataPtr getArenaTeamData() const override { return ArenaTeamData::create({{"status", status}}); }
  // Only counts; the base class is not called, so its request is never made.
  SendResult requestArenaEnterTeam(bool) override {
    ++rejoins;
    return {};
  }
};

class RoomEntryTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    // Must be registered before the manager is fetched as NotingGoods: that cast is static and
    // would not notice another type.
    gMgr().registerFactory<NotingGoods, GoodsManager>(kGoodsManagerPath);
    enter("StoreScene");
  }

  ControllerBase& controller() { return *runningScene().getController(); }
  // Sets the service's login, the login manager's flag and the profile together. A test that needs
  // only one of them sets it by hand.
  void logIn(long long gold) {
    services_->login = true;
    gMgr().getLoginManager()->setIsLogin(true);
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", 77}, {"gold", gold}}));
  }
  // The round sits in room 2021 of hall 202, not in a room the tests ask for, so it is the round
  // itself that stops the entry and not a match with the chosen room.
  void playRound(int status) {
    auto round = SeatData::create(pf::Table{{"room", {{"hall", 202}, {"room", 2021}, {"gameType", 2}}}});
    round->setStatus(status);
    gMgr().getSeatManager()->setSeatData(round);
  }
  const HallData* hall(int id) { return gMgr().getHallManager()->getHallWithId(id); }
  const RoomData* room(int id) { return gMgr().getRoomManager()->getRoomWithRoomId(id); }
  std::vector<int> openDialogs() { return testsupport::openDialogIds(controller()); }
  // The scene the switch asked for, once it has happened.
  std::string sceneAfterSwitch() {
    settle();
    return runningScene().getSceneName();
  }
};

TEST_F(RoomEntryTest, AnUnfinishedGameWhileLoggedInOpensOnlyTheExistGameDialog) {
  struct Case {
    const char* what;
    int status;
    bool quickStart;
  };
  const Case cases[] = {{"quick start while playing", kSeatPlaying, true},
                        {"room while choosing the void suit", kSeatLack, false},
                        {"quick start while choosing the void suit", kSeatLack, true},
                        {"room while playing", kSeatPlaying, false}};
  for (const Case& c : cases) {
    logIn(50000);
    playRound(c.status);
    if (c.quickStart) {
      controller().quickEnterRoom(hall(kXueLiuChengHeHall));
    } else {
      controller().enterRoom(room(2032));
    }
    // Compares the whole list, so a second dialog on top of the expected one fails too.
    EXPECT_EQ(openDialogs(), std::vector<int>{AlertId::kExistGame}) << c.what;
    EXPECT_FALSE(controller().getWillEnterTable()) << c.what;
    EXPECT_EQ(sceneAfterSwitch(), "StoreScene") << c.what;
    // The scene stays the same from case to case, so a dialog left open would show up in the next
    // case's list.
    controller().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
  }
}

TEST_F(RoomEntryTest, AnArenaTeamBlocksEveryEntry) {
  gMgr().registerFactory<TeamArena, ArenaManager>(kArenaManagerPath);
  auto arena = std::static_pointer_cast<TeamArena>(gMgr().getArenaManager());
  arena->setArenaTeamId("t1");
  arena->setSelectedRoomId(2031);
  // The gold fits room 2032, so the team is what holds the player back.
  logIn(50000);
  arena->status = kArenaing;
  controller().quickEnterRoom(hall(kXueLiuChengHeHall));
  EXPECT_EQ(openDialogs(), std::vector<int>{AlertId::kArenaHasNoDoneGame}) << "in a match";
  EXPECT_EQ(arena->rejoins, 0);
  controller().getAlertRootLayer()->popAllAlertLayer(true);
  arena->status = kArenaInit;
  controller().enterRoom(room(2032));
  EXPECT_EQ(arena->rejoins, 1) << "waiting: back to the team";
  // Counted after both entries, so it is the total for the two.
  EXPECT_EQ(controller().getToastRootLayer()->getStackNode()->getChildren().size(), 1u);
  EXPECT_EQ(sceneAfterSwitch(), "StoreScene");
}

TEST_F(RoomEntryTest, AFinishedRoundOrALoggedOutPlayerIsNoUnfinishedGame) {
  playRound(kSeatEnd);
  EXPECT_FALSE(controller().isExistGame());
  playRound(kSeatPlaying);  // logged out: a single-play round may run on
  EXPECT_FALSE(controller().isExistGame());
  EXPECT_TRUE(openDialogs().empty());
}

TEST_F(RoomEntryTest, QuickStartPicksTheHighestFittingRoomAndGoesThroughTheSearchScreen) {
  logIn(40000);  // fits 2032 and 2033
  // Without this the guide could be due, and quick start would then go to the table without the
  // search screen.
  gMgr().getGuideManager()->setGameTypeGuideDone(3);  // its first-time guide is behind the player
  controller().quickEnterRoom(hall(kXueLiuChengHeHall));
  EXPECT_EQ(gMgr().getSeatManager()->getRoomData().value("roomId", 0), 2033);
  EXPECT_TRUE(controller().getWillEnterTable());
  EXPECT_EQ(sceneAfterSwitch(), "SearchScene");
}

TEST_F(RoomEntryTest, ADueGuideTakesQuickStartStraightToTheTable) {
  logIn(40000);
  // An empty record means that no game type's guide is done, so the one for this hall is due.
  gMgr().getGuideManager()->getGameTypeGuideData() = pf::Table::object();
  controller().quickEnterRoom(hall(kXueLiuChengHeHall));
  EXPECT_EQ(gMgr().getSeatManager()->getRoomData().value("roomId", 0), 2033);
  EXPECT_EQ(sceneAfterSwitch(), "GameOnlineScene");
}

TEST_F(RoomEntryTest, QuickStartInAHallThatCostsTooMuchSeatsThePlayerInItsFirstRoomAtTheTable) {
  // Too little gold even for the hall's first room, 2031, which is still entered without an offer.
  logIn(100);
  controller().quickEnterRoom(hall(kXueLiuChengHeHall));
  EXPECT_EQ(gMgr().getSeatManager()->getRoomData().value("roomId", 0), 2031);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(sceneAfterSwitch(), "GameOnlineScene");
}

TEST_F(RoomEntryTest, OnlinePlayNeedsTheConnectionAndTheProfile) {
  controller().quickEnterRoom(hall(kXueLiuChengHeHall));
  EXPECT_EQ(sceneAfterSwitch(), "StoreScene") << "logged out";
  // Only the connection is there now; logIn would also bring the profile whose absence is tested
  // here.
  services_->login = true;
  controller().enterRoom(room(2032));
  EXPECT_EQ(sceneAfterSwitch(), "StoreScene") << "no profile";
  EXPECT_FALSE(controller().getWillEnterTable());
}

TEST_F(RoomEntryTest, SinglePlayStartsALocalGameWithoutConnectionOrProfile) {
  // Single play is measured in beans, not gold; 6000 lets the player into room 1021.
  gMgr().getUserManager()->setBean(6000);
  int starts = 0;
  regMsg(this, [&](const std::string&, const BusPayload&) { ++starts; }, ON_SEAT_START);
  controller().quickEnterRoom(hall(102));
  // The handler holds a reference to the local counter, so it must go before the test returns.
  // Removing it here also means the start has to be announced during the call above.
  unregAllMsg(this);
  EXPECT_EQ(starts, 1);
  ASSERT_TRUE(gMgr().getGameSingleManager()->getGameRoom());
  EXPECT_EQ(gMgr().getGameSingleManager()->getGameRoom()->getRoomId(), 1021);
  EXPECT_EQ(sceneAfterSwitch(), "GameSingleScene");
}

TEST_F(RoomEntryTest, AChosenRoomChecksTheGoldExceptAHallsFirstRoom) {
  struct Case {
    const char* what;
    int roomId;
    long long gold;
    std::vector<int> dialogs;
    std::vector<long long> shortages;
    const char* scene;
  };
  // The shortage is the room's minimum less the player's gold: 4000 in room 2032 gives 6000, so
  // the minimum is 10000, and 20000 passes. In a first room only the upper limit counts: 100 gets
  // in, 30000 does not.
  const Case cases[] = {
      {"first room, too poor: the table", 2031, 100, {}, {}, "GameOnlineScene"},
      {"second room, too poor: the offer for the difference", 2032, 4000, {AlertId::kGoldNotEnough}, {6000}, "StoreScene"},
      {"room that fits: the table, no search", 2032, 20000, {}, {}, "GameOnlineScene"},
      {"too rich, also in a first room", 2031, 30000, {AlertId::kUpRoom}, {}, "StoreScene"},
  };
  for (const Case& c : cases) {
    // Cases that reach the table leave the store scene, so each case enters it again.
    enter("StoreScene");
    auto goods = std::static_pointer_cast<NotingGoods>(gMgr().getGoodsManager());
    // Drops the amounts noted in earlier cases, so the list compared below belongs to this case
    // alone.
    goods->deltas.clear();
    logIn(c.gold);
    controller().enterRoom(room(c.roomId));
    EXPECT_EQ(openDialogs(), c.dialogs) << c.what;
    EXPECT_EQ(goods->deltas, c.shortages) << c.what;
    EXPECT_EQ(sceneAfterSwitch(), c.scene) << c.what;
  }
}

TEST_F(RoomEntryTest, NoHallOrRoomOrAModeWithoutManagerEntersNothing) {
  logIn(50000);
  controller().quickEnterRoom(nullptr);
  controller().enterRoom(nullptr);
  controller().quickEnterRoom(hall(402));  // a private hall: no quick entry
  EXPECT_EQ(sceneAfterSwitch(), "StoreScene");
  const auto& toasts = controller().getToastRootLayer()->getStackNode()->getChildren();
  // One toast in all for the three calls, not one for each.
  EXPECT_EQ(toasts.size(), 1u);
}

}  // namespace
}  // namespace mj
