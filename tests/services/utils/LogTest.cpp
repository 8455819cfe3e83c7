/*
 * Exercises the log against a temporary folder with clocks the tests set by hand: line format,
 * file naming, pruning of old files, buffering, crash behaviour and table dumps. The log is a
 * global object that fixes its line families when it loads, so a test sets the switches first and
 * calls load() after. The file is opened by the first line that is kept, and its name normally
 * comes from that line's time. Lines are buffered, so contents() flushes before it reads. Loss of
 * lines is tested in forked child processes, because the process must really end.
 */
#include "services/utils/Log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "services/utils/ErrorTrace.h"
#include "services/utils/LogDump.h"
#include "platform/base/Json.h"
#include "platform/base/PlatformLog.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// A time on 7 March 2024; months count from 0 and years from 1900, as std::tm has them.
std::tm at(int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { applyBuildSwitches(false); }
  // The log is closed before the temporary folder and the clock members go, since its callbacks
  // point into this fixture. The switches are global and some tests change them.
  void TearDown() override {
    Log::reset();
    applyBuildSwitches(false);
  }

  // Loads logging with the switches as they are, writing into the temp folder at 09:05:03.
  Log& load() {
    Log::reset();
    Log& log = Log::load();
    // The callbacks read the members at each call, so a test can change now_ or userDir_ after
    // loading.
    log.setClock([this] { return now_; });
    log.setUserDataPathProvider([this] { return userDir_; });
    return log;
  }

  std::vector<std::filesystem::path> files() const {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) out.push_back(entry.path());
    return out;
  }

  // What the file holds once the buffered lines are written out.
  std::string contents() const {
    if (Log* log = Log::get()) log->flush();
    auto all = files();
    // Any number of files but one gives a text that matches no log, so a failed comparison shows
    // the count.
    if (all.size() != 1) return "<" + std::to_string(all.size()) + " files>";
    std::ifstream in(all[0]);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testsupport::TempDir dir_;
  // Initialised from dir_, which must therefore be declared before it.
  std::string userDir_ = dir_.str();
  std::tm now_ = at(9, 5, 3);
};

TEST_F(LogTest, LinesCarryTimeAndTagAndTheFileIsNamedByTheFirstLine) {
  load();
  printInfo("a%db", 5);
  // Without arguments the text is printed as it is, and its percent sign is not read as a format.
  print_app("100%");
  print_http("%s=%d", std::string("code"), 200);
  print_socket("s");
  print_manager("m");
  print_st("st");
  print_ai("ai");
  EXPECT_EQ(contents(),
            "[09:05:03 INFO] a5b\n"
            "[09:05:03 APP] 100%\n"
            "[09:05:03 HTTP] code=200\n"
            "[09:05:03 SOCKET] s\n"
            "[09:05:03 MANAGER] m\n"
            "[09:05:03 ST] st\n"
            "[09:05:03 AI] ai\n");
  EXPECT_EQ(files()[0].filename(), "app_20240307_0905_03.txt");

  now_ = at(23, 59, 9);
  print_app("later");
  EXPECT_EQ(files().size(), 1u);  // one file per process, named by its first line
  EXPECT_NE(contents().find("[23:59:09 APP] later\n"), std::string::npos);
}

TEST_F(LogTest, FamiliesAreFixedWhenLoggingLoadsButTheFileSwitchIsReadEveryLine) {
  kDebugHTTP = false;
  load();
  kDebugHTTP = true;  // too late: the family stays silent
  print_http("dropped");
  kAppLogFile = false;
  print_app("dropped too");
  EXPECT_TRUE(files().empty());

  kAppLogFile = true;
  // The dropped lines opened no file, so the first kept line at 10:00:00 names it.
  now_ = at(10, 0, 0);
  print_app("kept");
  EXPECT_EQ(contents(), "[10:00:00 APP] kept\n");
  EXPECT_EQ(files()[0].filename(), "app_20240307_1000_00.txt");
}

TEST_F(LogTest, NoUserDataDirectoryDropsTheLineAndALaterLineTriesAgain) {
  userDir_ = "";
  load();
  print_app("lost");
  userDir_ = (dir_.path() / "missing" / "").string();  // a directory that cannot take a file
  print_app("lost too");
  userDir_ = dir_.str();
  // The clock moves on a second, since a log that failed to open is tried again for a line of a
  // later second.
  now_ = at(9, 5, 4);
  print_app("found");
  EXPECT_EQ(contents(), "[09:05:04 APP] found\n");
}

// Links planted at the log's names are never written through: the log takes the first name of
// the next seconds that is free, and standard error says why it is there; with every name taken it
// says the run has no log, and a line of a later second tries again.
TEST_F(LogTest, NamesTakenByLinksAreSkippedAndStandardErrorSaysWhereTheLogIsOrThatThereIsNone) {
  testsupport::TempDir outside;
  const std::filesystem::path target = outside.path() / "account.dat";
  std::ofstream(target) << "account";
  auto name = [](int second) { return "app_20240307_0905_" + std::string(second < 10 ? "0" : "") + std::to_string(second) + ".txt"; };
  // The links take the whole run of names that a line of 09:05:03 can try, one per second for
  // kNameTries seconds.
  for (int second = 3; second < 3 + Log::kNameTries; ++second) std::filesystem::create_symlink(target, dir_.path() / name(second));
  load();
  testing::internal::CaptureStderr();
  print_app("no name free");
  const std::string none = testing::internal::GetCapturedStderr();
  EXPECT_NE(none.find(name(3) + ": a symbolic link stands in its place"), std::string::npos) << none;
  EXPECT_NE(none.find("this run has no log"), std::string::npos) << none;
  EXPECT_EQ(Log::get()->getFilePath(), "");

  std::filesystem::remove(dir_.path() / name(3 + Log::kNameTries - 1));
  // The search now starts at second 04 and passes the remaining links until it reaches the freed
  // name, one second before its own last try.
  now_ = at(9, 5, 4);
  testing::internal::CaptureStderr();
  print_app("the last name is free");
  const std::string moved = testing::internal::GetCapturedStderr();
  const std::string path = Log::get()->getFilePath();
  EXPECT_EQ(std::filesystem::path(path).filename(), name(3 + Log::kNameTries - 1));
  EXPECT_NE(moved.find(name(4) + ": a symbolic link stands in its place; it is written at " + path), std::string::npos) << moved;
  Log::get()->flush();
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[09:05:04 APP] the last name is free\n");
  // Writing through a link would have changed this file outside the log folder.
  std::ifstream account(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(account), {}), "account");
}

TEST_F(LogTest, OpeningALogFileKeepsTheNewestTenOfTheFolder) {
  // Earlier starts, one a day at noon from 1 March; today is 7 March 09:05:03.
  auto earlier = [](int day) { return "app_202403" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "_1200_00.txt"; };
  struct Case {
    const char* name;
    int earlierFiles;  // days 1 .. n before the new file
    std::tm now;
    std::vector<int> keptDays;
  };
  // The new file is one of the ten, so nine earlier ones stay. With twenty before, days 12 to 20
  // stay, and day 11 goes although it is later than the new file's 7 March.
  const Case cases[] = {
      {"none before", 0, at(9, 5, 3), {}},
      {"nine before", 9, at(9, 5, 3), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"ten before", 10, at(9, 5, 3), {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"twenty before", 20, at(9, 5, 3), {12, 13, 14, 15, 16, 17, 18, 19, 20}},
  };
  // Files of other shapes stay whatever their number.
  const std::vector<std::string> others = {"app_notes.txt", "app_20240301_1200_00.txt.old", "state.dat",
                                           "app_2024030_1200_000.txt"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::reset();
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    // Some of these names come close to the log pattern, with another ending or other digit
    // groups, and must still not count as logs.
    for (const std::string& other : others) std::ofstream(dir_.path() / other) << "other";
    for (int day = 1; day <= c.earlierFiles; ++day) std::ofstream(dir_.path() / earlier(day)) << "old";
    now_ = c.now;
    load();
    print_app("new start");

    std::vector<std::string> expected = others;
    for (int day : c.keptDays) expected.push_back(earlier(day));
    expected.push_back("app_20240307_0905_03.txt");
    std::vector<std::string> names;
    for (const auto& file : files()) names.push_back(file.filename().string());
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
  }
}

TEST_F(LogTest, TheOpenFileIsKeptEvenWhenAClockSetBackNamesItTheOldest) {
  // Twelve files with seconds 10 to 21 plus the new one make thirteen. The open file stays and
  // leaves room for nine, seconds 13 to 21.
  for (int n = 0; n < 12; ++n) std::ofstream(dir_.path() / ("app_20300101_1200_" + std::to_string(10 + n) + ".txt"));
  load();
  print_app("clock set back");
  std::vector<std::string> names;
  for (const auto& file : files()) names.push_back(file.filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), Log::kKeptLogFiles);
  EXPECT_EQ(names.front(), "app_20240307_0905_03.txt");
  EXPECT_EQ(names[1], "app_20300101_1200_13.txt") << "the oldest of the others went";
  EXPECT_NE(Log::get()->getFilePath().find(names.front()), std::string::npos);
}

// Lines are buffered. A child process writes lines, then what the case does, and ends; the file it
// leaves must hold every line up to the case's last kept one, in order. The end of the program and
// a crash signal lose nothing; a process killed outright (no handler can run) loses at most the
// lines buffered since the last write-out: never an error line nor anything before it, nor a line
// older than the flush time.
TEST_F(LogTest, AKilledProcessLosesNoErrorLineNorWhatCameBeforeNorLinesOlderThanTheFlushTime) {
  const auto kill = [] { ::kill(::getpid(), SIGKILL); };
  const auto quit = [] {
    Log::reset();  // the program's end closes the log as the static objects go
    _exit(0);
  };
  struct Case {
    const char* name;
    int lines;                               // "line <i>" lines first, each padded to 100 bytes
    std::function<void(double& clock)> then;  // with the log's steady clock
    std::function<void()> end;
    std::string lastKept;                    // none: all the numbered lines
    int atLeastLines;                        // numbered lines the file must hold
  };
  // Where the child is killed, the line named in a case is the last one sure to be on disk, and
  // the later line "after" may be lost. A normal end or a caught signal must keep "after" as well.
  const Case cases[] = {
      {"an error line", 50, [](double&) { print_app("ERROR the table file is damaged"); }, kill,
       "ERROR the table file is damaged", 50},
      {"a platform error", 50, [](double&) { pf::platformLog(pf::LogLevel::Error, "no such file: a.png"); }, kill,
       "ERROR no such file: a.png", 50},
      {"the global error handler's report", 50, [](double&) { ErrorTrace::handleError("frame", "boom"); }, kill,
       "APP ERROR: boom", 50},
      {"a line after the flush time", 50, [](double& clock) {
         // The steady clock moves by exactly the flush time, so the next line is due to be written
         // out at once.
         clock += Log::kFlushSeconds;
         print_app("late");
       }, kill, "late", 50},
      {"the frame loop's pass after the flush time", 50, [](double& clock) {
         // No line is printed between the clock step and flushIfDue, which alone must write out
         // the buffered ones.
         clock += Log::kFlushSeconds;
         Log::get()->flushIfDue();
       }, kill, "", 50},
      {"a full buffer", 3 * static_cast<int>(Log::kBufferBytes / 100), [](double&) {}, kill, "",
       2 * static_cast<int>(Log::kBufferBytes / 100)},
      {"the end of the program", 50, [](double&) {}, quit, "] after", 50},
      {"an abort", 50, [](double&) {}, [] {
         Log::flushOnCrash();
         std::abort();
       }, "] after", 50},
      {"a bad memory access", 50, [](double&) {}, [] {
         Log::flushOnCrash();
         std::raise(SIGSEGV);
       }, "] after", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::reset();
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    // A killed process cannot report its result, so the child only writes and the parent judges
    // the file it leaves.
    const pid_t child = fork();
    if (child == 0) {
      double clock = 1000;
      Log& log = load();
      log.setSteadyClock([&clock] { return clock; });
      // In the full-buffer case these lines come to about three buffers, and at least two must
      // have been written out when the kill comes.
      for (int i = 0; i < c.lines; ++i) {
        std::string line = "line " + std::to_string(i) + " ";
        // The time and tag take 15 bytes and the line end 1, so each line is 100 bytes in the
        // file.
        print_app("%s", line + std::string(100 - 16 - line.size(), '.'));  // 16 bytes of time and tag
      }
      c.then(clock);
      print_app("after");
      c.end();
      // Reached only if the case's end returns; it keeps the child from running on through the
      // parent's checks.
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string text = contents();
    int kept = 0;
    while (text.find("] line " + std::to_string(kept) + " ") != std::string::npos) ++kept;
    EXPECT_GE(kept, c.atLeastLines);
    for (int i = 1; i < kept; ++i) {
      EXPECT_LT(text.find("] line " + std::to_string(i - 1) + " "), text.find("] line " + std::to_string(i) + " "));
    }
    if (!c.lastKept.empty()) {
      EXPECT_NE(text.find(c.lastKept), std::string::npos);
    }
  }
}

TEST_F(LogTest, ReleaseSwitchesWriteNothing) {
  applyBuildSwitches(true);
  load();
  printInfo("x");
  print_app("x");
  dump(pf::Table{{"a", 1}});
  EXPECT_TRUE(files().empty());
}

TEST_F(LogTest, PlatformLinesReachTheApplicationLog) {
  load();
  // The message is text, not a format, so its percent sign must come out unchanged.
  pf::platformLog(pf::LogLevel::Info, "opened 50% of it");
  pf::platformLog(pf::LogLevel::Error, "no such file: a.png");
  EXPECT_EQ(contents(),
            "[09:05:03 APP] opened 50% of it\n"
            "[09:05:03 APP] ERROR no such file: a.png\n");
}

// The dump lines without their time and tag, after the "dump from" line.
std::vector<std::string> dumpLines(const std::string& text, std::string* from = nullptr) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The stamp ends at the first "] "; what follows is the dumped text.
    const std::string body = line.substr(line.find("] ") + 2);
    if (body.rfind("dump from: ", 0) == 0) {
      if (from) *from = body;
      continue;
    }
    out.push_back(body);
  }
  return out;
}

TEST_F(LogTest, DumpSortsKeysAlignsThemAndWritesTheCaller) {
  load();
  auto table = LogTable::create();
  // The entries go in out of order; numbers come out first and in order, then texts, with the
  // equals signs lined up to the widest key.
  table->set("x", pf::Table("text"));
  table->set(2.0, pf::Table(2));
  table->set(1.0, pf::Table(1));
  dump(table, "t");
  std::string from;
  EXPECT_EQ(dumpLines(contents(), &from), (std::vector<std::string>{
                                              "- \"t\" = {",
                                              "-     1   = 1",
                                              "-     2   = 2",
                                              "-     \"x\" = \"text\"",
                                              "- }",
                                          }));
  EXPECT_NE(from.find("LogTest.cpp"), std::string::npos);
}

TEST_F(LogTest, DumpMarksReferencesNestingLimitsAndSecrets) {
  load();
  struct Case {
    const char* name;
    std::function<LogValue()> value;
    int nesting;
    std::vector<std::string> lines;
  };
  // The table holds itself, and the dump must stop at that entry instead of descending for ever.
  auto selfRef = LogTable::create();
  selfRef->set("me", LogValue(selfRef));
  // A secret key hides its whole value, even a nested table, and matches inside longer names such
  // as oldPassword.
  const Case cases[] = {
      {"self reference", [&] { return LogValue(selfRef); }, 3,
       {"- \"<var>\" = {", "-     \"me\" = *REF*", "- }"}},
      {"nesting 1", [] { return LogValue(pf::Table{{"in", {{"deep", 1}}}}); }, 1,
       {"- \"<var>\" = {", "-     \"in\" = *MAX NESTING*", "- }"}},
      {"secrets", [] {
         return LogValue(pf::Table{{"kPassword", "p4ss"}, {"token", {{"v", "abc"}}}, {"uid", 7}});
       }, 3,
       {"- \"<var>\" = {", "-     \"kPassword\" = ***", "-     \"token\"     = ***",
        "-     \"uid\"       = 7", "- }"}},
      {"password change", [] {
         return LogValue(pf::Table{{"oldPassword", "old1"}, {"newPassword", "new2"}, {"uid", 7}});
       }, 3,
       {"- \"<var>\" = {", "-     \"newPassword\" = ***", "-     \"oldPassword\" = ***",
        "-     \"uid\"         = 7", "- }"}},
      {"plain value", [] { return LogValue(pf::Table(nullptr)); }, 3, {"- \"<var>\" = nil"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::reset();
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    load();
    dump(c.value(), "<var>", c.nesting);
    EXPECT_EQ(dumpLines(contents()), c.lines);
  }
  selfRef->clear();  // break the cycle
}

// Values from outside reach the log in developer builds: a line and a dump stay bounded whatever
// their size, and say what was left out.
TEST_F(LogTest, LongLinesAndLargeDumpsAreCutSayingWhat) {
  // Each inner list has 32 entries, as many as a list may show, so the cut comes from the size of
  // the whole dump.
  auto wide = [] {
    pf::Table rows = pf::Table::array();
    for (int i = 0; i < 32; ++i) rows.push_back(pf::Table(std::vector<int>(32, i)));
    return rows;
  };
  struct Case {
    const char* name;
    std::function<void()> write;
    std::string marker;
  };
  // The markers give the full size: 1,048,576 bytes plus the 7 of "answer:" make 1,048,583. The
  // three-byte character starts at byte 4095, so 5,000 becomes 5,003. Of 10,000 entries 32 are
  // shown, leaving 9,968.
  const Case cases[] = {
      {"a line of a megabyte", [] { print_app("answer:%s", std::string(1 << 20, 'x')); }, "...(1048583 bytes)"},
      {"a line cut inside a character", [] { print_app("%s", std::string(5000, 'x').insert(4095, "东")); }, "...(5003 bytes)"},
      {"a text value of 100,000 bytes", [] { dump(pf::Table(std::string(100000, 't'))); }, "...(100000 bytes)\""},
      {"a list of 10,000 entries", [] { dump(pf::Table(std::vector<int>(10000, 7))); }, "*9968 MORE*"},
      {"32 lists of 32", [&] { dump(wide()); }, "- *CUT*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::reset();
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    load();
    c.write();
    const std::string text = contents();
    EXPECT_NE(text.find(c.marker), std::string::npos) << text.substr(0, 300);
    // The bound, 16,384 bytes, is for the whole file, including the stamps on each line.
    EXPECT_LT(text.size(), std::size_t{16} << 10);
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(pf::validUtf8(line), line) << "no character is cut apart";
    }
  }
}

TEST_F(LogTest, FamilyDumpsWriteWithTheAppTagAndFollowTheirFamily) {
  kDebugST = false;
  load();
  dump_st(pf::Table{{"a", 1}});
  EXPECT_TRUE(files().empty());
  // The HTTP family is on, and its dump still carries the tag APP.
  dump_http(pf::Table(3), "n");
  const std::string text = contents();
  EXPECT_NE(text.find("[09:05:03 APP] dump from: "), std::string::npos);
  EXPECT_NE(text.find("[09:05:03 APP] - \"n\" = 3\n"), std::string::npos);
}

}  // namespace
}  // namespace mj
