/*
 * Supplies an empty schema, built once, which getSchema returns.
 */
#include "services/models/private/PrivateGameSettingData.h"

namespace mj {

const DataSchema& PrivateGameSettingData::schema() {
  static const DataSchema s = DataSchema("PrivateGameSettingData");
  return s;
}

}  // namespace mj
