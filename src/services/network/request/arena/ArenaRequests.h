#pragma once
#include <any>

#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The arena messages: three-player teams, invitations, group matching, arena tables and watching.
// Each class sends under its message constant unless the creator names another message; answers
// are handed on as they are unless a class says otherwise.
namespace mj {

// Cancels the team's group match: uid, teamId.
class RequestArenaCancelMatchGroup : public NamedRequest<ARENA_CANCEL_MATCH_GROUP> {
 public:
  using NamedRequest::NamedRequest;
};

// Answers a team invitation: teamId, touid (the inviter), roomId, result.
class RequestArenaDealInviteTeam : public NamedRequest<ARENA_DEAL_INVITE_TEAM> {
 public:
  using NamedRequest::NamedRequest;
};

// Enters or opens a team: uid, roomId, teamId, invite, k (the luck value, rounded half up),
// controlDealId. The answer is an ArenaTeamDataPtr whose status is the answer's `teamstatus` when it
// has one, also for a failure answer.
class RequestArenaEnterTeam : public NamedRequest<ARENA_ENTER_TEAM> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override;
};

// Stops watching: fromuid, touid (the watched player).
class RequestArenaExitOnlook : public NamedRequest<ARENA_EXIT_ONLOOK> {
 public:
  using NamedRequest::NamedRequest;
};

// Invites a player into the team: teamId, touid, roomId.
class RequestArenaInviteTeam : public NamedRequest<ARENA_INVITE_TEAM> {
 public:
  using NamedRequest::NamedRequest;
};

// Leaves the team: uid.
class RequestArenaLeaveTeam : public NamedRequest<ARENA_LEAVE_TEAM> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the arena level: uid.
class RequestArenaLevelInfo : public NamedRequest<ARENA_LEVEL_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// Starts watching a player's table: fromuid, touid.
class RequestArenaOnlook : public NamedRequest<ARENA_ONLOOK> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks who watches: uid (the watched player's while watching, else the own).
class RequestArenaOnlookList : public NamedRequest<ARENA_ONLOOK_LIST> {
 public:
  using NamedRequest::NamedRequest;
};

// A chat line at an arena table: uid, content (the chat record as JSON text).
class RequestArenaSeatChat : public NamedRequest<ARENA_SEAT_CHAT> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the arena table again: uid.
class RequestArenaSeatRestore : public NamedRequest<ARENA_SEAT_RESTORE> {
 public:
  using NamedRequest::NamedRequest;
};

// A message in the team chat: the sender's whole local message record (senderIsSelf, fromuid,
// msgId, msgType, time, content, senderNickname, sendTimeFormat).
class RequestArenaSendTeamMessage : public NamedRequest<ARENA_SEND_TEAM_MESSAGE> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the state of the match's tables: uid.
class RequestArenaSituation : public NamedRequest<ARENA_SITUATION> {
 public:
  using NamedRequest::NamedRequest;
};

// Starts the team's group match: uid, teamId.
class RequestArenaStartMatchGroup : public NamedRequest<ARENA_START_MATCH_GROUP> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
