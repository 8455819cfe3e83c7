#pragma once
#include <optional>

#include "app/uikit/Mediator.h"

namespace mj::launch {

// The hot update's progress bar: "LoadingBar_progress" filled to the progress and "Text_progress"
// with the percentage, the megabytes fetched and the total; follows the status events for its life.
class RegengProgressMediator : public Mediator {
 public:
  explicit RegengProgressMediator(const pf::NodePtr& component);
  ~RegengProgressMediator() override;
  void setStatus(int status);
  void onCleanup() override;
  float getPercent() const { return percent_; }

 private:
  double totalMb_ = 0;
  float fullWidth_ = 0;
  float percent_ = 0;
  std::optional<int> shown_;
};

}  // namespace mj::launch
