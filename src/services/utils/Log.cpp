/*
 * Keeps the process's one log object and writes tagged lines through it into a buffered file. load
 * creates the object and routes the platform's lines into it; writeLine opens the file when none
 * is open, adds the line to the buffer and then decides whether to flush. Between lines, file_,
 * waitingSince_ and lastRefusedPath_ carry which file is open, since when text has waited and
 * which name failed. File names and stamps use the wall clock, while the waiting is measured on
 * the steady one.
 */
#include "services/utils/Log.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <string_view>
#include <filesystem>
#include <vector>

#include "services/utils/LogFiles.h"
#include "services/utils/LogText.h"
#include "platform/base/PlatformLog.h"

namespace mj {
namespace {

std::unique_ptr<Log>& instance() {
  static std::unique_ptr<Log> log;
  return log;
}

std::tm localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

double steadyNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool isErrorText(const std::string& text) { return std::string_view(text).starts_with("ERROR"); }

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The process is ending anyway: the lines go out, then the signal ends it as it would have.
void flushAndEnd(int signal) {
  // Without the default action back in place, raise would call this handler again instead of
  // ending the process.
  std::signal(signal, SIG_DFL);
  if (Log* log = Log::get()) log->flush();
  std::raise(signal);
}

bool sameSecond(const std::tm& a, const std::tm& b) {
  return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour &&
         a.tm_mday == b.tm_mday && a.tm_mon == b.tm_mon && a.tm_year == b.tm_year;
}

}  // namespace

Log& Log::load() {
  if (!instance()) {
    instance().reset(new Log());
    pf::setPlatformLogSink([](pf::LogLevel level, const std::string& line) {
      if (level == pf::LogLevel::Error) {
        // writeLine flushes at once for a text that starts with ERROR, so the prefix gets platform
        // failures into the file without the usual wait.
        print_app("ERROR %s", line);
      } else {
        print_app(line.c_str());
      }
    });
  }
  return *instance();
}

Log* Log::get() { return instance().get(); }

void Log::reset() {
  if (instance()) pf::setPlatformLogSink(nullptr);
  instance().reset();
}

void Log::flushOnCrash() {
  for (int signal : kCrashSignals) std::signal(signal, flushAndEnd);
}

Log::Log() : clock_(localNow), steadyClock_(steadyNow) {
  // The order has to match LogFamily, since isFamilyOn uses the enum value as the index: the third
  // switch, kDebugHTTP, belongs to Http.
  const bool switches[] = {kDebugApp, kDebugInfo, kDebugHTTP, kDebugSocket,
                           kDebugManager, kDebugST, kDebugAi, kDebugDump};
  for (std::size_t i = 0; i < families_.size(); ++i) families_[i] = !kIsRelease && switches[i];
}

Log::~Log() {
  // fclose writes out what is still buffered; buffer_ is a member and so outlives this body.
  if (file_) std::fclose(file_);
}

void Log::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(localNow); }

void Log::setSteadyClock(SteadyClock clock) { steadyClock_ = clock ? std::move(clock) : SteadyClock(steadyNow); }

void Log::setUserDataPathProvider(PathProvider provider) { userDataPath_ = std::move(provider); }

bool Log::isFamilyOn(LogFamily family) const {
  return families_[static_cast<std::size_t>(family)];
}

void Log::writeLine(const char* tag, const std::string& text) {
  if (kIsRelease || !kAppLogFile) return;
  const std::tm now = clock_();
  if (!file_ && !openFile(now)) return;
  std::string line = "[" + timeText(now) + " " + tag + "] " + cutLogText(text) + "\n";
  std::fputs(line.c_str(), file_);
  // The first line after a flush sets the time and later ones leave it, so they cannot push the
  // flush back: with lines at 10.0, 10.3 and 10.5 s, the third flushes all three.
  if (!waitingSince_) waitingSince_ = steadyClock_();
  if (isErrorText(text)) {
    flush();
  } else {
    flushIfDue();
  }
}

void Log::flush() {
  if (file_) std::fflush(file_);
  waitingSince_.reset();
}

void Log::flushIfDue() {
  if (waitingSince_ && steadyClock_() - *waitingSince_ >= kFlushSeconds) flush();
}

const std::string& Log::timeText(const std::tm& now) {
  // Lines of the same second reuse the text, so a burst formats its stamp once.
  if (cachedText_.empty() || !sameSecond(now, cachedTime_)) {
    cachedTime_ = now;
    cachedText_ = formatLog("%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
  }
  return cachedText_;
}

// A name taken by something that is no file of ours (a link planted in its place) does not leave
// the run without a log: the names of the next seconds are tried, and standard error says why the
// file is elsewhere, or that the run has none until a later line finds a name.
bool Log::openFile(const std::tm& now) {
  const std::string dir = userDataPath_ ? userDataPath_() : std::string();
  if (dir.empty()) return false;
  const std::string first = pathAt(dir, now, 0);
  if (first == lastRefusedPath_) return false;  // tried at this second already
  std::string refusal;
  for (int later = 0; later < kNameTries; ++later) {
    const std::string path = later == 0 ? first : pathAt(dir, now, later);
    pf::Result<std::FILE*> opened = LogFiles::openForAppending(path);
    if (!opened) {
      if (refusal.empty()) refusal = path + ": " + opened.error();
      continue;
    }
    std::FILE* file = opened.value();
    buffer_ = std::make_unique<char[]>(kBufferBytes);
    // setvbuf has to come before any other operation on the stream. file_ is still null here, so
    // no open stream uses the buffer that was just replaced.
    std::setvbuf(file, buffer_.get(), _IOFBF, kBufferBytes);
    file_ = file;
    filePath_ = path;
    lastRefusedPath_.clear();
    LogFiles::prune(dir, "app_", path, kKeptLogFiles);
    if (!refusal.empty()) {
      std::fprintf(stderr, "the app log cannot be written at %s; it is written at %s\n", refusal.c_str(), path.c_str());
    }
    return true;
  }
  lastRefusedPath_ = first;
  std::fprintf(stderr, "the app log cannot be written at %s, nor under the %d names after it: this run has no log for now\n",
               refusal.c_str(), kNameTries - 1);
  return false;
}

// The log file's name at the time `now` and `later` seconds after it.
std::string Log::pathAt(const std::string& dir, const std::tm& now, int later) {
  std::tm at = now;
  if (later != 0) {
    // The seconds may pass 59 here, and mktime carries them over: 23:59:55 with later at 7 gives
    // second 62, which becomes 00:00:02 of the next day. The -1 lets mktime work out daylight
    // saving for the new time.
    at.tm_sec += later;
    at.tm_isdst = -1;
    std::mktime(&at);
  }
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M_%S", &at);
  return formatLog("%sapp_%s.txt", dir, std::string(stamp));
}

}  // namespace mj
