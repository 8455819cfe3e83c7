#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/setting/SettingTabData.h"

namespace mj {

// The settings window's tab list from its table, in row order; the "mjOpen" online parameter drops
// the About tab. Rebuilt whenever the online parameters change.
class SettingManager : public ManagerBase {
 public:
  const std::vector<SettingTabDataPtr>& getTabDataArr();
  void reloadConfig() override;
  void didUpdateConfig(const std::string& configName) override;

 private:
  std::optional<std::vector<SettingTabDataPtr>> tabDataArr_;
};

}  // namespace mj
