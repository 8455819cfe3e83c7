#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// One round option of the private-room settings: its id and the number of rounds.
class PrivateRoundNumberConfig : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivateRoundNumberConfig> create(const pf::Table& table) {
    return DataBase::create<PrivateRoundNumberConfig>(table);
  }

  int getId() const { return id_; }
  void setId(int value) { id_ = value; }
  int getNum() const { return num_; }
  void setNum(int value) { num_ = value; }

 private:
  int id_ = 0;
  int num_ = 0;
};

using PrivateRoundNumberConfigPtr = std::shared_ptr<PrivateRoundNumberConfig>;

}  // namespace mj
