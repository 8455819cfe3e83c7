#include "services/models/friend/FriendManager.h"

#include <algorithm>

#include "services/configs/IdConfig.h"
#include "services/network/PublishBase.h"
#include "services/network/publish/friend/FriendPublishes.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "platform/base/TableReader.h"

namespace mj {

void FriendManager::initPublishListener() {
  clearPublishListener();
  publisherArr_.push_back(
      std::make_shared<PublishFriendStatus>([this](PublishBase& push) { onPublishFriendStatus(push.getResponseTable()); }));
  publisherArr_.push_back(
      std::make_shared<PublishFriendDelete>([this](PublishBase& push) { onPublishFriendDelete(push.getResponseTable()); }));
}

void FriendManager::requestFriendList() {
  print_manager("FriendManager:requestFriendList");
}

void FriendManager::requestFriendApplyList() {
  print_manager("FriendManager:requestFriendApplyList");
}

void FriendManager::requestFriendApplyAdd(std::int64_t uid, const std::string&, bool) {
  print_manager("FriendManager:requestFriendApplyAdd %lld", static_cast<long long>(uid));
}

void FriendManager::requestFriendDelete(std::int64_t uid) {
  print_manager("FriendManager:requestFriendDelete %lld", static_cast<long long>(uid));
}

int FriendManager::getOnlineFriendCount() const {
  return static_cast<int>(std::count_if(friends_.begin(), friends_.end(), [](const auto& f) { return f->getOnline(); }));
}

FriendDataPtr FriendManager::getFriendDataByUid(int uid) const {
  for (const auto& friendData : friends_) {
    if (friendData->getUid() == uid) return friendData;
  }
  return nullptr;
}

void FriendManager::onPublishFriendStatus(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  if (FriendDataPtr friendData = uid ? getFriendDataByUid(*uid) : nullptr) {
    if (const auto online = pf::TableReader::fieldAs<bool>(data, "online")) friendData->setOnline(*online);
    if (const auto status = pf::TableReader::fieldAs<int>(data, "status")) {
      friendData->setStatus(*status);
      if (*status != kFreeing) friendData->stopTickInviteTime();
    }
    if (const auto nickname = pf::TableReader::fieldAs<std::string>(data, "nickname")) friendData->setNickname(*nickname);
    if (const auto icon = pf::TableReader::fieldAs<std::string>(data, "icon")) friendData->setIcon(*icon);
    if (const auto title = pf::TableReader::fieldAs<int>(data, "title")) friendData->setTitleId(*title);
  }
  sendMsg("onPublishFriendStatus", pf::Table{{"data", data}});
}

void FriendManager::onPublishFriendDelete(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  if (uid) {
    std::erase_if(friends_, [&](const FriendDataPtr& f) { return f->getUid() == *uid; });
  }
  sendMsg("onPublishFriendDelete", pf::Table{{"data", pf::Table{{"uid", uid ? pf::Table(*uid) : pf::Table()}}}});
}

}  // namespace mj
