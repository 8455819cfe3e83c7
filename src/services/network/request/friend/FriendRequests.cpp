/*
 * Builds the friend-search model from one answer record; a state field the answer lacks becomes a
 * default Table.
 */
#include "services/network/request/friend/FriendRequests.h"

namespace mj {

std::any RequestFriendSearch::responseData2Model(const pf::Table& answer) {
  if (!answer.is_object()) return {};
  const auto flag = [&](const char* key) { return answer.contains(key) ? answer[key] : pf::Table(); };
  return FriendSearchAnswer{FriendData::create(answer), flag("applying"), flag("friend")};
}

}  // namespace mj
