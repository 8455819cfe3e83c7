#include "services/models/item/ItemManager.h"

namespace mj {
namespace {

bool hasId(const pf::Table& row) { return row.is_object() && row.contains("id") && row["id"].is_number(); }

}  // namespace

void ItemManager::setItemConfig(const pf::Table& rows, const std::optional<std::string>& defaultIconUrl) {
  items_.clear();
  if (!rows.is_array()) return;
  for (const auto& row : rows) {
    if (!hasId(row)) continue;
    ItemDataPtr item = ItemData::create(row);
    item->setDefaultIconUrl(defaultIconUrl);
    items_[item->getId()] = item;
  }
}

void ItemManager::setItemQualityConfig(const pf::Table& rows) {
  qualities_.clear();
  if (!rows.is_array()) return;
  for (const auto& row : rows) {
    if (hasId(row)) qualities_[row["id"].get<int>()] = ItemQualityData::create(row);
  }
}

ItemDataPtr ItemManager::getItemConfigDataWithId(int id) const {
  const auto row = items_.find(id);
  return row == items_.end() ? nullptr : row->second;
}

ItemQualityDataPtr ItemManager::getItemQualityDataWithId(int quality) const {
  const auto row = qualities_.find(quality);
  return row == qualities_.end() ? nullptr : row->second;
}

}  // namespace mj
