// The table animations of a private room: the heart cost over a seat, the recording indicator and
// the opening of a game set, each checked along its timeline on the virtual clock.
#include <gtest/gtest.h>

#include "ui/uikit/RichLabel.h"
#include "ui/views/private/table/HeartCostAnimNode.h"
#include "ui/views/private/table/PrivateGameStartAnimNode.h"
#include "ui/views/private/table/PrivateSpeechAnimNode.h"
#include "ui/views/private/table/PrivateTableViewFixture.h"

namespace testprivatetable {
namespace {

class PrivateTableAnimTest : public PrivateTableViewFixture {
 protected:
  // Runs the clock to `at` seconds after the start mark.
  void runTo(double at) {
    // Steps only the time still missing: 0.27 s after the mark, runTo(0.45) advances 0.18 s. A
    // moment already passed does nothing, so the moments of a test must ascend.
    const double left = at - (now() - start_);
    if (left > 0) step(static_cast<float>(left));
  }
  void markStart() { start_ = now(); }
  double start_ = 0;
};

TEST_F(PrivateTableAnimTest, HeartCostShowsItsPartsInSteps) {
  auto anim = mj::HeartCostAnimNode::create();
  anim->setPosition(569, 320);
  scene_->addChild(anim);
  // The amount in the large digits after a minus; the heart line puts the heart icon before them.
  const std::string top = mj::HeartCostAnimNode::topLineText(24);
  const auto minus = top.find("private_table_num_jianhao.png"), two = top.find("private_table_num_2.png"),
             four = top.find("private_table_num_4.png");
  // Only the last digit needs this check. npos is the largest value, so a missing minus or 2
  // already fails the comparisons below.
  ASSERT_NE(four, std::string::npos);
  EXPECT_LT(minus, two);
  EXPECT_LT(two, four);
  const std::string heart = mj::HeartCostAnimNode::heartLineText(24);
  EXPECT_EQ(heart.find("<img src='res/image/icon/icon_middle_heart.png' scale=1.2 /> "), 0u);
  EXPECT_NE(heart.find(top), std::string::npos);
  anim->setVisible(false);
  EXPECT_TRUE(anim->isVisible()) << "hiding the node as a whole has no effect";

  // Opacity is compared only for a part that is visible, so the last field has no effect in a row
  // such as 0.99, where everything is hidden.
  struct Moment {
    double at;
    bool backing, top, heart;
    unsigned char opacity;  // of the backing and the heart line while shown
  } timeline[] = {
      {0.09, false, false, false, 255}, {0.27, true, false, false, 255}, {0.45, true, true, false, 255},
      {0.63, true, false, true, 255},   {0.81, true, false, true, 128},  {0.99, false, false, false, 128},
  };
  std::vector<pf::Image> shots;
  // The same node plays twice. The first play leaves the backing and heart line half faded and
  // hidden, so playAnim must restore their opacity to 255 or the second round fails.
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    anim->playAnim(24);
    markStart();
    EXPECT_FALSE(anim->getBacking()->isVisible());
    for (const Moment& m : timeline) {
      SCOPED_TRACE(m.at);
      runTo(m.at);
      EXPECT_EQ(anim->getBacking()->isVisible(), m.backing);
      EXPECT_EQ(anim->getTopLine()->isVisible(), m.top);
      EXPECT_EQ(anim->getHeartLine()->isVisible(), m.heart);
      if (m.backing) {
        EXPECT_EQ(anim->getBacking()->getOpacity(), m.opacity);
      }
      if (m.heart) {
        EXPECT_EQ(anim->getHeartLine()->getOpacity(), m.opacity);
      }
      // An exact comparison of doubles is fine here, since both sides come from the same literal.
      // It takes one picture per play.
      if (m.at == 0.63) shots.push_back(testsupport::screenshot("private_heart_cost_" + std::to_string(play + 1)));
    }
  }
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(testsupport::differingShare(shots[0], shots[1]), 0) << "a second game set looks like the first";
}

TEST_F(PrivateTableAnimTest, RecordingBarsFillEveryFourTenthsAndStartAgain) {
  auto anim = mj::PrivateSpeechAnimNode::create();
  anim->setPosition(569, 320);
  scene_->addChild(anim);
  EXPECT_FALSE(anim->isVisible());
  anim->stopAnim();
  EXPECT_FALSE(anim->isVisible()) << "stopping without a timer just hides";

  anim->startAnim();
  markStart();
  EXPECT_TRUE(anim->isVisible());
  EXPECT_EQ(anim->getShownBars(), 1);
  // The level climbs to 5 and wraps to 1, never to an empty indicator.
  const int expected[] = {2, 3, 4, 5, 1, 2};
  for (int tick = 0; tick < 6; ++tick) {
    // Samples 0.05 s after the tick is due, at 0.45, 0.85 and so on, so a small rounding of the
    // clock does not change the level read.
    runTo(0.4 * (tick + 1) + 0.05);
    EXPECT_EQ(anim->getShownBars(), expected[tick]) << "tick " << tick + 1;
    if (tick == 2) {
      // Four bars are showing here. A restart would fall back to 1 and a second timer would run
      // ahead, while the next sample expects 5.
      anim->startAnim();  // already shown: no second timer, the level goes on
      testsupport::screenshot("private_recording_indicator");
    }
  }
  anim->stopAnim();
  EXPECT_FALSE(anim->isVisible());
  EXPECT_FALSE(anim->getIsRunning());
  const int bars = anim->getShownBars();
  // One second spans two tick periods, so a timer left running would show.
  step(1);
  EXPECT_EQ(anim->getShownBars(), bars) << "no tick after the stop";

  anim->startAnim();
  EXPECT_TRUE(anim->getIsRunning());
  // The local pointer keeps the node alive, so it can still be asked for its state and added
  // again.
  anim->removeFromParent();
  EXPECT_FALSE(anim->getIsRunning()) << "leaving the scene stops the timer";
  // Back on a table later, a press starts it again.
  scene_->addChild(anim);
  // The node left the scene without stopAnim. Since a start on a running indicator adds no timer,
  // this one works only because leaving has cleared the running state.
  anim->startAnim();
  EXPECT_TRUE(anim->getIsRunning());
  EXPECT_TRUE(anim->isVisible());
}

TEST_F(PrivateTableAnimTest, OpeningRunsItsStepsAndCallsBackAtTheTwentiethOnce) {
  auto anim = mj::PrivateGameStartAnimNode::create();
  scene_->addChild(anim);
  int calls = 0;
  double calledAt = -1;
  // The mark is set after playAnim returns, which is early enough because the callback reads it
  // only once the clock runs. The counter would reveal a second call.
  anim->playAnim([&] {
    ++calls;
    calledAt = now() - start_;
  });
  markStart();
  // The first step is applied by playAnim itself, before any time passes.
  EXPECT_TRUE(anim->getSmallGlint()->isVisible());
  EXPECT_FLOAT_EQ(anim->getSmallGlint()->getScale(), 0.3f);
  EXPECT_FALSE(anim->getShade()->isVisible());
  EXPECT_FALSE(anim->getTitle()->isVisible());

  // Samples fall halfway between two steps, away from the moment of change. The twentieth step
  // comes at 1.2 s, so a step is 0.06 s: at 19.5 steps (1.17 s) there is no call yet, at 20.5
  // (1.23 s) there is one.
  constexpr double d = mj::PrivateGameStartAnimNode::kStep;
  runTo(1.5 * d);
  EXPECT_TRUE(anim->getLargeGlint()->isVisible());
  EXPECT_FLOAT_EQ(anim->getLargeGlint()->getScale(), 0.4f);
  EXPECT_FALSE(anim->getSmallGlint()->isVisible());
  runTo(2.5 * d);
  EXPECT_TRUE(anim->getShade()->isVisible());
  EXPECT_EQ(anim->getShade()->getOpacity(), 180);
  EXPECT_FLOAT_EQ(anim->getTitle()->getScale(), 0.47f);
  // The title fades in while it grows: half visible at scale 0.47, then 0.79 a step later, and
  // full size by the middle of the ninth step.
  EXPECT_EQ(anim->getTitle()->getOpacity(), 128);
  runTo(3.5 * d);
  EXPECT_FLOAT_EQ(anim->getTitle()->getScale(), 0.79f);
  EXPECT_TRUE(anim->getBloom()->isVisible());
  runTo(6.5 * d);
  EXPECT_TRUE(anim->getBacking()->isVisible());
  EXPECT_EQ(anim->getBacking()->getOpacity(), 128);
  runTo(8.5 * d);
  EXPECT_EQ(anim->getBacking()->getOpacity(), 255);
  EXPECT_FLOAT_EQ(anim->getTitle()->getScale(), 1);
  const pf::Image opening = testsupport::screenshot("private_opening");
  EXPECT_EQ(opening.width(), 1138);
  runTo(12.5 * d);
  EXPECT_FALSE(anim->getLargeGlint()->isVisible());
  EXPECT_FALSE(anim->getBloom()->isVisible());
  runTo(19.5 * d);
  EXPECT_EQ(anim->getTitle()->getOpacity(), 128);
  EXPECT_EQ(calls, 0);
  runTo(20.5 * d);
  EXPECT_EQ(calls, 1);
  // The callback can only fire on a frame, so it may be up to a sixtieth of a second off; the tiny
  // extra absorbs rounding.
  EXPECT_NEAR(calledAt, 1.2, 1.0 / 60 + 1e-6);
  // The shade is still faintly visible after the callback, so whatever is started there begins
  // while the opening is fading; its parts are hidden one step later.
  EXPECT_EQ(anim->getShade()->getOpacity(), 51);
  runTo(21.5 * d);
  for (const auto& part : {anim->getShade(), anim->getTitle(), anim->getBacking()}) EXPECT_FALSE(part->isVisible());
  step(2);
  EXPECT_EQ(calls, 1);
  // As with the heart cost, hiding the whole node has no effect; its parts are shown and hidden
  // singly.
  anim->setVisible(false);
  EXPECT_TRUE(anim->isVisible());
}

}  // namespace
}  // namespace testprivatetable
