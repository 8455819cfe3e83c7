#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "rules/mahjongLogic/MjStepScheduler.h"

namespace mj::testing {

// Frames on a virtual clock for the rules engine's step tasks, bound for the life of one test:
// update(dt) fires every timer whose interval has passed (interval 0: every frame), in the order
// they were scheduled; a tick may stop any timer, itself included. Unbinds on destruction.
class RulesFrames {
 public:
  RulesFrames() : scheduler_(std::make_shared<Scheduler>()) { MjStepScheduler::bind(scheduler_); }
  ~RulesFrames() { MjStepScheduler::bind(nullptr); }
  RulesFrames(const RulesFrames&) = delete;
  RulesFrames& operator=(const RulesFrames&) = delete;

  void update(float dt) {
    Timers& timers = *scheduler_->timers;
    std::vector<std::uint64_t> due;
    for (auto& [id, timer] : timers) {
      timer.elapsed += dt;
      if (timer.elapsed >= timer.interval) due.push_back(id);
    }
    for (std::uint64_t id : due) {
      auto it = timers.find(id);
      if (it == timers.end()) continue;
      it->second.elapsed = 0;
      auto tick = it->second.tick;  // the tick may remove its own timer
      tick();
    }
  }
  std::size_t getTimerCount() const { return scheduler_->timers->size(); }

 private:
  struct Timer {
    std::function<void()> tick;
    float interval = 0;
    float elapsed = 0;
  };
  using Timers = std::map<std::uint64_t, Timer>;  // ids rise, so the map keeps the scheduling order
  // Removes its timer when dropped, unless the frames have gone first.
  struct TimerTicker : pf::StepScheduler::Ticker {
    TimerTicker(std::weak_ptr<Timers> timers, std::uint64_t id) : timers(std::move(timers)), id(id) {}
    ~TimerTicker() override {
      if (auto all = timers.lock()) all->erase(id);
    }
    std::weak_ptr<Timers> timers;
    std::uint64_t id;
  };
  struct Scheduler : MjStepScheduler {
    std::unique_ptr<Ticker> startTicker(std::function<void()> tick, const void*, float interval) override {
      (*timers)[nextId] = Timer{std::move(tick), interval};
      return std::make_unique<TimerTicker>(timers, nextId++);
    }
    std::shared_ptr<Timers> timers = std::make_shared<Timers>();
    std::uint64_t nextId = 1;
  };
  std::shared_ptr<Scheduler> scheduler_;
};

}  // namespace mj::testing
