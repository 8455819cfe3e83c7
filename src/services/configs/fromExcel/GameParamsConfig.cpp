#include "services/configs/fromExcel/GameParamsConfig.h"

namespace mj {

DataTableHolder& GameParamsConfig() {
  static DataTableHolder table("config/GameParamsConfig.json",
                               {"key", {{"key", DataTable::Type::Text}, {"value", DataTable::Type::Any}}});
  return table;
}

pf::Table getParamValue(const std::string& key, const pf::Table& defaultValue) {
  const pf::Table* row = GameParamsConfig().get().find(key);
  if (!row) return defaultValue;
  const pf::Table& value = row->at("value");
  if (value.is_null() || value == false) return defaultValue;
  return value;
}

}  // namespace mj
