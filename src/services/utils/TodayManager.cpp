/*
 * Keeps values that count only for the day they were written. One table holds them together with
 * the time of the last change, and that single stamp decides for all of them: once it is not
 * today, reads give defaults and the next write empties the table. Changes reach the state file
 * through a delayed save.
 */
#include "services/utils/TodayManager.h"

#include "services/utils/LocalDataKeyMigration.h"

#include "services/ManagerRegistry.h"

#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"

namespace mj {

// Null until the manager is registered; the two functions below then return the default or drop
// the write.
TodayManager* gTodayMgr() {
  return gMgr().hasManager(kTodayManagerPath) ? gMgr().getTodayManager().get() : nullptr;
}

pf::Table getTodayValue(const std::string& key, const pf::Table& defaultValue) {
  if (TodayManager* manager = gTodayMgr()) return manager->getValueForKey(key, defaultValue);
  return defaultValue;
}

void setTodayValue(const std::string& key, const pf::Table& value) {
  if (TodayManager* manager = gTodayMgr()) manager->setValueForKey(key, value);
}

void TodayManager::init() { initGameState(); }

void TodayManager::initGameState() {
  data_.reset();
  state_.reset();
  bool firstRun = false;
  LocalStore::Opened store =
      LocalStore::open(kTodayDataFileName, [this] { return initLocalData(); }, firstRun);
  data_ = std::move(store.data);
  state_ = std::move(store.state);
  // The renaming works on the table in memory even without a state file; only the save depends on
  // one.
  if (data_ && LocalDataKeyMigration::moveOldDayNames(*data_) && state_) state_->delaySave(data_, kStateFileSaveDelay);
}

bool TodayManager::isToday() const {
  return VKTime::IsToday(data_ ? pf::TableReader::fieldOr(*data_, kTodayLastTime, std::int64_t{0}) : 0);
}

pf::Table TodayManager::getValueForKey(const std::string& key,
                                       const pf::Table& defaultValue) const {
  // Past this point the stamp is today's, so the stored values count.
  if (!isToday()) return defaultValue;
  const auto it = data_->find(key);
  if (it != data_->end() && !it->is_null()) return *it;
  // A stored null is treated like a missing entry; the built-in default is used only if the caller
  // gave none.
  return defaultValue.is_null() ? StateFileConfig::defaultValue(key) : defaultValue;
}

void TodayManager::setValueForKey(const std::string& key, const pf::Table& value) {
  if (!data_) data_ = std::make_shared<pf::Table>(pf::Table::object());
  const std::int64_t now = VKTime::GetCurrentTime();
  // Emptied before the comparison, so a value equal to yesterday's is not mistaken for unchanged.
  if (!isToday()) *data_ = pf::Table::object();
  if (LocalStore::isUnchanged(*data_, key, value)) return;
  (*data_)[kTodayLastTime] = now;
  LocalStore::put(*data_, key, value);
  if (state_) state_->delaySave(data_, kStateFileSaveDelay);
}

// Moves the stamp back one day instead of erasing: the values stay in the table until the next
// write.
void TodayManager::testClear() {
  if (!data_) return;
  (*data_)[kTodayLastTime] = pf::TableReader::fieldOr(*data_, kTodayLastTime, std::int64_t{0}) - VKTime::kSecondsPerDay;
  if (state_) state_->delaySave(data_, kStateFileSaveDelay);
}

}  // namespace mj
