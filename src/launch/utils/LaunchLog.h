#pragma once
#include <string>

#include "launch/configs/LaunchConfig.h"
#include "services/utils/LogValue.h"
#include "platform/base/SourceLocation.h"

namespace mj::launch {

// The launcher's log family ("LAUNCH"). Lines go to the console, and with the log-file switch on to
// "<user-data directory>launch_<opening time>.txt", opened at the first line and kept open; opening
// one removes the oldest beyond as many as the application's log keeps. Only
// while kDebugLaunch is on is anything written, so release builds log nothing from the launcher.
class LaunchLog {
 public:
  static void print(const std::string& text);
  // The user-data directory the file goes to; empty leaves the file closed (tried again next line).
  static void setDirectory(const std::string& directory);
  // Closes the file; the next line opens a new one.
  static void reset();
};

// Both on in developer builds, as the log is loaded.
inline bool kDebugLaunch = kIsDebug;
inline bool kLaunchLogFile = kDebugLaunch;

void print_launch(const std::string& text);
// A readable dump of the value through print_launch, in the app's dump form ("dump from:", sorted and
// aligned keys, "*REF*", "*MAX NESTING*", secrets as "***"); nothing while kDebugLaunch is off.
void dump_launch(const LogValue& value, const std::string& description = "<var>", int nesting = 3,
                 pf::SourceLocation from = pf::SourceLocation::current());

}  // namespace mj::launch
