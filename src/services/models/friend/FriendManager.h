#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/friend/FriendData.h"
#include "platform/base/Table.h"

namespace mj {

// Friends: the friend list with each friend's presence, kept up to date by the status and deletion
// pushes. The login's requests for the friend and application lists are only logged, and a friend
// application is not sent.
class FriendManager : public ManagerBase {
 public:
  void initPublishListener() override;

  // Its red point: nothing is unread until the feature is built.
  virtual bool getIsHasUnread() { return false; }
  virtual int getUnreadNum() { return 0; }
  virtual void requestFriendList();
  virtual void requestFriendApplyList();
  // Asks the server to send the player of that id a friend application.
  virtual void requestFriendApplyAdd(std::int64_t uid, const std::string& nickname, bool isRobot);
  // Removes the friend of that id; only logged here.
  virtual void requestFriendDelete(std::int64_t uid);

  const std::vector<FriendDataPtr>& getFriendDataList() const { return friends_; }
  void setFriendDataList(std::vector<FriendDataPtr> friends) { friends_ = std::move(friends); }
  int getOnlineFriendCount() const;
  // None when the uid is not a friend.
  FriendDataPtr getFriendDataByUid(int uid) const;

  // A friend's presence changed: online, status, nickname, icon and title as pushed; a status other
  // than free stops his invite countdown. Announced as "onPublishFriendStatus".
  void onPublishFriendStatus(const pf::Table& data);
  // A friend removed the player. Announced as "onPublishFriendDelete".
  void onPublishFriendDelete(const pf::Table& data);

 private:
  std::vector<FriendDataPtr> friends_;
};

}  // namespace mj
