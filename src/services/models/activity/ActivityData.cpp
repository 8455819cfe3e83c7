#include "services/models/activity/ActivityData.h"

namespace mj {

const ModelBase::Schema& ActivityData::schema() {
  static const Schema fields = {
      {"id", "number", 0},
      {"name", "string", pf::Table()},
      {"icon", "string", pf::Table()},
      {"beginTime", "number", 0},
      {"endTime", "number", 0},
      {"hasRedPoint", "boolean", false},
  };
  return fields;
}

}  // namespace mj
