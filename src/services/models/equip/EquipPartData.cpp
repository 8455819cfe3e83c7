/*
 * Describes a slot row's fields: id and type default to 0, name and icon to null.
 */
#include "services/models/equip/EquipPartData.h"

namespace mj {

const ModelBase::Schema& EquipPartData::schema() {
  static const Schema fields = {{"id", "number", 0},
                                {"type", "number", 0},
                                {"name", "string", nullptr},
                                {"icon", "string", nullptr}};
  return fields;
}

}  // namespace mj
