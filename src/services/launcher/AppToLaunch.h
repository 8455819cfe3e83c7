#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "services/launcher/LaunchSide.h"

namespace mj {

// Keys of the launcher's own store that the app writes.
inline constexpr const char* kLuanchUid = "luanchUid";
inline constexpr const char* kLuanchUuid = "luanchUuid";
inline constexpr const char* kLuanchOnlineTime = "luanchOnlineTime";

// The app's way to the launcher: its update checks, its store and the parameters it fetched.
// Holds no state.
class AppToLaunch {
 public:
  // Lets the launcher show an update dialog it postponed, unless a round is being played.
  static void autoShowUpdateAlert();
  static void checkUpdate(bool automatic);
  static pf::Table getValueForKey(const std::string& key);
  static void setValueForKey(const std::string& key, const pf::Table& value);
  // The launcher's parameters when they are not older than `time` (the time of the parameters the
  // app stored last); they are stored by the launcher again on the way.
  static std::optional<LaunchParams> getOnlineParam(std::int64_t time);
};

}  // namespace mj
