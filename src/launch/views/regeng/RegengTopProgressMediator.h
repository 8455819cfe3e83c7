#pragma once
#include <optional>

#include "launch/views/regeng/RegengProgressMediator.h"

namespace mj::launch {

// The slim hot-update bar at the top of the app's screens. A touch sends "e_regeng_top_bar_clicked";
// an end (complete, failed, paused) glows and asks for the dialog with "e_regeng_auto_show_alert",
// though never for the first status the bar shows. Otherwise the bar rests half transparent.
class RegengTopProgressMediator : public RegengProgressMediator {
 public:
  static constexpr const char* kLayout = "ccs/launch/public/node_top_progress_bar";

  explicit RegengTopProgressMediator(const pf::NodePtr& component);

 protected:
  void statusChanged(std::optional<int> before, int status) override;

 private:
  bool pulseStarted_ = false;
};

}  // namespace mj::launch
