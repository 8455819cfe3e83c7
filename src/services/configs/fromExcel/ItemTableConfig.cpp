/*
 * Defines nine item and equipment tables, each as a static inside its own accessor. A table is
 * built when its accessor is first called, and later calls return the same object. No accessor
 * calls another, so the order of the first calls doesn't matter here. The tables relate only
 * through the ids held in their rows; the column lists declare no link between one table and the
 * next.
 */
#include "services/configs/fromExcel/ItemTableConfig.h"

namespace mj {
namespace {

using T = DataTable::Type;

// Makes a column that a row may omit: the false lifts the requirement. Columns written in this
// file as a bare name and type stay required.
DataTable::Column optional(const char* name, T type) { return {name, type, false}; }

}  // namespace

DataTableHolder& ItemTypeConfig() {
  static DataTableHolder table("config/ItemTypeConfig.json", {"id", {{"id", T::Integer}, {"name", T::Text}}});
  return table;
}

DataTableHolder& QaConfig() {
  static DataTableHolder table("config/QaConfig.json", {"id",
                                                       {{"id", T::Integer},
                                                        {"name", T::Text},
                                                        {"color", T::Text},
                                                        {"fontColor", T::Text}}});
  return table;
}

DataTableHolder& ItemConfig() {
  // The four icon columns are the only optional ones. The flags, from enableSale to hasLastDate,
  // are required, so a row states them even when they are false. Both type and qa are bare
  // integers in this declaration, with no tie to the rows of ItemTypeConfig or QaConfig.
  static DataTableHolder table("config/ItemConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"type", T::Integer},
                                 {"name", T::Text},
                                 {"level", T::Integer},
                                 {"qa", T::Integer},
                                 {"detail", T::Text},
                                 optional("icon", T::Text),
                                 optional("middleIcon", T::Text),
                                 optional("smallIcon", T::Text),
                                 optional("signIcon", T::Text),
                                 {"enableSale", T::Bool},
                                 {"enableHe", T::Bool},
                                 {"enableEquip", T::Bool},
                                 {"enableUse", T::Bool},
                                 {"price", T::Integer},
                                 {"hasLastDate", T::Bool},
                                 {"ver", T::Integer}}});
  return table;
}

DataTableHolder& EquipPartConfig() {
  static DataTableHolder table("config/EquipPartConfig.json",
                               {"id", {{"id", T::Integer}, {"name", T::Text}, {"type", T::Integer}, {"icon", T::Text}}});
  return table;
}

DataTableHolder& EquipBuffConfig() {
  // Each bonus is optional, so a row names just those its item gives, and a reader has to allow
  // for a missing column. A new kind of bonus needs its column added here as well as in the data.
  static DataTableHolder table("config/EquipBuffConfig.json", {"id",
                                                              {{"id", T::Integer},
                                                               {"buffDetail", T::Text},
                                                               optional("settleExpAddPer", T::Integer),
                                                               optional("settleWinGoldAddPer", T::Integer),
                                                               optional("seatDiamondPer", T::Integer),
                                                               optional("drawWinPer", T::Integer),
                                                               optional("addMaxDoubleTimes", T::Integer),
                                                               optional("enableShowWinHint", T::Bool)}});
  return table;
}

DataTableHolder& EquipEvaluationConfig() {
  static DataTableHolder table("config/EquipEvaluationConfig.json",
                               {"id", {{"id", T::Integer}, {"evaluation", T::Integer}}});
  return table;
}

DataTableHolder& DeskConfig() {
  // Both pictures are required in row 0 too, so the default cloth is described in the same way as
  // one that is worn.
  static DataTableHolder table("config/DeskConfig.json",
                               {"id", {{"id", T::Integer}, {"smallImage", T::Text}, {"bigImage", T::Text}}});
  return table;
}

DataTableHolder& MergeConfig() {
  // The key is the fragment, not the result. A lookup therefore starts from a fragmentId, and
  // finding what leads to a given mergeId means going through the rows.
  static DataTableHolder table("config/MergeConfig.json", {"fragmentId",
                                                          {{"fragmentId", T::Integer},
                                                           {"fragmentName", T::Text},
                                                           {"count", T::Integer},
                                                           {"mergeId", T::Integer},
                                                           {"mergeCount", T::Integer}}});
  return table;
}

DataTableHolder& BagTabConfig() {
  // Since typeList is a List, one tab can cover several item types.
  static DataTableHolder table(
      "config/BagTabConfig.json",
      {"tid", {{"tid", T::Integer}, {"seq", T::Integer}, {"name", T::Text}, {"image", T::Text}, {"typeList", T::List}}});
  return table;
}

}  // namespace mj
