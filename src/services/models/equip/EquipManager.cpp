/*
 * Indexes the hand and adornment tables by id and looks rows up in these dictionaries. They are
 * built on the first lookup or by initConfig, and reloadConfig rereads the tables before building
 * them again.
 */
#include "services/models/equip/EquipManager.h"

#include "services/configs/HandConfig.h"

namespace mj {
namespace {

// The default hand skin.
constexpr int kDefaultHandId = 1;

EquipManager::ConfigDict dictOf(DataTableHolder& table) {
  EquipManager::ConfigDict dict;
  for (const pf::Table& row : table.get().rows()) {
    const auto id = row.find("id");
    // If two rows share an id, the later one wins.
    if (id != row.end() && id->is_number()) dict[id->get<int>()] = row;
  }
  return dict;
}

const pf::Table* rowOf(const EquipManager::ConfigDict& dict, int id) {
  const auto found = dict.find(id);
  return found == dict.end() ? nullptr : &found->second;
}

}  // namespace

const EquipManager::ConfigDict& EquipManager::getHandConfigDict() {
  if (!hands_) hands_ = dictOf(HandConfig());
  return *hands_;
}

const EquipManager::ConfigDict& EquipManager::getAdornConfigDict() {
  if (!adorns_) adorns_ = dictOf(AdornConfig());
  return *adorns_;
}

const pf::Table* EquipManager::getHandConfig(std::optional<int> id) {
  const ConfigDict& hands = getHandConfigDict();
  if (const pf::Table* row = id ? rowOf(hands, *id) : nullptr) return row;
  // Still nullptr when the table has no row 1.
  return rowOf(hands, kDefaultHandId);
}

const pf::Table* EquipManager::getAdornConfig(int id) { return rowOf(getAdornConfigDict(), id); }

void EquipManager::initConfig() {
  // Replacing a dictionary destroys its rows, so pointers and references handed out before must
  // not be used afterwards.
  hands_ = dictOf(HandConfig());
  adorns_ = dictOf(AdornConfig());
}

void EquipManager::reloadConfig() {
  HandConfig().reload();
  AdornConfig().reload();
  initConfig();
}

}  // namespace mj
