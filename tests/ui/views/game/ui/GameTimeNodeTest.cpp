// The clock badge: the network icon's picture and colour as the network and the heartbeat change.
#include "ui/views/game/ui/GameTimeNode.h"

#include <gtest/gtest.h>

#include "services/utils/NetworkManager.h"
#include "ui/views/game/seat/SeatViewFixture.h"

namespace mj {
namespace {

// White stands for a connection not judged yet, green for a good heartbeat and red for a bad one.
// The mark for no network uses the same red.
const pf::Color3B kWhite{255, 255, 255}, kGreen{8, 205, 22}, kRed{214, 46, 0};

class GameTimeNodeTest : public testsupport::SeatViewFixture {
 protected:
  // The network manager is shared by the whole process, so it is reset before and after each test
  // to keep one test's status out of the next.
  void SetUp() override {
    SeatViewFixture::SetUp();
    NetworkManager::reset();
    clock = GameTimeNode::create();
    scene_->addChild(clock);
  }
  void TearDown() override {
    NetworkManager::reset();
    SeatViewFixture::TearDown();
  }
  pf::Color3B iconColor() const { return clock->getNetworkIcon()->getColor(); }

  std::shared_ptr<GameTimeNode> clock;
};

TEST_F(GameTimeNodeTest, BeforeTheFirstHeartbeatCheckTheIconStaysWhite) {
  NetworkManager::getInstance().setNetStatus(kNetworkStatusReachableViaWiFi);
  // Refreshes by hand, without waiting for the timer, and takes the status from the network
  // manager.
  clock->tick();
  EXPECT_TRUE(clock->getNetworkIcon()->isVisible());
  EXPECT_EQ(iconColor(), kWhite);
  EXPECT_FALSE(clock->getNoNetworkMark()->isVisible());
  EXPECT_EQ(clock->getTimeLabel()->getString().size(), 5u) << "hours and minutes";
  // Only the shape is checked: a colon at index 2 of five characters needs two-digit hours, as in
  // 09:05.
  EXPECT_EQ(clock->getTimeLabel()->getString()[2], ':');
}

TEST_F(GameTimeNodeTest, TheHeartbeatColoursTheIconAndANetworkChangeResetsIt) {
  clock->setNetStatus(kNetworkStatusReachableViaWiFi);
  clock->setIsGoodNet(true);
  EXPECT_EQ(iconColor(), kGreen);
  clock->setIsGoodNet(false);
  EXPECT_EQ(iconColor(), kRed);
  clock->setNetStatus(kNetworkStatusReachableViaWWAN);
  EXPECT_EQ(iconColor(), kWhite);
  // The last heartbeat value, false, outlives the network change, so passing false again is no
  // change and paints nothing. Passing true differs from it and colours the icon.
  clock->setIsGoodNet(false);
  EXPECT_EQ(iconColor(), kWhite) << "white until the heartbeat state next changes";
  clock->setIsGoodNet(true);
  EXPECT_EQ(iconColor(), kGreen);
}

TEST_F(GameTimeNodeTest, WithoutNetworkTheIconHidesAndTheRedMarkShows) {
  clock->setNetStatus(kNetworkStatusReachableViaWiFi);
  clock->setNetStatus(kNetworkStatusNotReachable);
  EXPECT_FALSE(clock->getNetworkIcon()->isVisible());
  EXPECT_TRUE(clock->getNoNetworkMark()->isVisible());
  EXPECT_EQ(clock->getNoNetworkMark()->getColor(), kRed);
  clock->setNetStatus(kNetworkStatusReachableViaWWAN);
  EXPECT_TRUE(clock->getNetworkIcon()->isVisible());
  EXPECT_FALSE(clock->getNoNetworkMark()->isVisible());
}

TEST_F(GameTimeNodeTest, TheRefreshRunsEverySecondFromTheSceneEntryUntilItLeaves) {
  clock->onEnterTransitionFinish();
  NetworkManager::getInstance().setNetStatus(kNetworkStatusNotReachable);
  // Just over one period, so one refresh has read the status.
  step(1.1f);
  EXPECT_TRUE(clock->getNoNetworkMark()->isVisible());
  clock->onExitTransitionStart();
  NetworkManager::getInstance().setNetStatus(kNetworkStatusReachableViaWiFi);
  // Long enough for a refresh if the timer still ran. It would find WiFi and hide the mark, so a
  // visible mark shows the timer has stopped.
  step(2);
  EXPECT_TRUE(clock->getNoNetworkMark()->isVisible()) << "no refresh after the scene left";
}

}  // namespace
}  // namespace mj
