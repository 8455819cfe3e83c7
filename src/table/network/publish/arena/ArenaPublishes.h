#pragma once
#include <any>

#include "table/seat/SeatArenaSettleData.h"
#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The arena pushes: the team's invitations, matching and messages, and the arena tables and their
// watchers. Records are handed on as they arrive unless a class says otherwise; the running
// settlement of an arena table arrives through PublishSeatRealTimeSettle.
namespace mj {

// A watcher left a watched arena table.
class PublishArenaExitOnlook : public NamedPublish<ON_ARENA_EXIT_ONLOOK> {
 public:
  using NamedPublish::NamedPublish;
};

// The team's group match found its tables.
class PublishArenaMatchGroupSucceed : public NamedPublish<ON_ARENA_MATCH_GROUP_SUCCEED> {
 public:
  using NamedPublish::NamedPublish;
};

// A member's online state changed.
class PublishArenaOnline : public NamedPublish<ON_ARENA_ONLINE> {
 public:
  using NamedPublish::NamedPublish;
};

// Someone started watching an arena table.
class PublishArenaOnlook : public NamedPublish<ON_ARENA_ONLOOK> {
 public:
  using NamedPublish::NamedPublish;
};

// A chat line at an arena table: uid, content (the chat record as JSON text).
class PublishArenaSeatChat : public NamedPublish<ON_ARENA_SEAT_CHAT> {
 public:
  using NamedPublish::NamedPublish;
};

// The settlement of an arena round. The model is a SeatArenaSettleDataPtr, none without a record.
class PublishArenaSeatSettle : public NamedPublish<ON_ARENA_SEAT_SETTLE> {
 public:
  using NamedPublish::NamedPublish;
  std::any responseData2Model(const pf::Table& data) override;
};

// The settlement of a whole arena match.
class PublishArenaSettle : public NamedPublish<ON_ARENA_SETTLE> {
 public:
  using NamedPublish::NamedPublish;
};

// The team's group match was cancelled.
class PublishArenaCancelMatchGroup : public NamedPublish<ON_ARENA_CANCEL_MATCH_GROUP> {
 public:
  using NamedPublish::NamedPublish;
};

// An invited player answered the team invitation.
class PublishArenaDealInviteTeam : public NamedPublish<ON_ARENA_DEAL_INVITE_TEAM> {
 public:
  using NamedPublish::NamedPublish;
};

// A player joined the team.
class PublishArenaEnterTeam : public NamedPublish<ON_ARENA_ENTER_TEAM> {
 public:
  using NamedPublish::NamedPublish;
};

// An invitation into another player's team.
class PublishArenaInviteTeam : public NamedPublish<ON_ARENA_INVITE_TEAM> {
 public:
  using NamedPublish::NamedPublish;
};

// A player left the team.
class PublishArenaLeaveTeam : public NamedPublish<ON_ARENA_LEAVE_TEAM> {
 public:
  using NamedPublish::NamedPublish;
};

// The player's arena level changed.
class PublishArenaLevelChange : public NamedPublish<ON_ARENA_LEVEL_CHANGE> {
 public:
  using NamedPublish::NamedPublish;
};

// The team's group match failed.
class PublishArenaMatchGroupFail : public NamedPublish<ON_ARENA_MATCH_GROUP_FAIL> {
 public:
  using NamedPublish::NamedPublish;
};

// A message in the team chat.
class PublishArenaSendTeamMessage : public NamedPublish<ON_ARENA_SEND_TEAM_MESSAGE> {
 public:
  using NamedPublish::NamedPublish;
};

// The team's group match started.
class PublishArenaStartMatchGroup : public NamedPublish<ON_ARENA_START_MATCH_GROUP> {
 public:
  using NamedPublish::NamedPublish;
};

}  // namespace mj
