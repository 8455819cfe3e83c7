/*
 * Builds the tab list on first request and keeps it until a reload drops it, so the table and the
 * online switch are read once per build.
 */
#include "services/models/setting/SettingManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/SettingTabConfig.h"
#include "services/utils/OnlineParamManager.h"

namespace mj {

const std::vector<SettingTabDataPtr>& SettingManager::getTabDataArr() {
  if (tabDataArr_) return *tabDataArr_;
  std::vector<SettingTabDataPtr> tabs;
  for (const pf::Table& row : SettingTabConfig().get().rows()) tabs.push_back(ModelBase::create<SettingTabData>(row));
  if (gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigMjOpen)) {
    auto about = std::find_if(tabs.begin(), tabs.end(), [](const SettingTabDataPtr& tab) { return tab->getTId() == kAbout; });
    if (about != tabs.end()) tabs.erase(about);
  }
  tabDataArr_ = std::move(tabs);
  return *tabDataArr_;
}

void SettingManager::reloadConfig() {
  // The table is reread before the cache goes. Callers must not hold getTabDataArr's reference
  // across the reset, which destroys the vector.
  SettingTabConfig().reload();
  tabDataArr_.reset();
}

void SettingManager::didUpdateConfig(const std::string& /*configName*/) { reloadConfig(); }

}  // namespace mj
