#include "services/models/private/CardFriendData.h"

namespace mj {

const DataSchema& CardFriendData::schema() {
  static const DataSchema s = DataSchema("CardFriendData")
      .add("uid", &CardFriendData::uid_)
      .add("nickname", &CardFriendData::nickname_)
      .add("icon", &CardFriendData::icon_)
      .add("sex", &CardFriendData::sex_)
      .add("status", &CardFriendData::status_);
  return s;
}

}  // namespace mj
