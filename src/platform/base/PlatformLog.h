#pragma once
#include <functional>
#include <string>

namespace pf {

// The platform reports failures (missing file, bad input) as one line each through this sink.
// The application installs its own logger; until then lines go to standard error.
enum class LogLevel { Info, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

void setPlatformLogSink(LogSink sink);
void platformLog(LogLevel level, const std::string& line);

}  // namespace pf
