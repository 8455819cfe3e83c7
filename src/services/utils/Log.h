#pragma once
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "services/utils/DebugSwitches.h"
#include "services/utils/LogFormat.h"

namespace mj {

enum class LogFamily { App, Info, Http, Socket, Manager, St, Ai, Dump, Count };

// The application log: one file per process, one line per event of interest, developer builds only.
// A line is "[hh:mm:ss TAG] text"; the file "<user-data dir>app_<%Y%m%d_%H%M_%S>.txt" is named by the
// time of its first line and opened for appending, line-buffered. Lines never go to the console.
// Opening a file removes the oldest log files of the directory beyond the newest kKeptLogFiles.
class Log {
 public:
  using Clock = std::function<std::tm()>;             // local wall-clock time
  using PathProvider = std::function<std::string()>;  // user-data directory, ending with a separator

  static constexpr std::size_t kKeptLogFiles = 10;

  // Loading fixes which families write, from the switches as they are at that moment, and sends the
  // platform's own failure lines into the application family.
  static Log& load();
  static Log* get();  // none until loaded
  static void reset();

  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  ~Log();

  void setClock(Clock clock);
  void setUserDataPathProvider(PathProvider provider);
  bool isFamilyOn(LogFamily family) const;
  void writeLine(const char* tag, const std::string& text);
  // The open log file, "" while none is open.
  const std::string& getFilePath() const { return filePath_; }

 private:
  Log();
  const std::string& timeText(const std::tm& now);
  bool openFile(const std::tm& now);

  std::array<bool, static_cast<std::size_t>(LogFamily::Count)> families_{};
  Clock clock_;
  PathProvider userDataPath_;
  std::FILE* file_ = nullptr;
  std::string filePath_;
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
