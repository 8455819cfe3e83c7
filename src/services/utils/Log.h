#pragma once
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/utils/DebugSwitches.h"
#include "services/utils/LogFormat.h"

namespace mj {

enum class LogFamily { App, Info, Http, Socket, Manager, St, Ai, Dump, Count };

// The application log: one file per process, one line per event of interest, developer builds only.
// A line is "[hh:mm:ss TAG] text"; the file "<user-data dir>app_<%Y%m%d_%H%M_%S>.txt" is named by the
// time of its first line and opened for appending; when that name is taken by something else (a
// link planted in its place), by one of the next seconds', and standard error says so. Lines never
// go to the console. Opening a file
// removes the oldest log files of the directory beyond the newest kKeptLogFiles.
//
// Lines are buffered, so that a flood of them costs a system call per kBufferBytes, not per line:
// the buffer is written out when it is full, once its oldest line has waited kFlushSeconds (checked
// at every line and by the frame loop at every pass), at once after an error line (a text starting
// with "ERROR") and the global error handler's report, when the program ends, and on a crash signal
// once flushOnCrash is called. A process killed outright (no handler can run) loses at most the
// lines of the last kFlushSeconds and one frame-loop pass, never more than kBufferBytes, and never
// an error line or anything written before one.
class Log {
 public:
  using Clock = std::function<std::tm()>;             // local wall-clock time
  using PathProvider = std::function<std::string()>;  // user-data directory, ending with a separator
  using SteadyClock = std::function<double()>;        // seconds on a clock that never goes back

  static constexpr std::size_t kKeptLogFiles = 10;
  static constexpr std::size_t kBufferBytes = 64 * 1024;
  static constexpr double kFlushSeconds = 0.5;
  // The names a log file may take: that of its first line's time and of the seconds after it.
  static constexpr int kNameTries = 10;

  // Loading fixes which families write, from the switches as they are at that moment, and sends the
  // platform's own failure lines into the application family.
  static Log& load();
  static Log* get();  // none until loaded
  static void reset();
  // From now on a crash signal (a bad memory access, an abort, a bad instruction or arithmetic)
  // writes the buffered lines out before the process ends as the signal ends it.
  static void flushOnCrash();

  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  ~Log();

  void setClock(Clock clock);
  void setSteadyClock(SteadyClock clock);
  void setUserDataPathProvider(PathProvider provider);
  bool isFamilyOn(LogFamily family) const;
  void writeLine(const char* tag, const std::string& text);
  // Writes out the buffered lines.
  void flush();
  // Writes them out once the oldest has waited kFlushSeconds.
  void flushIfDue();
  // The open log file, "" while none is open.
  const std::string& getFilePath() const { return filePath_; }

 private:
  Log();
  const std::string& timeText(const std::tm& now);
  bool openFile(const std::tm& now);
  static std::string pathAt(const std::string& dir, const std::tm& now, int later);

  std::array<bool, static_cast<std::size_t>(LogFamily::Count)> families_{};
  Clock clock_;
  SteadyClock steadyClock_;
  PathProvider userDataPath_;
  std::unique_ptr<char[]> buffer_;  // the file's, freed after the file is closed
  std::FILE* file_ = nullptr;
  std::optional<double> waitingSince_;  // when the oldest line not written out yet was buffered
  std::string filePath_;
  std::string lastRefusedPath_;  // the first name tried when no name would open
  std::tm cachedTime_{};
  std::string cachedText_;
};

template <class... Args>
void logFamilyLine(LogFamily family, const char* tag, const char* format, const Args&... args) {
  if constexpr (!kIsRelease) {
    Log* log = Log::get();
    if (log && log->isFamilyOn(family)) log->writeLine(tag, formatLog(format, args...));
  }
}

// The family line functions (format, arguments...).
template <class... A> void print_app(const char* f, const A&... a) { logFamilyLine(LogFamily::App, "APP", f, a...); }
template <class... A> void printInfo(const char* f, const A&... a) { logFamilyLine(LogFamily::Info, "INFO", f, a...); }
template <class... A> void print_http(const char* f, const A&... a) { logFamilyLine(LogFamily::Http, "HTTP", f, a...); }
template <class... A> void print_socket(const char* f, const A&... a) { logFamilyLine(LogFamily::Socket, "SOCKET", f, a...); }
template <class... A> void print_manager(const char* f, const A&... a) { logFamilyLine(LogFamily::Manager, "MANAGER", f, a...); }
template <class... A> void print_st(const char* f, const A&... a) { logFamilyLine(LogFamily::St, "ST", f, a...); }
template <class... A> void print_ai(const char* f, const A&... a) { logFamilyLine(LogFamily::Ai, "AI", f, a...); }

}  // namespace mj
