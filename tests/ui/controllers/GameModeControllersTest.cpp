// The online and single-play table controllers: the money check on entering, a refused payment
// offer between rounds, gold seat errors, the bean-relief answer, the first entry's tutorial mark
// and the entry while a stored weak game is played through.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/relief/ReliefManager.h"
#include "services/network/ProtoConfig.h"
#include "table/games/GameRoomData.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/controllers/GameOnlineController.h"
#include "ui/controllers/GameSingleController.h"
#include "ui/controllers/components/PayProtocal.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/ModeTableFixture.h"
#include "ui/views/reward/ReliefAlertLayer.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/TutorialIds.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "services/utils/LocalDataKeys.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatManager.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "ui/views/LoadingRootLayer.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj::tabletest {
namespace {

class GameModeControllersTest : public ModeTableFixture {
 protected:
  static std::shared_ptr<const GoodsData> refused() { return ChargeGoods::charge(501, "一堆金币"); }
  static int countOf(int id) {
    const auto open = dialogs();
    return static_cast<int>(std::count(open.begin(), open.end(), id));
  }
  // The settlement screen of a two-player round on the table's dialog stack, as the seat layer
  // opens it when the round's result banner has played.
  static void openSettlement() {
    SeatLocalSettleData::RowArr rows;
    for (int i = 0; i < 2; ++i) {
      rows.push_back(SeatLocalSettlePlayerData::create(
          {{"uid", 100 + i}, {"nickname", "玩家"}, {"winStatus", i == 0 ? 1 : -1}, {"deltaGold", i == 0 ? 800 : -800}}));
    }
    auto record = std::make_shared<SeatLocalSettleData>(100, nullptr, 1, rows);
    screen().getAlertRootLayer()->pushAlertLayer(SettleLayer::create(pf::Table::object(), record));
  }
};

TEST_F(GameModeControllersTest, EnteringBelowTheMinimumOpensReliefOnlyWhenDueAndNotOpen) {
  struct Case {
    bool online;
    int reliefLeft;
    int reliefDialogs;
  };
  for (const Case c : {Case{true, 1, 1}, Case{true, 0, 0}, Case{false, 1, 1}, Case{false, 0, 0}}) {
    SCOPED_TRACE(std::string(c.online ? "online" : "single") + " with relief left " + std::to_string(c.reliefLeft));
    leaveTable();
    const int reliefId = c.online ? AlertId::kGoldRelief : AlertId::kBeanRelief;
    c.online ? setNetRelief(c.reliefLeft) : setSingleRelief(c.reliefLeft);
    c.online ? enterOnline(2013, 10000) : enterSingle(1023, 10000);
    EXPECT_EQ(countOf(reliefId), c.reliefDialogs);
    screen().checkGoldEnough();
    EXPECT_EQ(countOf(reliefId), c.reliefDialogs) << "an open relief dialog is not opened twice";
  }
}

TEST_F(GameModeControllersTest, EnteringWithGoldThatFitsOffersNothing) {
  setNetRelief(1);
  enterOnline(2012, 10000);
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(GameModeControllersTest, ARefusedOfferBetweenRoundsMovesDownToTheHighestRoomThatFits) {
  enterOnline(2014, 10000);
  ASSERT_FALSE(showsDownRoomBanner());
  screen().findComponent<PayProtocal>()->didCancelPay(refused(), false);
  EXPECT_EQ(roomNow(), 2012);
  EXPECT_TRUE(showsDownRoomBanner());
}

TEST_F(GameModeControllersTest, ARefusedBloodBattleOfferMidRoundChangesNoRoom) {
  enterOnline(2014, 10000);
  screen().findComponent<PayProtocal>()->didCancelPay(refused(), true);
  EXPECT_EQ(roomNow(), 2014);
}

// A player who has given up while the others play on is still at a round being played: neither
// the entry check nor a refused offer moves him, offers relief or takes him off the table.
TEST_F(GameModeControllersTest, ARoundPlayedOnAfterTheOwnSeatGaveUpKeepsThePlayerWhereHeIs) {
  struct Case {
    long long beans;
    int reliefLeft;
    const char* what;
  };
  const Case cases[] = {{5000, 0, "a lower room would fit"},
                        {500, 0, "no room fits, no relief left"},
                        {500, 1, "no room fits, relief left"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    leaveTable();
    ASSERT_NO_FATAL_FAILURE(openDealtTable(106, 1062, 0.1f));
    const auto round = single().getSeatData();
    ASSERT_TRUE(round && round->getIsPlaying());
    round->getPlayerCardsDataWithUid(kSelfRobotId)->setChargeStatus(ChargeStatus::kGiveUp);
    ASSERT_FALSE(round->getIsPlayingWithUid(kSelfRobotId));
    setSingleRelief(c.reliefLeft);
    gMgr().getUserManager()->setBean(c.beans);
    closeDialogs();
    screen().checkGoldEnough();
    screen().findComponent<PayProtocal>()->didCancelPay(refused(), false);
    settle();
    EXPECT_EQ(runningScene().getSceneName(), "GameSingleScene");
    EXPECT_EQ(roomNow(), 1062);
    EXPECT_FALSE(showsDownRoomBanner());
    EXPECT_EQ(countOf(AlertId::kBeanRelief), 0);
  }
}

TEST_F(GameModeControllersTest, WithNoRoomFittingReliefComesFirstElseThePlayerLeavesTheTable) {
  struct Case {
    bool online;
    int reliefLeft;
    const char* sceneAfter;
  };
  const Case cases[] = {
      {true, 1, "GameOnlineScene"}, {true, 0, "HomeScene"}, {false, 1, "GameSingleScene"}, {false, 0, "RoomScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sceneAfter);
    c.online ? setNetRelief(c.reliefLeft) : setSingleRelief(c.reliefLeft);
    c.online ? enterOnline(2011, 300) : enterSingle(1021, 300);
    closeDialogs();  // the entry check's relief, so that the refusal finds none open
    screen().findComponent<PayProtocal>()->didCancelPay(refused(), false);
    settle();
    EXPECT_EQ(runningScene().getSceneName(), c.sceneAfter);
    if (c.reliefLeft > 0) {
      EXPECT_EQ(countOf(c.online ? AlertId::kGoldRelief : AlertId::kBeanRelief), 1);
    }
  }
}

TEST_F(GameModeControllersTest, AGoldSeatErrorActsAsTheChangeTableButton) {
  struct Case {
    int code;
    int downRoomOffers;
  };
  enterOnline(2013, 10000);  // a lower room fits: the change flow offers the down-room charge
  for (const Case c : {Case{NetCode::SEAT::LACK_OF_GOLD, 1}, Case{NetCode::SEAT::GOLD_MISMATCHING, 1},
                       Case{NetCode::SEAT::TOO_MUCH_GOLD, 1}, Case{NetCode::SEAT::LACK_OF_GOLD + 100, 0}}) {
    SCOPED_TRACE(c.code);
    closeDialogs();
    sendMsg(EVENT_SEAT_ERROR, pf::Table{{"code", c.code}, {"data", pf::Table::object()}});
    EXPECT_EQ(countOf(AlertId::kOnlineDownRoom), c.downRoomOffers);
  }
}

// Once the cards of an online round are in, the level the round gained shows; single play has none.
TEST_F(GameModeControllersTest, TheSettlementShowsALevelGainedOnlineButNotInSinglePlay) {
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "single");
    online ? enterOnline(2012, 40000) : enterSingle(1021, 40000);
    if (!online) {
      ASSERT_NO_FATAL_FAILURE(dealRound(0.1f));  // the seat driver takes the round's hall
    }
    closeDialogs();
    gMgr().getUserManager()->setOldLevel(4);
    gMgr().getUserManager()->setNewLevel(5);
    openSettlement();
    for (int i = 0; i < 56; ++i) step(1.0f / 32);  // 1.75 s: the cards are still flying in
    EXPECT_EQ(countOf(AlertId::kLevelUp), 0);
    for (int i = 0; i < 4; ++i) step(1.0f / 32);
    EXPECT_EQ(countOf(AlertId::kLevelUp), online ? 1 : 0);
    EXPECT_EQ(gMgr().getUserManager()->getOldLevel(), online ? 5 : 4) << "a shown level is not shown again";
    closeDialogs();  // online: the settlement and the level over it
    EXPECT_TRUE(dialogs().empty());
    leaveTable();
  }
}

TEST_F(GameModeControllersTest, ABeanReliefAnswerReloadsOrTellsTheFailure) {
  enterSingle(1023, 40000);
  sendMsg("onSingleBeanRelief", pf::Table{{"code", NetCode::OK}});
  EXPECT_TRUE(toasts().empty());
  sendMsg("onSingleBeanRelief", pf::Table{{"code", 500}});
  EXPECT_EQ(toasts(), std::vector<std::string>{GameSingleController::kBeanReliefFailedToast});
}

// A bean relief taken at the single-play table between rounds shows on the player's own head at
// once, not only when the next round starts.
TEST_F(GameModeControllersTest, ABeanReliefShowsOnTheOwnHeadAtOnce) {
  setSingleRelief(1);
  enterSingle(1021, 300);
  auto relief = std::dynamic_pointer_cast<ReliefAlertLayer>(
      screen().getAlertRootLayer()->getAlertLayerWithId(AlertId::kBeanRelief));
  ASSERT_NE(relief, nullptr) << "too few beans for the room";
  const auto head = root().getUiLayer()->getPlayerLayer()->getHeadNode(kBottomIndex);
  ASSERT_NE(head, nullptr);
  ASSERT_TRUE(head->getGoldLabel());
  EXPECT_EQ(head->getGoldLabel()->getString(), stringWithNumer(300));
  testsupport::tap(*relief->getGiftBoxes()[0]);
  settle();
  const long long beans = gMgr().getUserManager()->getBean();
  ASSERT_GT(beans, 300) << "the relief is paid";
  ASSERT_TRUE(head->getGoldLabel());
  EXPECT_EQ(head->getGoldLabel()->getString(), stringWithNumer(beans));
  testsupport::screenshot("table_single_head_after_relief");
}

TEST_F(GameModeControllersTest, LeavingTheOnlineTableDropsThePendingLuckTurnOffer) {
  enterOnline(2012, 10000);
  packages_->zhuanYun = {{"gid", 7}};
  packages_->setIsDidAtSeatRefusedBrokeRecharge(true);
  enter("HomeScene");
  settle();
  EXPECT_TRUE(packages_->zhuanYun.is_null());
  EXPECT_FALSE(packages_->getIsDidAtSeatRefusedBrokeRecharge());
}

// A new round at a gold or a single-play table drops the luck-change offer of the round before and
// the mark of a broke recharge refused at this table.
TEST_F(GameModeControllersTest, ARoundStartDropsThePendingLuckTurnOfferAndTheRefusalMark) {
  const std::function<void()> tables[] = {[this] { enterOnline(2012, 10000); }, [this] { enterSingle(1021, 10000); }};
  for (const auto& sitDown : tables) {
    ASSERT_NO_FATAL_FAILURE(sitDown());
    packages_->zhuanYun = {{"gid", 7}};
    packages_->setIsDidAtSeatRefusedBrokeRecharge(true);
    sendMsg(EVENT_PUBLISH_START, pf::Table::object());
    settle();
    EXPECT_TRUE(packages_->zhuanYun.is_null());
    EXPECT_FALSE(packages_->getIsDidAtSeatRefusedBrokeRecharge());
    leaveTable();
  }
}

// An invitation into a friend's room opens no dialog over a gold or a single-play round, as on the
// screens away from a table it would.
TEST_F(GameModeControllersTest, AFriendRoomInvitationOpensNoDialogAtAGoldOrSingleTable) {
  const std::function<void()> tables[] = {[this] { enterOnline(2012, 10000); }, [this] { enterSingle(1021, 10000); }};
  for (const auto& sitDown : tables) {
    ASSERT_NO_FATAL_FAILURE(sitDown());
    sendMsg("onPublishPrivateInviteRoom", pf::Table{{"data", {{"fromuid", 3000001}, {"fromname", "东家"}, {"position", 4}}}});
    settle();
    EXPECT_EQ(dialogs(), std::vector<int>{});
    leaveTable();
  }
}

// Start and change table at an online table ask the connection check first: logged out, its
// dialog opens and no request is tried.
TEST_F(GameModeControllersTest, StartOrChangeLoggedOutOpensTheConnectionCheckInstead) {
  enterOnline(2012, 10000);
  const auto& menu = root().getUiLayer()->getStartMenu();
  ASSERT_NE(menu, nullptr);
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "change table" : "start");
    closeDialogs();
    services_->login = false;
    testsupport::tap(change ? *menu->getChangeBtn() : *menu->getBeginBtn());
    for (int i = 0; i < 90; ++i) step(1.0f / 60);  // past the change's one-second wait
    EXPECT_EQ(countOf(AlertId::kNetworkErrorNoHome), 1);
    EXPECT_TRUE(toasts().empty()) << "no request tried";
    services_->login = true;
    closeDialogs();
    root().getUiLayer()->resetStartMenu();
    settle();
  }
}

// The first table entry marks the quick start among the tutorial flags, and keeps it marked.
TEST_F(GameModeControllersTest, TheFirstTableEntryMarksTheQuickStartTutorial) {
  writableTutorialIds().erase(GameControllerBase::kQuickStartTutorial);
  enterSingle(1021, 10000);
  EXPECT_EQ(tutorialIds().value(GameControllerBase::kQuickStartTutorial, false), true);
  leaveTable();
  enterOnline(2012, 10000);
  EXPECT_EQ(tutorialIds().value(GameControllerBase::kQuickStartTutorial, false), true);
}

// A stored weak game restored away from the table is played through first: the table it opens
// shows the restore's loading and neither offers relief nor draws until the restore is done.
TEST_F(GameModeControllersTest, AWeakGameStillPlayedThroughEntersBehindTheRestoreLoading) {
  ASSERT_NO_FATAL_FAILURE(openDealtTable(102, 1021, 0.1f));  // robots' seats, as a weak game has
  pf::Table table = single().getSeatData()->toTable();
  leaveTable();
  setNetRelief(1);
  gMgr().getUserManager()->setGold(300);  // below every online room: entering would offer relief
  VKData()[kUid] = kSelfRobotId;          // the logged-in player sits in the own seat
  const auto now = VKTime::GetCurrentTime();
  table["room"] = {{"hall", 201}, {"room", 2011}, {"base", 100}, {"actionTime", 10}};
  table["gameId"] = now - 60;
  table["lastTime"] = now - 20;
  table["needDeal"] = false;
  const auto round = SeatManager::getSeatDataClassWithSeatRoom(table["room"])->create(table);
  ASSERT_TRUE(round->getIsWeakGame());
  auto seats = gMgr().getSeatManager();
  seats->startRestoreSeatData(round);
  ASSERT_TRUE(seats->getIsRestoringForWeakGame());
  for (int i = 0; i < 20 && runningScene().getSceneName() != "GameOnlineScene"; ++i) step(0.05f);
  ASSERT_EQ(runningScene().getSceneName(), "GameOnlineScene");
  for (int i = 0; i < 6; ++i) step(0.05f);  // the scene has entered
  ASSERT_TRUE(seats->getIsRestoringForWeakGame()) << "the play-through still runs";
  EXPECT_TRUE(kRestoreLoading);
  EXPECT_NE(screen().getLoadingRootLayer()->getLoadingLayer(), nullptr);
  EXPECT_EQ(countOf(AlertId::kGoldRelief), 0);
  EXPECT_EQ(root().getImmediateReloadCount(), 0) << "nothing drawn while the game is played through";
  for (int i = 0; i < 400 && seats->getIsRestoringForWeakGame(); ++i) step(0.05f);
  ASSERT_FALSE(seats->getIsRestoringForWeakGame());
  settle();
  EXPECT_EQ(screen().getLoadingRootLayer()->getLoadingLayer(), nullptr);
  EXPECT_GT(root().getImmediateReloadCount(), 0) << "the restore's answer draws the table";
  VKData().erase(kUid);
}

// The table hears the seat, table and money events in this order.
TEST_F(GameModeControllersTest, TheTableListensForEveryEventOfItsSubscriptionTableInOrder) {
  const std::vector<std::string> rows = {
      "onPublishHost",        "onPublishNohost",       "onPublishReady",       "onPublishStart",
      "onPublishLastAction",  "onPublishFlow",         "onPublishChat",        "responseLeave",
      "onPublishLeave",       "responseForceLeave",    "onPublishForceLeave",  "responseRestore",
      "responseAction",       "responseChange",        "didHandleSeatError",   "didRobotChat",
      "didSeatEnd",           "didPauseTableSeat",     "onPublishUserGold",    "onRealTimeSettle",
      "onPublishConfirmLose", "onPublishLack",         "didChangeChargeStatus", "handleZhuoJi",
      "responseInstallEquip", "responseUninstallEquip", "responseRelief",      "didShowTutorialTips",
  };
  std::vector<std::string> names;
  for (const auto& row : GameControllerBase::getTableEvents()) names.emplace_back(row.name);
  EXPECT_EQ(names, rows);
  enterOnline(2012, 10000);
  for (const std::string& name : rows) EXPECT_GT(getMsgManager()->getListenerCount(name), 0u) << name;
}

// A table screen has the components of every screen, then its own five in this order; the chat
// component is the table's alone.
TEST_F(GameModeControllersTest, TheTableAttachesItsOwnFiveComponentsAfterTheBasesInOrder) {
  const std::vector<std::string> own = {"EquipNodeProtocal", "ItemDetailProtocal", "EquipPickerProtocal",
                                        "ChatAlertLayerProtocal", "PackageAlertProtocal"};
  const auto namesOf = [](const ControllerBase& controller) {
    std::vector<std::string> names;
    for (const auto& component : controller.getComponents()) names.push_back(component->getName());
    return names;
  };
  enterOnline(2012, 10000);
  const std::vector<std::string> names = namesOf(screen());
  ASSERT_GT(names.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<std::ptrdiff_t>(own.size()), names.end()), own);
  const std::vector<std::string> plain = namesOf(*ControllerBase::create());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end() - static_cast<std::ptrdiff_t>(own.size())), plain);
}

// Another player's ready push marks that player's head between rounds.
TEST_F(GameModeControllersTest, AnotherPlayersReadyPushShowsHisReadyMark) {
  constexpr int kOther = 1000002;
  enterOnline(2012, 10000);
  // Another player sits at the table's last seat, opposite or beside the own one.
  const int seat = root().getUiLayer()->getPlayerLayer()->getDirectionList().back();
  online().getGameRoomData()->setPlayers(pf::Table::array({
      {{"uid", screen().getGameManager()->getSelfUid()}, {"nickname", "自己"}, {"gold", 10000}, {"direction", kBottomIndex}},
      {{"uid", kOther}, {"nickname", "牌友"}, {"gold", 10000}, {"direction", seat}},
  }));
  screen().reloadData();
  settle();
  const auto& marks = root().getUiLayer()->getPlayerLayer()->getReadyNodeUidMap();
  ASSERT_TRUE(marks.count(kOther));
  const auto& mark = marks.at(kOther)->getReadyImage();
  ASSERT_FALSE(mark->isVisible());
  sendMsg(ON_SEAT_READY, pf::Table{{"data", {{"uid", kOther}}}});  // as the socket announces the push
  settle();
  EXPECT_TRUE(mark->isVisible());
}

TEST_F(GameModeControllersTest, AReliefAnswerAtTheTableReloadsTheOverlayOrTellsTheFailure) {
  enterOnline(2012, 10000);
  const auto& overlay = *root().getUiLayer();
  const int before = overlay.getImmediateReloadCount();
  sendMsg(ReliefManager::kReliefEvent, pf::Table{{"code", NetCode::OK}, {"data", pf::Table::object()}});
  settle();
  EXPECT_GT(overlay.getImmediateReloadCount(), before) << "a granted relief reloads the money shown";
  EXPECT_TRUE(toasts().empty());
  sendMsg(ReliefManager::kReliefEvent, pf::Table{{"code", 500}});
  EXPECT_EQ(toasts(), std::vector<std::string>{"领取救济失败"});
}

}  // namespace
}  // namespace mj::tabletest
