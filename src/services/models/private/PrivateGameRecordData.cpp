/*
 * Ties the table keys of a private game series to its fields, in a schema built at the first call
 * and then shared.
 */
#include "services/models/private/PrivateGameRecordData.h"

namespace mj {

const DataSchema& PrivateGameRecordData::schema() {
  static const DataSchema s = DataSchema("PrivateGameRecordData")
      .add("id", &PrivateGameRecordData::id_)
      .add("time", &PrivateGameRecordData::time_)
      .add("gameList", &PrivateGameRecordData::gameList_)
      .add("round", &PrivateGameRecordData::round_);
  return s;
}

}  // namespace mj
