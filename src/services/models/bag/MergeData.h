#pragma once
#include <memory>
#include <string>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// A merge rule: count fragments of fragmentId make mergeCount (days) of the item mergeId.
class MergeData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "MergeData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of a table row; none for no row.
  static std::shared_ptr<MergeData> create(const pf::Table& row) { return ModelBase::create<MergeData>(row); }

  int getFragmentId() const { return intValue(getField("fragmentId")); }
  void setFragmentId(int value) { setField("fragmentId", value); }
  long long getCount() const { return wideValue(getField("count")); }
  void setCount(long long value) { setField("count", value); }
  int getMergeId() const { return intValue(getField("mergeId")); }
  void setMergeId(int value) { setField("mergeId", value); }
  long long getMergeCount() const { return wideValue(getField("mergeCount")); }
  void setMergeCount(long long value) { setField("mergeCount", value); }

  pf::Table toTable() const override { return getProperties({"fragmentId", "count", "mergeId", "mergeCount"}); }
  std::string tostring() const override { return "<MergeData>"; }
};

using MergeDataPtr = std::shared_ptr<MergeData>;

}  // namespace mj
