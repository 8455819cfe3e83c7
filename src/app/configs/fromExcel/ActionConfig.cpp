/*
 * Looks up an action's name by id in a table that is loaded on first use and then kept.
 */
#include "app/configs/fromExcel/ActionConfig.h"

namespace mj {

DataTableHolder& ActionConfig() {
  static DataTableHolder table("config/ActionConfig.json",
                               {"id", {{"id", DataTable::Type::Integer}, {"name", DataTable::Type::Text}}});
  return table;
}

std::optional<std::string> actionName(int id) {
  const pf::Table* row = ActionConfig().get().find(id);
  if (!row) return std::nullopt;
  // The schema requires a text name, so a found row has one.
  return row->at("name").get<std::string>();
}

}  // namespace mj
