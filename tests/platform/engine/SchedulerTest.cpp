/*
 * Checks when timers fire on a clock that moves only through calls to update, so no test waits for
 * real time. It covers intervals, repeats, delays, pausing, cancelling from inside callbacks,
 * exceptions, and the forecast of the next firing. Most tests use a recorder that numbers the
 * frames and notes which timer fired in which one, and the expected lists check both order and
 * timing. Each test has its own scheduler, so nothing carries over.
 */
#include "platform/engine/Scheduler.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Drives a scheduler frame by frame and records each firing as "name@frame" (frames count from 1).
struct Recorder {
  pf::Scheduler scheduler;
  std::vector<std::string> fired;
  int frame = 0;

  // The callback keeps a pointer to this recorder, so the recorder must not be moved or destroyed
  // while its timers can still fire.
  std::function<void(float)> mark(const std::string& name) {
    return [this, name](float) { fired.push_back(name + "@" + std::to_string(frame)); };
  }
  void run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
      // Counted before the update, so that firings in the first update are marked with frame 1.
      ++frame;
      scheduler.update(dt);
    }
  }
};

}  // namespace

TEST(Scheduler, TimersFireInOrderOnTheVirtualClock) {
  struct Case {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    float dt;
    std::vector<std::string> expected;
  };
  // The repeat count is the number of firings after the first, so 2 gives three. Without a delay
  // the first firing comes after one interval: 0.5 at 0.1 per frame gives frame 5. With a delay
  // the first firing comes at its end: 0.3 gives frame 3, and 0.2 more gives frame 5. Rounding in
  // the summed float steps must not push a firing into the next frame. A stall of 1.0 covers ten
  // intervals of 0.1, but the missed ones are not made up.
  const Case cases[] = {
      {"interval 0 fires every frame", 0, pf::Scheduler::kRepeatForever, 0, 3, 0.1f, {"t@1", "t@2", "t@3"}},
      {"interval 0.5 at 0.1 per frame", 0.5f, pf::Scheduler::kRepeatForever, 0, 11, 0.1f, {"t@5", "t@10"}},
      {"half a second of 1/60 frames", 0.5f, 1, 0, 60, 1.0f / 60, {"t@30", "t@60"}},
      {"repeat 2 fires three times", 0.1f, 2, 0, 10, 0.1f, {"t@1", "t@2", "t@3"}},
      {"delay then interval", 0.2f, 1, 0.3f, 10, 0.1f, {"t@3", "t@5"}},
      {"a long stall fires once", 0.1f, pf::Scheduler::kRepeatForever, 0, 1, 1.0f, {"t@1"}},
  };
  for (const auto& c : cases) {
    Recorder r;
    r.scheduler.schedule(r.mark("t"), nullptr, c.interval, c.repeat, c.delay);
    r.run(c.frames, c.dt);
    EXPECT_EQ(r.fired, c.expected) << c.what;
  }
}

TEST(Scheduler, OneShotsFireOnceInDueOrder) {
  Recorder r;
  r.scheduler.scheduleOnce([&] { r.fired.push_back("late@" + std::to_string(r.frame)); }, 0.3f);
  r.scheduler.scheduleOnce([&] { r.fired.push_back("now@" + std::to_string(r.frame)); }, 0);
  r.scheduler.scheduleOnce([&] { r.fired.push_back("soon@" + std::to_string(r.frame)); }, 0.1f);
  r.run(5, 0.1f);
  // Scheduled as late, now, soon but fired by due time. Delay 0 and delay 0.1 both fall in frame
  // 1, and the earlier due time goes first.
  EXPECT_EQ(r.fired, (std::vector<std::string>{"now@1", "soon@1", "late@3"}));
  EXPECT_EQ(r.scheduler.getTimerCount(), 0u);
  EXPECT_NEAR(r.scheduler.getTime(), 0.5, 1e-6);
}

TEST(Scheduler, DelayZeroScheduledInsideACallbackFiresOnTheNextTick) {
  Recorder r;
  r.scheduler.scheduleOnce([&] {
    r.fired.push_back("outer@" + std::to_string(r.frame));
    // The inner timer is due at once but waits for frame 2. If it fired in the same update, a
    // callback that kept scheduling itself with delay 0 would never let the update end.
    r.scheduler.scheduleOnce([&] { r.fired.push_back("inner@" + std::to_string(r.frame)); }, 0);
  }, 0);
  r.run(3, 0.1f);
  EXPECT_EQ(r.fired, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST(Scheduler, CallbacksMayCancelThemselvesAndOthers) {
  Recorder r;
  // Both ids exist before the callback that captures them by reference, and both are filled in
  // before the first update runs it.
  pf::Scheduler::TimerId self = 0, other = 0;
  int selfCount = 0;
  self = r.scheduler.schedule([&](float) {
    ++selfCount;
    r.scheduler.unschedule(self);
    r.scheduler.unschedule(other);  // due in this same frame, later in order
  }, nullptr, 0);
  other = r.scheduler.schedule(r.mark("other"), nullptr, 0);
  r.run(3, 0.1f);
  EXPECT_EQ(selfCount, 1);
  EXPECT_TRUE(r.fired.empty());
  EXPECT_FALSE(r.scheduler.isScheduled(self));
  EXPECT_FALSE(r.scheduler.isScheduled(other));
}

TEST(Scheduler, LastFiringIsNoLongerScheduledInsideItsCallback) {
  pf::Scheduler scheduler;
  // Starts as true so that the test also fails if the callback never runs.
  bool scheduledInside = true;
  pf::Scheduler::TimerId id = 0;
  // The id is captured by reference because it is assigned only after the lambda has been made; a
  // copy would still be 0.
  id = scheduler.scheduleOnce([&] { scheduledInside = scheduler.isScheduled(id); }, 0);
  scheduler.update(0.1f);
  EXPECT_FALSE(scheduledInside);
}

TEST(Scheduler, PausedSchedulerAndPausedTargetsFireNothing) {
  Recorder r;
  int target = 0;
  r.scheduler.schedule(r.mark("global"), nullptr, 0.2f);
  r.scheduler.schedule(r.mark("target"), &target, 0.2f);
  r.scheduler.setPaused(true);
  r.run(5, 0.1f);
  EXPECT_TRUE(r.fired.empty());
  // The expected value is built from the float 0.1f widened to double, because that is what update
  // receives; 5 * 0.1 in double would differ by too much for this comparison.
  EXPECT_DOUBLE_EQ(r.scheduler.getTime(), 5 * double(0.1f));  // the clock still runs

  r.scheduler.setPaused(false);
  r.scheduler.pauseTarget(&target);
  r.scheduler.schedule(r.mark("later"), &target, 0);  // joins its paused target
  r.run(2, 0.1f);
  // The paused time does not count towards the interval: global needs 0.2 of running time, so it
  // fires in frame 7, two frames after the pause ends.
  EXPECT_EQ(r.fired, (std::vector<std::string>{"global@7"}));

  r.scheduler.resumeTarget(&target);
  r.run(2, 0.1f);
  // The target's own timer gathered no time while paused, so after the resume it needs its full
  // 0.2 and fires in frame 9. The interval 0 timer fires in frame 8 and again in frame 9.
  EXPECT_EQ(r.fired, (std::vector<std::string>{"global@7", "later@8", "global@9", "target@9", "later@9"}));
}

TEST(Scheduler, UnscheduleAllForTargetLeavesOthers) {
  Recorder r;
  // The addresses of these variables serve as the targets; their values play no part.
  int a = 0, b = 0;
  r.scheduler.schedule(r.mark("a"), &a, 0);
  r.scheduler.schedule(r.mark("b"), &b, 0);
  r.scheduler.unscheduleAllForTarget(&a);
  r.run(1, 0.1f);
  EXPECT_EQ(r.fired, (std::vector<std::string>{"b@1"}));
}

TEST(Scheduler, ExceptionsGoToTheHandlerAndTimersCarryOn) {
  pf::Scheduler scheduler;
  std::vector<std::string> errors;
  int after = 0;
  scheduler.setErrorHandler([&](const std::string& where, const std::string& what) { errors.push_back(where + ":" + what); });
  // A throwing timer is not dropped: it reports an error in both updates, and the timer behind it
  // still runs each time.
  scheduler.schedule([](float) { throw std::runtime_error("boom"); }, nullptr, 0);
  scheduler.schedule([&](float) { ++after; }, nullptr, 0);
  scheduler.update(0.1f);
  scheduler.update(0.1f);
  EXPECT_EQ(errors, (std::vector<std::string>{"scheduler:boom", "scheduler:boom"}));
  EXPECT_EQ(after, 2);
}

TEST(Scheduler, WithoutAHandlerExceptionsPropagateAndTheSchedulerStaysUsable) {
  pf::Scheduler scheduler;
  int fired = 0;
  scheduler.scheduleOnce([] { throw std::runtime_error("boom"); }, 0);
  scheduler.schedule([&](float) { ++fired; }, nullptr, 0);
  // With no handler the exception leaves update before the second timer has its turn. The one-shot
  // that threw is still used up, so one timer remains.
  EXPECT_THROW(scheduler.update(0.1f), std::runtime_error);
  scheduler.update(0.1f);
  EXPECT_EQ(fired, 1);  // the throwing frame stopped before it; the next frame runs it
  EXPECT_EQ(scheduler.getTimerCount(), 1u);
}

TEST(Scheduler, CancelledTimersReleaseWhatTheirCallbacksHoldByTheNextUpdate) {
  pf::Scheduler scheduler;
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  int target = 0;
  // Each callback holds its own copy of the shared pointer. After the test drops its copy, the
  // weak pointer expires only when all 101 callbacks have been destroyed.
  for (int i = 0; i < 100; ++i) scheduler.schedule([held](float) {}, &target, 1);
  const auto lone = scheduler.schedule([held](float) {}, nullptr, 1);
  held.reset();
  scheduler.unscheduleAllForTarget(&target);
  scheduler.unschedule(lone);
  // The check comes after an update because a cancelled callback need not be released before then.
  scheduler.update(0.1f);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(scheduler.getTimerCount(), 0u);
}

// The frame loop sleeps for the time that getTimeToNextFiring names: a timer must fire after exactly
// that much time, not before, whatever state its delay and interval are in.
TEST(Scheduler, TheTimeToTheNextFiringIsWhenTheTimerFires) {
  struct Case {
    const char* what;
    float interval;
    float delay;
    float runBefore;  // virtual time that has passed since scheduling
    double expected;
  };
  // In the third case the delay ends at 2.5 and the clock stands at 2.75, so 0.25 of the interval
  // has passed and 0.75 is left. In the fifth the timer fired for 0.5, the extra 0.1 counts
  // towards the next interval, and 0.4 is left.
  const Case cases[] = {
      {"a fresh delay", 1.0f, 2.5f, 0, 2.5},
      {"a delay partly passed", 1.0f, 2.5f, 1.0f, 1.5},
      {"the interval after the delay", 1.0f, 2.5f, 2.75f, 0.75},
      {"an interval partly passed", 0.5f, 0, 0.2f, 0.3},
      {"the next interval after a firing", 0.5f, 0, 0.6f, 0.4},
      {"interval 0 fires in the next update", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Recorder r;
    r.scheduler.schedule(r.mark("t"), nullptr, c.interval, pf::Scheduler::kRepeatForever, c.delay);
    if (c.runBefore > 0) r.scheduler.update(c.runBefore);
    // The time run beforehand may already have caused a firing, which must not be taken for the
    // one under test.
    r.fired.clear();
    const std::optional<double> next = r.scheduler.getTimeToNextFiring();
    ASSERT_TRUE(next) << c.what;
    EXPECT_NEAR(*next, c.expected, 1e-5) << c.what;
    // Runs to a millisecond before the named time, where nothing may fire, and then over that last
    // millisecond. A timer due at once has no time before it, so this step is skipped.
    if (*next > 1e-3) {
      r.scheduler.update(static_cast<float>(*next - 1e-3));
      EXPECT_TRUE(r.fired.empty()) << c.what << ": fired early";
    }
    r.scheduler.update(1e-3f);
    EXPECT_EQ(r.fired.size(), 1u) << c.what << ": not fired on time";
  }
}

TEST(Scheduler, NoFiringIsNamedWhileNothingCanFire) {
  pf::Scheduler scheduler;
  EXPECT_FALSE(scheduler.getTimeToNextFiring()) << "no timer";
  int target = 0;
  scheduler.schedule([](float) {}, &target, 0.5f);
  scheduler.pauseTarget(&target);
  EXPECT_FALSE(scheduler.getTimeToNextFiring()) << "a paused target's timer";
  scheduler.resumeTarget(&target);
  scheduler.setPaused(true);
  EXPECT_FALSE(scheduler.getTimeToNextFiring()) << "a paused scheduler";
  scheduler.setPaused(false);
  scheduler.scheduleOnce([] {}, 0.2f);
  // The fallback of -1 makes an empty answer fail the comparison. The one-shot at 0.2 comes before
  // the other timer at 0.5.
  EXPECT_NEAR(scheduler.getTimeToNextFiring().value_or(-1), 0.2, 1e-5) << "the earliest of two";
  scheduler.unscheduleAll();
  EXPECT_FALSE(scheduler.getTimeToNextFiring()) << "cancelled timers";
}
