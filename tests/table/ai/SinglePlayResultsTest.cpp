// A single-play round played headless to its end leaves every seat's gold and streaks in the
// single-play store, where the next start of the client finds them.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/robot/RobotManager.h"
#include "table/seat/SeatData.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "table/ai/AiOfflineRound.h"
#include "services/utils/StateFileConfig.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

class SinglePlayResultsTest : public AiRoundTest {
 protected:
  void SetUp() override {
    AiRoundTest::SetUp();
    AiManager::reset();
  }
  void TearDown() override {
    AiManager::reset();
    AiRoundTest::TearDown();
  }
  testsupport::TempDir dir;  // the weak-game file, which single play never writes
};

TEST_F(SinglePlayResultsTest, TheOwnSeatsGoldAndStreaksSurviveARestartOfTheManagers) {
  // A seed whose round the own seat (on auto-play) wins.
  pf::setRandom(std::make_shared<pf::Random>(2));
  const auto result = AiOfflineRound::play(dir.str() + kSeatDataFileName);
  ASSERT_TRUE(result.ended);
  ASSERT_NE(result.settle, nullptr);
  ASSERT_EQ(result.settle->getWinStatusWithUid(kSelfRobotId), kWinStatus) << "the seed no longer wins";
  const auto own = result.round->getPlayerDataWithUid(kSelfRobotId);
  ASSERT_GT(own->getGold(), 100000) << "the win is paid";
  ASSERT_EQ(own->getCurWins(), 1);

  scheduler().update(0.2f);  // the store's delayed save
  resetManagerRegistry();    // the client starts again
  RobotManager& robots = *gMgr().getRobotManager();
  EXPECT_EQ(robots.getBean(), own->getGold());
  for (const auto& player : result.round->getPlayerDataArr()) {
    const auto stored = robots.getRobotData(player->getUid());
    ASSERT_TRUE(stored) << player->getUid();
    EXPECT_EQ((*stored)["gold"], player->getGold()) << player->getUid();
    EXPECT_EQ((*stored)["wins"], player->getWins()) << player->getUid();
    EXPECT_EQ((*stored)["curWins"], player->getCurWins()) << player->getUid();
  }
  EXPECT_EQ((*robots.getRobotData(kSelfRobotId))["curWins"], 1) << "stored already raised by this win";
}

}  // namespace
}  // namespace mj::aitest
