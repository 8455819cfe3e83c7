/*
 * Connects the room-settings keys with their fields; the keys are literal text, so renaming a
 * member leaves the table format unchanged.
 */
#include "services/models/private/PrivateSettingData.h"

namespace mj {

const DataSchema& PrivateSettingData::schema() {
  // One schema object serves every record, created when first asked for.
  static const DataSchema s = DataSchema("PrivateSettingData")
      .add("applyFriendAuth", &PrivateSettingData::applyFriendAuth_)
      .add("enterRoomAuth", &PrivateSettingData::enterRoomAuth_)
      .add("deposite", &PrivateSettingData::deposite_)
      .add("playType", &PrivateSettingData::playType_)
      .add("roundNum", &PrivateSettingData::roundNum_)
      .add("payType", &PrivateSettingData::payType_)
      .add("autopay", &PrivateSettingData::autopay_)
      .add("roomId", &PrivateSettingData::roomId_);
  return s;
}

}  // namespace mj
