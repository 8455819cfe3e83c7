#include "services/utils/LogRateLimit.h"

namespace mj {

// A second starts with the first line after the last one ended.
bool LogRateLimit::admit(pf::Scheduler& scheduler) {
  const double now = scheduler.getTime();
  if (!secondStart_ || now - *secondStart_ >= 1) {
    writeLeftOut();
    secondStart_ = now;
    logged_ = 0;
  }
  if (logged_ < perSecond_) {
    ++logged_;
    return true;
  }
  if (leftOut_++ == 0) {
    const float rest = static_cast<float>(*secondStart_ + 1 - now);
    summaryTimer_ = pf::Timer::scheduleOnce(scheduler, [this] { writeLeftOut(); }, rest, this);
  }
  return false;
}

void LogRateLimit::writeLeftOut() {
  summaryTimer_.cancel();
  if (leftOut_ == 0) return;
  summary_(leftOut_);
  leftOut_ = 0;
}

}  // namespace mj
