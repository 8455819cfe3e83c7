#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// What the application object asks of managers and services that other subsystems own: channel
// authorization, login, the server clock, the table and its robots, payment, audio, atlases, the
// native bridge and the migration record. Each answer here is the stand-in used until the real
// part exists; then the operation forwards to it.
class AppServices {
 public:
  virtual ~AppServices() = default;

  // Channel authorization (AuthorizeManager) and the online switch kConfigSingleOpen.
  virtual bool getNeedAuthorize() { return false; }
  virtual bool getLoginSuccess() { return false; }
  virtual bool getYoukeOpen() { return true; }
  virtual bool getSingleOpen() { return true; }
  // Network reachability (NetworkManager).
  virtual bool getNetStatus() { return true; }
  // Socket login (LoginManager) and the player's own profile (UserManager).
  virtual bool getIsLogin() { return false; }
  virtual bool hasUserData() { return false; }
  // Server clock (VKTime): seconds, and whether the day is still the one of the last check.
  virtual double getCurrentTime();
  virtual bool checkIsSameDay() { return true; }
  // The table (SeatManager) and the robots (AiManager). The seat status is none without a round.
  virtual bool getIsSingle() { return false; }
  virtual std::optional<int> getSeatStatus() { return std::nullopt; }
  virtual void restoreSeatData() {}
  virtual void stopGameAi() {}
  virtual void startGameAi() {}
  // Payment (PayManager).
  virtual bool getIsPay() { return false; }
  virtual void payEnterBackground() {}
  virtual void payEnterForeground() {}
  // Background music (gAudioMgr) and atlases (display helpers).
  virtual void stopBackgroundMusic() {}
  virtual void playBackgroundMusic(const std::string&) {}
  virtual void removePVRSpriteFrames(const std::string&) {}
  // Native bridge (gAppMiddleMgr): the desktop answers.
  virtual int getPlatform() { return 0; }
  virtual std::string getAudioFileSuffix() { return "mp3"; }
  virtual std::string getUserDataSavePath();
  virtual int getChannelId() { return 0; }
  virtual bool apkCheckInstall(const std::string&) { return false; }
  virtual void openUrl(const std::string&) {}
  // The migration record, none when its file does not exist.
  virtual std::optional<pf::Table> loadMigrationRecord() { return std::nullopt; }
};

AppServices& appServices();
void setAppServices(std::shared_ptr<AppServices> services);  // none: back to the stand-in

}  // namespace mj
