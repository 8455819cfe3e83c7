/*
 * Checks that a timer handle owns its timer: dropping, cancelling or overwriting the handle stops
 * the timer, and moving the handle passes it on. It also checks that a handle reports itself
 * inactive once its timer has ended in another way, by its last firing, a director reset or a
 * node's cleanup. The table test uses a scheduler of its own, while the others share the director
 * and so reset it at their start and end.
 */
#include "platform/engine/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace {

// One frame is as long as the repeating timers' interval, so they fire once per frame and ten
// frames give ten firings.
constexpr float kFrame = 0.1f;

TEST(Timer, HandleLifetimes) {
  // Each case makes the handle under test; then ten frames of 0.1 s run.
  struct Case {
    const char* what;
    std::function<pf::Timer(pf::Scheduler&, int& fired)> make;
    int fired;
    bool active;
  };
  const auto forever = [](pf::Scheduler& s, int& fired) {
    return pf::Timer::schedule(s, [&fired](float) { ++fired; }, nullptr, kFrame);
  };
  const Case cases[] = {
      {"a one-shot fires once, then is inactive", [](pf::Scheduler& s, int& fired) {
         return pf::Timer::scheduleOnce(s, [&fired] { ++fired; }, 0.3f);
       }, 1, false},
      {"repeat 2 fires three times, then is inactive", [](pf::Scheduler& s, int& fired) {
         return pf::Timer::schedule(s, [&fired](float) { ++fired; }, nullptr, kFrame, 2);
       }, 3, false},
      {"a repeating timer stays active", forever, 10, true},
      {"dropping the handle cancels", [&](pf::Scheduler& s, int& fired) {
         { pf::Timer dropped = forever(s, fired); }
         // The inner scope has already destroyed the real handle, so an empty one is returned and
         // the count must stay at 0.
         return pf::Timer();
       }, 0, false},
      {"cancel() cancels", [&](pf::Scheduler& s, int& fired) {
         pf::Timer timer = forever(s, fired);
         timer.cancel();
         return timer;
       }, 0, false},
      {"assigning over an active handle cancels its timer", [&](pf::Scheduler& s, int& fired) {
         pf::Timer timer = forever(s, fired);
         // The new timer adds 100 and the old one adds 1 per frame, so a total of exactly 100
         // shows that the old one never fired.
         timer = pf::Timer::scheduleOnce(s, [&fired] { fired += 100; }, 0);
         return timer;
       }, 100, false},
      {"a moved handle keeps the timer, the moved-from one lets go", [&](pf::Scheduler& s, int& fired) {
         pf::Timer from = forever(s, fired);
         pf::Timer to = std::move(from);
         // The timer now belongs to the other handle, so cancelling through the emptied one must
         // not stop it.
         from.cancel();
         return to;
       }, 10, true},
      {"a paused target holds its timer", [](pf::Scheduler& s, int& fired) {
         // Static because the target's address stays in use after this function returns, while the
         // ten frames run.
         static const int target = 0;
         s.pauseTarget(&target);
         return pf::Timer::schedule(s, [&fired](float) { ++fired; }, &target, kFrame);
       }, 0, true},
      {"an empty handle", [](pf::Scheduler&, int&) { return pf::Timer(); }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the handle, so the handle is destroyed first, while its scheduler and the
    // counter still exist.
    pf::Scheduler scheduler;
    int fired = 0;
    pf::Timer timer = c.make(scheduler, fired);
    for (int i = 0; i < 10; ++i) scheduler.update(kFrame);
    EXPECT_EQ(fired, c.fired);
    EXPECT_EQ(timer.isActive(), c.active);
  }
}

TEST(Timer, AHandleFromBeforeAResetCancelsNothingLater) {
  pf::Director::reset();
  pf::Scheduler& scheduler = pf::Director::getInstance().getScheduler();
  int before = 0, after = 0;
  pf::Timer old = pf::Timer::schedule(scheduler, [&before](float) { ++before; }, nullptr, kFrame);
  pf::Director::reset();
  EXPECT_FALSE(old.isActive());
  pf::Timer fresh = pf::Timer::schedule(scheduler, [&after](float) { ++after; }, nullptr, kFrame);
  // If timer ids started again after a reset, the old handle could carry the same id as the fresh
  // timer, and its cancel would stop the wrong one. The fresh timer must fire and stay active.
  old = pf::Timer();  // cancels the timer the reset already dropped, and nothing else
  scheduler.update(kFrame);
  EXPECT_EQ(before, 0);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(fresh.isActive());
  pf::Director::reset();
}

TEST(Timer, ANodesTimersPauseOutsideTheSceneAndEndOnCleanup) {
  pf::Director::reset();
  pf::Director& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  auto node = pf::Node::create();
  int ticks = 0, once = 0;
  pf::Timer tick = node->scheduleTimer([&ticks](float) { ++ticks; }, 0);
  pf::Timer single = node->scheduleOnceTimer([&once] { ++once; }, 0);
  director.mainLoopStep(kFrame);
  EXPECT_EQ(ticks + once, 0);  // not in the scene yet
  // A timer that waits for its node to enter the scene still counts as active.
  EXPECT_TRUE(tick.isActive() && single.isActive());
  scene->addChild(node);
  director.mainLoopStep(kFrame);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(single.isActive());
  node->removeFromParent();
  // The cleanup ends the timer although its handle is still held, so holding a handle does not
  // keep a node's timer going.
  EXPECT_FALSE(tick.isActive());
  pf::Director::reset();
}

}  // namespace
