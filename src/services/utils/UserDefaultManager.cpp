/*
 * Opens the local data file, brings a loaded table up to date and publishes it, so that the
 * manager and VKData() work on one shared table. On a load, old key names are moved first, then
 * stored settings are applied, and only then is the table published. Later reads go from the
 * stored value to the caller's default and then to the built-in one; writes change the table in
 * memory and schedule a delayed save through the state file.
 */
#include "services/utils/UserDefaultManager.h"

#include <type_traits>

#include "services/ManagerRegistry.h"
#include "services/network/BuildConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeyMigration.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

// The pointer owns nothing and may be null, so callers test it as getValue and setValue do.
UserDefaultManager* gUserDefaultMgr() {
  return gMgr().hasManager(kUserDefaultManagerPath) ? gMgr().getUserDefaultManager().get() : nullptr;
}

// Works before the manager exists: the caller's default is used, or the built-in one when that
// default is null.
pf::Table getValue(const std::string& key, const pf::Table& defaultValue) {
  if (UserDefaultManager* manager = gUserDefaultMgr()) {
    return manager->getValueForKey(key, defaultValue);
  }
  return defaultValue.is_null() ? StateFileConfig::defaultValue(key) : defaultValue;
}

// Without a manager the value is dropped, not queued for later.
void setValue(const std::string& key, const pf::Table& value) {
  if (UserDefaultManager* manager = gUserDefaultMgr()) manager->setValueForKey(key, value);
}

void UserDefaultManager::init() { initGameState(); }

void UserDefaultManager::initGameState() {
  // A repeated call lets go of this manager's old table and state first; VKData() keeps serving
  // the earlier pair until publishVKData replaces it below.
  data_.reset();
  state_.reset();
  bool firstRun = false;
  LocalStore::Opened store =
      LocalStore::open(kUserDefaultFileName, [this] { return initLocalData(); }, firstRun);
  data_ = std::move(store.data);
  state_ = std::move(store.state);
  // Renaming comes before applyStoredSettings, which looks values up by their current names. A
  // first run skips both steps, since initLocalData has just filled the table with current names
  // and the build's login address.
  if (!firstRun && LocalDataKeyMigration::moveOldNames(*data_) && state_) state_->delaySave(data_, kStateFileSaveDelay);
  if (!firstRun) applyStoredSettings(*data_);
  // Published last, so code that reads through VKData() sees the table with names moved and
  // settings applied.
  publishVKData(data_, state_);
}

void UserDefaultManager::applyStoredSettings(pf::Table& data) const {
  // A stored server address of the expected type replaces the build's.
  BuildConfig& addresses = buildConfig();
  addresses.LoginHttpIp = pf::TableReader::fieldOr(data, kLoginHttpIp, addresses.LoginHttpIp);
  addresses.LoginHttpPort = pf::TableReader::fieldOr(data, kLoginHttpPort, addresses.LoginHttpPort);
  addresses.ResourceHttpIp = pf::TableReader::fieldOr(data, kResHttpIp, addresses.ResourceHttpIp);
  addresses.ResourceHttpPort = pf::TableReader::fieldOr(data, kResHttpPort, addresses.ResourceHttpPort);
  addresses.DownloadBaseUrl = pf::TableReader::fieldOr(data, kDownloadBaseUrl, addresses.DownloadBaseUrl);
  addresses.rebuildHeadBaseUrl();
  // Writes back the address now in effect, so the table also holds one when the file had none or
  // one of the wrong type.
  data[kLoginHttpIp] = addresses.LoginHttpIp;

  // The phone's mute switch wins over the stored sound switches; saved with the next save.
  const int mute = gAppMiddleMgr().app_getMuteStatus();
  // Status 1 turns music and sound off and 2 turns both on; another status leaves the stored
  // switches as they are.
  if (mute == 1 || mute == 2) data[kBgMusicState] = data[kSoundState] = (mute == 2);

  // Code that indexes into these two entries needs maps, so a missing or wrongly typed one becomes
  // an empty map while an existing map keeps its content.
  for (const char* key : {kTutorialIds, kGuideProgress}) {
    if (!data.contains(key) || !data[key].is_object()) data[key] = pf::Table::object();
  }
}

// The braces become an object, not a list, because each element is a pair that starts with a text
// key; an element of another shape would change that. Sound and music start switched on only where
// kIsRelease is true.
pf::Table UserDefaultManager::initLocalData() const {
  // nlohmann keeps object keys sorted; the order of first-run keys carries no meaning on disk.
  return {
      {kIp, ""},
      {kPort, 0},
      {kUid, 0},
      {kPassword, ""},
      {kToken, ""},
      {kSoundState, kIsRelease},
      {kClickDiscard, false},
      {kChatState, true},
      {kBgMusicState, kIsRelease},
      {kIsShowFPS, false},
      {kAutoPay, true},
      {kLoginHttpIp, buildConfig().LoginHttpIp},
      {kNickname, gAppMiddleMgr().device_getDeviceName()},
      {kSex, 0},
      {kTutorialIds, pf::Table::object()},
      {kIsGuideFinish, false},
      {kGuideProgress, pf::Table::object()},
      {kIsPrivateGuideFinish, false},
  };
}

pf::Table UserDefaultManager::getValueForKey(const std::string& key,
                                             const pf::Table& defaultValue) const {
  if (data_) {
    const auto it = data_->find(key);
    // A stored null counts as missing and falls through to the defaults, while false, 0 and an
    // empty text are returned as stored.
    if (it != data_->end() && !it->is_null()) return *it;
  }
  return defaultValue.is_null() ? StateFileConfig::defaultValue(key) : defaultValue;
}

void UserDefaultManager::setValueForKey(const std::string& key, const pf::Table& value) {
  // Before a load there is no table, so one is made to let the value be read back; without state_
  // no save is scheduled.
  if (!data_) data_ = std::make_shared<pf::Table>(pf::Table::object());
  if (LocalStore::isUnchanged(*data_, key, value)) return;
  LocalStore::put(*data_, key, value);
  if (state_) state_->delaySave(data_, kStateFileSaveDelay);
}

}  // namespace mj
