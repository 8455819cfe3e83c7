#pragma once

#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"

// The arena team pushes: the level, the team's invitations, members, matching and messages. Each
// passes the pushed record on unchanged.
namespace mj {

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
