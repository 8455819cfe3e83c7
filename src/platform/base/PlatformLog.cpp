#include "platform/base/PlatformLog.h"

#include <cstdio>
#include <utility>

namespace pf {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void setPlatformLogSink(LogSink s) { sink() = std::move(s); }

void platformLog(LogLevel level, const std::string& line) {
  if (sink()) {
    sink()(level, line);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", level == LogLevel::Error ? "ERROR" : "INFO", line.c_str());
}

}  // namespace pf
