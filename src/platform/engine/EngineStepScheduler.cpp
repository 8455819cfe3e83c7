/*
 * Adapts engine timers to the StepScheduler interface: each ticker owns one Timer, whose lifetime
 * is therefore that of the ticker.
 */
#include "platform/engine/EngineStepScheduler.h"

#include "platform/engine/Timer.h"

namespace pf {

namespace {

struct TimerTicker : StepScheduler::Ticker {
  explicit TimerTicker(Timer t) : timer(std::move(t)) {}
  Timer timer;
};

}  // namespace

std::unique_ptr<StepScheduler::Ticker> EngineStepScheduler::startTicker(std::function<void()> tick,
                                                                        const void* target,
                                                                        float interval) {
  // A tick takes no argument, so the float that the timer passes is dropped.
  auto fire = [tick = std::move(tick)](float) { tick(); };
  return std::make_unique<TimerTicker>(Timer::schedule(scheduler_, std::move(fire), target, interval));
}

}  // namespace pf
