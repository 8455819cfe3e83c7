#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The table-chat phrases in list order (a row's position is its id): `id` and the text `msg`, read
// from "config/PhraseConfig.json".
DataTableHolder& PhraseConfig();

}  // namespace mj
