#include "services/models/friend/FriendData.h"

namespace mj {

FriendData::FriendData(const pf::Table& table) : UserData(Deferred{}) { construct(table); }

std::shared_ptr<FriendData> FriendData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  return std::make_shared<FriendData>(table);
}

const ModelBase::Schema& FriendData::schema() {
  static const Schema fields = extend(UserData::schema(), {{"inviteTime", "number", 0}});
  return fields;
}

}  // namespace mj
