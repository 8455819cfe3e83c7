#pragma once
#include <optional>

#include "services/utils/Mediator.h"

namespace mj::launch {

struct ProgressImages;

// The whole-app package's progress bar: "LoadingBar_progress" filled to the download's percent,
// "Text_progress" with the percent, the amount fetched and the package size, and the green or red
// images and the bouncing icon of the download status. Follows the download events for its life.
class UpdateProgressMediator : public Mediator {
 public:
  explicit UpdateProgressMediator(const pf::NodePtr& component);
  ~UpdateProgressMediator() override;
  // Reads the manager's status and progress: the bar moves at every call, the images only when the
  // status changed.
  void refresh();
  void onCleanup() override;
  std::optional<int> getShownStatus() const { return shown_; }
  float getPercent() const { return percent_; }

  static const ProgressImages& imagesFor(int status);

 protected:
  UpdateProgressMediator(const pf::NodePtr& component, bool top);
  // A change of the shown status, after the bar's own images; the first status has no `before`.
  virtual void statusChanged(std::optional<int> before, int status) { (void)before, (void)status; }

 private:
  bool top_ = false;
  double size_ = 0;
  float fullWidth_ = 0;
  float percent_ = 0;
  std::optional<int> shown_;
};

}  // namespace mj::launch
