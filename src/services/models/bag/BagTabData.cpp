#include "services/models/bag/BagTabData.h"

namespace mj {

const ModelBase::Schema& BagTabData::schema() {
  static const Schema fields = {{"tid", "number", 0},
                                {"seq", "number", 0},
                                {"name", "string", nullptr},
                                {"typeList", "table", nullptr},
                                {"image", "string", nullptr}};
  return fields;
}

}  // namespace mj
