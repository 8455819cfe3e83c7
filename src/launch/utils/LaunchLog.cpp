/*
 * Writes the launcher's debug lines to the console and, if switched on, to a log file of its own.
 * Both print_launch and dump_launch end in LaunchLog::print, which adds the time and cuts the text
 * before writing. All of it shares one static state holding the directory, the open file and the
 * last clock text. The file is opened by the first line written after a directory is set. No lock
 * guards this state.
 */
#include "launch/utils/LaunchLog.h"

#include <cstdio>
#include <ctime>
#include <iostream>

#include "services/utils/Log.h"
#include "services/utils/LogDump.h"
#include "services/utils/LogFiles.h"
#include "services/utils/LogText.h"

namespace mj::launch {
namespace {

// One per process; out stays null until a line is written with a directory set.
struct LogFile {
  std::string directory;
  std::FILE* out = nullptr;
  // No real clock second equals -1, so the first line always builds its time text.
  std::time_t lastSecond = -1;
  std::string timeText;
};

LogFile& state() {
  static LogFile file;
  return file;
}

std::string localTime(const char* format, std::time_t when) {
  std::tm parts{};
  localtime_r(&when, &parts);
  char text[64];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

// The clock text is worked out at most once a second.
const std::string& timeText() {
  LogFile& file = state();
  const std::time_t now = std::time(nullptr);
  if (now != file.lastSecond) {
    file.lastSecond = now;
    file.timeText = localTime("%H:%M:%S", now);
  }
  return file.timeText;
}

void writeToFile(const std::string& line) {
  LogFile& file = state();
  if (!file.out) {
    // Without a directory the line reaches the console only.
    if (file.directory.empty()) return;
    // The directory is joined as it stands, so it must end with a separator.
    const std::string path = file.directory + "launch_" + localTime("%Y%m%d_%H%M_%S", std::time(nullptr)) + ".txt";
    file.out = LogFiles::openForAppending(path).valueOr(nullptr);
    // A failed open leaves out null, so the next line tries again under a new time.
    if (!file.out) return;
    // As many files are kept as of the application's log.
    LogFiles::prune(file.directory, "launch_", path, Log::kKeptLogFiles);
  }
  std::fputs((line + '\n').c_str(), file.out);
  // Flushed after each line, so a crash of the program doesn't lose the lines already written.
  std::fflush(file.out);
}

}  // namespace

void LaunchLog::print(const std::string& text) {
  if (!kDebugLaunch) return;
  const std::string line = "[" + timeText() + " LAUNCH] " + cutLogText(text);
  std::cout << line << '\n';
  if (kLaunchLogFile) writeToFile(line);
}

// A file already open stays in use; the new directory counts only after reset.
void LaunchLog::setDirectory(const std::string& directory) { state().directory = directory; }

void LaunchLog::reset() {
  LogFile& file = state();
  if (file.out) std::fclose(file.out);
  file.out = nullptr;
  file.directory.clear();
}

void print_launch(const std::string& text) { LaunchLog::print(text); }

void dump_launch(const LogValue& value, const std::string& description, int nesting, pf::SourceLocation from) {
  // Checked here as well, to save building the dump's lines when nothing would be printed.
  if (!kDebugLaunch) return;
  for (const std::string& line : dumpLines(value, description, nesting, from)) LaunchLog::print(line);
}

}  // namespace mj::launch
