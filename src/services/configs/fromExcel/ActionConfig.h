#pragma once
#include <optional>
#include <string>

#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The action catalogue: the actions that notices, activities and messages from the server may
// trigger, rows of `id` and `name`, read from "config/ActionConfig.json".
DataTableHolder& ActionConfig();

// The name of an action id, nothing for an id the catalogue does not hold.
std::optional<std::string> actionName(int id);

}  // namespace mj
