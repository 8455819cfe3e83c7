#include "services/configs/fromExcel/ActionConfig.h"

#include <limits>

namespace mj {

DataTableHolder& ActionConfig() {
  static DataTableHolder table("config/ActionConfig.json",
                               {"id",
                                {{"id", DataTable::Type::Integer, true, 1, std::numeric_limits<int>::max()},
                                 {"name", DataTable::Type::Text}}});
  return table;
}

std::optional<std::string> actionName(int id) {
  const pf::Table* row = ActionConfig().get().find(id);
  if (!row) return std::nullopt;
  return row->at("name").get<std::string>();
}

}  // namespace mj
