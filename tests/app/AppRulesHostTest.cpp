/*
 * Checks that AppRulesHost::bind() connects the rules engine to the app's services: its log lines,
 * dumps, step tasks, errors, stored values and resource files. Each test calls the engine's side
 * of a connection and looks for the effect on the app's side, such as a log line, a timer or a
 * recorded error. The director, the file settings and the decomposition table are process-wide, so
 * the fixture resets them around each test.
 */
#include "app/AppRulesHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjHostValues.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "rules/mahjongLogic/MjResourceReader.h"
#include "rules/mahjongLogic/MjRulesLog.h"
#include "rules/mahjongLogic/RulesLogFile.h"
#include "services/utils/ErrorTrace.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// The rules engine bound as at start-up, over a fresh scheduler, file settings and application
// log (in a temporary folder).
class AppRulesHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppRulesHost::bind();
    pf::Director::reset();
    pf::FileUtils::reset();
    MjFenZu::reset();
  }
  // The decomposition table is reset first because its loading runs as a timer on the director's
  // scheduler, which is reset last.
  void TearDown() override {
    MjFenZu::reset();
    pf::FileUtils::reset();
    pf::Director::reset();
  }

  // Compares whole lines, so callers must give the complete text with its level prefix, such as
  // "INFO] ".
  bool logged(const std::string& line) const {
    const auto all = log_.lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

  testing::RulesLogFile log_;
};

TEST_F(AppRulesHostTest, RulesLinesAndDumpsGoToTheApplicationLog) {
  std::vector<int> ids{1, 2, 3, 4};
  EXPECT_FALSE(MjFenZu::checkEnableWinWithCardIdList(ids));
  EXPECT_TRUE(logged("INFO] Error:MjFenZu:getMatchSuitArrListWithCardIdList 牌数量不对 4"));
  MjRulesLog::writeDump(pf::Table{{"id", 7}}, "BUG!");
  const auto all = log_.lines();
  const auto from = std::find_if(all.begin(), all.end(), [](const std::string& line) {
    return line.rfind("APP] dump from: ", 0) == 0 && line.find("AppRulesHostTest.cpp") != std::string::npos;
  });
  ASSERT_NE(from, all.end()) << "the dump names its caller";
  // Everything after the caller line is compared, so the dump must also be the last thing logged.
  EXPECT_EQ(std::vector<std::string>(from + 1, all.end()),
            (std::vector<std::string>{"APP] - \"BUG!\" = {", "APP] -     \"id\" = 7", "APP] - }"}));
}

TEST_F(AppRulesHostTest, StepTasksRunOnTheEngineSchedulerOverFrames) {
  pf::Scheduler& scheduler = pf::Director::getInstance().getScheduler();
  // Taken before init() so the test can show that loading adds one timer and removes it again when
  // done.
  const std::size_t timersBefore = scheduler.getTimerCount();
  ::testing::internal::CaptureStdout();
  MjFenZu::init();
  EXPECT_EQ(scheduler.getTimerCount(), timersBefore + 1);
  int frames = 0;
  while (!logged("INFO] inited fenzu") && frames < 400) {
    scheduler.update(1.0f / 60);
    ++frames;
  }
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(frames, 144);
  EXPECT_EQ(scheduler.getTimerCount(), timersBefore);
}

TEST_F(AppRulesHostTest, FaultsGoToTheGlobalErrorHandler) {
  std::vector<std::string> recorded;
  ErrorTrace::setClientErrorRecorder([&recorded](const std::string& message) { recorded.push_back(message); });
  MjRulesLog::get().reportError("MjFenZu: the table generator failed: no room");
  // Removes the recorder, which refers to the local vector, before the test ends.
  ErrorTrace::reset();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_NE(recorded[0].find("MjFenZu: the table generator failed: no room"), std::string::npos);
}

TEST_F(AppRulesHostTest, ValuesComeFromTheBridgeAndTheLocalData) {
  testsupport::TempDir dir;
  pf::FileUtils::getInstance().setWritablePath(dir.str());
  EXPECT_EQ(MjHostValues::get().getUserDataSavePath(), dir.str());

  struct Case {
    const char* what;
    pf::Table stored;
    int id;
  };
  const Case cases[] = {
      {"none stored", nullptr, 0}, {"a pattern id", 12, 12},    {"a whole double", 12.0, 12},
      {"zero", 0, 0},              {"negative", -3, 0},         {"a text", "12", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetVKData();
    // A null entry leaves the key absent. Otherwise whole numbers pass, 12.0 reads as 12, and a
    // negative number or a text such as "12" reads as 0.
    if (!c.stored.is_null()) VKData()[kTestGuoBiaoWinPoint] = c.stored;
    EXPECT_EQ(MjHostValues::get().getTestWinPoint(), c.id);
  }
  resetVKData();
}

// The developer key editor writes the forced patterns under these texts.
TEST_F(AppRulesHostTest, TheForcedPatternsAreReadUnderTheKeysTheEditorWrites) {
  resetVKData();
  // Written as literal text instead of the constant, so renaming the stored key would fail here.
  VKData()["testGuoBiaoWinPoint"] = 12;
  VKData()["testSiChuanWinPoint"] = 7;
  EXPECT_EQ(MjHostValues::get().getTestWinPoint(), 12);
  EXPECT_EQ(MjHostValues::get().getTestSiChuanWinPoint(), 7);
  resetVKData();
}

// The scoring table is found along the search paths only, under its name or under "res/" of a
// search folder; the source tree's copy is never read behind them.
TEST_F(AppRulesHostTest, TheScoringTableIsFoundOnlyAlongTheSearchPaths) {
  // The file settings are fresh and no search folder has been added, so the read finds nothing and
  // load() gives an empty list.
  EXPECT_EQ(MjResourceReader::get().readResource(MjPointConfig::kFileName), std::nullopt);
  EXPECT_TRUE(MjPointConfig::load().empty());
  EXPECT_TRUE(logged(std::string("INFO] MjPointConfig: missing ") + MjPointConfig::kFileName));

  const std::string table = R"([{"id": 1, "name": "a", "point": 88}, {"id": 2, "name": "b", "point": 1}])";
  for (const char* under : {"", "res/"}) {
    SCOPED_TRACE(under);
    testsupport::TempDir folder;
    std::filesystem::create_directories(folder.path() / under / "scoring");
    std::ofstream(folder.path() / under / MjPointConfig::kFileName) << table;
    // Drops the previous round's search folder, so the second round can find the table only under
    // its own "res/".
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().addSearchPath(folder.str());
    EXPECT_EQ(MjResourceReader::get().readResource(std::string(under) + MjPointConfig::kFileName), table);
    // load() reads the file afresh, whereas getRows() was already filled by the test environment.
    const auto rows = MjPointConfig::load();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "b");
  }
}

}  // namespace
}  // namespace mj
