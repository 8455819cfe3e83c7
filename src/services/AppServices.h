#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/HostSlot.h"
#include "platform/base/Table.h"

namespace mj {

// What the application object asks of managers and services that other subsystems own. The server
// clock, reachability, the native bridge, the migration record, the channel authorization, the
// login and the profile forward to the real parts; the background music goes to the audio manager.
// The table (seat driver), the robots (robot scheduler) and the atlases live above this layer: the
// composition root binds the answers that reach them, and unbound they answer as if there were no
// round, no robots and no atlas to unload. Payment forwards to the pay manager; opening an address
// goes through the native bridge.
class AppServices : public pf::HostSlot<AppServices> {
 public:
  virtual ~AppServices() = default;

  // Channel authorization (AuthorizeManager) and the online switch kConfigSingleOpen.
  virtual bool getNeedAuthorize();
  virtual bool getLoginSuccess();
  virtual bool getYoukeOpen();
  virtual bool getSingleOpen();
  // Network reachability (NetworkManager).
  virtual bool getNetStatus();
  // Socket login (LoginManager) and the player's own profile (UserManager).
  virtual bool getIsLogin();
  virtual bool hasUserData();
  // Server clock (VKTime): seconds, and whether the day is still the one of the last check.
  virtual double getCurrentTime();
  virtual bool checkIsSameDay();
  // The table (SeatManager) and the robots (AiManager). The seat status is none without a round.
  virtual bool getIsSingle() { return false; }
  virtual std::optional<int> getSeatStatus() { return std::nullopt; }
  virtual void restoreSeatData() {}
  virtual void stopGameAi() {}
  virtual void startGameAi() {}
  // Payment (PayManager).
  virtual bool getIsPay();
  virtual void payEnterBackground();
  virtual void payEnterForeground();
  // Background music (gAudioMgr) and unloading atlases (display helpers).
  virtual void stopBackgroundMusic();
  virtual void playBackgroundMusic(const std::string& name);
  virtual void removePVRSpriteFrames(const std::string& /*plist*/) {}
  // Native bridge (gAppMiddleMgr).
  virtual int getPlatform();
  virtual std::string getAudioFileSuffix();
  virtual std::string getUserDataSavePath();
  virtual int getChannelId();
  virtual bool apkCheckInstall(const std::string& packageName);
  // Opening an address through the system (it starts the app of a package's own scheme).
  virtual void openUrl(const std::string& url);
  // The migration record, none when its file does not exist.
  virtual std::optional<pf::Table> loadMigrationRecord();
};

inline AppServices& appServices() { return AppServices::get(); }
// None: back to the stand-in.
inline void setAppServices(std::shared_ptr<AppServices> services) { AppServices::bind(std::move(services)); }

}  // namespace mj
