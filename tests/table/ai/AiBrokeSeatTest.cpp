// A robot left without gold at a locally run Sichuan table decides by itself whether to give up or to
// top up, and the seat driver applies its decision as it applies a player's.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/network/NetServices.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "table/robot/RobotManager.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatWeakGameStore.h"
#include "table/seat/mjSiChuan/SiChuanRoundFixture.h"

namespace mj::aitest {
namespace {

using namespace mj::test;

class LoggedIn : public NetServices {
 public:
  bool getIsLogin() override { return true; }
};

const std::vector<int> kReady = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s");
const std::vector<int> kUnready = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 4s 8s");

class AiBrokeSeatTest : public SiChuanRoundTest {
 protected:
  void SetUp() override {
    SiChuanRoundTest::SetUp();
    AiTablesScope::begin();
    useTempUserData();
    setNetServices(std::make_shared<LoggedIn>());
    AiManager::reset();
  }
  void TearDown() override {
    AiManager::reset();
    if (manager) manager->clear();
    manager.reset();
    setNetServices(nullptr);
    AiTablesScope::end();
    SiChuanRoundTest::TearDown();
  }

  // A blood-flowing round of the hall in which the robot `payer` has just fed a win of 16 times the
  // base of 100 with its 1000 of gold: it is broke and the table waits for its decision.
  std::shared_ptr<SiChuanSeatData> broke(int hall, int own, int payer, int winner, std::vector<int> others) {
    std::vector<SiChuanSeat> seats = {{own, 1000, kReady, kTongType}, {payer, 1000, kUnready, kTongType},
                                      {winner, 1000, kReady, kTongType}, {others.front(), 1000, kReady, kTongType}};
    pf::Table discard = {{"action", MjAction::kDiscard}, {"uid", payer}, {"cards", {14}}, {"number", 2}};
    auto game = round(kSiChuanXueLiuGame, seats, own, discard, kSeatPlaying, hall, own);
    manager = gMgr().getSeatManager();
    gMgr().initPublishListener();
    manager->setWeakGameStore(std::make_shared<SeatWeakGameStore>(dir.str() + "vk_seat_data.dat"));
    manager->setSeatData(game);
    ScriptedTable(game).apply(winAction(MjAction::kChowWin, payer, {{winner, 16}}, 14, 3));
    return game;
  }

  std::shared_ptr<SeatManager> manager;
  testsupport::TempDir dir;
};

// Staying tops the seat up by the drawn amount over the gold it had when it decided. In single play
// the seat takes its gold from its stored beans, so the amount must reach them first.
TEST_F(AiBrokeSeatTest, ARobotThatStaysIsToppedUpByTheDrawnAmount) {
  struct Case {
    const char* what;
    int hall;
    int own, payer, winner, other;
  };
  const Case cases[] = {
      {"single play, hall 103", 103, kSelfRobotId, -1001, -1002, -1003},
      {"weak game, hall 203", 203, SeatRoundTest::kOwnUid, 11, 12, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto game = broke(c.hall, c.own, c.payer, c.winner, {c.other});
    ASSERT_EQ(game->getIsSingle(), c.hall == 103);
    ASSERT_EQ(game->getIsWeakGame(), c.hall == 203);
    ASSERT_EQ(game->getPlayerCardsDataWithUid(c.payer)->getChargeStatus(), ChargeStatus::kCharge);
    ASSERT_EQ(game->getGoldWithUid(c.payer), 0);

    // Every draw gives its lowest value but one: stay, wait 1.0 s (4.0 s online), top up by 4000.
    AiTablesScope::fixRandom(1);
    AiManager::getInstance().startGameAi();
    for (int i = 0; i < 300 && game->getPlayerCardsDataWithUid(c.payer)->getChargeStatus() == ChargeStatus::kCharge; ++i) {
      scheduler().update(0.05f);
    }
    EXPECT_EQ(game->getPlayerCardsDataWithUid(c.payer)->getChargeStatus(), ChargeStatus::kInit) << "it stayed";
    EXPECT_EQ(game->getGoldWithUid(c.payer), 4000);
    if (c.hall == 103) {
      EXPECT_EQ((*gMgr().getRobotManager()->getRobotData(c.payer))["gold"], 4000) << "its stored beans";
    }
    TearDown();
  }
  SetUp();
}

}  // namespace
}  // namespace mj::aitest
