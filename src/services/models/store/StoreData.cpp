/*
 * Describes the fields of a store row for the base model, built on first call.
 */
#include "services/models/store/StoreData.h"

namespace mj {

const ModelBase::Schema& StoreData::schema() {
  static const Schema fields = {
      {"id", "number", 0},
      {"tid", "number", 0},
      {"seq", "number", 0},
      {"subTid", "number", 0},
  };
  return fields;
}

}  // namespace mj
