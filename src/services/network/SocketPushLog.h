#pragma once
#include <optional>

#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

// How much of the pushes the developer log writes: each push (its name, time and record) up to
// kLoggedPerSecond in a second; past that, one line at the end of the second counts the pushes
// left out. A flood from the server then costs the log a few lines a second, not a dump a push.
class SocketPushLog {
 public:
  static constexpr int kLoggedPerSecond = 20;

  SocketPushLog() = default;
  SocketPushLog(const SocketPushLog&) = delete;
  SocketPushLog& operator=(const SocketPushLog&) = delete;

  // Whether the push arriving now (by the scheduler's clock) is written; one that is not is
  // counted for the summary, which the scheduler writes at the end of the second.
  bool admit(pf::Scheduler& scheduler);

 private:
  void writeLeftOut();

  std::optional<double> secondStart_;
  int logged_ = 0;
  int leftOut_ = 0;
  pf::Timer summary_;
};

}  // namespace mj
