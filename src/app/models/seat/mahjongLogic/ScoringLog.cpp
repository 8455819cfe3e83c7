/*
 * Passes scoring messages to the platform log at info level, and drops them in release builds
 * before a table is turned into text.
 */
#include "app/models/seat/mahjongLogic/ScoringLog.h"

#include "platform/base/BuildConfig.h"
#include "platform/base/PlatformLog.h"

namespace mj {

void scoringInfo(const std::string& line) {
  if (pf::kIsRelease) return;
  pf::platformLog(pf::LogLevel::Info, line);
}

void scoringDump(const pf::Table& value, const std::string& title) {
  if (pf::kIsRelease) return;
  pf::platformLog(pf::LogLevel::Info, title + " " + value.dump());
}

}  // namespace mj
