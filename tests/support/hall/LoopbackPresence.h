#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace testsupport {

// Who is connected to the loopback game server, as it stands after each poll: a player comes
// online when a connection of his authenticates and goes offline when the last of them closes
// (dropped, closed by his client, or ended with the server). The listeners hear every change once.
// They are held weakly, so that a part of the server that ends before it leaves nothing behind.
class LoopbackPresence {
 public:
  using Listener = std::function<void(std::int64_t uid, bool online)>;

  void onChange(std::weak_ptr<const Listener> listener) { listeners_.push_back(std::move(listener)); }
  // The uids with an open authenticated connection now; the listeners hear the differences, the
  // uids that went offline first.
  void update(const std::set<std::int64_t>& online);
  bool isOnline(std::int64_t uid) const { return online_.count(uid) != 0; }

 private:
  void tell(std::int64_t uid, bool online);

  std::set<std::int64_t> online_;
  std::vector<std::weak_ptr<const Listener>> listeners_;
};

}  // namespace testsupport
