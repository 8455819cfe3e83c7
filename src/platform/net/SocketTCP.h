#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HostLookup.h"

namespace pf {

// A TCP client socket that never blocks: the host name is looked up on a worker thread, the connect
// goes in steps, reads take only what has arrived. The owner drives it from its own timers; all
// calls are on the main thread.
class SocketTCP {
 public:
  using Family = HostLookup::Family;
  enum class ConnectStatus { Connected, InProgress, Failed };
  enum class ReadStatus { Data, Empty, Closed };

  SocketTCP() = default;
  ~SocketTCP();
  SocketTCP(const SocketTCP&) = delete;
  SocketTCP& operator=(const SocketTCP&) = delete;

  // Wall-clock seconds with fraction.
  static double getTime();

  // Starts a connection, or reports on the one under way (its lookup, then its connect); the
  // arguments of the first call stand until the attempt ends. A failed attempt closes the socket, so
  // the next call starts afresh.
  ConnectStatus connect(const std::string& host, int port, Family family = Family::IPv4);
  bool isConnected() const { return connected_; }
  const std::string& lastError() const { return lastError_; }

  // Appends the bytes that have arrived to `out`, at most `maxBytes` of them, so a peer that sends
  // faster than we read cannot hold the caller in one call; the rest waits in the socket. Closed:
  // the peer ended the connection or it broke; bytes read before that are still in `out`.
  ReadStatus receive(std::string& out, std::size_t maxBytes);
  // Queues the bytes and writes as much as the socket takes; the rest goes out with later calls.
  bool send(std::string_view bytes);
  std::size_t pendingOutput() const { return output_.size(); }

  void shutdown();
  void close();

 private:
  ConnectStatus checkLookup();
  bool startConnect(const std::string& address);
  ConnectStatus checkConnect();
  bool flush();
  ConnectStatus failConnect(const std::string& why);

  std::unique_ptr<HostLookup> lookup_;  // while the host name is being looked up
  int port_ = 0;
  int fd_ = -1;
  bool connecting_ = false;
  bool connected_ = false;
  std::string output_;
  std::string lastError_;
};

}  // namespace pf
