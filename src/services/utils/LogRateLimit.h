#pragma once
#include <functional>
#include <optional>

#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

// How many lines of one kind the developer log writes: up to `perSecond` in a second (by the
// scheduler's clock); past that, one line at the end of the second counts the ones left out. A
// flood from the server then costs the log a few lines a second, not a line or a dump an event.
class LogRateLimit {
 public:
  // Writes the line that counts the left-out ones.
  using Summary = std::function<void(int leftOut)>;

  LogRateLimit(int perSecond, Summary summary) : perSecond_(perSecond), summary_(std::move(summary)) {}
  LogRateLimit(const LogRateLimit&) = delete;
  LogRateLimit& operator=(const LogRateLimit&) = delete;

  // Whether the line due now is written; one that is not is counted for the summary, which the
  // scheduler writes at the end of the second.
  bool admit(pf::Scheduler& scheduler);

 private:
  void writeLeftOut();

  int perSecond_;
  Summary summary_;
  std::optional<double> secondStart_;
  int logged_ = 0;
  int leftOut_ = 0;
  pf::Timer summaryTimer_;
};

}  // namespace mj
