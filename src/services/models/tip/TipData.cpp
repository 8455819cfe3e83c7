/*
 * Binds the columns id and content to the tip record's fields.
 */
#include "services/models/tip/TipData.h"

namespace mj {

const DataSchema& TipData::schema() {
  static const DataSchema s = DataSchema("TipData").add("id", &TipData::id_).add("content", &TipData::content_);
  return s;
}

}  // namespace mj
