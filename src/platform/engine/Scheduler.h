#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/CallbackGuard.h"

namespace pf {

// Timers on a virtual clock that only update(dt) advances, so tests drive time and nothing sleeps.
//
// A timer fires first once `delay` has passed (or `interval` when there is no delay), then every
// `interval`; interval 0 fires on every update. `repeat` counts the repetitions after the first
// firing, so repeat n fires n + 1 times and kRepeatForever never stops. A timer fires at most once per
// update; the fraction past its due time carries over, but a backlog larger than one interval is
// dropped (a long stall does not replay missed firings). Timers due in the same update fire in the
// order they were scheduled. A timer scheduled during an update first counts time in the next one,
// so a delay of 0 fires on the next tick.
//
// Callbacks may schedule, cancel (themselves included) and pause freely while an update runs.
class Scheduler {
 public:
  using TimerId = std::uint64_t;
  static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void update(float dt);
  // Seconds of virtual time since start (or since reset), paused periods included.
  double getTime() const { return time_; }
  // Virtual seconds until the next timer fires (0: in the next update); none while no timer can
  // fire (none is scheduled, each is paused, or the scheduler is). A frame loop may wait that long.
  std::optional<double> getTimeToNextFiring() const;

  // The callback receives the time since the timer last fired (or was scheduled).
  // `paused` starts the timer paused; resumeTarget starts it.
  TimerId schedule(std::function<void(float)> callback, const void* target, float interval,
                   unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
  TimerId scheduleOnce(std::function<void()> callback, float delay, const void* target = nullptr);

  void unschedule(TimerId id);
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();
  bool isScheduled(TimerId id) const;

  // Pausing a target holds its timers (their time stands still) and those scheduled for it later.
  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // A paused scheduler still advances its clock but fires nothing.
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }

  // Exceptions from callbacks go here; without a handler they propagate out of update().
  void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

  // Drops every timer and target state and sets the clock back to 0. Ids keep rising (they are
  // never reused), so an id from before the reset never names a later timer.
  void reset();
  std::size_t getTimerCount() const { return byId_.size(); }

 private:
  struct Timer {
    TimerId id = 0;
    const void* target = nullptr;
    std::function<void(float)> callback;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned remaining = 0;  // firings left after the next one
    bool useDelay = false;
    bool paused = false;
    bool cancelled = false;
  };

  static double timeToFire(const Timer& timer);
  void tick(Timer& timer, float dt);
  void fire(Timer& timer, float elapsed);
  void cancel(Timer& timer);
  void compactIfWasteful();
  void compact();

  std::vector<std::unique_ptr<Timer>> timers_;  // in scheduling order; cancelled ones await compact()
  std::unordered_map<TimerId, Timer*> byId_;
  std::unordered_map<const void*, std::vector<Timer*>> byTarget_;
  std::unordered_set<const void*> pausedTargets_;
  std::size_t cancelledCount_ = 0;
  TimerId nextId_ = 1;
  double time_ = 0;
  bool paused_ = false;
  bool updating_ = false;
  ErrorHandler errorHandler_;
};

}  // namespace pf
