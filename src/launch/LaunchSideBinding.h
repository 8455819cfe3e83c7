#pragma once
#include "services/launcher/LaunchSide.h"

namespace mj::launch {

// The launcher's side of its link with the app, over the launcher's own managers: its bus, the
// update manager's in-app check, its store and its online parameters.
class LaunchSideBinding : public LaunchSide {
 public:
  void sendLaunchMsg(const std::string& name, const pf::Table& payload) override;
  void requestVersion(bool automatic) override;
  pf::Table getValueForKey(const std::string& key) override;
  void setValueForKey(const std::string& key, const pf::Table& value) override;
  std::optional<LaunchParams> getParams() override;
  void saveParams(std::int64_t time, const pf::Table& params) override;
};

}  // namespace mj::launch
