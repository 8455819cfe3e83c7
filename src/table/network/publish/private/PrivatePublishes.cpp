/*
 * Converts the private-room pushes that need a typed model: chat and settlement.
 */
#include "table/network/publish/private/PrivatePublishes.h"

#include "services/network/RequestConversions.h"
#include "platform/base/Json.h"

namespace mj {

std::any PublishPrivateChat::responseData2Model(const pf::Table& data) {
  if (!data.is_object()) return {};
  // Starts with a full copy and no decoded chat, which stays so when content is missing or not
  // text.
  PrivateChatPush push{data, nullptr};
  const auto content = data.find("content");
  if (content != data.end() && content->is_string()) {
    push.content = ChatData::decodeText(content->get<std::string>());
  }
  push.record.erase("content");
  return push;
}

std::any PublishPrivateSettle::responseData2Model(const pf::Table& data) {
  return answerRecord<SeatPrivateSettleData>(data);
}

}  // namespace mj
