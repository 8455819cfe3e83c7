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
  if (target) byTarget_[target].push_back(timer.get());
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
    auto it = byTarget_.find(timer.target);
    if (it != byTarget_.end()) {
      std::erase(it->second, &timer);
      if (it->second.empty()) byTarget_.erase(it);
    }
  }
  ++cancelledCount_;
}

void Scheduler::unschedule(TimerId id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  cancel(*it->second);
  compactIfWasteful();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  pausedTargets_.erase(target);
  auto it = byTarget_.find(target);
  if (!target || it == byTarget_.end()) return;
  const std::vector<Timer*> owned = it->second;  // cancel() edits the index
  for (Timer* timer : owned) cancel(*timer);
  compactIfWasteful();
}

void Scheduler::unscheduleAll() {
  for (auto& timer : timers_) cancel(*timer);
  pausedTargets_.clear();
  compact();
}

bool Scheduler::isScheduled(TimerId id) const { return byId_.count(id) > 0; }

void Scheduler::pauseTarget(const void* target) {
  if (!target) return;
  pausedTargets_.insert(target);
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  for (Timer* timer : it->second) timer->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
  if (!target) return;
  pausedTargets_.erase(target);
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  for (Timer* timer : it->second) timer->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) > 0; }

void Scheduler::reset() {
  unscheduleAll();
  time_ = 0;
  paused_ = false;
}

void Scheduler::update(float dt) {
  if (updating_) {
    platformLog(LogLevel::Error, "Scheduler::update called from inside a timer; ignored");
    return;
  }
  time_ += dt;
  if (paused_) return;
  compact();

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

std::optional<double> Scheduler::getTimeToNextFiring() const {
  if (paused_) return std::nullopt;
  std::optional<double> next;
  for (const auto& timer : timers_) {
    if (timer->cancelled || timer->paused) continue;
    const double due = timeToFire(*timer);
    if (!next || due < *next) next = due;
  }
  return next;
}

// Mirrors tick(): the delay first, then the interval.
double Scheduler::timeToFire(const Timer& timer) {
  const double duration = timer.useDelay ? timer.delay : timer.interval;
  return std::max(0.0, duration - timer.elapsed);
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

// Cancelled timers wait in the list until an update or until they make up half of it, so that
// dropping many timers one by one (a scene with many nodes going away) stays linear.
void Scheduler::compactIfWasteful() {
  if (cancelledCount_ > 32 && cancelledCount_ * 2 > timers_.size()) compact();
}

void Scheduler::compact() {
  if (cancelledCount_ == 0 || updating_) return;
  cancelledCount_ = 0;
  // Callbacks die outside the list: their captures may own objects that touch the scheduler again.
  std::vector<std::unique_ptr<Timer>> doomed;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i]->cancelled) doomed.push_back(std::move(timers_[i]));
    else if (i != kept++) timers_[kept - 1] = std::move(timers_[i]);
  }
  timers_.resize(kept);
  doomed.clear();
}

}  // namespace pf
