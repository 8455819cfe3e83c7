/*
 * Drives a step runner with hand-fired frames and scripted tasks, and compares the order of events
 * in one shared log. The runner asks the scheduler for a ticker, each firing takes one step, and
 * an ending step releases the ticker before the completion is called. Without a scheduler the
 * whole run happens inside start().
 */
#include "platform/base/StepRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Result = pf::StepTask::Result;
using Log = std::vector<std::string>;

// Frames fired by hand; the log shows when the runner's timer starts and stops.
struct Frames : pf::StepScheduler {
  struct Ticker : pf::StepScheduler::Ticker {
    explicit Ticker(Frames& f) : frames(f) {}
    // Destroying the ticker is what stops the timer: with tick cleared, later calls of fire() do
    // nothing. The frames must therefore outlive any runner started on them.
    ~Ticker() override {
      frames.tick = nullptr;
      frames.log.push_back("stop");
    }
    Frames& frames;
  };
  explicit Frames(Log& l) : log(l) {}
  std::unique_ptr<pf::StepScheduler::Ticker> startTicker(std::function<void()> t, const void* on,
                                                         float every) override {
    tick = std::move(t);
    target = on;
    interval = every;
    log.push_back("start");
    return std::make_unique<Ticker>(*this);
  }
  void fire() {
    if (!tick) return;
    // The copy keeps the callable alive while it runs, since the ticker's destructor clears the
    // member.
    auto current = tick;  // the tick may stop its own timer
    current();
  }
  Log& log;
  std::function<void()> tick;
  const void* target = nullptr;
  float interval = -1;
};

// A task that answers its script step by step; "throw" raises an error instead.
struct Script : pf::StepTask {
  Script(std::vector<std::string> s, Log& l) : script(std::move(s)), log(l) {}
  Result step() override {
    // The position moves on before the answer is acted on, so a step that throws is not repeated.
    // A step past the end of the script makes at() throw.
    const std::string& next = script.at(taken++);
    log.push_back(next);
    if (next == "throw") throw std::runtime_error("broken step");
    if (next == "yield") return Result::kYield;
    return next == "finished" ? Result::kFinished : Result::kFailed;
  }
  std::vector<std::string> script;
  Log& log;
  std::size_t taken = 0;
};

std::string nameOf(Result r) {
  return r == Result::kFinished ? "finished" : r == Result::kFailed ? "failed" : "yield";
}

TEST(StepRunner, StepsPerFiringAndOneCompletion) {
  struct Case {
    const char* what;
    std::vector<std::string> script;
    bool frames;
    bool report;
    Log log;
    int steps;
  };
  // The place of "stop" matters: the timer is gone before the error report and the completion run.
  // A throwing step still counts, so "yield", "throw" makes 2 steps.
  const Case cases[] = {
      {"one step per firing until finished", {"yield", "yield", "finished"}, true, false,
       {"start", "yield", "yield", "finished", "stop", "done finished"}, 3},
      {"a failed step ends the run", {"yield", "failed"}, true, false,
       {"start", "yield", "failed", "stop", "done failed"}, 2},
      {"an error goes to the report after the timer stopped, and fails the run",
       {"yield", "throw"}, true, true,
       {"start", "yield", "throw", "stop", "error broken step", "done failed"}, 2},
      {"without frames every step runs in start()", {"yield", "yield", "finished"}, false, false,
       {"yield", "yield", "finished", "done finished", "started"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;
    Frames frames(log);
    pf::StepRunner::ErrorReport report;
    if (c.report) report = [&log](const std::string& what) { log.push_back("error " + what); };
    pf::StepRunner runner(std::make_shared<Script>(c.script, log),
                          [&log](Result r) { log.push_back("done " + nameOf(r)); }, report);
    const int target = 0;
    runner.start(c.frames ? &frames : nullptr, 0.25f, &target);
    // Logged after start() returns, so finding it last shows that the completion already ran
    // inside the call.
    if (!c.frames) log.push_back("started");
    for (int i = 0; i < 6; ++i) frames.fire();  // firings past the end run nothing
    // Firing an ended runner by hand answers true and takes no step; the log and the step count
    // below would show one.
    EXPECT_TRUE(runner.fire());
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(runner.getSteps(), c.steps);
    EXPECT_TRUE(runner.isEnded());
    EXPECT_FALSE(runner.isRunning());
    if (c.frames) {
      EXPECT_EQ(frames.interval, 0.25f);
      EXPECT_EQ(frames.target, &target);
    }
  }
}

TEST(StepRunner, WithoutAReportAnErrorPropagatesAndTheRunGoesOn) {
  Log log;
  Frames frames(log);
  int done = 0;
  pf::StepRunner runner(std::make_shared<Script>(std::vector<std::string>{"throw", "finished"}, log),
                        [&done](Result) { ++done; });
  runner.start(&frames, 0, nullptr);
  // The error leaves through the frame that fired the step, but the ticker stays, so the next
  // firing goes on to "finished".
  EXPECT_THROW(frames.fire(), std::runtime_error);
  EXPECT_TRUE(runner.isRunning());
  frames.fire();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(log, (Log{"start", "throw", "finished", "stop"}));
}

TEST(StepRunner, StoppingOrDroppingCallsNothingAndTheCompletionMayDropTheRunner) {
  Log log;
  Frames frames(log);
  int done = 0;
  const auto script = [&log] {
    return std::make_shared<Script>(std::vector<std::string>{"yield", "finished"}, log);
  };

  pf::StepRunner stopped(script(), [&done](Result) { ++done; });
  stopped.start(&frames, 0, nullptr);
  // Stopping releases the ticker, so the next firing finds no tick; the block below reaches the
  // same state through the destructor.
  stopped.stop();
  frames.fire();
  {
    pf::StepRunner dropped(script(), [&done](Result) { ++done; });
    dropped.start(&frames, 0, nullptr);
  }
  frames.fire();
  EXPECT_EQ(done, 0);

  std::unique_ptr<pf::StepRunner> owned;
  // The completion destroys the runner that is calling it, so the runner must not touch its own
  // members after the call. The second firing below finds the timer stopped, and done stays at 1,
  // counting all three runners.
  owned = std::make_unique<pf::StepRunner>(script(), [&](Result) {
    ++done;
    owned.reset();
  });
  owned->start(&frames, 0, nullptr);
  frames.fire();
  frames.fire();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(owned, nullptr);
}

}  // namespace
