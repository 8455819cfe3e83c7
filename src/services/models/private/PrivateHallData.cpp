/*
 * Ties the keys of the private hall record to its fields; the schema is built at the first call
 * and the same object is returned afterwards.
 */
#include "services/models/private/PrivateHallData.h"

namespace mj {

const DataSchema& PrivateHallData::schema() {
  static const DataSchema s = DataSchema("PrivateHallData")
      .add("roomId", &PrivateHallData::roomId_)
      .add("people", &PrivateHallData::people_)
      .add("status", &PrivateHallData::status_)
      .add("heart", &PrivateHallData::heart_)
      .add("owe", &PrivateHallData::owe_)
      .add("heartUpdateTime", &PrivateHallData::heartUpdateTime_);
  return s;
}

}  // namespace mj
