#pragma once
#include <map>
#include <memory>
#include <vector>

#include "rules/mahjongLogic/MjStepScheduler.h"

namespace mj::testing {

// Frames on a virtual clock for the rules engine's step tasks, bound for the life of one test:
// update(dt) fires every timer whose interval has passed (interval 0: every frame), in the order
// they were scheduled; a tick may unschedule any timer, itself included. Unbinds on destruction.
class RulesFrames {
 public:
  RulesFrames() : scheduler_(std::make_shared<Scheduler>()) { MjStepScheduler::bind(scheduler_); }
  ~RulesFrames() { MjStepScheduler::bind(nullptr); }
  RulesFrames(const RulesFrames&) = delete;
  RulesFrames& operator=(const RulesFrames&) = delete;

  void update(float dt) {
    std::vector<MjStepScheduler::TimerId> due;
    for (auto& [id, timer] : scheduler_->timers) {
      timer.elapsed += dt;
      if (timer.elapsed >= timer.interval) due.push_back(id);
    }
    for (MjStepScheduler::TimerId id : due) {
      auto it = scheduler_->timers.find(id);
      if (it == scheduler_->timers.end()) continue;
      it->second.elapsed = 0;
      auto tick = it->second.tick;  // the tick may remove its own timer
      tick();
    }
  }
  std::size_t getTimerCount() const { return scheduler_->timers.size(); }

 private:
  struct Timer {
    std::function<void()> tick;
    float interval = 0;
    float elapsed = 0;
  };
  struct Scheduler : MjStepScheduler {
    std::optional<TimerId> schedule(std::function<void()> tick, const void*, float interval) override {
      timers[nextId] = Timer{std::move(tick), interval};
      return nextId++;
    }
    void unschedule(TimerId timer) override { timers.erase(timer); }
    std::map<TimerId, Timer> timers;  // ids rise, so the map keeps the scheduling order
    TimerId nextId = 1;
  };
  std::shared_ptr<Scheduler> scheduler_;
};

}  // namespace mj::testing
