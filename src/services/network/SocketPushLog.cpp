/*
 * Lets the first pushes of a second through and counts the rest, until a one-shot timer or the
 * next second's first push writes the count.
 */
#include "services/network/SocketPushLog.h"

#include "services/utils/Log.h"

namespace mj {

// A second starts with the first push after the last one ended.
bool SocketPushLog::admit(pf::Scheduler& scheduler) {
  const double now = scheduler.getTime();
  if (!secondStart_ || now - *secondStart_ >= 1) {
    writeLeftOut();
    secondStart_ = now;
    logged_ = 0;
  }
  if (logged_ < kLoggedPerSecond) {
    ++logged_;
    return true;
  }
  if (leftOut_++ == 0) {
    // Only the first push left out sets the timer: 0.3 s into the second, it waits 0.7 s.
    const float rest = static_cast<float>(*secondStart_ + 1 - now);
    summary_ = pf::Timer::scheduleOnce(scheduler, [this] { writeLeftOut(); }, rest, this);
  }
  return false;
}

void SocketPushLog::writeLeftOut() {
  summary_.cancel();
  if (leftOut_ == 0) return;
  print_socket("<~~ SocketClient: %d more pushes in this second, not logged", leftOut_);
  leftOut_ = 0;
}

}  // namespace mj
