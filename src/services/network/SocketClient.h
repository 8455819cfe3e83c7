#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "services/network/RequestBase.h"
#include "services/utils/LogRateLimit.h"
#include "services/network/base/SocketTCP.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"
#include "platform/sproto/SprotoHost.h"

namespace mj {

// Result of a send: true once the request is on its way, else false and the reason.
struct SendResult {
  bool ok = false;
  std::string message;
  explicit operator bool() const { return ok; }
};

// The one TCP connection to the game server: frames of a 2-byte big-endian length and a package,
// requests numbered by session and matched with their answers, pushes announced on the bus under
// their names, the keepalive and the heartbeat watchdog, and lost connections announced on the bus.
class SocketClient {
 public:
  static constexpr std::size_t kMaxPackage = 65535;
  static constexpr float kConnectGuardTime = 1;
  static constexpr float kKeepaliveTime = 5;
  static constexpr float kHeartbeatCheckTime = 12;

  static SocketClient& getInstance();
  static void reset();
  // Whether the client has been made (views that only read its state need not make it).
  static bool hasInstance();

  ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  // False when an accepted connect was less than 1 s ago. The callback runs once connected.
  bool connect(const std::string& host, int port, std::function<void()> onConnected);
  SendResult sendGameServer(const RequestPtr& request);
  // Ends the connection, connected or still connecting; a silent close announces nothing. A close
  // asked while the end of a connection is being announced is meant for that one: it leaves a
  // connect that a listener has started since.
  void close(bool silent = false);

  void startSendHeadbeat();
  void stopSendHeadbeat();
  // The last heartbeat check: heard or missed; none before the first check.
  std::optional<bool> getNetDelayStatus() const { return netDelayStatus_; }
  double getServerTime() const { return SocketTCP::getTime(); }

  bool isConnected() const { return tcp_socket_.isConnected(); }
  std::int64_t getSession() const { return session_; }
  std::size_t getWaitingCount() const { return callback_.size(); }
  bool isHeartbeatWatched() const { return heartbeatTickScheduler_.isActive(); }
  bool isKeepaliveRunning() const { return reqHeartbeatScheduler_.isActive(); }

  // The real time one frame gives to handling received packages: what does not fit waits for the
  // next frame (a frame handles one package at least, so a slow one still moves on).
  static constexpr double kFrameBudget = 0.008;
  // The pushes the developer log writes in a second (each its name, time and record); the rest are
  // counted in one line at the end of the second.
  static constexpr int kLoggedPushesPerSecond = 20;

  // Takes received bytes and cuts their whole frames: heartbeats count at once, ahead of anything
  // queued before them; the other packages are handled in order within the frame's budget, the
  // rest on the next frames. A frame still incomplete waits in the buffer for the next call.
  void onData(const std::string& bytes);
  // The bytes of whole frames taken and not handled yet.
  std::size_t getBacklog() const { return cutPos_ - readPos_; }
  // The bytes read from the current connection so far.
  std::size_t getReceivedBytes() const { return tcp_socket_.getReceivedBytes(); }
  // Frames a package; none when it is longer than 65535 bytes.
  static std::optional<std::string> frame(const std::string& package);

 private:
  SocketClient();
  void onTcpEvent(const SocketTCP::Event& event);
  void cutFrames();
  void handleQueued();
  bool budgetLeft(double frame);
  void dropBuffer();
  std::optional<std::string_view> packageAt(std::size_t& pos, std::size_t end) const;
  bool isHeartbeat(std::string_view package);
  void dispatchPackage(std::string_view package);
  void onHeartbeat();
  void onPush(const std::string& name, const pf::SprotoRecord* record);
  static bool isHeard(const std::string& name);
  void onAnswer(std::int64_t session, pf::Table record);
  void onClose();
  void announceEnd(const char* event);
  void sendKeepalive();
  void heartbeatTick();
  pf::Scheduler& scheduler();
  pf::Table loginPayload() const;

  SocketTCP tcp_socket_;
  pf::SprotoHost host_;
  pf::SprotoHost peekHost_;  // tells heartbeats on arrival
  std::optional<std::int64_t> heartbeatTag_;
  std::int64_t session_ = 0;
  std::map<std::int64_t, std::pair<std::function<void(const pf::Table&)>, std::string>> callback_;
  // Received bytes: frames before readPos_ are handled, those up to cutPos_ are whole and wait
  // (heartbeats among them counted already), the rest is a frame still arriving.
  std::string last_data_;
  std::size_t readPos_ = 0;
  std::size_t cutPos_ = 0;
  bool handling_ = false;
  // The frame (the scheduler's time) the budget was spent in, and how much of it (seconds).
  std::optional<double> budgetFrame_;
  double budgetSpent_ = 0;
  pf::Timer queueScheduler_;  // every frame while packages wait
  LogRateLimit pushLog_;
  std::function<void()> conn_callback_;
  pf::Timer delayEnableConnectHandle_;
  pf::Timer reqHeartbeatScheduler_;
  pf::Timer heartbeatTickScheduler_;
  bool isHaveHeartbeat_ = false;
  int timeOutCount_ = 0;
  std::optional<bool> netDelayStatus_;
  bool disabelPush_ = false;
  // Connections are numbered by the accepted connects: the latest is the current one.
  std::uint64_t attempt_ = 0;
  std::uint64_t endedAttempt_ = 0;               // the connection that closed last
  std::optional<std::uint64_t> announcingEnd_;  // the connection whose end the bus is hearing
};

SocketClient& gSocketClient();

// Sends a request of class R to the game server; its answer reaches the owner's handler together
// with the data that was sent.
template <class R, class Owner>
SendResult sendToGameServer(Owner& owner, pf::Table data, void (Owner::*answered)(RequestBase&, const pf::Table&)) {
  auto request = std::make_shared<R>(
      data, [&owner, data, answered](RequestBase& answer) { (owner.*answered)(answer, data); });
  return gSocketClient().sendGameServer(request);
}

}  // namespace mj
