#pragma once
#include <memory>

#include "services/models/base/ModelBase.h"
#include "platform/base/TableReader.h"

namespace mj {

// One placement of a goods in the store: the goods id, its tab (0: none), its order there and its
// sub-tab within the item tab (0: none).
class StoreData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "StoreData"; }
  const Schema& getSchema() const override { return schema(); }
  pf::Table toTable() const override { return getProperties({"id", "tid", "seq"}); }

  int getId() const { return number("id"); }
  int getTId() const { return number("tid"); }
  int getSeq() const { return number("seq"); }
  int getSubTId() const { return number("subTid"); }
  void setId(int id) { setField("id", id); }
  void setTId(int tid) { setField("tid", tid); }
  void setSeq(int seq) { setField("seq", seq); }
  void setSubTId(int subTid) { setField("subTid", subTid); }

 private:
  int number(const char* name) const { return static_cast<int>(pf::TableReader::valueOr(getField(name), 0LL)); }
};

using StoreDataPtr = std::shared_ptr<StoreData>;

}  // namespace mj
