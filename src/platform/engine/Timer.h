#pragma once
#include <functional>

#include "platform/engine/Scheduler.h"

namespace pf {

// An owning handle to one scheduler timer. Dropping the handle, assigning another handle over it or
// cancel() cancels its timer; moving hands the timer on. isActive() answers whether the timer is
// still scheduled (paused counts): false once it has fired its last time, after any cancelling
// (through the handle, its target's timers or a scheduler reset) and for an empty handle.
// The scheduler must outlive the handle. It never reuses an id, so a handle left over from before a
// reset cancels nothing it does not own.
class Timer {
 public:
  Timer() = default;
  // The timers of Scheduler::schedule and Scheduler::scheduleOnce, with the same rules.
  [[nodiscard]] static Timer schedule(Scheduler& scheduler, std::function<void(float)> callback,
                                      const void* target, float interval,
                                      unsigned repeat = Scheduler::kRepeatForever, float delay = 0,
                                      bool paused = false);
  [[nodiscard]] static Timer scheduleOnce(Scheduler& scheduler, std::function<void()> callback,
                                          float delay, const void* target = nullptr);

  ~Timer() { cancel(); }
  Timer(Timer&& other) noexcept;
  Timer& operator=(Timer&& other) noexcept;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void cancel();
  bool isActive() const { return scheduler_ && scheduler_->isScheduled(id_); }

 private:
  Timer(Scheduler& scheduler, Scheduler::TimerId id) : scheduler_(&scheduler), id_(id) {}

  Scheduler* scheduler_ = nullptr;  // null: the handle holds no timer
  Scheduler::TimerId id_{};
};

}  // namespace pf
