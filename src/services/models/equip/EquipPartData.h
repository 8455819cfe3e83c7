#pragma once
#include <memory>
#include <string>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// A row of the slot table: the slot id, the item type it takes, its caption and empty-slot picture.
class EquipPartData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "EquipPartData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of a table row; none for no row.
  static std::shared_ptr<EquipPartData> create(const pf::Table& row) { return ModelBase::create<EquipPartData>(row); }

  int getId() const { return intValue(getField("id")); }
  int getType() const { return intValue(getField("type")); }
  void setType(int value) { setField("type", value); }
  const std::string& getName() const { return textValue(getField("name")); }
  void setName(const std::string& value) { setField("name", value); }
  const std::string& getIcon() const { return textValue(getField("icon")); }
  void setIcon(const std::string& value) { setField("icon", value); }

  pf::Table toTable() const override { return getProperties({"id", "type", "name", "icon"}); }
  std::string tostring() const override { return "<EquipPartData>"; }
};

using EquipPartDataPtr = std::shared_ptr<EquipPartData>;

}  // namespace mj
