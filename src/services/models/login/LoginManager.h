#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

class RequestBase;

// The text the network-error dialog shows: the errorMsg of the last failing registration or login
// (none when that answer had none). A later success leaves it as it is.
inline std::optional<std::string> kNetworkErrorMsg;

// The player's connection with the game's servers: registers the device or logs in over HTTP,
// keeps the answer's account and gate in the local data, connects and authenticates the socket and
// hands over to the player manager. It also keeps the reconnect state the controllers use: a budget,
// an attempt count and a timeout. Its socket-loss hooks must run before any controller's reconnect,
// so it is created at start-up (the bus calls listeners in the order they registered).
class LoginManager : public ManagerBase {
 public:
  static constexpr int kMaxReconnectCount = 2;
  static constexpr float kReconnectTimeout = 15;
  static constexpr float kConnectRetryDelay = 1.1f;
  static constexpr const char* kReconnectLimitText = "重连次数超出限制";
  static constexpr const char* kNotReconnectText = "非重连逻辑";

  LoginManager() = default;
  ~LoginManager() override;

  void init() override;
  void didDisconnectedSocket() override;
  void didDisconnectedHttp() override;

  // Logs in with the stored account when the device is registered, else registers.
  SendResult quickLoginRegister();
  SendResult requestRegister();
  // `enableRegistered` turns a password error into a registration and makes a failure a disconnect.
  SendResult requestLogin(std::int64_t uid, const std::string& password, bool enableRegistered);
  void switchAccount(std::int64_t uid, const std::string& password);
  // Straight to the stored gate after an HTTP login, else a new HTTP login; false while an attempt
  // is under way (unless forced).
  bool loginAgain(bool force = false);
  // One counted automatic reconnect: ok, or not ok with the reason (empty while an attempt runs).
  SendResult autoLoginAgain();
  void initReconnect();
  // Drops the socket without its close event; the HTTP login, gate and token stay.
  virtual void closeConnect();
  bool connectGateServer_(const std::string& ip, int port);
  SendResult requestConnectEntry();
  // Another account takes over the device: the managers forget the old one's local data.
  void clearUserCache();

  std::optional<std::int64_t> getRegisterTime() const;
  // 1 on the day of registration (UTC+8 days of the server clock) and when it is unknown.
  int getDaysOfRegisterAfter() const;

  bool getIsLogin() const { return isLogin_; }
  void setIsLogin(bool isLogin) { isLogin_ = isLogin; }
  bool getIsLogining() const { return isLogining_; }
  void setIsLogining(bool isLogining) { isLogining_ = isLogining; }
  bool getIsLoginHTTP() const { return isLoginHTTP_; }
  void setIsLoginHTTP(bool isLoginHTTP) { isLoginHTTP_ = isLoginHTTP; }
  bool getConnectEntrying() const { return connectEntrying_; }
  void setConnectEntrying(bool entrying) { connectEntrying_ = entrying; }
  int getMaxReconnectCount() const { return maxReconnectCount_; }
  void setMaxReconnectCount(int count) { maxReconnectCount_ = count; }
  int getReconnectCount() const { return reconnectCount_; }
  void setReconnectCount(int count) { reconnectCount_ = count; }
  bool hasTimeoutHandle() const { return timeoutHandle_.isActive(); }
  std::optional<std::int64_t> getLastLoginTime() const { return lastLoginTime_; }
  void setLastLoginTime(std::optional<std::int64_t> time) { lastLoginTime_ = time; }

 private:
  void responseRegiser(RequestBase& request);
  void responseLogin(RequestBase& request);
  void responseConnectEntry(RequestBase& request);
  void onRegisterSucceeded(const pf::Table& answer, int code, const std::optional<std::string>& uuid);
  void onLoginSucceeded(const pf::Table& answer, std::int64_t uid, const std::string& password);
  // The failure event; a barred account is stored as such.
  void onHttpFailed(int code, bool needDisconnect);
  void keepRefusedAccount(std::int64_t uid, const std::string& password);
  // What both answers store: gate, token, guest flag, registration time, the game server's HTTP
  // address and the launcher's copy of uid and device id.
  void storeGate(const pf::Table& answer);
  // Saves, marks the HTTP login, clears the pending level-up, connects and tells the native layer
  // and the luck line.
  void finishHttpLogin();
  // The device id sent to the login server; none while the channel login withholds it.
  std::optional<std::string> getUUID_() const;
  bool isRegistered_() const;
  // The fields both HTTP requests carry.
  pf::Table deviceFields() const;
  SendResult sendHttp(const std::shared_ptr<RequestBase>& request);
  void connectGate(const std::string& ip, int port);
  void onGateConnected();
  static pf::Scheduler& scheduler();

  bool isLogin_ = false;
  bool isLogining_ = false;
  bool isLoginHTTP_ = false;
  bool connectEntrying_ = false;
  int maxReconnectCount_ = 0;
  int reconnectCount_ = 0;
  pf::Timer timeoutHandle_;
  pf::Timer delayConnectHandle_;
  std::optional<std::int64_t> lastLoginTime_;
};

}  // namespace mj
