/*
 * Wraps a scheduler's timer id in a move-only handle. The scheduler makes and owns the timer; a
 * null scheduler_ marks a handle that holds none, so neither a moved-from nor a cancelled handle
 * unschedules anything.
 */
#include "platform/engine/Timer.h"

#include <utility>

namespace pf {

Timer Timer::schedule(Scheduler& scheduler, std::function<void(float)> callback, const void* target,
                      float interval, unsigned repeat, float delay, bool paused) {
  return Timer(scheduler,
               scheduler.schedule(std::move(callback), target, interval, repeat, delay, paused));
}

Timer Timer::scheduleOnce(Scheduler& scheduler, std::function<void()> callback, float delay,
                          const void* target) {
  return Timer(scheduler, scheduler.scheduleOnce(std::move(callback), delay, target));
}

Timer::Timer(Timer&& other) noexcept
    : scheduler_(std::exchange(other.scheduler_, nullptr)), id_(other.id_) {}

Timer& Timer::operator=(Timer&& other) noexcept {
  // Without this check, self-assignment would cancel the handle's own timer.
  if (this == &other) return *this;
  // Comes first, as id_ is about to be overwritten.
  cancel();
  scheduler_ = std::exchange(other.scheduler_, nullptr);
  id_ = other.id_;
  return *this;
}

void Timer::cancel() {
  // Unknown ids (fired, or dropped by the scheduler) are ignored by unschedule.
  if (Scheduler* scheduler = std::exchange(scheduler_, nullptr)) scheduler->unschedule(id_);
}

}  // namespace pf
