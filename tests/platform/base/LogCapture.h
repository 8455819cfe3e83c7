#pragma once
#include <string>
#include <vector>

#include "platform/base/PlatformLog.h"

namespace testsupport {

// Collects the platform's log lines, with their levels, while it lives.
struct LogCapture {
  std::vector<std::string> lines;
  std::vector<pf::LogLevel> levels;
  LogCapture() {
    pf::setPlatformLogSink([this](pf::LogLevel level, const std::string& line) {
      lines.push_back(line);
      levels.push_back(level);
    });
  }
  ~LogCapture() { pf::setPlatformLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines of the level that begin with the text.
  int count(pf::LogLevel level, const std::string& start) const {
    int n = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) n += levels[i] == level && lines[i].starts_with(start);
    return n;
  }
  std::string all() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
};

}  // namespace testsupport
