#pragma once
#include <memory>
#include <string>

#include "services/models/arena/ArenaMemberData.h"
#include "services/models/user/UserData.h"
#include "platform/base/Table.h"

namespace mj {

// A friend, an applicant or a searched player: the player record plus the deadline of the arena
// team invitation sent to him (server time, 0 when none). A friend shows no equipment, so whatever
// equipment the server sent is dropped.
class FriendData : public UserData {
 public:
  // How long an invited friend has to answer (seconds).
  static constexpr long long kInviteSeconds = 12;

  explicit FriendData(const pf::Table& table = pf::Table());

  // None when the value is not a table.
  static std::shared_ptr<FriendData> create(const pf::Table& table);

  static const Schema& schema();
  const char* getClassName() const override { return "FriendData"; }
  const Schema& getSchema() const override { return schema(); }

  long long getInviteTime() const { return numberField("inviteTime"); }
  void setInviteTime(long long deadline) { setField("inviteTime", deadline); }
  // Starts the invite countdown; the seconds it runs.
  long long startTickInviteTime();
  void stopTickInviteTime() { setInviteTime(0); }
  // Seconds left of the invite countdown (0 or less when none runs).
  long long getLastInviteTime() const;
  // Time is left and the friend has not yet come into the player's team; otherwise the countdown stops.
  bool isInviteing();
  // 邀请中, 组队中, 激战中, 围观 or 空闲 for an online friend; 离线 otherwise.
  std::string getOnlineStatusTxt();
  bool canInvite() const;
  // The friend's member record in the player's arena team; none when he is not in it.
  ArenaMemberDataPtr isArenaTeamOf() const;
};

using FriendDataPtr = std::shared_ptr<FriendData>;

}  // namespace mj
