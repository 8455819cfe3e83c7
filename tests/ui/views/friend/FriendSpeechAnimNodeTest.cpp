/*
 * Checks the indicator's rhythm by sampling the number of bars shown every 0.4 s, then measures
 * the bars' shape and makes sure that stopping it also takes it off the scene.
 */
#include "ui/views/friend/FriendSpeechAnimNode.h"

#include <gtest/gtest.h>

#include "support/DrawnScreen.h"
#include "ui/uikit/KitFixture.h"

namespace mj {
namespace {

using FriendSpeechAnimNodeTest = testsupport::KitFixture;

TEST_F(FriendSpeechAnimNodeTest, TheBarsFillUpEveryPointFourSecondsAndStartAgainAfterTheFifth) {
  auto node = FriendSpeechAnimNode::create();
  node->setPosition(569, 320);
  scene_->addChild(node);
  node->startAnim();
  // The first sample is taken before any time passes, so one bar must show at once. Six more
  // samples reach past the fifth bar and show the count falling back to 1.
  std::vector<int> shown{node->getShownBars()};
  for (int tick = 0; tick < 6; ++tick) {
    step(0.4f);
    shown.push_back(node->getShownBars());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
  // The shortest bar is the lowest, each 10 points longer and 23 higher than the one below.
  const auto& bars = node->getBars();
  for (std::size_t i = 1; i < bars.size(); ++i) {
    EXPECT_FLOAT_EQ(bars[i]->getContentSize().width - bars[i - 1]->getContentSize().width, 10);
    EXPECT_FLOAT_EQ(bars[i]->getPositionY() - bars[i - 1]->getPositionY(), 23);
  }
  EXPECT_EQ(bars[0]->getContentSize(), pf::Size(30, 12));
  testsupport::screenshotWithAllArt("friend_speech_indicator");

  // The test still holds the node, so it can be asked for its parent and its running actions after
  // it has left the scene.
  node->stopAnim();
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace mj
