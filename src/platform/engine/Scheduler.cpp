#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Timing.h"

namespace pf {

Scheduler::~Scheduler() { reset(); }

Scheduler::TimerId Scheduler::schedule(std::function<void(float)> callback, const void* target,
                                       float interval, unsigned repeat, float delay, bool paused) {
  auto timer = std::make_unique<Timer>();
  timer->id = nextId_++;
  timer->target = target;
  timer->callback = std::move(callback);
  timer->interval = std::max(0.0f, interval);
  timer->delay = std::max(0.0f, delay);
  timer->useDelay = delay > 0;
  timer->remaining = repeat;
  timer->paused = paused || (target && pausedTargets_.count(target) > 0);
  const TimerId id = timer->id;
  byId_[id] = timer.get();
  if (target) ++perTarget_[target];
  timers_.push_back(std::move(timer));
  return id;
}

Scheduler::TimerId Scheduler::scheduleOnce(std::function<void()> callback, float delay,
                                           const void* target) {
  auto once = [cb = std::move(callback)](float) { cb(); };
  return schedule(std::move(once), target, std::max(0.0f, delay), 0, 0, false);
}

void Scheduler::cancel(Timer& timer) {
  if (timer.cancelled) return;
  timer.cancelled = true;
  byId_.erase(timer.id);
  if (timer.target) {
    auto it = perTarget_.find(timer.target);
    if (it != perTarget_.end() && --it->second == 0) perTarget_.erase(it);
  }
  needsCompact_ = true;
}

void Scheduler::unschedule(TimerId id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  cancel(*it->second);
  if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  pausedTargets_.erase(target);
  if (!target || perTarget_.count(target) == 0) return;
  for (auto& timer : timers_) {
    if (timer->target == target) cancel(*timer);
  }
  if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
  for (auto& timer : timers_) cancel(*timer);
  pausedTargets_.clear();
  if (!updating_) compact();
}

bool Scheduler::isScheduled(TimerId id) const { return byId_.count(id) > 0; }

void Scheduler::pauseTarget(const void* target) {
  if (!target) return;
  pausedTargets_.insert(target);
  if (perTarget_.count(target) == 0) return;
  for (auto& timer : timers_) {
    if (timer->target == target) timer->paused = true;
  }
}

void Scheduler::resumeTarget(const void* target) {
  if (!target) return;
  pausedTargets_.erase(target);
  if (perTarget_.count(target) == 0) return;
  for (auto& timer : timers_) {
    if (timer->target == target) timer->paused = false;
  }
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) > 0; }

void Scheduler::reset() {
  unscheduleAll();
  time_ = 0;
  paused_ = false;
  nextId_ = 1;
}

void Scheduler::update(float dt) {
  if (updating_) {
    platformLog(LogLevel::Error, "Scheduler::update called from inside a timer; ignored");
    return;
  }
  time_ += dt;
  if (paused_) return;

  // Keeps the list consistent even when a callback's exception propagates.
  struct Finish {
    Scheduler& s;
    ~Finish() {
      s.updating_ = false;
      s.compact();
    }
  } finish{*this};
  updating_ = true;

  // Timers scheduled by callbacks land past `count` and wait for the next update.
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Timer& timer = *timers_[i];
    if (timer.cancelled || timer.paused) continue;
    tick(timer, dt);
  }
}

void Scheduler::tick(Timer& timer, float dt) {
  timer.elapsed += dt;
  if (timer.useDelay) {
    if (!reached(timer.elapsed, timer.delay)) return;
    const double sinceStart = timer.elapsed;
    timer.elapsed = std::min(timer.elapsed - timer.delay, timer.interval);
    timer.useDelay = false;
    fire(timer, static_cast<float>(sinceStart));
    return;
  }
  if (!reached(timer.elapsed, timer.interval)) return;
  const double since = timer.elapsed;
  timer.elapsed = timer.interval > 0 ? std::max(0.0, timer.elapsed - timer.interval) : 0.0;
  if (reached(timer.elapsed, timer.interval)) timer.elapsed = 0;
  fire(timer, static_cast<float>(since));
}

void Scheduler::fire(Timer& timer, float elapsed) {
  // A last firing ends the timer before its callback runs, so isScheduled answers false inside.
  const bool last = timer.remaining == 0;
  if (!last && timer.remaining != kRepeatForever) --timer.remaining;
  // The timer object stays alive until compact(), which never runs inside a callback.
  if (last) cancel(timer);
  runGuarded(errorHandler_, "scheduler", [&] { timer.callback(elapsed); });
}

void Scheduler::compact() {
  if (!needsCompact_ || updating_) return;
  needsCompact_ = false;
  // Callbacks die outside the list: their captures may own objects that touch the scheduler again.
  std::vector<std::unique_ptr<Timer>> doomed;
  auto keep = std::stable_partition(timers_.begin(), timers_.end(),
                                    [](const std::unique_ptr<Timer>& t) { return !t->cancelled; });
  std::move(keep, timers_.end(), std::back_inserter(doomed));
  timers_.erase(keep, timers_.end());
  doomed.clear();
}

}  // namespace pf
