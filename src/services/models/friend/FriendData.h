#pragma once
#include <memory>

#include "services/models/user/UserData.h"
#include "platform/base/Table.h"

namespace mj {

// A friend, an applicant or a searched player: the player record plus the time of the invitation.
class FriendData : public UserData {
 public:
  explicit FriendData(const pf::Table& table = pf::Table());

  // None when the value is not a table.
  static std::shared_ptr<FriendData> create(const pf::Table& table);

  static const Schema& schema();
  const char* getClassName() const override { return "FriendData"; }
  const Schema& getSchema() const override { return schema(); }

  long long getInviteTime() const { return numberField("inviteTime"); }
};

using FriendDataPtr = std::shared_ptr<FriendData>;

}  // namespace mj
