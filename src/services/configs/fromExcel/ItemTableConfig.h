#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The tables of items and equipment, each read from "config/<name>.json".
// Item types {id, name}.
DataTableHolder& ItemTypeConfig();
// Item qualities {id, name, color, fontColor}, colours as six hexadecimal digits.
DataTableHolder& QaConfig();
// The built-in item catalogue: one row per item, every row with its ver.
DataTableHolder& ItemConfig();
// The seven equipment slots {id, name, type, icon}.
DataTableHolder& EquipPartConfig();
// Equipment buffs by item id {id, buffDetail, and the bonus columns a row names}.
DataTableHolder& EquipBuffConfig();
// Equipment charm by item id {id, evaluation}.
DataTableHolder& EquipEvaluationConfig();
// Table cloths by item id {id, smallImage, bigImage}; row 0 is the cloth shown while none is worn.
DataTableHolder& DeskConfig();
// Merge rules by fragment id {fragmentId, fragmentName, count, mergeId, mergeCount}.
DataTableHolder& MergeConfig();
// The bag's tabs {tid, seq, name, image, typeList}.
DataTableHolder& BagTabConfig();

}  // namespace mj
