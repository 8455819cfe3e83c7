#include "services/models/private/PrivatePlayerData.h"

namespace mj {

const DataSchema& PrivatePlayerData::schema() {
  static const DataSchema s = DataSchema("PrivatePlayerData", CardFriendData::schema())
      .add("position", &PrivatePlayerData::position_)
      .add("ready", &PrivatePlayerData::ready_);
  return s;
}

}  // namespace mj
