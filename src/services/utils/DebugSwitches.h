#pragma once
#include "platform/base/BuildConfig.h"

namespace mj {

// The release switch of the application: true in the shipped build.
inline constexpr bool kIsRelease = pf::kIsRelease;

// Log family switches. Developer builds turn them all on; release builds leave them off.
// The families read them once, when logging is loaded; kAppLogFile is read at every line.
inline bool kDebugApp = !kIsRelease;
inline bool kDebugInfo = !kIsRelease;
inline bool kDebugHTTP = !kIsRelease;
inline bool kDebugSocket = !kIsRelease;
inline bool kDebugManager = !kIsRelease;
inline bool kDebugST = !kIsRelease;
inline bool kDebugAi = !kIsRelease;
inline bool kAppLogFile = !kIsRelease;
// The general dump is on unless the build is a release build.
inline bool kDebugDump = !kIsRelease;

// Sets every switch as the build configuration does for a release or a developer build.
inline void applyBuildSwitches(bool isRelease) {
  const bool on = !isRelease;
  kDebugApp = kDebugInfo = kDebugHTTP = kDebugSocket = on;
  kDebugManager = kDebugST = kDebugAi = on;
  kAppLogFile = on;
  kDebugDump = on;
}

}  // namespace mj
