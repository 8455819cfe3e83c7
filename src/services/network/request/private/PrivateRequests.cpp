/*
 * Converts private-room answers into typed models. The list conversions share recordsOf, while
 * filled lets two of them tell a list with entries from a missing or empty one.
 */
#include "services/network/request/private/PrivateRequests.h"

#include "services/utils/Log.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

// The list when it is a list with at least one entry.
const pf::Table* filled(const pf::Table& list) { return list.is_array() && !list.empty() ? &list : nullptr; }

// Entries for which create gives null are dropped: three entries with one rejected give two
// records, in list order.
template <class R>
std::vector<std::shared_ptr<R>> recordsOf(const pf::Table& list) {
  std::vector<std::shared_ptr<R>> records;
  for (const pf::Table& entry : list) {
    if (auto record = R::create(entry)) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

std::any RequestCardFriendList::responseData2Model(const pf::Table& answer) {
  CardFriendListAnswer result;
  // An empty list leaves the field absent, but a filled list whose entries are all rejected gives
  // a present, empty vector.
  if (const pf::Table* list = filled(pf::TableReader::field(answer, "cardFriendList"))) {
    result.cardFriendList = recordsOf<CardFriendData>(*list);
  }
  if (answer.is_object() && answer.contains("maxCardFriend")) result.maxCardFriend = answer["maxCardFriend"];
  return result;
}

std::any RequestEnterRoom::responseData2Model(const pf::Table& answer) {
  if (!answer.is_object() || !answer.contains("room") || answer["room"].is_null()) return {};
  PrivateEnterRoomAnswer result{answer, std::nullopt};
  if (const pf::Table* players = filled(pf::TableReader::field(answer["room"], "playerList"))) {
    result.playerList = recordsOf<PrivatePlayerData>(*players);
    // Only the model's copy loses the list; the caller's answer is const and keeps it.
    result.answer["room"].erase("playerList");
  }
  return result;
}

std::any RequestPrivateConfig::responseData2Model(const pf::Table& answer) {
  PrivateConfigAnswer result;
  if (!answer.is_object()) return result;
  if (answer.contains("heart")) result.heart = PrivateHeartConfig::create(answer["heart"]);
  const auto rounds = answer.find("roundNumber");
  // No filled() check is needed here, because an empty list and a missing one both leave
  // roundNumber empty.
  if (rounds != answer.end() && rounds->is_array()) result.roundNumber = recordsOf<PrivateRoundNumberConfig>(*rounds);
  return result;
}

pf::Table RequestPrivateSearchRoom::model2RequestData(const pf::Table& model) const {
  print_socket("model %s", pf::dumpJson(model));
  return model;
}

}  // namespace mj
