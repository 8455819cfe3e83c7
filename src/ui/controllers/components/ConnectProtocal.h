#pragma once
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "services/utils/BusPayload.h"

namespace mj {

class AlertRootLayer;

// The connection to the server, seen from a screen: the login check before server actions, the
// automatic retries within the login manager's reconnect budget, the connecting indicator and the
// fallbacks, the network-error dialog or, on the home screen without any network, a toast. It keeps
// no state: budget, count and login flags belong to the login manager and outlive the screen.
class ConnectProtocal : public ControllerComponent {
 public:
  static constexpr int kReconnectBudget = 2;
  static constexpr float kConnectingLimit = 15;
  static constexpr const char* kConnectingText = "正在连接服务器...";
  static constexpr const char* kCheckFailedText = "检测网络错误";
  static constexpr const char* kNoAutoLoginText = "场景不自动重连";
  static constexpr const char* kSocketFailedText = "长连接失败";
  static constexpr const char* kHttpFailedText = "http请求失败";
  static constexpr const char* kTimeoutText = "重新连接超时";
  static constexpr const char* kNoNetworkSingleText = "当前未连接网络或网络异常，可先去单机挑战一下哦";
  static constexpr const char* kNoNetworkText = "当前未连接网络或网络异常";

  ConnectProtocal() : ControllerComponent("ConnectProtocal") {}

  virtual bool getIsLogin() const;
  // True when logged in; otherwise shows why (indicator, toast or dialog) and answers false.
  virtual bool checkConnectStatus();
  // The player's own retry; the budget stays as it is.
  virtual void connectAgain();
  // One automatic retry, when the screen allows it.
  virtual void autoConnectAgain();
  virtual void socketClosed(const BusPayload& payload);
  virtual void socketConnectFailed(const BusPayload& payload);
  virtual void httpRequestFailed(const BusPayload& payload);
  virtual void reconnectTimeout();
  // Every change of network type makes a fresh connection where the screen allows it.
  virtual void networkStatusChanged(int status);

 private:
  void showConnecting(float limit = kConnectingLimit);
  void showConnectFailed(const std::string& reason);
  void showConnectFailedToast();
  void hideLoading();
  bool isNetworkErrorShown() const;
  static void closeNetworkErrors(AlertRootLayer& alerts);
  ControllerBase& current() const;
};

}  // namespace mj
