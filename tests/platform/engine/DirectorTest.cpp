/*
 * Drives the director frame by frame and checks scene changes, fades, screen sizes, pausing and
 * reset. Scenes write their lifecycle events into a shared log, and tests compare that log to pin
 * the exact order. Replacing a running scene is only a request that the next main loop step
 * carries out, so most tests step once before they look at the result.
 */
#include "platform/engine/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/engine/ActionInterval.h"

namespace {

class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override { pf::Director::reset(); }
  void TearDown() override { pf::Director::reset(); }
  // Bound before SetUp resets the director and still used after a reset, so a reset has to keep
  // the same object and only empty it.
  pf::Director& director = pf::Director::getInstance();
  // Outlives the scenes' callbacks, which TearDown's reset still calls.
  std::vector<std::string> log;
};

pf::ScenePtr recordingScene(const std::string& name, std::vector<std::string>& log) {
  auto scene = pf::Scene::create();
  scene->setNodeEventCallback([&log, name](pf::NodeEvent e) {
    // The event's number is the index here, so the names must stay in the order of the enum, and a
    // new event needs a name of its own. The scene's name is captured by copy because the callback
    // outlives this call.
    static const char* names[] = {"enter", "exit", "enterDone", "exitStart", "cleanup"};
    log.push_back(name + "." + names[static_cast<int>(e)]);
  });
  return scene;
}

}  // namespace

TEST_F(DirectorTest, ReplaceWithoutTransitionSwitchesOnTheNextFrame) {
  auto a = recordingScene("a", log), b = recordingScene("b", log);
  director.replaceScene(a);  // nothing runs yet: runs at once
  EXPECT_EQ(director.getRunningScene(), a);
  log.clear();
  director.replaceScene(b);
  EXPECT_EQ(director.getRunningScene(), a);
  director.mainLoopStep(0.016f);
  EXPECT_EQ(director.getRunningScene(), b);
  // The old scene is completely finished, cleanup included, before the new one enters.
  EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "a.exit", "a.cleanup", "b.enter", "b.enterDone"}));
}

TEST_F(DirectorTest, SizesFollowTheResolutionPolicy) {
  struct Case {
    pf::ResolutionPolicy policy;
    pf::Size frame, win;
    float scale;
  };
  // Fixed width scales by 2276 / 1138 = 2 and takes its height from the frame, 1280 / 2 = 640.
  // Showing all takes the smaller of 2276 / 1138 = 2 and 2000 / 640 = 3.125 and keeps the design
  // size.
  const Case cases[] = {
      {pf::ResolutionPolicy::FixedWidth, {2276, 1280}, {1138, 640}, 2},
      {pf::ResolutionPolicy::FixedWidth, {1138, 800}, {1138, 800}, 1},
      {pf::ResolutionPolicy::FixedHeight, {1600, 640}, {1600, 640}, 1},
      {pf::ResolutionPolicy::ShowAll, {2276, 2000}, {1138, 640}, 2},
  };
  for (const auto& c : cases) {
    director.setFrameSize(c.frame);
    director.setDesignSize({1138, 640}, c.policy);
    EXPECT_EQ(director.getWinSize(), c.win);
    EXPECT_FLOAT_EQ(director.getFrameScale(), c.scale);
  }
  // Frame pixels (y down) into design points (y up), letter-box offset included.
  director.setFrameSize({2276, 2000});
  director.setDesignSize({1138, 640}, pf::ResolutionPolicy::ShowAll);
  // At scale 2 the design height fills 1280 of 2000 pixels, which leaves bars of 360 above and
  // below. Pixel row 1640 is therefore the lower edge of the picture, or y = 0.
  const pf::Vec2 p = director.convertToGL({0, 2000 - 360});
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 0);
}

TEST_F(DirectorTest, FadeKeepsTimingAndCallbackOrder) {
  auto a = recordingScene("a", log), b = recordingScene("b", log);
  director.runWithScene(a);
  std::vector<const pf::Node*> drawn;
  director.setDrawHook([&](pf::Node& root) { drawn.push_back(&root); });
  log.clear();
  director.replaceScene(b, "fade", 1.0f);  // the app names it in either case

  director.mainLoopStep(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "b.enter"}));
  EXPECT_EQ(director.getRunningScene(), b);  // callers adding to the running scene reach the new one
  ASSERT_TRUE(director.isInTransition());
  const auto fade = director.getTransition();
  EXPECT_EQ(drawn.back(), fade.get());
  EXPECT_EQ(fade->getShownScene(), a.get());
  // The veil closes during the first half second and opens during the second. At 0.25 s it is half
  // closed: 127.5, rounded to 128.
  EXPECT_EQ(fade->getVeilOpacity(), 128);
  // Input stays off while both scenes are alive and comes back when the fade ends.
  EXPECT_FALSE(director.getEventDispatcher().isEnabled());

  director.mainLoopStep(0.5f);  // 0.75 s: the new scene shows, the veil clears
  EXPECT_EQ(fade->getShownScene(), b.get());
  EXPECT_EQ(fade->getVeilOpacity(), 128);
  EXPECT_EQ(log.size(), 2u);

  director.mainLoopStep(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "b.enter", "a.exit", "a.cleanup", "b.enterDone"}));
  EXPECT_FALSE(director.isInTransition());
  EXPECT_TRUE(director.getEventDispatcher().isEnabled());
  director.mainLoopStep(0.1f);
  EXPECT_EQ(drawn.back(), b.get());
}

TEST_F(DirectorTest, ReplacingDuringAFadeFinishesItFirst) {
  auto a = recordingScene("a", log), b = recordingScene("b", log), c = recordingScene("c", log);
  director.runWithScene(a);
  director.replaceScene(b, "FADE", 1.0f);
  director.mainLoopStep(0.1f);
  // Drops the events from the start of the fade, a.exitStart and b.enter, so the list below begins
  // with the forced end of the fade. Scene b still gets its enterDone before it has to leave.
  log.clear();
  director.replaceScene(c);
  director.mainLoopStep(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.exit", "a.cleanup", "b.enterDone", "b.exitStart", "b.exit", "b.cleanup",
                                           "c.enter", "c.enterDone"}));
  EXPECT_EQ(director.getRunningScene(), c);
  EXPECT_FALSE(director.isInTransition());
}

TEST_F(DirectorTest, UnknownTransitionIsLoggedAndActsAsNone) {
  auto a = pf::Scene::create(), b = pf::Scene::create();
  director.runWithScene(a);
  // Made before the request, so the message is caught whether it is logged there or in the step.
  testsupport::LogCapture logLines;
  director.replaceScene(b, "SLIDE", 1.0f);
  director.mainLoopStep(0.1f);
  EXPECT_EQ(logLines.lines.size(), 1u);
  EXPECT_EQ(director.getRunningScene(), b);
  EXPECT_FALSE(director.isInTransition());
}

TEST_F(DirectorTest, PauseHoldsTimersButNotTheClock) {
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  int fired = 0;
  // An interval of 0 fires on each frame. The single call after resuming shows that the paused
  // frame isn't made up for.
  director.getScheduler().schedule([&](float) { ++fired; }, nullptr, 0);
  director.pause();
  director.mainLoopStep(0.5f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(director.isPaused());
  EXPECT_NEAR(director.getScheduler().getTime(), 0.5, 1e-6);
  director.resume();
  director.mainLoopStep(0.5f);
  EXPECT_EQ(fired, 1);
}

TEST_F(DirectorTest, ResetEndsScenesAndDropsEverything) {
  auto a = recordingScene("a", log);
  director.runWithScene(a);
  a->runAction(pf::MoveBy::create(1, {1, 1}));
  director.getScheduler().schedule([](float) {}, nullptr, 1);
  log.clear();
  pf::Director::reset();
  // Unlike a replacement, a reset sends no exitStart.
  EXPECT_EQ(log, (std::vector<std::string>{"a.exit", "a.cleanup"}));
  EXPECT_EQ(director.getRunningScene(), nullptr);
  EXPECT_EQ(director.getScheduler().getTimerCount(), 0u);
  EXPECT_EQ(director.getActionManager().getNumberOfRunningActions(), 0u);
}
