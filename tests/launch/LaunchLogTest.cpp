/*
 * Checks the launcher's log on real files in a temporary directory and on captured standard
 * output. The file tests turn on both switches, give the log a directory and print a line, which
 * opens the file and prunes older ones; the dump test keeps the file off and reads the console
 * text. The log and its switches are shared by the whole process, so they have to be put back
 * after a test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "launch/utils/LaunchLog.h"
#include "services/utils/Log.h"
#include "support/TempDir.h"

namespace mj::launch::test {
namespace {

// Gives a test its own directory and restores the log and both switches afterwards, so that a
// switch left on cannot leak into later tests.
class LaunchLogFile : public ::testing::Test {
 protected:
  void TearDown() override {
    LaunchLog::reset();
    kDebugLaunch = kLaunchLogFile = kIsDebug;
  }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().string());
    return names;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  testsupport::TempDir dir;
};

TEST_F(LaunchLogFile, LinesGoToOneFileOfTheUserDataDirectoryWhileTheSwitchesAreOn) {
  kDebugLaunch = kLaunchLogFile = true;
  print_launch("before the directory is known");
  EXPECT_TRUE(files().empty()) << "no directory: nothing is written, the next line tries again";
  LaunchLog::setDirectory(dir.str());
  print_launch("first");
  print_launch("second");
  ASSERT_EQ(files().size(), 1u);
  const std::string name = std::filesystem::path(files()[0]).filename().string();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(launch_\d{8}_\d{4}_\d{2}\.txt)"))) << name;
  // The pattern has to match the whole content, so it also proves that the line printed before the
  // directory was known is not written later.
  EXPECT_TRUE(std::regex_match(read(files()[0]),
                               std::regex(R"(\[\d\d:\d\d:\d\d LAUNCH\] first\n\[\d\d:\d\d:\d\d LAUNCH\] second\n)")))
      << read(files()[0]);

  // The file switch stays on here: turning off the launcher's log alone is enough to stop the
  // writing.
  kDebugLaunch = false;  // as in release builds
  print_launch("third");
  EXPECT_EQ(read(files()[0]).find("third"), std::string::npos);
}

// Opening the file prunes the launcher's older files as the application's log prunes its own,
// and leaves every other file of the directory alone.
TEST_F(LaunchLogFile, OpeningTheFileKeepsTheNewestOfItsOwnFilesOnly) {
  struct Case {
    const char* name;
    int older;            // launcher files of earlier starts, a day apart
    std::size_t kept;     // of them, beside the new one
  };
  // The new file takes one of the kept places, hence the minus one; with four older files nothing
  // has to go.
  const Case cases[] = {{"fewer than kept", 4, 4}, {"a pile of earlier starts", 46, Log::kKeptLogFiles - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    LaunchLog::reset();
    std::vector<std::string> older;
    for (int i = 0; i < c.older; ++i) {
      char name[64];
      // Spreads the dates over months of 28 days, so they are valid and rise with i: 27 gives
      // 20200128, 28 gives 20200201 and 45 gives 20200218.
      std::snprintf(name, sizeof name, "launch_2020%02d%02d_1200_00.txt", 1 + i / 28, 1 + i % 28);
      older.push_back(name);
      std::ofstream(dir.str() + name) << "old";
    }
    // Near misses on purpose: a dated name with another prefix, and the launcher's prefix without
    // a date.
    const std::vector<std::string> others = {"app_20200101_1200_00.txt", "launch_notes.txt", "vk_user_default.dat"};
    for (const std::string& name : others) std::ofstream(dir.str() + name) << "other";
    kDebugLaunch = kLaunchLogFile = true;
    LaunchLog::setDirectory(dir.str());
    print_launch("start");
    for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(dir.str() + name)) << name;
    for (int i = 0; i < c.older; ++i) {
      // Counts from the newest end: of 46 files, i = 45 is the first newest and i = 0 the 46th.
      const bool newest = static_cast<std::size_t>(c.older - i) <= c.kept;
      EXPECT_EQ(std::filesystem::exists(dir.str() + older[i]), newest) << older[i];
    }
    EXPECT_EQ(files().size(), c.kept + 1 + others.size());
  }
}

TEST_F(LaunchLogFile, ADumpListsSortedAlignedKeysUpToItsNestingAndHidesSecrets) {
  kDebugLaunch = true;
  kLaunchLogFile = false;
  // The keys are given out of order and expected sorted. At nesting 2 the map "deep" is opened but
  // the map "in" inside it is not, and the value of "kpwd" is masked.
  const pf::Table value{{"b", 1}, {"long", "x"}, {"kpwd", "secret"}, {"deep", {{"in", {{"more", 1}}}}}};
  testing::internal::CaptureStdout();
  dump_launch(value, "LocalData:", 2);
  const std::string out = testing::internal::GetCapturedStdout();
  std::vector<std::string> lines;
  std::stringstream stream(out);
  // Cuts the time tag, which changes from run to run, and keeps the spaces after it that show the
  // nesting.
  for (std::string line; std::getline(stream, line);) lines.push_back(line.substr(line.find("] ") + 2));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("dump from: ", 0), 0u) << lines[0];
  // The dump names the source file that called it, so renaming this file means changing this line.
  EXPECT_NE(lines[0].find("LaunchLogTest.cpp"), std::string::npos) << lines[0];
  const std::vector<std::string> body(lines.begin() + 1, lines.end());
  EXPECT_EQ(body, (std::vector<std::string>{"- \"LocalData:\" = {", "-     \"b\"    = 1", "-     \"deep\" = {",
                                            "-         \"in\" = *MAX NESTING*", "-     }", "-     \"kpwd\" = ***",
                                            "-     \"long\" = \"x\"", "- }"}))
      << out;

  testing::internal::CaptureStdout();
  kDebugLaunch = false;
  dump_launch(value);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "nothing while the launcher's log is off";
}

}  // namespace
}  // namespace mj::launch::test
