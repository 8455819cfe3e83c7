/*
 * Turns successive snapshots of the connected uids into online and offline calls to the listeners.
 */
#include "support/hall/LoopbackPresence.h"

#include <algorithm>
#include <iterator>

namespace testsupport {

void LoopbackPresence::update(const std::set<std::int64_t>& online) {
  std::vector<std::int64_t> left, came;
  std::set_difference(online_.begin(), online_.end(), online.begin(), online.end(), std::back_inserter(left));
  std::set_difference(online.begin(), online.end(), online_.begin(), online_.end(), std::back_inserter(came));
  // Stored before anyone is told, so a listener asking isOnline gets the new state. From {1, 2} to
  // {2, 3} the listeners hear 1 offline, then 3 online.
  online_ = online;
  for (std::int64_t uid : left) tell(uid, false);
  for (std::int64_t uid : came) tell(uid, true);
}

void LoopbackPresence::tell(std::int64_t uid, bool online) {
  std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
  // A listener may add another while it is told.
  const auto listeners = listeners_;
  for (const auto& weak : listeners) {
    if (const auto listener = weak.lock()) (*listener)(uid, online);
  }
}

}  // namespace testsupport
