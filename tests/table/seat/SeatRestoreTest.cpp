#include <gtest/gtest.h>

#include <cstdint>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatManagerFixture.h"
#include "table/ai/AiManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKTime.h"

namespace mj::test {
namespace {

const int kOwn = SeatRoundTest::kOwnUid;
constexpr int kB = 11, kC = 12, kD = 13;
constexpr std::int64_t kClockBase = 1800000000;

// A weak game that went out of sight, restored on the virtual clock: the server clock follows the
// scheduler, so each 0.1 s firing of the replay is seen as it happens.
class SeatCatchUpTest : public SeatManagerTest {
 protected:
  void SetUp() override {
    SeatManagerTest::SetUp();
    VKTime::setDeviceClock([] { return kClockBase + static_cast<std::int64_t>(scheduler().getTime()); });
    regMsg(this, [this](const std::string&, const BusPayload& payload) {
      restoreAnswers.push_back(payload);
    }, EVENT_RESPONSE_RESTORE);
  }
  void TearDown() override {
    VKTime::setDeviceClock(nullptr);
    SeatManagerTest::TearDown();
  }
  static std::int64_t now() { return VKTime::GetCurrentTime(); }

  // The weak game the driver started and stored, the own seat the banker with its free discard,
  // rebuilt as the online play rebuilds it, its last action the given seconds ago.
  std::shared_ptr<SeatData> storedWeakGame(std::int64_t secondsAgo) {
    VKData()[kDebugBankerIndex] = 1;
    start(scriptedTable({kOwn, kB, kC, kD}, 202));
    EXPECT_TRUE(manager->getIsWeakGame());
    pf::Table table = manager->getSeatData()->toTable();
    table["lastTime"] = now() - secondsAgo;
    table["needDeal"] = false;
    return SeatManager::getSeatDataClassWithSeatRoom(table["room"])->create(table);
  }
  // Fires 0.1 s at a time until the restore is announced; gives the firings it took.
  int firingsUntilRestored(int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      scheduler().update(0.1f);
      if (!restoreAnswers.empty()) return i;
    }
    return -1;
  }

  // A Sichuan weak game of the own player and three server robots, the own seat the banker.
  static pf::Table siChuanWeakGame(int status) {
    pf::Table table = siChuanTable({kOwn, kB, kC, kD});
    table["status"] = status;
    return table;
  }
  bool ownHost() const { return manager->getSeatData()->getPlayerCardsDataWithUid(kOwn)->getHost(); }

  std::vector<BusPayload> restoreAnswers;
};

TEST_F(SeatCatchUpTest, AnAbsenceIsReplayedQuietlyAndTheOwnTurnCostsTheActionTime) {
  const auto round = storedWeakGame(25);
  const int number = manager->getNumber();
  events.clear();
  manager->startRestoreSeatData(round);
  ASSERT_TRUE(manager->getIsRestoringForWeakGame());
  EXPECT_FALSE(AiManager::getInstance().getEnableGameAi()) << "the robot scheduler waits for the replay";

  // The first own turn takes the room's whole action time (15 s at room 2021) and puts the own
  // seat on auto-play.
  EXPECT_EQ(round->getTickTime(), 15);
  scheduler().update(0.1f);
  EXPECT_TRUE(ownHost());
  // Each later step takes 1 s: 10 more firings spend the budget, the next one ends the replay.
  EXPECT_EQ(firingsUntilRestored(), 11);
  EXPECT_FALSE(manager->getIsRestoringForWeakGame());
  EXPECT_TRUE(ownHost()) << "the replay put the own seat on auto-play, and it stays there";
  EXPECT_GT(manager->getNumber(), number + 5) << "the turns were taken";
  // Nothing was announced or saved while it ran; the answer carries the model.
  EXPECT_EQ(count(EVENT_PUBLISH_LAST_ACTION), 0);
  EXPECT_EQ(count(EVENT_PUBLISH_HOST), 0);
  EXPECT_EQ((*manager->getWeakGameStore().getWeakGame())["lastAction"]["number"], number);
  ASSERT_EQ(restoreAnswers.size(), 1u);
  EXPECT_EQ(restoreAnswers[0].data["code"], NetCode::OK);
  const auto* model = restoreAnswers[0].getObject<std::shared_ptr<SeatData>>();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(*model, manager->getSeatData());
  // The countdown of the turn in play starts now: nothing of the budget is left.
  EXPECT_EQ(manager->getSeatData()->getLastTime(), now());
}

TEST_F(SeatCatchUpTest, ABudgetOfExactlyTheActionTimeLeavesTheOwnChoiceWithTheCountdownRun) {
  const auto round = storedWeakGame(15);
  const int number = manager->getNumber();
  manager->startRestoreSeatData(round);
  EXPECT_EQ(firingsUntilRestored(), 1);
  EXPECT_FALSE(ownHost());
  EXPECT_EQ(manager->getNumber(), number);
  EXPECT_EQ(manager->getSeatData()->getLastTime(), now() - 15);
}

TEST_F(SeatCatchUpTest, ANewRoundOrAStopEndsTheReplayWithoutAnAnswer) {
  manager->startRestoreSeatData(storedWeakGame(60));
  scheduler().update(0.1f);
  manager->stopRestoreSeatData();
  EXPECT_FALSE(manager->getIsRestoringForWeakGame());
  EXPECT_EQ(firingsUntilRestored(20), -1);

  manager->startRestoreSeatData(storedWeakGame(60));
  manager->setSeatData(nullptr);
  EXPECT_FALSE(manager->getIsRestoringForWeakGame());
  EXPECT_EQ(firingsUntilRestored(20), -1);
}

TEST_F(SeatCatchUpTest, AVoidSuitPhaseIsFinishedFirstAndItsFiveSecondsAreNotReplayed) {
  pf::Table table = siChuanWeakGame(kSeatLack);
  table["lastTime"] = now() - 3;
  const auto round = SeatManager::getSeatDataClassWithSeatRoom(table["room"])->create(table);
  ASSERT_TRUE(round->getIsWeakGame());
  manager->startRestoreSeatData(round);
  EXPECT_EQ(round->getStatus(), kSeatPlaying);
  for (const auto& hand : round->getPlayerCardsDataArr()) EXPECT_GT(hand->getLack().value_or(0), 0) << hand->getUid();
  EXPECT_EQ(firingsUntilRestored(), 1) << "3 s less the 5 s of the void-suit phase leaves nothing to replay";
  ASSERT_EQ(restoreAnswers.size(), 1u);
  EXPECT_EQ(restoreAnswers[0].data["code"], NetCode::OK);
}

TEST_F(SeatCatchUpTest, AWeakGameThePlayerHasWonOutOfIsSettledWhenNoTableShows) {
  pf::Table table = siChuanWeakGame(kSeatPlaying);
  table["playerCards"][0]["chargeStatus"] = ChargeStatus::kWinEnd;
  const auto round = SeatManager::getSeatDataClassWithSeatRoom(table["room"])->create(table);
  manager->startRestoreSeatData(round);
  EXPECT_EQ(round->getStatus(), kSeatEnd);
  EXPECT_FALSE(manager->getIsRestoringForWeakGame());
  const auto settle = manager->getWeakGameStore().getPendingSettle();
  ASSERT_TRUE(settle.has_value());
  EXPECT_EQ((*settle)["keepalive"], 0);
  EXPECT_EQ(firingsUntilRestored(10), -1);
}

}  // namespace
}  // namespace mj::test
