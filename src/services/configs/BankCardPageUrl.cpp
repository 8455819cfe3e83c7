/*
 * Checks the configured promotion address and builds a player's page address from it. allowedHost
 * reads the text left to right as scheme, host and rest, and forPlayer runs that same check first,
 * so no page is built from an address without a host to allow. Nothing is kept between calls.
 */
#include "services/configs/BankCardPageUrl.h"

#include <cctype>

namespace mj {
namespace {

constexpr const char* kScheme = "https://";

// The cast matters: isalnum is undefined for a negative char, which a byte above 0x7f can be.
bool hostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

// What follows the host may hold no fragment, blank or control character.
bool restAllowed(const std::string& rest) {
  for (char c : rest) {
    if (c == '#' || static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  return rest.empty() || rest.front() == '/' || rest.front() == '?';
}

}  // namespace

std::optional<std::string> BankCardPageUrl::allowedHost(const std::string& configured) {
  const std::string scheme = kScheme;
  if (configured.compare(0, scheme.size(), scheme) != 0) return std::nullopt;
  const std::size_t start = scheme.size();
  std::size_t end = start;
  while (end < configured.size() && hostCharacter(configured[end])) ++end;
  const std::string host = configured.substr(start, end - start);
  if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string::npos) return std::nullopt;
  if (!restAllowed(configured.substr(end))) return std::nullopt;
  return host;
}

std::optional<std::string> BankCardPageUrl::forPlayer(const std::string& configured, long long uid) {
  if (uid <= 0 || !allowedHost(configured)) return std::nullopt;
  const char joint = configured.find('?') == std::string::npos ? '?' : '&';
  return configured + joint + kUidParameter + "=" + std::to_string(uid);
}

}  // namespace mj
