/*
 * Puts the same questions to a plain AppServices and to GameAppServices while a single-play round
 * runs. The plain one reports no round and leaves the robots alone; the other answers from the
 * seat manager and switches AiManager. AiManager is shared by the whole process, so the fixture
 * resets it before and after the test.
 */
#include "app/GameAppServices.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/ai/AiManager.h"
#include "table/seat/SeatManagerFixture.h"

namespace mj::test {
namespace {

// The application's questions about the table and the robots while a single-play round runs.
class GameAppServicesTest : public SeatManagerTest {
 protected:
  void SetUp() override {
    AiManager::reset();
    SeatManagerTest::SetUp();
    seat_ = gMgr().getSeatManager();
    seat_->onPublishStart(scriptedTable({kSelfRobotId, -1001, -1002, -1003}, 102));
    ASSERT_NE(seat_->getSeatData(), nullptr);
  }
  // The seat manager is released before the registry is reset, so the fixture does not keep it
  // alive beyond that.
  void TearDown() override {
    seat_.reset();
    resetManagerRegistry();
    SeatManagerTest::TearDown();
    AiManager::reset();
  }
  std::shared_ptr<SeatManager> seat_;
};

TEST_F(GameAppServicesTest, TheServicesStandInSeesNoRoundAndTheApplicationAsksTheSeatDriverAndTheRobots) {
  AppServices standIn;
  GameAppServices application;
  // The robots are switched off first, so that the plain services' start can be seen to change
  // nothing.
  application.stopGameAi();
  EXPECT_FALSE(standIn.getIsSingle());
  EXPECT_EQ(standIn.getSeatStatus(), std::nullopt);
  standIn.startGameAi();
  EXPECT_FALSE(AiManager::getInstance().getEnableGameAi());

  EXPECT_TRUE(application.getIsSingle());
  EXPECT_EQ(application.getSeatStatus(), seat_->getSeatData()->getStatus());
  application.startGameAi();
  EXPECT_TRUE(AiManager::getInstance().getEnableGameAi());
  application.stopGameAi();
  EXPECT_FALSE(AiManager::getInstance().getEnableGameAi());
}

}  // namespace
}  // namespace mj::test
