#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// Parameters the launcher fetched at start: the parameters (null when its answer said nothing
// changed) and their version time.
struct LaunchParams {
  pf::Table params;
  std::int64_t time = 0;
};

// What the app reaches of the launcher, which runs before the app and stays loaded after it. The
// launcher binds its side when it starts; a build that skips the launcher leaves it unbound, and
// the app's calls then do nothing.
class LaunchSide {
 public:
  virtual ~LaunchSide() = default;
  virtual void sendLaunchMsg(const std::string& name, const pf::Table& payload) = 0;
  // The update manager's version check, automatic or asked for by the player.
  virtual void requestVersion(bool automatic) = 0;
  // The launcher's own persisted store.
  virtual pf::Table getValueForKey(const std::string& key) = 0;
  virtual void setValueForKey(const std::string& key, const pf::Table& value) = 0;
  // The launcher's online-parameter manager: what its own request left, and storing it.
  virtual std::optional<LaunchParams> getParams() = 0;
  virtual void saveParams(std::int64_t time, const pf::Table& params) = 0;
};

void bindLaunchSide(std::shared_ptr<LaunchSide> side);
LaunchSide* getLaunchSide();

}  // namespace mj
