#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The chat faces in list order (a row's position is its id): `id`, the animation `anim`, the dialog
// picture `icon`, the frame range `first` and `last`, and `typedef`, read from "config/FaceConfig.json".
DataTableHolder& FaceConfig();

}  // namespace mj
