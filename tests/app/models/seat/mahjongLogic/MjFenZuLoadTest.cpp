/*
 * Checks the stepwise loading of the decomposition table and the place in MjFenZu where the whole
 * program finds it. A load is a task that yields step after step and installs its table only when
 * the text has been read in full, so a lookup never meets half a table. The tests drive the load
 * by hand, through MjStepRunner or through MjFenZu::init, and the fixture resets the shared table
 * and collects the log lines around each test.
 */
#include <gtest/gtest.h>

#include "app/models/seat/mahjongLogic/FenzuConfig.h"
#include "app/models/seat/mahjongLogic/MjFenZu.h"
#include "app/models/seat/mahjongLogic/MjFenZuLoad.h"
#include "app/models/seat/mahjongLogic/MjFenZuTable.h"
#include "app/models/seat/mahjongLogic/MjStepRunner.h"
#include "platform/base/PlatformLog.h"

namespace mj {
namespace {

class MjFenZuLoadTest : public ::testing::Test {
 protected:
  MjFenZuLoadTest() {
    // The table outlives a single test, so one left behind earlier would spoil the checks that
    // none is installed.
    MjFenZu::reset();
    pf::setPlatformLogSink([this](pf::LogLevel level, const std::string& line) {
      lines_.push_back((level == pf::LogLevel::Error ? "E " : "I ") + line);
    });
  }
  ~MjFenZuLoadTest() override {
    // The sink holds a pointer to this fixture, so it has to go before lines_ does; a later log
    // line would otherwise be written into a dead vector.
    pf::setPlatformLogSink(nullptr);
    MjFenZu::reset();
  }

  // Steps the task until it ends; answers the number of the step that ended it.
  static int stepsToEnd(MjStepTask& task, MjStepTask::Result& result) {
    // The bound keeps a task that never ends from hanging the test; the -1 then fails the caller's
    // check of the step number.
    for (int step = 1; step < 10000; ++step) {
      result = task.step();
      if (result != MjStepTask::Result::kYield) return step;
    }
    return -1;
  }

  std::vector<std::string> lines_;
};

TEST_F(MjFenZuLoadTest, InstallsTheWholeTableAtStep144) {
  MjFenZuLoad load(FenzuConfig);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(load.step(), MjStepTask::Result::kYield);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MjFenZu:initConfigAysn\n");
  for (int step = 2; step <= 143; ++step) {
    ASSERT_EQ(load.step(), MjStepTask::Result::kYield) << step;
    ASSERT_FALSE(MjFenZu::hasTable()) << "half a table visible at step " << step;
  }
  EXPECT_EQ(load.step(), MjStepTask::Result::kFinished);
  ASSERT_TRUE(MjFenZu::hasTable());
  EXPECT_EQ(MjFenZu::getTable().getLineCount(), 2272u);
}

TEST_F(MjFenZuLoadTest, BrokenTextsFailWithoutInstalling) {
  const std::string full(FenzuConfig);
  // Searching from size - 2 skips a newline at the very end, so rfind stops at the end of the last
  // line but one, and the + 1 keeps that newline. Exactly one pattern line is lost: 2272 - 1 =
  // 2271.
  const std::string lastLineMissing = full.substr(0, full.rfind('\n', full.size() - 2) + 1);
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"bad group code", "11\n1132\n1x\n", "line 3: bad decomposition \"1x\""},
      {"run around 9", "11\n39\n", "line 2: bad decomposition \"39\""},
      {"odd length", "113\n", "line 1: bad decomposition \"113\""},
      {"numbers that skip", "1134\n", "line 1: bad decomposition \"1134\""},
      {"mixed tiles in a line", "1132;1133\n",
       "line 1: decompositions of different tiles in one line"},
      {"a pattern twice", "11\n11\n", "line 2: pattern listed twice"},
      {"a line missing", lastLineMissing, "table holds 2271 patterns instead of 2272"},
      {"empty", "", "table holds 0 patterns instead of 2272"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MjFenZuLoad load(c.text);
    MjStepTask::Result result;
    ::testing::internal::CaptureStdout();
    const int endStep = stepsToEnd(load, result);
    ::testing::internal::GetCapturedStdout();
    // Even a text whose first line is wrong fails only after the waiting steps have passed.
    EXPECT_GT(endStep, MjFenZuLoad::kWaitSteps + 1);
    EXPECT_EQ(result, MjStepTask::Result::kFailed);
    EXPECT_EQ(load.getError(), c.error);
    EXPECT_FALSE(MjFenZu::hasTable());

    std::string error;
    // Building directly must refuse the same text with the same message as the stepwise load.
    EXPECT_EQ(MjFenZuLoad::buildTable(c.text, error), nullptr);
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(MjFenZuLoadTest, RunnerStepsUntilTheEndAndReportsOnce) {
  std::vector<MjStepTask::Result> reports;
  auto load = std::make_shared<MjFenZuLoad>(FenzuConfig);
  MjStepRunner runner(load, [&reports](MjStepTask::Result r) { reports.push_back(r); });
  ::testing::internal::CaptureStdout();
  int fired = 0;
  while (!runner.fire()) ++fired;
  ::testing::internal::GetCapturedStdout();
  // fired counts the calls that answered false; the call that ended the loop makes it 144.
  EXPECT_EQ(fired + 1, 144);
  EXPECT_EQ(runner.getSteps(), 144);
  // Firing an ended runner answers true again, with no further step and no second report.
  EXPECT_TRUE(runner.fire());
  EXPECT_EQ(runner.getSteps(), 144);
  EXPECT_EQ(reports, std::vector<MjStepTask::Result>{MjStepTask::Result::kFinished});
}

TEST_F(MjFenZuLoadTest, InitPutsTheTableInPlaceAtOnceAndStillRunsTheLoad) {
  MjFenZu::init();
  EXPECT_TRUE(MjFenZu::hasTable());
  std::vector<int> hand{1, 1, 1, 2, 3};
  EXPECT_TRUE(MjFenZu::checkEnableWinWithCardIdList(hand));
  // The stepwise load is still registered as a runner, although init has already put a table in
  // place.
  ASSERT_EQ(MjFenZu::getRunners().size(), 1u);
  const std::shared_ptr<MjStepRunner> runner = MjFenZu::getRunners()[0];
  ::testing::internal::CaptureStdout();
  while (!runner->fire()) {
    // The load must not take the table away while it works, or a lookup between two steps would
    // have to build another.
    ASSERT_TRUE(MjFenZu::hasTable());
  }
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(runner->getSteps(), 144);
  EXPECT_EQ(lines_, std::vector<std::string>{"I inited fenzu"});
  EXPECT_TRUE(MjFenZu::checkEnableWinWithCardIdList(hand));
}

TEST_F(MjFenZuLoadTest, FirstLookupBuildsTheTableWhenNoneIsInstalled) {
  ASSERT_FALSE(MjFenZu::hasTable());
  std::vector<int> hand{28, 28, 28, 29, 29};
  EXPECT_TRUE(MjFenZu::checkEnableWinWithCardIdList(hand));
  EXPECT_TRUE(MjFenZu::hasTable());
}

}  // namespace
}  // namespace mj
