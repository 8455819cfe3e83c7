#pragma once
#include <optional>
#include <string>
#include <utility>

namespace mj::launch {

// The hot-update marker names the app version the downloaded resources were made for and their
// resource version. Read by the boot (to keep or drop the hot-update folder) and by the installer.
class RegengVersionFile {
 public:
  // (app version, resource version) of the marker; (none, 0) when it is unusable.
  using Version = std::pair<std::optional<std::string>, int>;

  // "app version,resource version[,ignored...]" → the pair; anything else → (none, 0).
  static Version parse(const std::string& text);
};

}  // namespace mj::launch
