#pragma once
#include <optional>

#include "services/utils/Mediator.h"

namespace mj::launch {

struct ProgressImages;

// The hot update's progress bar: "LoadingBar_progress" filled to the progress and "Text_progress"
// with the percentage, the megabytes fetched and the total; the green or red images and the
// bobbing icon of the status; follows the status events for its life.
class RegengProgressMediator : public Mediator {
 public:
  explicit RegengProgressMediator(const pf::NodePtr& component);
  ~RegengProgressMediator() override;
  void setStatus(int status);
  void onCleanup() override;
  float getPercent() const { return percent_; }
  std::optional<int> getShownStatus() const { return shown_; }

  static const ProgressImages& imagesFor(int status);

 protected:
  RegengProgressMediator(const pf::NodePtr& component, bool top);
  // A change of the shown status, after the bar's own images; the first status has no `before`.
  virtual void statusChanged(std::optional<int> before, int status) { (void)before, (void)status; }

 private:
  bool top_ = false;
  double totalMb_ = 0;
  float fullWidth_ = 0;
  float percent_ = 0;
  std::optional<int> shown_;
};

}  // namespace mj::launch
