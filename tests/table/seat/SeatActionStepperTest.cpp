/*
 * Checks how an action is applied step by step: SeatActionCoroutine supplies the steps and
 * SeatActionStepper runs them on the scheduler, every 0.05 s. The order is handing the action to
 * the seats together, the commit, then one seat at a time, then the finish. A refusal at the first
 * step or a win at the commit ends it early, and an error ends it as not applied. The completion
 * callback must come exactly once, or not at all if the stepper is dropped first.
 */
#include "table/seat/SeatActionStepper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "table/seat/SeatActionCoroutine.h"

namespace mj {
namespace {

// A body that records which step ran at which firing.
struct Recorder {
  std::vector<std::string> log;
  // The three switches choose where the body ends: a refusal at the first step, a win at the
  // commit, or an error there.
  bool accept = true;
  bool endsAtCommit = false;
  bool throwAtCommit = false;

  // The steps capture `this`, so the recorder has to stay in place for as long as the coroutine
  // built from them may run.
  SeatActionCoroutine::Steps steps(std::size_t seats) {
    SeatActionCoroutine::Steps s;
    s.handToAllSeats = [this] {
      log.push_back("all");
      return accept;
    };
    s.commit = [this] {
      // Thrown before the entry is logged, so a broken commit leaves no trace in the log.
      if (throwAtCommit) throw std::runtime_error("broken seat");
      log.push_back("commit");
      return endsAtCommit;
    };
    s.seatCount = seats;
    s.handToSeat = [this](std::size_t i) { log.push_back("seat" + std::to_string(i)); };
    s.finish = [this] { log.push_back("finish"); };
    return s;
  }
};

struct Outcome {
  // Counted instead of kept as a flag, so a second completion call would be noticed.
  int doneCalls = 0;
  bool applied = false;
  std::vector<std::string> errors;
};

// Fires the scheduler in 0.05 s steps until the stepper has ended (at most 20 firings).
int runToEnd(pf::Scheduler& scheduler, const Outcome& out) {
  int firings = 0;
  // A stepper that never ends gives 20, which differs from the counts the tests expect, instead of
  // hanging.
  while (out.doneCalls == 0 && firings < 20) {
    scheduler.update(SeatActionStepper::kStepInterval);
    ++firings;
  }
  return firings;
}

// The commit and the first seat share a firing, so a full run takes the number of seats plus 2.
// Four seats: all, commit with seat0, seat1, seat2, seat3, finish, which makes 6; two seats make
// 4.
TEST(SeatActionStepper, PacingByKindOfAction) {
  struct Case {
    const char* name;
    std::size_t seats;
    bool accept;
    bool endsAtCommit;
    int firings;
    bool applied;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"four seats, not a win", 4, true, false, 6, true,
       {"all", "commit", "seat0", "seat1", "seat2", "seat3", "finish"}},
      {"two seats, not a win", 2, true, false, 4, true, {"all", "commit", "seat0", "seat1", "finish"}},
      {"a win ends at the commit", 4, true, true, 2, true, {"all", "commit"}},
      {"a refusal ends at the first step", 4, false, false, 1, false, {"all"}},
  };
  for (const Case& c : cases) {
    pf::Scheduler scheduler;
    Recorder rec;
    rec.accept = c.accept;
    rec.endsAtCommit = c.endsAtCommit;
    Outcome out;
    SeatActionStepper stepper(scheduler, std::make_shared<SeatActionCoroutine>(rec.steps(c.seats)),
                              [&out](bool applied) {
                                ++out.doneCalls;
                                out.applied = applied;
                              },
                              nullptr);
    EXPECT_EQ(runToEnd(scheduler, out), c.firings) << c.name;
    EXPECT_EQ(out.applied, c.applied) << c.name;
    EXPECT_EQ(rec.log, c.log) << c.name;
    EXPECT_FALSE(stepper.isRunning()) << c.name;
    // More firings after the end must neither call back again nor run a step.
    for (int i = 0; i < 5; ++i) scheduler.update(SeatActionStepper::kStepInterval);
    EXPECT_EQ(out.doneCalls, 1) << c.name;
  }
}

// Nothing runs at 0.04 s; at 0.06 s the first step is due, and another 0.05 s brings the second
// firing with two log entries, 3 in total.
TEST(SeatActionStepper, OneStepPerFiringOfFiftyMilliseconds) {
  pf::Scheduler scheduler;
  Recorder rec;
  Outcome out;
  SeatActionStepper stepper(scheduler, std::make_shared<SeatActionCoroutine>(rec.steps(4)),
                            [&out](bool) { ++out.doneCalls; }, nullptr);
  scheduler.update(0.04f);
  EXPECT_TRUE(rec.log.empty());
  scheduler.update(0.02f);
  EXPECT_EQ(rec.log, std::vector<std::string>{"all"});
  scheduler.update(0.05f);
  EXPECT_EQ(rec.log.size(), 3u);  // commit and the first seat share a firing
}

// The exception is caught inside the stepper: its text goes to the error callback and completion
// is called with false, both at the second firing.
TEST(SeatActionStepper, ErrorInAStepReportsAndFailsOnce) {
  pf::Scheduler scheduler;
  Recorder rec;
  rec.throwAtCommit = true;
  Outcome out;
  SeatActionStepper stepper(
      scheduler, std::make_shared<SeatActionCoroutine>(rec.steps(4)),
      [&out](bool applied) {
        ++out.doneCalls;
        out.applied = applied;
      },
      [&out](const std::string& what) { out.errors.push_back(what); });
  EXPECT_EQ(runToEnd(scheduler, out), 2);
  EXPECT_FALSE(out.applied);
  EXPECT_EQ(out.errors, std::vector<std::string>{"broken seat"});
  for (int i = 0; i < 5; ++i) scheduler.update(SeatActionStepper::kStepInterval);
  EXPECT_EQ(out.doneCalls, 1);
}

// Destroying the stepper after the first step cancels the rest: no further step runs and the owner
// isn't called back.
TEST(SeatActionStepper, StoppedOrDroppedStepperCallsNothing) {
  pf::Scheduler scheduler;
  Recorder rec;
  Outcome out;
  auto stepper = std::make_unique<SeatActionStepper>(scheduler, std::make_shared<SeatActionCoroutine>(rec.steps(4)),
                                                     [&out](bool) { ++out.doneCalls; }, nullptr);
  scheduler.update(SeatActionStepper::kStepInterval);
  stepper.reset();
  for (int i = 0; i < 10; ++i) scheduler.update(SeatActionStepper::kStepInterval);
  EXPECT_EQ(out.doneCalls, 0);
  EXPECT_EQ(rec.log, std::vector<std::string>{"all"});
}

TEST(SeatActionStepper, CompletionMayDropTheStepper) {
  pf::Scheduler scheduler;
  Recorder rec;
  // Declared before it is filled because the completion callback refers to this variable in order
  // to clear it.
  std::unique_ptr<SeatActionStepper> stepper;
  int doneCalls = 0;
  stepper = std::make_unique<SeatActionStepper>(scheduler, std::make_shared<SeatActionCoroutine>(rec.steps(1)),
                                                [&](bool) {
                                                  ++doneCalls;
                                                  // Destroys the stepper in the middle of its own
                                                  // callback, so the stepper must not touch its
                                                  // members once that call returns. With one seat this
                                                  // happens at the third firing; the remaining three
                                                  // check that nothing follows.
                                                  stepper.reset();
                                                },
                                                nullptr);
  for (int i = 0; i < 6; ++i) scheduler.update(SeatActionStepper::kStepInterval);
  EXPECT_EQ(doneCalls, 1);
  EXPECT_EQ(stepper, nullptr);
}

// The static runToEnd() needs neither scheduler nor callback: it goes through the same steps in
// one call and returns whether the action was applied.
TEST(SeatActionStepper, RunToEndAppliesEverythingAtOnce) {
  Recorder rec;
  SeatActionCoroutine body(rec.steps(3));
  EXPECT_TRUE(SeatActionStepper::runToEnd(body));
  EXPECT_EQ(rec.log, (std::vector<std::string>{"all", "commit", "seat0", "seat1", "seat2", "finish"}));
  Recorder refused;
  refused.accept = false;
  SeatActionCoroutine refusedBody(refused.steps(3));
  EXPECT_FALSE(SeatActionStepper::runToEnd(refusedBody));
  EXPECT_EQ(refused.log, std::vector<std::string>{"all"});
}

}  // namespace
}  // namespace mj
