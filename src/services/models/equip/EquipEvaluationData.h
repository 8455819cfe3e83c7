#pragma once
#include <memory>
#include <string>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// A row of the charm table: an equipment item's charm value.
class EquipEvaluationData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "EquipEvaluationData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of a table row; none for no row.
  static std::shared_ptr<EquipEvaluationData> create(const pf::Table& row) { return ModelBase::create<EquipEvaluationData>(row); }

  int getId() const { return intValue(getField("id")); }
  int getEvaluation() const { return intValue(getField("evaluation")); }
  void setEvaluation(int value) { setField("evaluation", value); }

  pf::Table toTable() const override { return getProperties({"id", "evaluation"}); }
  std::string tostring() const override { return "<EquipEvaluationData>"; }
};

using EquipEvaluationDataPtr = std::shared_ptr<EquipEvaluationData>;

}  // namespace mj
