/*
 * Builds the tab's field list on first call and shares it between records.
 */
#include "services/models/setting/SettingTabData.h"

namespace mj {

const ModelBase::Schema& SettingTabData::schema() {
  static const Schema fields = {
      {"tid", "number", 0},
      {"seq", "number", 0},
      {"name", "string", pf::Table()},
  };
  return fields;
}

}  // namespace mj
