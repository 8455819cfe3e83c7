/*
 * Ties the keys of the own-room table to the fields that hold them. The list is the single place
 * where a key and a member meet, so a new field needs a line here to take part.
 */
#include "services/models/private/PrivateSelfRoomInfo.h"

namespace mj {

const DataSchema& PrivateSelfRoomInfo::schema() {
  // Built on the first call and shared by all records afterwards; C++ makes this initialisation
  // thread-safe.
  static const DataSchema s = DataSchema("PrivateSelfRoomInfo")
      .add("rid", &PrivateSelfRoomInfo::rid_)
      .add("people", &PrivateSelfRoomInfo::people_)
      .add("status", &PrivateSelfRoomInfo::status_)
      .add("heart", &PrivateSelfRoomInfo::heart_)
      .add("owe", &PrivateSelfRoomInfo::owe_)
      .add("heartUpdateTime", &PrivateSelfRoomInfo::heartUpdateTime_)
      .add("heartUpdate", &PrivateSelfRoomInfo::heartUpdate_)
      .add("gift", &PrivateSelfRoomInfo::gift_)
      .add("applyFriendAuth", &PrivateSelfRoomInfo::applyFriendAuth_)
      .add("enterRoomAuth", &PrivateSelfRoomInfo::enterRoomAuth_)
      .add("deposite", &PrivateSelfRoomInfo::deposite_)
      .add("playType", &PrivateSelfRoomInfo::playType_)
      .add("payType", &PrivateSelfRoomInfo::payType_)
      .add("autopay", &PrivateSelfRoomInfo::autopay_)
      .add("showHeart", &PrivateSelfRoomInfo::showHeart_);
  return s;
}

}  // namespace mj
