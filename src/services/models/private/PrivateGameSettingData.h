#pragma once
#include <memory>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// The game settings of a private series as a record of the hall. It declares no properties of its
// own: a table read into it keeps nothing and its table form is empty.
class PrivateGameSettingData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivateGameSettingData> create(const pf::Table& table) {
    return DataBase::create<PrivateGameSettingData>(table);
  }
};

using PrivateGameSettingDataPtr = std::shared_ptr<PrivateGameSettingData>;

}  // namespace mj
