#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The templates of the client's own marquee texts, keyed by template id: the text (`format`, whose
// "#key#" marks are filled in) and its conditions on the offered values: `ranges` (key → [lowest,
// highest], both inclusive, the highest optional), `lists` (key → allowed values) and `values`
// (key → the one required value). Read from "config/MarqueeRealConfig.json".
DataTableHolder& MarqueeRealConfig();

// The marquee's point list (a single column `pointId`), shipped with the tables; nothing reads it.
DataTableHolder& MarqueePoints();

}  // namespace mj
