/*
 * Gives a charm row's two fields their types and a default of 0.
 */
#include "services/models/equip/EquipEvaluationData.h"

namespace mj {

const ModelBase::Schema& EquipEvaluationData::schema() {
  static const Schema fields = {{"id", "number", 0},
                                {"evaluation", "number", 0}};
  return fields;
}

}  // namespace mj
