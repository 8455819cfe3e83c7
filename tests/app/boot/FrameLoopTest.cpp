/*
 * Runs the frame loop against a host whose clock moves only when the loop rests, so seconds of
 * play take no real time and come out the same on each run. The tests call runOnce until the
 * virtual clock reaches a given moment. Meanwhile the draw hook, the timer marks and the host's
 * list of rests record when something was drawn, fired or slept. From these records they check
 * that a still scene rests long, that a moving one keeps the frame rate, and that timers, input
 * and log flushes stay on time.
 */
#include "app/boot/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <map>
#include <vector>

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "services/utils/Log.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// The tolerance is 0.1 ms against a frame of about 16.7 ms, so a timer that fires even one frame
// late fails.
constexpr double kFrame = 1.0 / 60;
constexpr double kOnTime = 1e-4;

// The loop's window and clock on virtual time: sleeping and waiting move the clock on at once, and
// scripted input arrives at its time.
struct VirtualHost : FrameLoop::Host {
  double time = 100;  // the loop must not rely on a clock that starts at zero
  // A multimap keeps several inputs that share one arrival time.
  std::multimap<double, std::function<void()>> input;  // arrival time → what handling it does
  std::vector<double> rests;                           // every sleep and wait, in seconds

  // Handles all input that is due. Each entry is copied out and erased before its handler runs, so
  // a handler may add further input; if that is already due, the same call handles it. The result
  // is constantly true, so the loop is never told to quit.
  bool pumpEvents() override {
    while (!input.empty() && input.begin()->first <= time) {
      auto handle = input.begin()->second;
      input.erase(input.begin());
      handle();
    }
    return true;
  }
  // Rests until the next input or for the whole time, whichever is shorter. With input at 103 and
  // a wait of 0.25 s, a clock at 100 moves to 100.25 and the result is false; a clock at 102.9
  // moves to 103 and it is true. The input itself stays queued for pumpEvents. The max keeps
  // overdue input from turning the clock back.
  bool waitEvent(double seconds) override {
    const bool arrives = !input.empty() && input.begin()->first <= time + seconds;
    rest(arrives ? std::max(0.0, input.begin()->first - time) : seconds);
    return arrives;
  }
  void sleep(double seconds) override { rest(seconds); }
  double now() override { return time; }
  // The single place where virtual time advances; code run between two rests takes no time.
  void rest(double seconds) {
    rests.push_back(seconds);
    time += seconds;
  }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  // Also called by the table test for each case, after it has put a new scene into the member.
  void SetUp() override {
    pf::Director::reset();
    director().runWithScene(scene);
    director().setDrawHook([this](pf::Node&) { drawn.push_back(host.time); });
  }
  void TearDown() override { pf::Director::reset(); }

  static pf::Director& director() { return pf::Director::getInstance(); }
  // Stops at the first pass that reaches the time, so the clock may end later than asked by part
  // of the last rest.
  void runUntil(double time) {
    while (host.time < time) ASSERT_TRUE(loop.runOnce());
  }
  // Records the clock each time `name` fires.
  std::function<void()> mark(const std::string& name) {
    return [this, name] { fired.emplace(name, host.time); };
  }
  // Seconds from the start, or -1 if the name never fired. Meant for names that fire once: with
  // several entries, find may return any of them.
  double firedAt(const std::string& name) const {
    auto it = fired.find(name);
    return it == fired.end() ? -1 : it->second - start;
  }

  // The order of the members matters: start reads the host's clock and the loop keeps using the
  // host, so the host comes first.
  VirtualHost host;
  const double start = host.time;
  FrameLoop loop{host};
  pf::ScenePtr scene = pf::Scene::create();
  std::vector<double> drawn;
  std::multimap<std::string, double> fired;
};

TEST_F(FrameLoopTest, TheLoopSleepsWhileTheSceneIsStillAndKeepsTheFrameRateWhileItMoves) {
  struct Case {
    const char* what;
    std::function<void(pf::Scene&)> setUp;
    double rest;  // the sleep after the first frame
  };
  auto forever = [] { return pf::RepeatForever::create(pf::RotateBy::create(1, 90)); };
  pf::NodePtr outside = pf::Node::create();
  // The expected rest is the time to the next timer, held between one frame and kLongestSleep: 2 s
  // is cut to the longest sleep, 0.1 s is kept, and 0.01 s is raised to 1/60 s. Anything that
  // changes each frame asks for one frame.
  const Case cases[] = {
      {"nothing waits", [](pf::Scene&) {}, FrameLoop::kLongestSleep},
      {"a timer in 2 s", [](pf::Scene& s) { s.scheduleOnce([] {}, 2); }, FrameLoop::kLongestSleep},
      {"a timer in 0.1 s", [](pf::Scene& s) { s.scheduleOnce([] {}, 0.1f); }, 0.1},
      {"a timer due within the frame", [](pf::Scene& s) { s.scheduleOnce([] {}, 0.01f); }, kFrame},
      {"a timer of every frame (a request in flight)",
       [](pf::Scene&) { director().getScheduler().schedule([](float) {}, nullptr, 0); }, kFrame},
      {"a running action", [&](pf::Scene& s) { s.runAction(forever()); }, kFrame},
      {"an action of a node outside the scene", [&](pf::Scene&) { outside->runAction(forever()); },
       FrameLoop::kLongestSleep},
      {"a fade to another scene", [](pf::Scene&) { director().replaceScene(pf::Scene::create(), "FADE", 1); },
       kFrame},
      {"a paused director with a running action",
       [&](pf::Scene& s) {
         s.runAction(forever());
         director().pause();
       },
       FrameLoop::kLongestSleep},
  };
  for (const auto& c : cases) {
    // Each case gets a new scene, director, host and loop, so no timer, action or pacing carries
    // over.
    scene = pf::Scene::create();
    SetUp();
    VirtualHost caseHost;
    FrameLoop caseLoop(caseHost);
    c.setUp(*scene);
    ASSERT_TRUE(caseLoop.runOnce()) << c.what;
    ASSERT_FALSE(caseHost.rests.empty()) << c.what;
    EXPECT_NEAR(caseHost.rests.back(), c.rest, 1e-6) << c.what;
    // This node outlives the case, so its endless action has to be stopped by hand.
    outside->stopAllActions();
  }
}

TEST_F(FrameLoopTest, AStillSceneIsNotRedrawnButItsTimersFireOnTime) {
  scene->scheduleOnce(
      [this] {
        mark("once")();
        // Set from inside a firing at 1.0 s, so it must count from that moment and fire at 1.3 s.
        scene->scheduleOnce(mark("set while still"), 0.3f);
      },
      1.0f);
  scene->schedule([this](float) { mark("every 0.7 s")(); }, 0.7f);
  runUntil(start + 3.0);

  EXPECT_NEAR(firedAt("once"), 1.0, kOnTime);
  EXPECT_NEAR(firedAt("set while still"), 1.3, kOnTime);
  std::vector<double> repeats;
  for (auto [it, end] = fired.equal_range("every 0.7 s"); it != end; ++it) repeats.push_back(it->second - start);
  // 0.7, 1.4, 2.1 and 2.8 s fall within the three seconds; the fifth would come at 3.5 s.
  ASSERT_EQ(repeats.size(), 4u);
  for (std::size_t i = 0; i < repeats.size(); ++i) EXPECT_NEAR(repeats[i], 0.7 * static_cast<double>(i + 1), kOnTime);

  // Six firings at six different times (0.7, 1.0, 1.3, 1.4, 2.1, 2.8), so each needs its own
  // frame, seven with the first.
  EXPECT_EQ(drawn.size(), 1 + fired.size()) << "the first frame and one frame per firing";
  EXPECT_TRUE(std::all_of(host.rests.begin(), host.rests.end(), [](double r) { return r > kFrame; }))
      << "never at the frame rate";
}

TEST_F(FrameLoopTest, InputInAStillPeriodIsDrawnAtOnceAndWhatItStartsCountsFromTheInput) {
  auto node = pf::Node::create();
  scene->addChild(node);
  double reached = -1;
  // The scene has been still for three seconds by now. A loop that handed this whole span to the
  // next update would finish the half-second move at once.
  host.input.emplace(start + 3.0, [&] {
    node->setScale(2);  // a pressed look: no action, no timer, yet it must be drawn
    scene->scheduleOnce(mark("half a second after the input"), 0.5f);
    node->runAction(pf::Sequence::create({pf::MoveTo::create(0.5f, pf::Vec2(100, 0)),
                                          pf::CallFunc::create([&] { reached = host.time - start; })}));
  });
  runUntil(start + 5.0);

  auto firstAfterInput = std::find_if(drawn.begin(), drawn.end(), [&](double t) { return t >= start + 3.0; });
  ASSERT_NE(firstAfterInput, drawn.end());
  EXPECT_LE(*firstAfterInput - start, 3.0 + kFrame + kOnTime) << "the input is drawn within a frame";
  EXPECT_NEAR(firedAt("half a second after the input"), 3.5, kOnTime);
  EXPECT_GE(reached, 3.5 - kOnTime) << "the move did not count the still time before the input";
  // An action ends on a frame, so it may finish up to one frame after its exact time.
  EXPECT_LE(reached, 3.5 + kFrame + kOnTime);
  EXPECT_EQ(node->getPosition(), pf::Vec2(100, 0));
  EXPECT_NEAR(host.rests.back(), FrameLoop::kLongestSleep, 1e-6) << "still again once the move is over";
}

// The log buffers its lines; in a still spell no further line comes to write them out, so the loop's
// passes do it: a line reaches the file within the flush time and one longest sleep, in a still
// spell as while the scene moves.
TEST_F(FrameLoopTest, ALoggedLineReachesTheFileWithinTheFlushTimeStillOrMoving) {
  testsupport::TempDir dir;
  const std::string folder = dir.str();
  applyBuildSwitches(false);  // a developer build's switches: the log writes
  for (bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "moving" : "still");
    // A new log for each round starts with no buffered line from the round before.
    Log::reset();
    Log& log = Log::load();
    log.setUserDataPathProvider([folder] { return folder; });
    // The flush time is then counted on the same virtual clock that the loop's rests move.
    log.setSteadyClock([this] { return host.time; });
    if (moving) scene->runAction(pf::MoveBy::create(2.0f, pf::Vec2(100, 0)));
    runUntil(host.time + 0.3);
    const std::string line = moving ? "while moving" : "while still";
    print_app(line.c_str());
    const double written = host.time;
    // Opens the file anew on each call, so it sees only what was written out, not what the log
    // still buffers.
    auto onDisk = [&] {
      std::ifstream in(log.getFilePath());
      std::stringstream text;
      text << in.rdbuf();
      return text.str().find(line) != std::string::npos;
    };
    while (!onDisk() && host.time < written + 5) ASSERT_TRUE(loop.runOnce());
    // The loop above gives up after five virtual seconds, so a line that is never flushed fails
    // here and does not hang the test.
    EXPECT_TRUE(onDisk());
    EXPECT_LE(host.time - written, Log::kFlushSeconds + FrameLoop::kLongestSleep + kOnTime);
  }
  // The provider and the clock set above belong to this test, and the clock reads the fixture's
  // host, so the log must not keep them past its end.
  Log::reset();
}

}  // namespace
}  // namespace mj
