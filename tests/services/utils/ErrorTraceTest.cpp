/*
 * Checks where an error report goes: to the log, to the client error recorder and to listeners of
 * "on.debug", or to a fallback writer while no log is loaded. The report goes to those receivers
 * that exist, and a missing or failing one must not raise a further error. Log, bus, recorder and
 * build switches are global, so the fixture resets them before and after each test, and each test
 * sets up just the receivers it needs.
 */
#include "services/utils/ErrorTrace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "support/TempDir.h"

namespace mj {
namespace {

class ErrorTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    applyBuildSwitches(false);
    ErrorTrace::reset();
    resetMsgManager();
    Log::reset();
  }
  void TearDown() override {
    ErrorTrace::reset();
    resetMsgManager();
    Log::reset();
    applyBuildSwitches(false);
  }
  void loadLog() {
    // Sends the log into the temporary folder, where logText and the release test look for it.
    Log::load().setUserDataPathProvider([this] { return dir_.str(); });
  }
  std::string logText() const {
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    // Returns the text of the first file found and an empty text if there is none, which suits
    // tests that write a single log.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      return text.str();
    }
    return "";
  }
  void listenDebug() {
    regMsg(&owner_, [this](const std::string&, const BusPayload& p) {
      debugMsgs_.push_back(p.data.value("msg", ""));
    }, "on.debug");
  }

  testsupport::TempDir dir_;
  // Its address identifies the listener at the bus; the value is not used.
  int owner_ = 0;
  std::vector<std::string> debugMsgs_;
};

TEST_F(ErrorTraceTest, AReportIsLoggedCountedAndAnnounced) {
  loadLog();
  listenDebug();
  std::vector<std::string> recorded;
  ErrorTrace::setClientErrorRecorder([&](const std::string& m) { recorded.push_back(m); });

  const std::string report = ErrorTrace::handleError("timer", "index out of range");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(report.rfind("APP ERROR: index out of range\n", 0), 0u);
  EXPECT_NE(report.find("at timer"), std::string::npos);
  EXPECT_EQ(recorded, std::vector<std::string>{"index out of range"});  // the message alone
  EXPECT_EQ(debugMsgs_, std::vector<std::string>{report});
  EXPECT_NE(logText().find("INFO] APP ERROR: index out of range"), std::string::npos);
}

TEST_F(ErrorTraceTest, MissingReceiversAreSkippedWithoutASecondError) {
  // Nothing exists yet, as during the boot.
  EXPECT_NO_THROW(ErrorTrace::debugTrace("early"));
  // The report must not create the bus manager merely to announce itself.
  EXPECT_EQ(getMsgManager(), nullptr);

  // The launcher's log takes the report while the application's log is not loaded.
  std::string written;
  ErrorTrace::setFallbackWriter([&](const std::string& r) { written = r; });
  ErrorTrace::debugTrace("before app log");
  EXPECT_EQ(written.rfind("APP ERROR: before app log", 0), 0u);
}

TEST_F(ErrorTraceTest, ReleaseSwitchesStillCountAndAnnounce) {
  applyBuildSwitches(true);
  loadLog();
  listenDebug();
  int recorded = 0;
  ErrorTrace::setClientErrorRecorder([&](const std::string&) { ++recorded; });
  ErrorTrace::debugTrace("shipped");
  EXPECT_EQ(recorded, 1);
  EXPECT_EQ(debugMsgs_.size(), 1u);
  // With the release switches the log writes no file at all, while the recorder and the listener
  // still get the report.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(ErrorTraceTest, AFailingDebugListenerDoesNotStartAnEndlessRoundOfReports) {
  listenDebug();
  int failing = 0;
  int calls = 0;
  regMsg(&failing, [&](const std::string&, const BusPayload&) {
    ++calls;
    // If this exception were reported like any other, the new report would reach this listener
    // again and the round would not end.
    throw std::runtime_error("dialog broke");
  }, "on.debug");
  int recorded = 0;
  ErrorTrace::setClientErrorRecorder([&](const std::string&) { ++recorded; });
  ErrorTrace::debugTrace("first");
  // At most one call, not exactly one: the test leaves open whether the failing listener is
  // reached, but a second report would show in the recorder's count below.
  EXPECT_LE(calls, 1);
  EXPECT_EQ(recorded, 1);
}

}  // namespace
}  // namespace mj
