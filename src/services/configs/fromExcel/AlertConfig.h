#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The text-dialog table: one row per dialog number below 1000 (title, message with "#key#"
// placeholders, alignment, button titles and looks, closing flags), read from
// "config/AlertConfig.json".
DataTableHolder& AlertConfig();

}  // namespace mj
