#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The hand-skin catalogue: one row {id, path} per hand skin, path being the skin's folder of frame
// tables under configs/equip; id 1 is the default hand. Read from "config/HandConfig.json".
DataTableHolder& HandConfig();

// The adornment catalogue: one row {id, name, type} per ring (type 1) and tattoo (type 2), name
// being the adornment's folder of frame tables. Read from "config/AdornConfig.json".
DataTableHolder& AdornConfig();

// The card-back skins: one row {id, plistPath, frameName} per skin, frameName a frame-name pattern
// with one %d for the back image number; id 0 is the back shown while none is installed. Read from
// "config/CardBackgroundConfig.json".
DataTableHolder& CardBackgroundConfig();

}  // namespace mj
