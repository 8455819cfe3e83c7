#pragma once
#include <optional>
#include <string>

namespace mj {

// The address of the bank-card promotion page. The configured address must be HTTPS with a plain
// host name (no user part, port or fragment); the player's id goes on as the decimal parameter
// "uid", the only outside value in it. The page's host is the one host its web view may show.
class BankCardPageUrl {
 public:
  static constexpr const char* kUidParameter = "uid";

  // The page for the player, none when the configured address is unusable or the id is not positive.
  static std::optional<std::string> forPlayer(const std::string& configured, long long uid);
  // The host of a usable configured address, none otherwise.
  static std::optional<std::string> allowedHost(const std::string& configured);
};

}  // namespace mj
