#include "services/models/bag/MergeData.h"

namespace mj {

const ModelBase::Schema& MergeData::schema() {
  static const Schema fields = {{"fragmentId", "number", 0},
                                {"count", "number", 0},
                                {"mergeId", "number", 0},
                                {"mergeCount", "number", 0}};
  return fields;
}

}  // namespace mj
