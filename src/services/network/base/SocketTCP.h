#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"
#include "platform/net/SocketTCP.h"

namespace mj {

// The client's wrapper round the engine's TCP socket: it connects without blocking, polling the
// connect and then the incoming bytes on scheduler timers, and reports connection events to the
// listeners registered on it (not on the application's bus).
class SocketTCP {
 public:
  static constexpr const char* EVENT_DATA = "SOCKET_TCP_DATA";
  static constexpr const char* EVENT_CLOSE = "SOCKET_TCP_CLOSE";
  static constexpr const char* EVENT_CLOSED = "SOCKET_TCP_CLOSED";
  static constexpr const char* EVENT_CONNECTED = "SOCKET_TCP_CONNECTED";
  static constexpr const char* EVENT_CONNECT_FAILURE = "SOCKET_TCP_CONNECT_FAILURE";

  struct Event {
    std::string name;
    std::string data;  // the bytes read, for EVENT_DATA
  };
  using Listener = std::function<void(const Event& event)>;

  // The most bytes of whole frames the listener may hold unhandled: a receive tick reads up to this
  // bound less what still waits, so a backlog drains as fast as the listener handles it (within
  // its own budget a frame). Reading ahead of the handling finds the heartbeats behind a flood, and
  // the bound keeps the memory it takes small (the rest waits in the socket, and the peer's sending
  // slows down). A tick that fills the bound leaves the rest for the next frame instead of the
  // next poll.
  static constexpr std::size_t kReadAhead = 256 * 1024;
  // The bytes of whole frames the listener has taken and not handled yet.
  using Backlog = std::function<std::size_t()>;

  SocketTCP(std::string host = {}, int port = 0, bool retryConnect = false);
  ~SocketTCP();
  SocketTCP(const SocketTCP&) = delete;
  SocketTCP& operator=(const SocketTCP&) = delete;

  SocketTCP& setName(std::string name);
  // The three timings are shared by every instance.
  SocketTCP& setTickTime(float seconds);
  SocketTCP& setReconnTime(float seconds);
  SocketTCP& setConnFailTime(float seconds);
  static void resetTimings();
  static double getTime() { return pf::SocketTCP::getTime(); }

  void addEventListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  // While the backlog holds bytes the poll runs on every frame, reads no more than brings it to
  // kReadAhead, and reports the peer's close only once the backlog is handled: what came before
  // the close is handled before it.
  void setBacklog(Backlog backlog) { backlog_ = std::move(backlog); }

  // Each given argument replaces the stored one (an empty host or a port of 0 keeps it).
  void connect(const std::string& host = {}, int port = 0, bool retryConnect = false);
  void send(const std::string& bytes);
  // Ends the current socket: not connected any more, both polls stopped, EVENT_CLOSE dispatched.
  void close();
  void disconnect();

  bool isConnected() const { return isConnected_; }
  // From connect until it connects, fails or is closed.
  bool isConnecting() const { return isConnecting_; }
  const std::string& getName() const { return name_; }
  // The bytes read on the current connection so far.
  std::size_t getReceivedBytes() const { return received_; }

 private:
  static float& tickTime();
  static float& reconnTime();
  static float& connFailTime();

  bool tryConnect();
  void connectTick();
  void receiveTick();
  void pollEvery(float seconds);
  void onConnected();
  std::size_t backlog() const;
  void connectFailure();
  void reconnect(bool immediately);
  void dispatch(const char* name, std::string data = {});
  pf::Scheduler& scheduler();

  std::string host_;
  int port_ = 0;
  pf::SocketTCP::Family family_ = pf::SocketTCP::Family::IPv4;
  std::string name_ = "SocketTCP";
  std::unique_ptr<pf::SocketTCP> tcp_;
  bool isConnected_ = false;
  bool isConnecting_ = false;
  // Counts the connects. A listener may connect the next socket while the last one's end is
  // dispatched; what follows that end then belongs to the new socket and is left to it.
  std::uint64_t connection_ = 0;
  std::size_t received_ = 0;
  bool isRetryConnect_ = false;
  float waitConnect_ = 0;
  pf::Timer connectTimeTickScheduler_;
  pf::Timer tickScheduler_;
  float tickInterval_ = 0;  // of the running receive poll
  pf::Timer reconnectScheduler_;
  std::vector<Listener> listeners_;
  Backlog backlog_;
};

}  // namespace mj
