/*
 * Wraps one buff row as a record whose typed accessors go through the field store of ModelBase
 * under the names listed in schema(). create makes the record from a row, the getters convert the
 * stored value with intValue, textValue or flagValue, and toTable gathers the same fields back
 * into a table. A field name is therefore written out in the schema, in its accessors and in
 * toTable, and must match in each place.
 */
#pragma once
#include <memory>
#include <string>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// A row of the buff table: an equipment item's effect as shown to the player and its bonuses
// (carried along; nothing in the client acts on them).
class EquipBuffData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "EquipBuffData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of a table row; none for no row.
  static std::shared_ptr<EquipBuffData> create(const pf::Table& row) { return ModelBase::create<EquipBuffData>(row); }

  // The id has no setter here, unlike the other fields: it comes from the row.
  int getId() const { return intValue(getField("id")); }
  // Hands out a reference, so copy the text if it must outlive this record.
  const std::string& getBuffDetail() const { return textValue(getField("buffDetail")); }
  void setBuffDetail(const std::string& value) { setField("buffDetail", value); }
  int getSettleExpAddPer() const { return intValue(getField("settleExpAddPer")); }
  void setSettleExpAddPer(int value) { setField("settleExpAddPer", value); }
  int getSettleWinGoldAddPer() const { return intValue(getField("settleWinGoldAddPer")); }
  void setSettleWinGoldAddPer(int value) { setField("settleWinGoldAddPer", value); }
  int getSeatDiamondPer() const { return intValue(getField("seatDiamondPer")); }
  void setSeatDiamondPer(int value) { setField("seatDiamondPer", value); }
  int getDrawWinPer() const { return intValue(getField("drawWinPer")); }
  void setDrawWinPer(int value) { setField("drawWinPer", value); }
  int getAddMaxDoubleTimes() const { return intValue(getField("addMaxDoubleTimes")); }
  void setAddMaxDoubleTimes(int value) { setField("addMaxDoubleTimes", value); }
  bool getEnableShowWinHint() const { return flagValue(getField("enableShowWinHint")); }
  void setEnableShowWinHint(bool value) { setField("enableShowWinHint", value); }

  // A field added to schema() shows up here only once its name joins this list.
  pf::Table toTable() const override { return getProperties({"id", "buffDetail", "settleExpAddPer", "settleWinGoldAddPer", "seatDiamondPer", "drawWinPer",
                           "addMaxDoubleTimes", "enableShowWinHint"}); }
  std::string tostring() const override { return "<EquipBuffData>"; }
};

using EquipBuffDataPtr = std::shared_ptr<EquipBuffData>;

}  // namespace mj
