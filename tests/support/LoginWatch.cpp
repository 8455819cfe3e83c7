/*
 * Compares the uid's open connection with the last one told, so repeats yield nothing.
 */
#include "support/LoginWatch.h"

namespace testsupport {

std::optional<int> LoginWatch::newLogin() {
  const std::optional<int> connection = server_.connectionOf(uid_);
  if (!connection || connection == told_) return std::nullopt;
  told_ = connection;
  return connection;
}

}  // namespace testsupport
