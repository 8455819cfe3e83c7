#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/utils/BusPayload.h"

namespace mj {

// Result codes of a channel login.
inline constexpr int kAuthorizeSuccess = 200;
inline constexpr int kAuthorizeCancel = 201;
inline constexpr int kAuthorizeFail = 500;
// The guest type: the game's own device account rather than a channel account.
inline constexpr int kAuthorizeTypeGuest = 0;

// The game's view of the store channel's own account: which authorization types the channel
// offers, whether authorization is needed and has succeeded, the channel account's nickname and head
// image, the channel's exit and login dialogs and game centre. Native results arrive on the bus as
// "e_middle_auth_..." and go on to the scenes as "e_auth_finished", "e_auth_switch_account_finished"
// and "e_auth_exit" with the same payload {code, msg, authorizeType}.
//
// On the desktop, and wherever the local switch kDebugAuthOpen is on, the channel SDK is simulated
// with timers and the local settings kDebugAuth..., so the whole flow runs without a phone.
class AuthorizeManager : public ManagerBase {
 public:
  ~AuthorizeManager() override;

  void init() override;
  void initEventListener() override;

  // The simulation is on.
  bool isOpenDebug() const;
  // The offered types; the first guest type is left out while guest login is switched off.
  std::vector<int> getAuthorizeTypeList() const;
  // The offered channel types (the list without the guest type).
  std::vector<int> getNotSingleAuthorizeTypeList() const;
  bool getNeedAuthorize() const;

  // The SDK's states: the simulation's own, else the native layer's answers.
  bool getIniting() const;
  bool getInitSuccess() const;
  bool getLogining() const;
  bool getLoginSuccess() const;
  bool getWaitLogin() const;
  void setIniting(bool flag) { initing_ = flag; }
  void setInitSuccess(bool flag) { initSuccess_ = flag; }
  void setLogining(bool flag) { logining_ = flag; }
  void setLoginSuccess(bool flag) { loginSuccess_ = flag; }
  void setWaitLogin(bool flag) { waitLogin_ = flag; }

  // The channel account's nickname and head image address, empty when there is none.
  std::string getNickname() const;
  std::string getHeadUrl() const;
  bool getLaunchFromCenter() const;
  // Whether guest login is offered beside the channel account (online switch, on by default).
  bool getYoukeOpen() const;
  int getMuteStatus() const;

  int getAuthorizeType() const { return authorizeType_; }
  void setAuthorizeType(int type) { authorizeType_ = type; }
  bool getDidAutoAuthorize() const { return didAutoAuthorize_; }
  void setDidAutoAuthorize(bool flag) { didAutoAuthorize_ = flag; }

  // The stored last successful type when the channel still offers it, else the built-in default.
  int getLastSuccessType() const;
  // Stores the type; none removes it.
  void setLastSuccessType(std::optional<int> type);

  void authorizeLoginWithType(int type);
  // The authorization screen has entered: tries the automatic login; true when one started.
  bool authorizeDidEnterScene(int type);
  bool showLogin();
  bool showExit();
  // False: the channel does not end the app, so the game exits by itself.
  bool exit();
  bool openGameCenter();

 private:
  void handleNativeResult(const char* gameEvent, const BusPayload& payload, bool exited);
  void debugInit();
  void debugLogin();
  void authorizeFinished(int code, const std::string& message);
  static std::vector<int> debugTypeList();

  bool initing_ = false;
  bool initSuccess_ = false;
  bool logining_ = false;
  bool loginSuccess_ = false;
  bool waitLogin_ = false;
  int authorizeType_ = kAuthorizeTypeGuest;
  bool didAutoAuthorize_ = false;
};

}  // namespace mj
