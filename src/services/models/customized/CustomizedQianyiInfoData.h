#pragma once
#include <memory>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// The account migration offer of the migration answer's `award`: the award's items, the texts of
// the three dialogs, the download page, the target app's package id, channel id and name, and
// whether the two update dialogs can be closed. Every field is null until the answer sets it.
class CustomizedQianyiInfoData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<CustomizedQianyiInfoData> create(const pf::Table& table) {
    return DataBase::create<CustomizedQianyiInfoData>(table);
  }

  const pf::Table& getItems() const { return items_; }
  const pf::Table& getTipUpdateMsg() const { return tipUpdateMsg_; }
  const pf::Table& getForceUpdateMsg() const { return forceUpdateMsg_; }
  const pf::Table& getQianyiGetAwardMsg() const { return qianyiGetAwardMsg_; }
  const pf::Table& getQianyiUrl() const { return qianyiUrl_; }
  const pf::Table& getQianyiPackage() const { return qianyiPackage_; }
  const pf::Table& getQianyiChannel() const { return qianyiChannel_; }
  const pf::Table& getQianyiName() const { return qianyiName_; }
  const pf::Table& getForce() const { return force_; }

 private:
  pf::Table items_;
  pf::Table tipUpdateMsg_;
  pf::Table forceUpdateMsg_;
  pf::Table qianyiGetAwardMsg_;
  pf::Table qianyiUrl_;
  pf::Table qianyiPackage_;
  pf::Table qianyiChannel_;
  pf::Table qianyiName_;
  pf::Table force_;
};

using CustomizedQianyiInfoDataPtr = std::shared_ptr<CustomizedQianyiInfoData>;

}  // namespace mj
