/*
 * Describes the fields shared by tab and sub-tab rows, built on first call.
 */
#include "services/models/store/StoreTabData.h"

namespace mj {

const ModelBase::Schema& StoreTabData::schema() {
  static const Schema fields = {
      {"tid", "number", 0},
      {"seq", "number", 0},
      {"name", "string", pf::Table()},
      {"image", "string", pf::Table()},
  };
  return fields;
}

}  // namespace mj
