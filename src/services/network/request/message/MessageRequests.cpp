/*
 * Turns the system-message answer into a sorted list of records.
 */
#include "services/network/request/message/MessageRequests.h"

#include <algorithm>

namespace mj {

std::any RequestSystemMessageList::responseData2Model(const pf::Table& answer) {
  // Set before the early return, so an answer without messages still replaces the previous value.
  sysTime_ = answer.is_object() && answer.contains("sysTime") ? answer["sysTime"] : pf::Table();
  std::any model = answerList<MessageData>(answer, "msgs");
  auto* messages = std::any_cast<std::vector<MessageDataPtr>>(&model);
  if (!messages || messages->empty()) return {};
  const auto newerFirst = [](const MessageDataPtr& a, const MessageDataPtr& b) {
    return a->getTimestamp() > b->getTimestamp();
  };
  // Stable, so messages with equal timestamps keep the answer's order.
  std::stable_sort(messages->begin(), messages->end(), newerFirst);
  return model;
}

}  // namespace mj
