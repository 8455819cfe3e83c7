/*
 * Binds the keys "id" and "num" to the fields of one round option.
 */
#include "services/models/private/PrivateRoundNumberConfig.h"

namespace mj {

const DataSchema& PrivateRoundNumberConfig::schema() {
  static const DataSchema s = DataSchema("PrivateRoundNumberConfig")
      .add("id", &PrivateRoundNumberConfig::id_)
      .add("num", &PrivateRoundNumberConfig::num_);
  return s;
}

}  // namespace mj
