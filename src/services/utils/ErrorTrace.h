#pragma once
#include <functional>
#include <string>

namespace mj {

// The global error handler: every error that escapes a callback at a dispatch boundary (timer, bus,
// touch, network completion) becomes one report, which is logged, counted as a client-error
// statistics event and announced as "on.debug" with {msg: report}; the program carries on.
class ErrorTrace {
 public:
  using Recorder = std::function<void(const std::string& message)>;
  using Writer = std::function<void(const std::string& report)>;

  // Builds the report ("APP ERROR: " message, then the call stack) and passes it on, skipping every
  // step whose receiver does not exist yet. Returns the report.
  static std::string debugTrace(const std::string& message, const std::string& where = "");
  // The handler installed at every dispatch boundary: where it was caught and what was raised.
  static std::string handleError(const std::string& where, const std::string& what);

  // The statistics manager's client-error event (stLEClientError).
  static void setClientErrorRecorder(Recorder recorder);
  static bool hasClientErrorRecorder();
  // The launcher's log, which takes reports while the application's log is not loaded.
  static void setFallbackWriter(Writer writer);
  static void reset();
};

}  // namespace mj
