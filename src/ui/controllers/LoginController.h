#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/controllers/ControllerBase.h"
#include "services/utils/BusPayload.h"

namespace mj {

class LoginSceneRootLayer;

// The login screen: it starts the automatic login of the device's account and shows its progress
// on the loading bar. The player's own information ends it in success; any failure of the chain,
// or the 15 s limit, ends it on the home screen with a failure code and the toast that no account
// is logged in. Without configured servers the login ends at once, nothing sent. The screen takes
// no input: the back key does nothing, and no lost connection reaches the reconnect from here.
class LoginController : public ControllerBase {
 public:
  // Why the login ended without the player's own information; the home screen gets it as failedCode.
  enum FailedCode {
    kTimeOut = 0,
    kRegisterRefused = 1,
    kLoginRefused = 2,
    kSocketEntryRefused = 3,
    kSocketClosed = 4,
    kSocketConnectFailed = 5,
    kHttpRequestFailed = 6,
    kNetworkChanged = 7,
    kSelfInfoRefused = 8,
  };
  static constexpr float kFirstPhaseSeconds = 2;
  static constexpr float kSecondPhaseSeconds = 13;
  static constexpr float kFirstPhaseFraction = 0.4f;
  static constexpr float kSecondPhaseFraction = 0.95f;
  static constexpr float kFinishSeconds = 0.2f;
  static constexpr float kLeaveDelay = 0.21f;
  static constexpr const char* kNotLoggedInToast = "当前未登录账号";
  static constexpr const char* kSingleOnlyToast = "当前未登录账号,只能进行单机游戏";

  LoginController() : ControllerBase("LoginController") {}

  void ctor(const pf::Table& params) override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void backOnClicked() override {}

  void didLoginFailed(int code);
  void didLoginSuccessful();

  std::shared_ptr<LoginSceneRootLayer> getLoginRootLayer() const;

 protected:
  // The scene root layer is the login screen's, with the loading bar.
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  // The base's connection handlers are replaced: here a lost or failed connection ends the login
  // instead of reaching the reconnect.
  void handleLoginSuccess(const BusPayload& payload) override;
  void handleDidResponseSelfInfo(const BusPayload& payload) override;
  void handleSocketConnectError(const BusPayload& payload) override;
  void handleSocketConnectFail(const BusPayload& payload) override;
  void handleHttpRequestFail(const BusPayload& payload) override;
  void handleNetworkChange(const BusPayload& payload) override;
  // A refused re-entry into the arena team leaves the player nowhere to go but home; heard after
  // the arena component's own answer.
  void handleArenaEnterTeam(const BusPayload& payload);

 private:
  void handleRegiser(const BusPayload& payload);
  void handleLogin(const BusPayload& payload);
  // Every ending looks the same: pending timed actions go, the bar completes, and the switch
  // follows shortly after; a later ending replaces an earlier one's switch.
  void finishThen(std::function<void()> leave);
  void enterHomeAfterFailure(int code);
  void enterAfterSuccess();
  void setProgressValueTo(float fraction, float seconds);
  void startSecondPhase();
};

}  // namespace mj
