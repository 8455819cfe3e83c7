#include "services/models/task/TaskData.h"

namespace mj {

const ModelBase::Schema& TaskData::schema() {
  static const Schema fields = {
      {"id", "number", 0},
      {"progress", "number", 0},
      {"done", "boolean", false},
  };
  return fields;
}

}  // namespace mj
