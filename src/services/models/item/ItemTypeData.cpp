#include "services/models/item/ItemTypeData.h"

namespace mj {

const ModelBase::Schema& ItemTypeData::schema() {
  static const Schema fields = {{"id", "number", 0}, {"name", "string", nullptr}};
  return fields;
}


}  // namespace mj
