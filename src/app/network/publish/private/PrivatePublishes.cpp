/*
 * Converts the pushes of private tables into typed values for their receivers.
 */
#include "app/network/publish/private/PrivatePublishes.h"

#include "app/network/RequestConversions.h"
#include "platform/base/Json.h"

namespace mj {

std::any PublishPrivateChat::responseData2Model(const pf::Table& data) {
  if (!data.is_object()) return {};
  // The push holds its own copy of the record, so erasing "content" below leaves the caller's data
  // intact.
  PrivateChatPush push{data, nullptr};
  const auto content = data.find("content");
  if (content != data.end() && content->is_string()) {
    // The chat arrives as JSON text inside the record; if it is missing, unreadable or not an
    // object, push.content stays null.
    auto decoded = pf::readJson(content->get<std::string>());
    if (decoded && decoded.value().is_object()) push.content = ChatData::create(decoded.value());
  }
  push.record.erase("content");
  return push;
}

std::any PublishPrivateSettle::responseData2Model(const pf::Table& data) {
  return answerRecord<SeatPrivateSettleData>(data);
}

}  // namespace mj
