#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// The channel privilege sign-in state of the information answer: the version of the channel
// resources the server expects, whether today's award can still be taken, and the award's items
// (also as item records).
class CustomizedSignData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "CustomizedSignData"; }
  const Schema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<CustomizedSignData> create(const pf::Table& table);

  // The empty text when the answer had none.
  std::string getResVer() const { return pf::TableReader::valueOr(getField("resVer"), ""); }
  // Null when the answer did not say.
  const pf::Table& getEnableAward() const { return getField("enableAward"); }
  void setEnableAward(bool enable) { setField("enableAward", enable); }
  const pf::Table& getItems() const { return getField("items"); }
  const ItemDataArr& getItemDataArr() const { return itemDataArr_; }

  // The state is not kept in any plain table.
  pf::Table toTable() const override { return pf::Table::object(); }

 private:
  ItemDataArr itemDataArr_;
};

using CustomizedSignDataPtr = std::shared_ptr<CustomizedSignData>;

}  // namespace mj
