/*
 * Thin forwarding to the app's utilities; only synTime does more, feeding the same server time to
 * the base class and to VKTime.
 */
#include "app/GameAppNetServices.h"

#include "app/utils/AppMiddleManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/VKTime.h"

namespace mj {

void GameAppNetServices::synTime(std::int64_t serverTime) {
  // The override replaces the base method, so its own handling has to be called explicitly.
  NetServices::synTime(serverTime);
  VKTime::SynTime(serverTime);
}

pf::Table GameAppNetServices::getLocalValue(const std::string& key) { return getValue(key); }

void GameAppNetServices::setLocalValue(const std::string& key, const pf::Table& value) { setValue(key, value); }

bool GameAppNetServices::isAppStore() { return gAppMiddleMgr().app_isAppStore(); }

}  // namespace mj
