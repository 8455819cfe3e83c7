#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The tutorial table: one row per guide step (`id`), its line (`guideLine`: 1 the home and room
// quick start, 2 the bag, 3 the welcome that step 1 shows on a laid-out quick-start button), the
// bubble's `title` and `content`, whether it has the skip link (`isSkip`) and shows it only after a
// countdown (`needCountDown`), and the bubble's size (`frameWidth` × `frameHeight`), read from
// "config/GuideConfig.json".
DataTableHolder& GuideConfig();

}  // namespace mj
