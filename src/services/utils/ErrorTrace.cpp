#include "services/utils/ErrorTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"

namespace mj {
namespace {

struct Receivers {
  ErrorTrace::Recorder recorder;
  ErrorTrace::Writer fallback;
  int depth = 0;  // > 0 while a report is being passed on
};

Receivers& receivers() {
  static Receivers r;
  return r;
}

// "module(symbol+offset) [address]" with the symbol demangled where possible.
std::string frameText(const char* raw) {
  std::string frame = raw;
  const auto open = frame.find('(');
  const auto plus = frame.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return frame;
  const std::string mangled = frame.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
  if (status != 0 || !name) return frame;
  return frame.substr(0, open + 1) + name.get() + frame.substr(plus);
}

// The call stack outward from the caller of debugTrace, one frame per line.
std::string callStack() {
  void* frames[32];
  const int count = backtrace(frames, 32);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
  std::string out;
  if (!symbols) return out;
  for (int i = 2; i < count; ++i) {
    out += '\t';
    out += frameText(symbols.get()[i]);
    out += '\n';
  }
  return out;
}

}  // namespace

std::string ErrorTrace::debugTrace(const std::string& message, const std::string& where) {
  std::string report = "APP ERROR: " + message + "\n";
  if (!where.empty()) report += "\tat " + where + "\n";
  report += callStack();

  Receivers& r = receivers();
  if (Log* log = Log::get()) {
    printInfo(report.c_str());
    log->flush();  // a crash that may follow must not take the report with it
  } else if (r.fallback) {
    r.fallback(report);
  }
  // An error raised while a report is passed on (an "on.debug" listener failing) is only logged,
  // so that it cannot start an endless round of reports.
  if (r.depth > 0) return report;
  ++r.depth;
  try {
    if (r.recorder) r.recorder(message);
    if (MsgManager* bus = getMsgManager()) bus->sendMsg("on.debug", pf::Table{{"msg", report}});
  } catch (...) {
    // The report is already written; a failing receiver must not raise a second error.
  }
  --r.depth;
  return report;
}

std::string ErrorTrace::handleError(const std::string& where, const std::string& what) {
  return debugTrace(what, where);
}

void ErrorTrace::setClientErrorRecorder(Recorder recorder) {
  receivers().recorder = std::move(recorder);
}

bool ErrorTrace::hasClientErrorRecorder() { return static_cast<bool>(receivers().recorder); }

void ErrorTrace::setFallbackWriter(Writer writer) { receivers().fallback = std::move(writer); }

void ErrorTrace::reset() { receivers() = Receivers{}; }

}  // namespace mj
