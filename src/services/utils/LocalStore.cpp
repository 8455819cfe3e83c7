/*
 * Opens a store's state file into a shared table and holds the rule for comparing and writing one
 * key of it. After open, isUnchanged and put work on the table alone; neither writes the file.
 */
#include "services/utils/LocalStore.h"

#include <filesystem>

#include "services/utils/AppMiddleManager.h"
#include "services/utils/GameState.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"

namespace mj {

LocalStore::Opened LocalStore::open(const std::string& fileName,
                                    const std::function<pf::Table()>& firstRun,
                                    bool& isFirstRun) {
  Opened store;
  store.state = GameState::create(StateFileConfig::kDataXXTEAKey(),
                                  gAppMiddleMgr().device_getUserDataSavePath() + fileName,
                                  StateFileConfig::kDataSecretKey());
  // A store is a map: a file holding anything else is damage, to be kept aside, not overwritten.
  store.state->setValuesCheck([](const pf::Table& values) { return values.is_object(); });
  std::optional<pf::Table> loaded;
  std::error_code ec;
  if (std::filesystem::exists(store.state->getGameStatePath(), ec)) loaded = store.state->load();
  // A missing file, a failed load and an empty map all count as a first run, and firstRun is
  // called in these cases alone.
  isFirstRun = !loaded || loaded->empty();
  store.data = std::make_shared<pf::Table>(isFirstRun ? firstRun() : std::move(*loaded));
  if (isFirstRun) store.state->delaySave(store.data, kStateFileSaveDelay);
  return store;
}

bool LocalStore::isUnchanged(const pf::Table& data, const std::string& key,
                             const pf::Table& value) {
  // Maps and lists are reported as changed without a comparison, even when equal.
  if (value.is_object() || value.is_array()) return false;
  const auto it = data.find(key);
  // put never stores null, so null for an absent key changes nothing, while null over a stored 5
  // is a change.
  return it == data.end() ? value.is_null() : *it == value;
}

void LocalStore::put(pf::Table& data, const std::string& key, const pf::Table& value) {
  if (value.is_null()) {
    data.erase(key);
  } else {
    data[key] = value;
  }
}

}  // namespace mj
