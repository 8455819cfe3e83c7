// The arena table controller over the real socket: the seat heads' arena-level frames without VIP
// marks, the back key while watching, the watch button's cooldown, a switch between watched tables
// whatever the order of its two answers, and a table settlement that finds no round model while the
// player watches.
#include <gtest/gtest.h>

#include <functional>

#include "services/configs/AlertIdConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/models/relief/ReliefManager.h"
#include "ui/controllers/components/ConnectProtocal.h"
#include "services/network/NetCode.h"
#include "support/BackKey.h"
#include "ui/controllers/ArenaTableFixture.h"
#include "ui/views/game/arena/ArenaSettleCell.h"
#include "ui/views/game/arena/GameArenaUiLayer.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/views/game/table/GameReadyNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/Screenshot.h"
#include "ui/uikit/NormalAlertLayer.h"

namespace mj::fixture {
namespace {

class GameArenaControllerTest : public ArenaTableFixture {
 protected:
  // The own table settled and its settlement left: the live standings are open.
  void ownTableSettled() {
    ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
    playTable(1);
    ASSERT_NO_FATAL_FAILURE(leaveSettleScreen());
    ASSERT_TRUE(framesUntil([] { return root().getSituationSettleLayer() != nullptr; }));
    frames(0.3);
  }
  // The watch button of a team-mate's row (1 kMateA's table, 2 kMateB's) is tapped.
  void tapWatch(int row) { ASSERT_NO_FATAL_FAILURE(tapWatchButtonOfRow(row)); }
  static GameArenaController::SwitchOnlookState& switchState() { return *table()->getSwitchOnlookState(); }
  // The watch push has rebuilt the scene on the mate's table and its restore has been drawn.
  void watching(int mate) {
    ASSERT_TRUE(framesUntil([mate] {
      const auto& round = gMgr().getSeatManager()->getSeatData();
      return table() && session().getBeOnlookUid() == mate && session().isSelfAtOnlooking() && round &&
             round->getPlayerDataArr().front()->getUid() == mate;
    })) << sceneName();
    frames(1.2);  // the watch answer is taken a second after it came
  }
};

// The match push names each player's arena points, not his level: the level is found by points.
TEST_F(GameArenaControllerTest, EverySeatHeadWearsTheFrameOfItsPlayersArenaLevel) {
  ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
  const auto& round = gMgr().getSeatManager()->getSeatData();
  ASSERT_TRUE(round);
  ASSERT_EQ(round->getPlayerDataArr().size(), 4u);
  for (const auto& player : round->getPlayerDataArr()) {
    SCOPED_TRACE(player->getUid());
    const auto head = root().getArenaUiLayer()->getHeadNode(player->getDirection());
    ASSERT_TRUE(head);
    // 1150 points are level 3 (麻将初学者); the scripted opponents' 1000 points are level 2.
    EXPECT_EQ(head->getHeadFrame(),
              player->getUid() == kOwn ? "#arena_head_mjcxz_frame.png" : "#arena_head_mjahz_frame.png");
    // The arena frame sits at its offset from the usual frame place, 2 right of and 8 below the
    // head's centre.
    ASSERT_TRUE(head->getFramePicture());
    EXPECT_EQ(head->getFramePicture()->getPosition(),
              pf::Vec2(2 + GameArenaUiLayer::kHeadFrameDx, -8 + GameArenaUiLayer::kHeadFrameDy));
    EXPECT_FALSE(head->setHeadFrame(head->getHeadFrame())) << "the frame it wears";
    EXPECT_FALSE(head->setHeadFrame("#no_such_frame.png"));
    // Arena heads carry no VIP mark, whatever the player's VIP level.
    player->setVipLevel(3);
    head->resetData(player);
    EXPECT_FALSE(head->getVipBadge()->isVisible());
  }
}

TEST_F(GameArenaControllerTest, TheBackKeyWhileWatchingOnlyLeavesTheWatchAndTheAnswerBringsTheOwnTableBack) {
  ASSERT_NO_FATAL_FAILURE(ownTableSettled());
  tapWatch(1);
  ASSERT_NO_FATAL_FAILURE(watching(kMateA));
  const auto* watchScreen = table();
  const std::size_t leaves = sent(ARENA_LEAVE_TEAM);

  testsupport::pressBackKey();
  EXPECT_EQ(sent(ARENA_EXIT_ONLOOK), 0u) << "the request is on its way, not answered";
  for (int i = 0; i < 3; ++i) server->poll(1);
  EXPECT_EQ(sent(ARENA_EXIT_ONLOOK), 1u);
  EXPECT_EQ(sent(ARENA_LEAVE_TEAM), leaves);
  EXPECT_TRUE(dialogs().empty()) << "no exit notice while watching";

  // The answer rebuilds the scene; a second later the kept own table is back with the notice.
  ASSERT_TRUE(framesUntil([&] { return table() && table() != watchScreen; }));
  frames(GameArenaRootLayer::kRestoreMySeatDelay + 0.2);
  EXPECT_FALSE(session().isSelfAtOnlooking());
  ASSERT_NE(gMgr().getSeatManager()->getSeatData(), nullptr);
  EXPECT_EQ(gMgr().getSeatManager()->getSeatData()->getPlayerDataArr().front()->getUid(), kOwn);
  EXPECT_EQ(toasts(), std::vector<std::string>{GameArenaRootLayer::kExitOnlookToast});
}

TEST_F(GameArenaControllerTest, TheWatchButtonWithinFiveSecondsOfAWatchPushIsRefused) {
  ASSERT_NO_FATAL_FAILURE(ownTableSettled());
  tapWatch(1);
  ASSERT_NO_FATAL_FAILURE(watching(kMateA));
  ASSERT_NO_FATAL_FAILURE(openStandings());
  const std::size_t exits = sent(ARENA_EXIT_ONLOOK);
  tapWatch(2);
  frames(0.1);
  EXPECT_EQ(toasts().back(), GameArenaController::kSwitchTooOftenToast);
  EXPECT_EQ(sent(ARENA_EXIT_ONLOOK), exits);
  EXPECT_EQ(session().getBeOnlookUid(), kMateA);
}

// Whether the leave answer comes within the switch's 0.5 s or after it, the new watch goes out once.
class ArenaWatchSwitch : public GameArenaControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ArenaWatchSwitch, SendsTheNewWatchOnce) {
  const bool answerLate = GetParam();
  ASSERT_NO_FATAL_FAILURE(ownTableSettled());
  tapWatch(1);
  ASSERT_NO_FATAL_FAILURE(watching(kMateA));
  frames(GameArenaManager::kSwitchOnlookCooldown);
  ASSERT_TRUE(session().canSwitchOnlook());
  ASSERT_NO_FATAL_FAILURE(openStandings());
  if (answerLate) server->setMode(ARENA_EXIT_ONLOOK, testsupport::LoopbackGameServer::Mode::Hold);
  const std::size_t watches = sent(ARENA_ONLOOK);
  tapWatch(2);
  EXPECT_EQ(root().getSituationSettleLayer(), nullptr) << "the panel closes with the request";
  frames(GameArenaController::kSwitchOnlookWait + 0.1);
  EXPECT_EQ(sent(ARENA_EXIT_ONLOOK), 1u);
  if (answerLate) {
    EXPECT_EQ(sent(ARENA_ONLOOK), watches) << "no watch before the leave has been answered";
    server->setMode(ARENA_EXIT_ONLOOK, testsupport::LoopbackGameServer::Mode::Answer);
    testsupport::BusRecorder answered({"responseArenaExitOnlook"});
    server->answer(server->receivedNamed(ARENA_EXIT_ONLOOK).back(), {{"code", 200}, {"teamstatus", kArenaing}});
    ASSERT_TRUE(framesUntil([&] { return !answered.events.empty(); }));
  }
  EXPECT_EQ(sent(ARENA_ONLOOK), watches + 1);
  ASSERT_NO_FATAL_FAILURE(watching(kMateB));
  frames(1);
  EXPECT_EQ(sent(ARENA_ONLOOK), watches + 1);
  EXPECT_FALSE(session().isOnlookSwitching());
  EXPECT_FALSE(session().getSwitchOnlookTouid().has_value());
}

INSTANTIATE_TEST_SUITE_P(LeaveAnswer, ArenaWatchSwitch, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterTheWait" : "WithinTheWait"; });

TEST_F(GameArenaControllerTest, AWatchedTableSettlingWithoutARoundModelBringsBackTheOwnTable) {
  ASSERT_NO_FATAL_FAILURE(ownTableSettled());
  tapWatch(1);
  ASSERT_NO_FATAL_FAILURE(watching(kMateA));
  // The watched table's round is gone before its settlement comes.
  session().initSeatData();
  ASSERT_EQ(gMgr().getSeatManager()->getSeatData(), nullptr);
  playTable(2);
  ASSERT_TRUE(framesUntil([] { return gMgr().getSeatManager()->getSeatData() != nullptr; }));
  EXPECT_FALSE(session().isSelfAtOnlooking());
  EXPECT_EQ(gMgr().getSeatManager()->getSeatData()->getPlayerDataArr().front()->getUid(), kOwn);
  EXPECT_EQ(gMgr().getSeatManager()->getSeatData(), session().getSaveAsSelfSeatData());
  EXPECT_NE(root().getSituationSettleLayer(), nullptr);
  EXPECT_EQ(toasts().back(), GameArenaController::kOnlookFailedToast);
}

TEST_F(GameArenaControllerTest, AnotherPlayersReadyPushShowsHisReadyMark) {
  ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
  const auto& players = gMgr().getSeatManager()->getSeatData()->getPlayerDataArr();
  ASSERT_EQ(players.size(), 4u);
  const int other = players.back()->getUid();
  ASSERT_NE(other, kOwn);
  // Between rounds: the table is drawn without a round, the heads from the room's players.
  gMgr().getSeatManager()->setSeatData(nullptr);
  table()->reloadData();
  frames(0.1);
  const auto& marks = root().getArenaUiLayer()->getPlayerLayer()->getReadyNodeUidMap();
  ASSERT_TRUE(marks.count(other));
  const auto& mark = marks.at(other)->getReadyImage();
  ASSERT_FALSE(mark->isVisible());
  server->push(ON_SEAT_READY, {{"uid", other}});
  EXPECT_TRUE(framesUntil([&] { return mark->isVisible(); }));
  frames(0.1);
  EXPECT_TRUE(mark->isVisible()) << "the mark stays until the next round is drawn";
}

TEST_F(GameArenaControllerTest, AReliefAnswerAtTheArenaTableReloadsTheOverlayOrTellsTheFailure) {
  ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
  const auto& overlay = *root().getArenaUiLayer();
  const int before = overlay.getImmediateReloadCount();
  sendMsg(ReliefManager::kReliefEvent, pf::Table{{"code", NetCode::OK}, {"data", pf::Table::object()}});
  frames(0.1);
  EXPECT_GT(overlay.getImmediateReloadCount(), before) << "a granted relief reloads the money shown";
  sendMsg(ReliefManager::kReliefEvent, pf::Table{{"code", 500}});
  ASSERT_FALSE(toasts().empty());
  EXPECT_EQ(toasts().back(), "领取救济失败");
}

// The settle push names no arena level: each row shows the title of the level its points fall in.
TEST_F(GameArenaControllerTest, TheSettlementRowsWearTheTitleOfTheirPlayersArenaPoints) {
  ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
  playTable(1);
  ASSERT_TRUE(framesUntil([] { return settleScreen() != nullptr; }));
  frames(3);
  std::vector<std::shared_ptr<ArenaSettleCell>> rows;
  std::function<void(const pf::Node&)> visit = [&](const pf::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (auto row = std::dynamic_pointer_cast<ArenaSettleCell>(child)) rows.push_back(row);
      visit(*child);
    }
  };
  visit(*settleScreen());
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row->getData()->getUid());
    const auto title = std::dynamic_pointer_cast<pf::Sprite>(row->getTitleImage());
    ASSERT_NE(title, nullptr);
    // The table won the player 20 points: 1170 are level 3 (麻将初学者). It took 10 from each
    // opponent: their 990 points are level 1.
    const char* frame = row->getData()->getUid() == kOwn ? "icon_arena_mjcxz_03.png" : "icon_arena_mjxs_03.png";
    EXPECT_EQ(title->getSpriteFrame(), pf::SpriteFrameCache::getInstance().getSpriteFrameByName(frame));
  }
}

// The connection ends while the own table plays out its last tiles. Nothing logs in again by itself
// at the arena table, so the network-error dialog opens at once; the seat end then closes it with
// every other dialog. Once the player has left the settlement it is back, and stays, until its
// 重新连接 logs him in again.
TEST_F(GameArenaControllerTest, TheNetworkErrorDialogThatTheSeatEndClosedComesBackAfterTheSettlement) {
  ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
  services->login = std::nullopt;  // logged in is the login manager's word, as in the client
  LoginManager& connection = *gMgr().getLoginManager();
  const auto networkError = [] { return table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkErrorNoHome); };
  script->playTable(1);
  server->closeClient();
  ASSERT_TRUE(framesUntil([&] { return networkError() != nullptr; })) << "the loss is told at once";
  ASSERT_TRUE(framesUntil([] { return settleScreen() != nullptr; }, 64 * 10));
  EXPECT_EQ(networkError(), nullptr) << "closed by the seat end";
  ASSERT_NO_FATAL_FAILURE(leaveSettleScreen());
  frames(1);
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kNetworkErrorNoHome});
  frames(180, 0.5f);
  ASSERT_EQ(dialogs(), std::vector<int>{AlertId::kNetworkErrorNoHome}) << "three minutes later";
  auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(networkError());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getFields().value("errorMsg", std::string()), ConnectProtocal::kNoAutoLoginText);
  EXPECT_FALSE(connection.getIsLogin());
  EXPECT_FALSE(connection.getIsLogining());
  testsupport::screenshot("arena_table_network_error_after_settlement");

  testsupport::tap(*dialog->getRightButton());
  EXPECT_TRUE(framesUntil([&] { return connection.getIsLogin(); }, 64 * 8)) << "重新连接 logs in again";
  frames(1);
  EXPECT_EQ(networkError(), nullptr);
}

}  // namespace
}  // namespace mj::fixture
