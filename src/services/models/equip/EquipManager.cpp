#include "services/models/equip/EquipManager.h"

#include "services/configs/HandConfig.h"

namespace mj {

const pf::Table* EquipManager::getHandConfig(int id) {
  const DataTable& table = HandConfig().get();
  if (const pf::Table* row = table.find(id)) return row;
  return table.find(1);
}

const pf::Table* EquipManager::getAdornConfig(int id) { return AdornConfig().get().find(id); }

void EquipManager::reloadConfig() {
  HandConfig().reload();
  AdornConfig().reload();
}

}  // namespace mj
