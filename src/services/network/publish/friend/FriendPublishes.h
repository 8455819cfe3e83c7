#pragma once
#include <any>

#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The friend pushes. Records are handed on as they arrive unless a class says otherwise.
namespace mj {

// Another player asks to become a friend: fromuid and the applicant's profile. The model is a
// FriendDataPtr of the applicant (fromuid copied into uid), null without a record.
class PublishFriendApplyAdd : public NamedPublish<ON_FRIEND_APPLY_ADD> {
 public:
  using NamedPublish::NamedPublish;
  std::any responseData2Model(const pf::Table& data) override;
};

// A player answered the friend application.
class PublishFriendDealApplyAdd : public NamedPublish<ON_FRIEND_DEAL_APPLY_ADD> {
 public:
  using NamedPublish::NamedPublish;
};

// A friend removed the player.
class PublishFriendDelete : public NamedPublish<ON_FRIEND_DELETE> {
 public:
  using NamedPublish::NamedPublish;
};

// A friend's chat message.
class PublishFriendSendMessage : public NamedPublish<ON_FRIEND_SEND_MESSAGE> {
 public:
  using NamedPublish::NamedPublish;
};

// A friend's online state changed.
class PublishFriendStatus : public NamedPublish<ON_FRIEND_STATUS> {
 public:
  using NamedPublish::NamedPublish;
};

}  // namespace mj
