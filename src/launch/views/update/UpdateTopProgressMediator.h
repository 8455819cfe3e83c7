#pragma once
#include <optional>

#include "launch/views/update/UpdateProgressMediator.h"

namespace mj::launch {

// The slim whole-app update bar at the top of the app's screens. A touch sends
// "e_update_top_bar_clicked"; a halt (paused, finished, failed) glows and asks for the alert with
// "e_update_auto_show_alert", though never for the first status the bar shows. Otherwise the bar
// rests half transparent.
class UpdateTopProgressMediator : public UpdateProgressMediator {
 public:
  static constexpr const char* kLayout = "ccs/launch/public/node_top_progress_bar";

  explicit UpdateTopProgressMediator(const pf::NodePtr& component);

 protected:
  void statusChanged(std::optional<int> before, int status) override;

 private:
  bool pulseStarted_ = false;
};

}  // namespace mj::launch
