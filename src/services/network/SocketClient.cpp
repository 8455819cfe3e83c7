#include "services/network/SocketClient.h"

#include <chrono>
#include <stdexcept>

#include "services/network/NetServices.h"
#include "services/network/SocketRequestTimes.h"
#include "services/network/NetworkUtils.h"
#include "services/network/ProtoConfig.h"
#include "services/network/BuildConfig.h"
#include "services/network/proto/Proto.h"
#include "services/configs/EventConfig.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/LogDump.h"
#include "services/utils/LogSecrets.h"
#include "services/utils/MsgManager.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {
// The send times of the one connection's requests (developer builds).
SocketRequestTimes& requestTimes() {
  static SocketRequestTimes times;
  return times;
}


std::unique_ptr<SocketClient>& instance() {
  static std::unique_ptr<SocketClient> client;
  return client;
}

int now() { return static_cast<int>(SocketTCP::getTime()); }

}  // namespace

SocketClient& SocketClient::getInstance() {
  auto& client = instance();
  if (!client) client.reset(new SocketClient());
  return *client;
}

void SocketClient::reset() {
  instance().reset();
  requestTimes() = SocketRequestTimes();
}

bool SocketClient::hasInstance() { return instance() != nullptr; }

SocketClient& gSocketClient() { return SocketClient::getInstance(); }

SocketClient::SocketClient()
    : host_(getProto().socket_s2c),
      peekHost_(getProto().socket_s2c),
      pushLog_(kLoggedPushesPerSecond, [](int leftOut) {
        print_socket("<~~ SocketClient: %d more pushes in this second, not logged", leftOut);
      }) {
  if (const auto* heartbeat = getProto().socket_s2c->findProtocol(std::string_view(kHeartbeatMessage))) {
    heartbeatTag_ = heartbeat->tag;
  }
  host_.attach(getProto().socket_c2s);
  tcp_socket_.setName("ProtoTcp").setTickTime(1).setReconnTime(6).setConnFailTime(4);
  tcp_socket_.addEventListener([this](const SocketTCP::Event& event) { onTcpEvent(event); });
  tcp_socket_.setBacklog([this] { return getBacklog(); });
  print_socket("tcp socket time:%.4f", SocketTCP::getTime());
}

SocketClient::~SocketClient() { scheduler().unscheduleAllForTarget(this); }

pf::Scheduler& SocketClient::scheduler() { return pf::Director::getInstance().getScheduler(); }

pf::Table SocketClient::loginPayload() const { return {{"isLogin", netServices().getIsLogin()}}; }

bool SocketClient::connect(const std::string& host, int port, std::function<void()> onConnected) {
  const std::string target = netServices().isAppStore() ? buildConfig().appStoreHost(host) : host;
  print_socket("--> SocketClient:connect [ip: %s, prot: %d]", target.c_str(), port);
  if (delayEnableConnectHandle_.isActive()) {
    print_socket("SocketClient disableConnect");
    return false;
  }
  delayEnableConnectHandle_ = pf::Timer::scheduleOnce(
      scheduler(), [] { print_socket("SocketClient enableConnect"); }, kConnectGuardTime, this);
  heartbeatTickScheduler_.cancel();
  // The keepalive belongs to the connection that had it; the login starts it again on the new one.
  stopSendHeadbeat();
  ++attempt_;
  dropBuffer();  // what an earlier connection left is no part of this one's stream
  conn_callback_ = std::move(onConnected);
  tcp_socket_.connect(target, port, false);
  return true;
}

std::optional<std::string> SocketClient::frame(const std::string& package) {
  if (package.size() > kMaxPackage) return std::nullopt;
  std::string framed;
  framed.reserve(package.size() + 2);
  framed.push_back(static_cast<char>((package.size() >> 8) & 0xff));
  framed.push_back(static_cast<char>(package.size() & 0xff));
  framed += package;
  return framed;
}

SendResult SocketClient::sendGameServer(const RequestPtr& request) {
  print_socket("--> SocketClient:sendGameServer");
  const std::string name = request ? request->getName() : std::string();
  const pf::Table data = request ? request->getRequestData() : pf::Table();
  if (data.is_null()) {
    print_socket("        Warning: 请求的数据是nil类型 [%s]", name.c_str());
    return {false, "请求的数据是nil类型"};
  }
  if (!isConnected()) {
    print_socket("        Warning: 网络未连接无法请求 [%s]", name.c_str());
    return {false, "网络未连接无法请求"};
  }
  const std::int64_t session = ++session_;
  print_socket("        socket name:%s session:%d time:%d", name.c_str(), static_cast<int>(session), now());
  if (network::isLogOn(LogFamily::Socket)) dump_socket(redactPersonalDetails(name, data), "socket [" + name + "] request data");
  callback_[session] = {[request](const pf::Table& answer) { request->handleResponse(answer); }, name};
  auto package = host_.request(name, data, session);
  // A request that cannot be encoded, or whose package is too long for a frame, has nothing to
  // send: it is never answered, so it does not wait, and the caller is told as for any refusal.
  std::optional<std::string> framed;
  if (package) {
    framed = frame(package.value());
  } else {
    print_socket("        Error: %s", package.error().c_str());
  }
  if (!framed) {
    callback_.erase(session);
    host_.forgetSession(session);
    return {false, "package为空"};
  }
  if constexpr (!kIsRelease) requestTimes().noteSend(session, SocketTCP::getTime());
  tcp_socket_.send(*framed);
  return {true, {}};
}

// Frames are cut as they arrive and handled at a read position behind the cut; the handled ones
// are dropped once at the end, so a read of many small frames is one pass over its bytes.
void SocketClient::onData(const std::string& bytes) {
  last_data_ += bytes;
  cutFrames();
  handleQueued();
}

// A heartbeat is counted when its frame arrives: behind a flood of pushes it would otherwise wait
// until the watchdog closes a connection that is alive.
void SocketClient::cutFrames() {
  while (true) {
    const std::size_t at = cutPos_;
    auto package = packageAt(cutPos_, last_data_.size());
    if (!package) return;
    if (!isHeartbeat(*package)) continue;
    if (readPos_ == at) readPos_ = cutPos_;  // nothing waits before it: it needs no handling later
    onHeartbeat();
  }
}

// Handles the waiting packages in order while the frame's budget lasts, and comes back on the next
// frame for the rest. A handler may close the connection (which empties the buffer) or hand in
// more bytes (taken by the loop that runs already); both go through the same positions.
void SocketClient::handleQueued() {
  if (handling_) return;
  handling_ = true;
  struct Done {
    bool& handling;
    ~Done() { handling = false; }  // a handler that throws leaves the next call free to run
  } done{handling_};
  const double frame = scheduler().getTime();
  auto start = std::chrono::steady_clock::now();
  while (readPos_ < cutPos_ && budgetLeft(frame)) {
    if (auto package = packageAt(readPos_, cutPos_)) dispatchPackage(*package);
    const auto end = std::chrono::steady_clock::now();
    budgetSpent_ += std::chrono::duration<double>(end - start).count();
    start = end;
  }
  last_data_.erase(0, readPos_);
  cutPos_ -= readPos_;
  readPos_ = 0;
  if (cutPos_ == 0) {
    queueScheduler_.cancel();
  } else if (!queueScheduler_.isActive()) {
    queueScheduler_ = pf::Timer::schedule(scheduler(), [this](float) { handleQueued(); }, this, 0);
  }
}

// The budget belongs to one frame, the scheduler's time telling the frames apart; a frame's first
// package is always handled.
bool SocketClient::budgetLeft(double frame) {
  if (budgetFrame_ != frame) {
    budgetFrame_ = frame;
    budgetSpent_ = 0;
    return true;
  }
  return budgetSpent_ < kFrameBudget;
}

void SocketClient::dropBuffer() {
  last_data_.clear();
  readPos_ = 0;
  cutPos_ = 0;
  queueScheduler_.cancel();
}

// The package of the whole frame at `pos`, which moves past it; none while the frame is not whole
// before `end`. The view lives until the buffer next changes.
std::optional<std::string_view> SocketClient::packageAt(std::size_t& pos, std::size_t end) const {
  const std::size_t available = end - pos;
  if (available < 2) return std::nullopt;
  const auto* head = reinterpret_cast<const unsigned char*>(last_data_.data() + pos);
  const std::size_t length = (static_cast<std::size_t>(head[0]) << 8) | head[1];
  if (available < length + 2) return std::nullopt;
  const std::string_view package(last_data_.data() + pos + 2, length);
  pos += length + 2;
  return package;
}

// Told by the header alone, on a host of its own: the one that handles the packages may still
// hold the record of the package being handled.
bool SocketClient::isHeartbeat(std::string_view package) {
  return heartbeatTag_ && peekHost_.requestTag(package) == heartbeatTag_;
}

void SocketClient::dispatchPackage(std::string_view package) {
  auto read = host_.read(package);
  if (!read) {
    print_socket("Error: %s", read.error().c_str());
    print_socket("Error: SocketClient:dispatch package len=%d", static_cast<int>(package.size()));
    return;
  }
  const pf::SprotoPackage& m = read.value();
  if (m.kind == pf::SprotoMessage::Kind::Request) {
    onPush(m.protocol->name, m.body);
  } else {
    onAnswer(m.session.value_or(0), m.body ? m.body->toTable() : pf::Table());
  }
}

void SocketClient::onHeartbeat() {
  isHaveHeartbeat_ = true;
  if (heartbeatTickScheduler_.isActive()) return;
  print_socket("------- 开始监听心跳包 -------");
  heartbeatTickScheduler_ = pf::Timer::schedule(scheduler(), [this](float) { heartbeatTick(); }, this, kHeartbeatCheckTime);
  heartbeatTick();
}

// A push that nobody listens to, and nobody logs or holds back, is not made into a table: the bus
// would drop it unread, and the table is most of what a push costs.
void SocketClient::onPush(const std::string& name, const pf::SprotoRecord* record) {
  if (name.empty() || name == kHeartbeatMessage) return;  // a heartbeat counted when it arrived
  const bool logging = network::isLogOn(LogFamily::Socket) && pushLog_.admit(scheduler());
  const bool heldBack = network::holdsBackForTestNetDelay();
  if (!logging && !heldBack && !isHeard(name)) return;
  pf::Table data = record ? record->toTable() : pf::Table();
  if (logging) {
    print_socket("<~~ SocketClient:request_from_server");
    print_socket("        socket name:%s time:%d", name.c_str(), now());
    if (name != ON_PRIVATE_SPEECH) dump_socket(data, "socket [" + name + "] push data");
  }
  // The record moves into the payload: a large push is not copied on its way to the bus.
  BusPayload payload(pf::Table::object());
  payload.data["data"] = std::move(data);
  if (!heldBack) {
    sendMsg(name, payload);
    return;
  }
  auto held = std::make_shared<BusPayload>(std::move(payload));
  network::deliverAfterTestNetDelay([name, held] { sendMsg(name, *held); });
}

bool SocketClient::isHeard(const std::string& name) {
  const MsgManager* bus = getMsgManager();
  return bus && bus->getListenerCount(name) > 0;
}

void SocketClient::onAnswer(std::int64_t session, pf::Table record) {
  print_socket("<-- SocketClient:response_from_server");
  print_socket("        socket session:%d", static_cast<int>(session));
  print_socket("        socket session:%d time:%d", static_cast<int>(session), now());
  auto it = callback_.find(session);
  if (session <= 0 || it == callback_.end()) return;
  auto [handler, name] = std::move(it->second);
  callback_.erase(it);
  if constexpr (!kIsRelease) requestTimes().noteAnswer(session, name, SocketTCP::getTime());
  print_socket("        socket session:%d name:%s", static_cast<int>(session), name.c_str());
  if (network::isLogOn(LogFamily::Socket)) dump_socket(redactPersonalDetails(name, record), "socket [" + name + "] response data");
  auto answer = std::make_shared<const pf::Table>(std::move(record));
  network::deliverAfterTestNetDelay([handler = std::move(handler), answer] { handler(*answer); });
}

// Three missed checks in a row close the connection.
void SocketClient::heartbeatTick() {
  if (isHaveHeartbeat_) {
    isHaveHeartbeat_ = false;
    timeOutCount_ = 0;
    netDelayStatus_ = true;
    print_socket("xxxxxxx 有心跳");
    return;
  }
  netDelayStatus_ = false;
  if (timeOutCount_++ == 2) {
    print_socket("------- 心跳包超时2次网络断开 -------");
    heartbeatTickScheduler_.cancel();
    timeOutCount_ = 0;
    close(false);
  }
}

void SocketClient::startSendHeadbeat() {
  if (reqHeartbeatScheduler_.isActive()) return;
  print_socket("------------ 开始发送心跳 ------------ ");
  reqHeartbeatScheduler_ = pf::Timer::schedule(scheduler(), [this](float) { sendKeepalive(); }, this, kKeepaliveTime);
  sendKeepalive();
}

void SocketClient::stopSendHeadbeat() {
  if (!reqHeartbeatScheduler_.isActive()) return;
  print_socket("------------ 停止发送心跳 ------------ ");
  reqHeartbeatScheduler_.cancel();
}

void SocketClient::sendKeepalive() {
  if (!isConnected()) {
    reqHeartbeatScheduler_.cancel();
    return;
  }
  auto package = host_.request(kKeepaliveMessage, pf::Table());
  if (package) tcp_socket_.send(*frame(package.value()));
}

void SocketClient::close(bool silent) {
  print_socket("SocketClient:close");
  if (!isConnected() && !tcp_socket_.isConnecting()) return;
  if (announcingEnd_ && *announcingEnd_ != attempt_) return;  // the one announced has ended already
  print_socket("SocketClient:close begin");
  const std::uint64_t closing = attempt_;
  disabelPush_ = silent;
  tcp_socket_.close();
  // The listeners of the announced close may have connected again already: the socket the
  // wrapper holds now is that new one, and it stays.
  if (attempt_ == closing) tcp_socket_.disconnect();
  disabelPush_ = false;
  print_socket("SocketClient:close end");
}

// Every close drops the waiting requests unanswered and restarts the session numbers.
void SocketClient::onClose() {
  callback_.clear();
  requestTimes() = SocketRequestTimes();
  host_.forgetSessions();
  session_ = 0;
  dropBuffer();
  conn_callback_ = nullptr;
  endedAttempt_ = attempt_;
  print_socket("<-- SocketTCP tcpClose self.disabelPush_:%s", disabelPush_ ? "true" : "false");
  if (!disabelPush_) announceEnd(EVENT_SOCKET_CLOSE);
}

// Listeners hear the end of a connection and may start the next one at once; a close one of them
// asks for meanwhile still means the connection that ended.
void SocketClient::announceEnd(const char* event) {
  const std::optional<std::uint64_t> outer = announcingEnd_;
  announcingEnd_ = endedAttempt_;
  sendMsg(event, loginPayload());
  announcingEnd_ = outer;
}

void SocketClient::onTcpEvent(const SocketTCP::Event& event) {
  const std::string& name = event.name;
  if (name == SocketTCP::EVENT_DATA) {
    onData(event.data);
  } else if (name == SocketTCP::EVENT_CLOSE) {
    onClose();
  } else if (name == SocketTCP::EVENT_CLOSED) {
    print_socket("<-- SocketTCP tcpClosed");
    stopSendHeadbeat();
  } else if (name == SocketTCP::EVENT_CONNECTED) {
    print_socket("<-- SocketTCP tcpConnected success");
    if (auto callback = conn_callback_) callback();
  } else if (name == SocketTCP::EVENT_CONNECT_FAILURE) {
    print_socket("<-- SocketTCP tcpConnectedFail self.disabelPush_:%s", disabelPush_ ? "true" : "false");
    // The wrapper closes a failed connect before it reports the failure.
    if (!disabelPush_) announceEnd(EVENT_SOCKET_CONNECT_FAIL);
  }
}

}  // namespace mj
