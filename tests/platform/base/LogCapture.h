#pragma once
#include <string>
#include <vector>

#include "platform/base/PlatformLog.h"

namespace testsupport {

// Collects the platform's log lines while it lives.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    pf::setPlatformLogSink([this](pf::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { pf::setPlatformLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
};

}  // namespace testsupport
