#pragma once
#include <any>

#include "services/models/friend/FriendData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The friend messages. Each class sends under its message constant unless the creator names
// another message; answers are handed on as they are unless a class says otherwise.
namespace mj {

// The friend-search answer: the searched player as a record, and its application and friendship
// states as the server reports them (`applying`, `friend`).
struct FriendSearchAnswer {
  FriendDataPtr playerData;
  pf::Table applying;
  pf::Table friendState;
};

// Marks a friend's messages as read: uid (the friend), msgIdList.
class RequestFriendAckMessage : public NamedRequest<FRIEND_ACK_MESSAGE> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks a player to become a friend: fromuid, touid, nickname.
class RequestFriendApplyAdd : public NamedRequest<FRIEND_APPLY_ADD> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the friend applications: uid.
class RequestFriendApplyList : public NamedRequest<FRIEND_APPLY_LIST> {
 public:
  using NamedRequest::NamedRequest;
};

// Answers a friend application: fromuid, touid, nickname, result.
class RequestFriendDealApplyAdd : public NamedRequest<FRIEND_DEAL_APPLY_ADD> {
 public:
  using NamedRequest::NamedRequest;
};

// Removes a friend: uid (the friend).
class RequestFriendDelete : public NamedRequest<FRIEND_DELETE> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for a friend's record: uid. The answer is a FriendDataPtr (null without an answer record).
class RequestFriendDetailInfo : public NamedRequest<FRIEND_DETAIL_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return FriendData::create(answer); }
};

// Takes the share reward: uid, items (the share award list of the online parameters).
class RequestFriendGetShareReward : public NamedRequest<FRIEND_GET_SHARE_REWARD> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the friends: uid.
class RequestFriendList : public NamedRequest<FRIEND_LIST> {
 public:
  using NamedRequest::NamedRequest;
};

// Fetches a friend's messages: uid (the friend), msgIdList.
class RequestFriendPullMessage : public NamedRequest<FRIEND_PULL_MESSAGE> {
 public:
  using NamedRequest::NamedRequest;
};

// Searches a player: uid (the player searched for). The answer is a FriendSearchAnswer, nothing
// without an answer record.
class RequestFriendSearch : public NamedRequest<FRIEND_SEARCH> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override;
};

// A chat message to a friend: the sender's whole local message record (isUnread, sendStatus,
// senderIsSelf, fromuid, touid, msgId, msgType, time, content, voiceTime, senderNickname,
// sendTimeFormat).
class RequestFriendSendMessage : public NamedRequest<FRIEND_SEND_MESSAGE> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
