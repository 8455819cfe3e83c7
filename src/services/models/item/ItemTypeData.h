#pragma once
#include <memory>
#include <string>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// A row of the item-type table: the type id and its caption.
class ItemTypeData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ItemTypeData"; }
  const Schema& getSchema() const override { return schema(); }

  static std::shared_ptr<ItemTypeData> create(const pf::Table& table) { return ModelBase::create<ItemTypeData>(table); }

  int getId() const { return intValue(getField("id")); }
  const std::string& getName() const { return textValue(getField("name")); }
  void setName(const std::string& name) { setField("name", name); }

  pf::Table toTable() const override { return getProperties({"id", "name"}); }
};

using ItemTypeDataPtr = std::shared_ptr<ItemTypeData>;

}  // namespace mj
