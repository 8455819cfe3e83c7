#include "services/network/base/SocketTCP.h"

#include <stdexcept>

#include "services/network/NetServices.h"
#include "services/utils/Log.h"
#include "platform/engine/Director.h"

namespace mj {

float& SocketTCP::tickTime() {
  static float seconds = 0.1f;
  return seconds;
}
float& SocketTCP::reconnTime() {
  static float seconds = 5;
  return seconds;
}
float& SocketTCP::connFailTime() {
  static float seconds = 3;
  return seconds;
}

void SocketTCP::resetTimings() {
  tickTime() = 0.1f;
  reconnTime() = 5;
  connFailTime() = 3;
}

SocketTCP::SocketTCP(std::string host, int port, bool retryConnect)
    : host_(std::move(host)), port_(port), isRetryConnect_(retryConnect) {}

SocketTCP::~SocketTCP() { scheduler().unscheduleAllForTarget(this); }

SocketTCP& SocketTCP::setName(std::string name) {
  name_ = std::move(name);
  return *this;
}
SocketTCP& SocketTCP::setTickTime(float seconds) {
  tickTime() = seconds;
  return *this;
}
SocketTCP& SocketTCP::setReconnTime(float seconds) {
  reconnTime() = seconds;
  return *this;
}
SocketTCP& SocketTCP::setConnFailTime(float seconds) {
  connFailTime() = seconds;
  return *this;
}

pf::Scheduler& SocketTCP::scheduler() { return pf::Director::getInstance().getScheduler(); }

void SocketTCP::dispatch(const char* name, std::string data) {
  Event event{name, std::move(data)};
  auto listeners = listeners_;  // a listener may add another
  for (const auto& listener : listeners) listener(event);
}

void SocketTCP::connect(const std::string& host, int port, bool retryConnect) {
  if (!host.empty()) host_ = host;
  if (port > 0) port_ = port;
  isRetryConnect_ = retryConnect;
  if (host_.empty() && port_ <= 0) throw std::invalid_argument("Host and port are necessary!");
  // App-store builds reach a host that has an IPv6 address over IPv6. The lookup runs off the main
  // thread and counts against the connect timeout like the connect itself.
  family_ = netServices().isAppStore() ? pf::SocketTCP::Family::PreferIPv6 : pf::SocketTCP::Family::IPv4;
  tcp_ = std::make_unique<pf::SocketTCP>();
  ++connection_;
  received_ = 0;
  waitConnect_ = 0;
  isConnecting_ = true;
  if (tcp_->connect(host_, port_, family_) == pf::SocketTCP::ConnectStatus::Connected) {
    onConnected();
    return;
  }
  connectTimeTickScheduler_ = pf::Timer::schedule(scheduler(), [this](float) { connectTick(); }, this, tickTime());
}

bool SocketTCP::tryConnect() {
  if (tcp_->connect(host_, port_, family_) != pf::SocketTCP::ConnectStatus::Connected) return false;
  onConnected();
  return true;
}

// Tried at once and at every tick; given up once the connect timeout has passed.
void SocketTCP::connectTick() {
  if (isConnected_) {
    connectTimeTickScheduler_.cancel();
    return;
  }
  waitConnect_ += tickTime();
  if (waitConnect_ >= connFailTime() - 1e-4f) {
    waitConnect_ = 0;
    close();
    connectFailure();
    return;
  }
  tryConnect();
}

void SocketTCP::onConnected() {
  isConnecting_ = false;
  isConnected_ = true;
  dispatch(EVENT_CONNECTED);
  connectTimeTickScheduler_.cancel();
  tickScheduler_.cancel();
  pollEvery(tickTime());
}

// The receive poll runs at the poll interval, or on every frame while reads come back full.
void SocketTCP::pollEvery(float seconds) {
  if (tickScheduler_.isActive() && tickInterval_ == seconds) return;
  tickScheduler_.cancel();
  tickInterval_ = seconds;
  tickScheduler_ = pf::Timer::schedule(scheduler(), [this](float) { receiveTick(); }, this, seconds);
}

// Takes what has arrived, up to the read-ahead bound less what the listener has not handled yet.
// Bytes that came with the peer's close are delivered and handled before the close is reported; a
// read that fills the bound first, or a backlog, leaves the close to a later tick.
void SocketTCP::receiveTick() {
  if (!tcp_) return;
  const std::uint64_t reading = connection_;
  std::string bytes;
  const std::size_t waiting = backlog();
  const std::size_t room = waiting >= kReadAhead ? 0 : kReadAhead - waiting;
  auto status = room == 0 ? pf::SocketTCP::ReadStatus::Empty : tcp_->receive(bytes, room);
  const bool wasConnected = isConnected_;
  const bool full = room > 0 && bytes.size() >= room;
  received_ += bytes.size();
  if (!bytes.empty()) dispatch(EVENT_DATA, std::move(bytes));
  // A listener may have closed the connection, or started another, while it handled the bytes.
  if (connection_ != reading || isConnected_ != wasConnected) return;
  const bool handling = backlog() > 0;
  if (status != pf::SocketTCP::ReadStatus::Closed || handling) {
    if (tickScheduler_.isActive()) pollEvery(full || handling ? 0 : tickTime());
    return;
  }
  close();
  // Its listeners may have connected the next socket at once (a fast network): that one stays as
  // it is, and its own events will tell of it.
  if (connection_ != reading) return;
  if (wasConnected) {
    dispatch(EVENT_CLOSED);
    if (isRetryConnect_) reconnect(false);
  } else {
    connectFailure();
  }
}

std::size_t SocketTCP::backlog() const { return backlog_ ? backlog_() : 0; }

void SocketTCP::connectFailure() {
  dispatch(EVENT_CONNECT_FAILURE);
  if (isRetryConnect_) reconnect(false);
}

void SocketTCP::reconnect(bool immediately) {
  print_socket("%s._reconnect", name_.c_str());
  if (immediately) {
    connect(host_, port_, isRetryConnect_);
    return;
  }
  reconnectScheduler_ = pf::Timer::scheduleOnce(
      scheduler(), [this] { connect(host_, port_, isRetryConnect_); }, reconnTime(), this);
}

void SocketTCP::send(const std::string& bytes) {
  if (!isConnected_ || !tcp_) throw std::logic_error(name_ + " is not connected.");
  tcp_->send(bytes);
}

void SocketTCP::close() {
  if (tcp_) tcp_->close();
  isConnected_ = false;
  isConnecting_ = false;
  connectTimeTickScheduler_.cancel();
  tickScheduler_.cancel();
  dispatch(EVENT_CLOSE);
}

void SocketTCP::disconnect() {
  isConnected_ = false;
  if (tcp_) tcp_->shutdown();
  dispatch(EVENT_CLOSED);
  isRetryConnect_ = false;
}

}  // namespace mj
