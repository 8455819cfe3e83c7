#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The private-room hall guide's steps in order ({id, content} in the rich-label markup), read from
// "config/PrivateGuideConfig.json"; the private hall ships the file.
DataTableHolder& PrivateGuideConfig();

}  // namespace mj
