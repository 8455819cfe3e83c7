#include "services/network/publish/friend/FriendPublishes.h"

#include "services/models/friend/FriendData.h"

namespace mj {

std::any PublishFriendApplyAdd::responseData2Model(const pf::Table& data) {
  if (!data.is_object()) return FriendDataPtr();
  pf::Table applicant = data;
  // The applicant is the sender; the record is kept under its uid like any friend.
  applicant["uid"] = data.contains("fromuid") ? data["fromuid"] : pf::Table();
  return FriendData::create(applicant);
}

}  // namespace mj
