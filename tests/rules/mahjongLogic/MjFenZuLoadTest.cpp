#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "rules/mahjongLogic/FenzuConfig.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjFenZuLoad.h"
#include "rules/mahjongLogic/MjFenZuTable.h"
#include "rules/mahjongLogic/MjLogicLoader.h"
#include "rules/mahjongLogic/MjStepScheduler.h"
#include "rules/mahjongLogic/RulesFrames.h"
#include "rules/mahjongLogic/RulesHostValues.h"
#include "rules/mahjongLogic/RulesLogLines.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr float kFrame = 1.0f / 60;

class MjFenZuLoadTest : public ::testing::Test {
 protected:
  MjFenZuLoadTest() { MjFenZu::reset(); }
  ~MjFenZuLoadTest() override { MjFenZu::reset(); }

  // Steps the task until it ends; answers the number of the step that ended it.
  static int stepsToEnd(MjStepTask& task, MjStepTask::Result& result) {
    ::testing::internal::CaptureStdout();
    int step = 1;
    for (; step < 10000; ++step) {
      result = task.step();
      if (result != MjStepTask::Result::kYield) break;
    }
    ::testing::internal::GetCapturedStdout();
    return step;
  }

  // Runs frames until the line is logged; answers how many it took (0 when it never came).
  int framesUntilLogged(const testing::RulesLogLines& log, const std::string& line, int most) {
    for (int frame = 1; frame <= most; ++frame) {
      frames.update(kFrame);
      const auto lines = log.lines();
      if (std::find(lines.begin(), lines.end(), line) != lines.end()) return frame;
    }
    return 0;
  }

  testing::RulesFrames frames;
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
    EXPECT_GT(stepsToEnd(load, result), MjFenZuLoad::kWaitSteps + 1);
    EXPECT_EQ(result, MjStepTask::Result::kFailed);
    EXPECT_EQ(load.getError(), c.error);
    EXPECT_FALSE(MjFenZu::hasTable());

    std::string error;
    EXPECT_EQ(MjFenZuLoad::buildTable(c.text, error), nullptr);
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(MjFenZuLoadTest, RunnerStopsItsTimerBeforeReportingOnce) {
  std::vector<std::string> events;
  auto load = std::make_shared<MjFenZuLoad>(FenzuConfig);
  const std::size_t timersBefore = frames.getTimerCount();
  std::unique_ptr<pf::StepRunner> runner =
      MjStepScheduler::get().run(load, 0, [&](MjStepTask::Result r) {
        events.push_back(frames.getTimerCount() == timersBefore ? "stop" : "timer still running");
        events.push_back(r == MjStepTask::Result::kFinished ? "finished" : "other");
      });
  ::testing::internal::CaptureStdout();
  int fired = 0;
  while (!runner->isEnded() && fired < 400) {
    frames.update(kFrame);
    ++fired;
  }
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(fired, 144);
  EXPECT_TRUE(runner->fire());
  EXPECT_EQ(runner->getSteps(), 144);
  EXPECT_EQ(events, (std::vector<std::string>{"stop", "finished"}));
}

// A load over an installed table walks the text at the same pace but never reads a line into a
// table: even a broken text passes, and nothing is installed.
TEST_F(MjFenZuLoadTest, AReusingLoadKeepsThePaceAndBuildsNothing) {
  struct Case {
    const char* name;
    std::string text;
    MjFenZuLoad::Mode mode;
    int steps;
    MjStepTask::Result result;
    bool installs;
  };
  const Case cases[] = {
      {"building the shipped text", std::string(FenzuConfig), MjFenZuLoad::Mode::kBuild, 144,
       MjStepTask::Result::kFinished, true},
      {"reusing over the shipped text", std::string(FenzuConfig),
       MjFenZuLoad::Mode::kReuseInstalled, 144, MjStepTask::Result::kFinished, false},
      {"reusing over a broken text", "11\n1132\n1x\n", MjFenZuLoad::Mode::kReuseInstalled,
       MjFenZuLoad::kWaitSteps + 2, MjStepTask::Result::kFinished, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MjFenZu::reset();
    MjFenZuLoad load(c.text, c.mode);
    MjStepTask::Result result;
    EXPECT_EQ(stepsToEnd(load, result), c.steps);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(load.getError(), "");
    EXPECT_EQ(MjFenZu::hasTable(), c.installs);
  }
}

// Start-up puts the table in place at once; its frame-sliced load then reuses that table.
TEST_F(MjFenZuLoadTest, InitBuildsTheTableOnce) {
  testing::RulesLogLines log;
  ::testing::internal::CaptureStdout();
  MjFenZu::init();
  const MjFenZuTable* built = &MjFenZu::getTable();
  EXPECT_EQ(framesUntilLogged(log, "INFO] inited fenzu", 400), 144);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(&MjFenZu::getTable(), built) << "the load built and installed a second table";
}

TEST_F(MjFenZuLoadTest, InitPutsTheTableInPlaceAtOnceAndLoadsOverFrames) {
  testing::RulesLogLines log;
  const std::size_t timersBefore = frames.getTimerCount();
  ::testing::internal::CaptureStdout();
  MjFenZu::init();
  EXPECT_TRUE(MjFenZu::hasTable());
  std::vector<int> hand{1, 1, 1, 2, 3};
  EXPECT_TRUE(MjFenZu::checkEnableWinWithCardIdList(hand));
  EXPECT_EQ(frames.getTimerCount(), timersBefore + 1);
  EXPECT_EQ(framesUntilLogged(log, "INFO] inited fenzu", 400), 144);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(frames.getTimerCount(), timersBefore);
  EXPECT_TRUE(MjFenZu::checkEnableWinWithCardIdList(hand));
}

TEST_F(MjFenZuLoadTest, LoaderStartsTheLoadOnce) {
  MjLogicLoader::reset();
  const std::size_t timersBefore = frames.getTimerCount();
  ::testing::internal::CaptureStdout();
  MjLogicLoader::load();
  MjLogicLoader::load();
  ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(MjLogicLoader::isLoaded());
  EXPECT_TRUE(MjFenZu::hasTable());
  EXPECT_EQ(frames.getTimerCount(), timersBefore + 1);
  MjLogicLoader::reset();
}

TEST_F(MjFenZuLoadTest, FirstLookupBuildsTheTableWhenNoneIsInstalled) {
  ASSERT_FALSE(MjFenZu::hasTable());
  std::vector<int> hand{28, 28, 28, 29, 29};
  EXPECT_TRUE(MjFenZu::checkEnableWinWithCardIdList(hand));
  EXPECT_TRUE(MjFenZu::hasTable());
}

TEST_F(MjFenZuLoadTest, GeneratorRunsOverFramesAndWritesIntoTheUserDataFolder) {
  testsupport::TempDir dir;
  testing::RulesHostValues values;
  values.setUserDataSavePath(dir.str());
  MjFenZu::initAysn();
  int count = 0;
  while (!MjFenZu::hasTable() && count < 2000) {
    frames.update(kFrame);
    ++count;
  }
  EXPECT_GT(count, 100);
  EXPECT_TRUE(MjFenZu::hasTable());
  std::ifstream in(dir.path() / "fenzu_all.txt", std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), FenzuConfig);
}

TEST(MjFenZuLoadUnhosted, WithoutFramesAStepTaskRunsToItsEndAtOnce) {
  MjFenZu::reset();
  auto load = std::make_shared<MjFenZuLoad>(FenzuConfig);
  std::vector<MjStepTask::Result> results;
  ::testing::internal::CaptureStdout();
  MjFenZu::async(load, 0, [&results](MjStepTask::Result r) { results.push_back(r); });
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(results, std::vector<MjStepTask::Result>{MjStepTask::Result::kFinished});
  EXPECT_TRUE(MjFenZu::hasTable());
  MjFenZu::reset();
}

}  // namespace
}  // namespace mj
