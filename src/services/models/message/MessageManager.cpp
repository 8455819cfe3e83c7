#include "services/models/message/MessageManager.h"

#include <algorithm>

#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"

namespace mj {

long long MessageManager::getSysLastTime() {
  return 0;
}

void MessageManager::updateMessageNumInfo(const pf::Table&) {
  print_manager("MessageManager:updateMessageNumInfo");
}

void MessageManager::clearOldLocalData() {
  print_manager("MessageManager:clearOldLocalData");
}

void MessageManager::didShowAlert() {
  unreadNum_ = 0;
  hasReal_ = false;
  hasHuafei_ = false;
  updateUnread();
}

void MessageManager::updateUnread() {
  hasUnread_ = unreadNum_ > 0 || std::any_of(sysDataArr_.begin(), sysDataArr_.end(), [](const MessageDataPtr& message) {
                 return message && message->hasUnclaimedAward();
               });
}

void MessageManager::requestSystemMessageList(std::int64_t uid) {
  print_manager("MessageManager:requestSystemMessageList %lld", static_cast<long long>(uid));
}

void MessageManager::requestMessageAward(std::int64_t uid, int id) {
  print_manager("MessageManager:requestMessageAward %lld %d", static_cast<long long>(uid), id);
}

MessageDataPtr MessageManager::findMessage(int id) const {
  for (const MessageDataPtr& message : sysDataArr_) {
    if (message && message->getId() == id) return message;
  }
  return nullptr;
}

void MessageManager::responseMessageAward(int id, bool success) {
  const MessageDataPtr message = findMessage(id);
  if (!success || !message) return;
  message->setDone(true);
  updateUnread();
  pf::Table data{{"id", id}};
  if (message->getAwardData()) data["award"] = {{"items", message->getItems()}, {"vipItems", message->getVipItems()}};
  sendMsg(kResponseMessageAward, BusPayload(data));
}

void MessageManager::deleteMessageDataWithId(int id) {
  const MessageDataPtr message = findMessage(id);
  if (!message) return;
  sysDataArr_.erase(std::find(sysDataArr_.begin(), sysDataArr_.end(), message));
  updateUnread();
  sendMsg(kDidDeleteMessageData);
}

}  // namespace mj
