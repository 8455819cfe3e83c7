// The arena team's requests: invitations and their answers, entering and leaving the team, the
// match's start and cancel, and the team chat.
#include <cmath>

#include "services/ManagerRegistry.h"
#include "services/TableEngineHost.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/network/RequestBase.h"
#include "services/network/request/arena/ArenaRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/Utils.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {
using pf::TableReader;
}  // namespace

// ---- requests ----

SendResult ArenaManager::requestArenaInviteTeam(int touid) {
  // This call comes before the checks, so an invite that is refused below is passed on too, with
  // the invite list's size as it stands now.
  gMgr().getSTManager()->stArenaTeamInvite(static_cast<int>(getInviteList().size()), touid);
  // An invite needs the own uid, a positive target uid and both a team and a chosen room. If one
  // is missing, nothing is sent.
  if (!ownUid() || touid <= 0 || !arenaTeamId_ || !selectedRoomId_) return badParameters();
  return send<RequestArenaInviteTeam>({{"teamId", *arenaTeamId_}, {"touid", touid}, {"roomId", *selectedRoomId_}},
                                      &ArenaManager::responseArenaInviteTeam);
}

// The team itself is not touched here. Listeners get the code and the response table whether the
// invite succeeded or failed.
void ArenaManager::responseArenaInviteTeam(RequestBase& answer, const pf::Table&) {
  sendMsg("responseArenaInviteTeam", answerPayload(answer.getCode(), answer.getResponseTable()));
}

// The three ids stay tables, so they are sent on in the type they came in, and a null one is
// refused. Accepting and declining share this path and differ only in result.
SendResult ArenaManager::requestArenaDealInviteTeam(const pf::Table& fromuid, const pf::Table& teamId,
                                                    const pf::Table& roomId, bool result) {
  print_manager("ArenaManager:requestArenaDealInviteTeam %s %s %s %d", fromuid.dump(), teamId.dump(), roomId.dump(),
                result ? 1 : 0);
  if (!ownUid() || fromuid.is_null() || teamId.is_null() || roomId.is_null()) return badParameters();
  // This runs for both answers and before sending, so it does not wait for the server's reply.
  delInviteingInfoByUid(fromuid);
  return send<RequestArenaDealInviteTeam>(
      {{"teamId", teamId}, {"touid", fromuid}, {"roomId", roomId}, {"result", result}},
      &ArenaManager::responseArenaDealInviteTeam);
}

void ArenaManager::responseArenaDealInviteTeam(RequestBase& answer, const pf::Table& sent) {
  // Whether the player accepted is read from the sent data, not from the response. A declined
  // invitation only reaches the message below.
  if (answer.getCode() == NetCode::OK && TableReader::fieldOr(sent, "result", false)) {
    // Room and team must be stored before requestArenaEnterTeam(true), which reads them from these
    // fields rather than from parameters.
    inviteRoomId_ = TableReader::field(sent, "roomId");
    inviteTeamId_ = TableReader::field(sent, "teamId");
    requestArenaEnterTeam(true);
  }
  // The payload carries the sent table, so listeners can tell which invitation and which choice
  // the code belongs to.
  sendMsg("responseArenaDealInviteTeam", answerPayload(answer.getCode(), sent));
}

SendResult ArenaManager::requestArenaEnterTeam(bool invite) {
  print_manager("ArenaManager:requestArenaEnterTeam");
  const auto uid = ownUid();
  // With an invite, the room comes from the accepted invitation, otherwise from the selected room.
  // With no selection the table stays null and the next line refuses the request.
  const pf::Table roomId = invite ? inviteRoomId_ : (selectedRoomId_ ? pf::Table(*selectedRoomId_) : pf::Table());
  if (!uid || roomId.is_null()) return badParameters();
  TableEngineHost& luck = TableEngineHost::get();
  // floor(x + 0.5) rounds k to the nearest whole number with halves going up: 2.4 gives 2 and 2.5
  // gives 3.
  pf::Table data{{"uid", *uid},
                 {"roomId", roomId},
                 {"k", static_cast<long long>(std::floor(luck.getLuckK() + 0.5))},
                 {"controlDealId", luck.getRandomControlDealId()}};
  // An invited entry names the invitation's team even if arenaTeamId_ is set. An ordinary entry
  // names the current team, or sends no teamId when there is none. The invite flag is read back
  // from the sent data when the answer comes.
  if (invite) {
    data["teamId"] = inviteTeamId_;
    data["invite"] = true;
  } else if (arenaTeamId_) {
    data["teamId"] = *arenaTeamId_;
  }
  return send<RequestArenaEnterTeam>(std::move(data), &ArenaManager::responseArenaEnterTeam);
}

void ArenaManager::responseArenaEnterTeam(RequestBase& answer, const pf::Table& sent) {
  // The pointer form of any_cast yields null instead of throwing when the model holds another
  // type, so such an answer counts as one without a team.
  const auto* answered = std::any_cast<ArenaTeamDataPtr>(&answer.getResponseModel());
  ArenaTeamDataPtr team = answered ? *answered : nullptr;
  if (answer.getCode() == NetCode::OK && team) {
    // Clearing comes before the assignments, so it cannot wipe what this answer brings. Room and
    // team id must be set before the invites further down, because requestArenaInviteTeam reads
    // both.
    clearTeamData();
    teamData_ = team;
    setSelectedRoomId(team->getRoomId());
    arenaTeamId_ = team->getTeamId();
    if (team->getStatus() == kArenaing) {
      // This shares the team's own list rather than copying it, so later changes to that list show
      // in lastTeamMembers_ as well.
      lastTeamMembers_ = team->getMembersList();
    } else if (isNeedAutoInviteLastGroupPlayer_) {
      // The flag is lowered before the loop, so one request to gather the last group leads to one
      // round of invites.
      isNeedAutoInviteLastGroupPlayer_ = false;
      // The loop walks a copy of the list, so a change to the shared list during the invites
      // cannot disturb the iteration.
      const ArenaMemberDataArr last = *lastTeamMembers_;
      for (const auto& member : last) {
        if (member->getUid() == ownUid()) continue;
        startTickFriendInviteTime(member->getUid());
        requestArenaInviteTeam(member->getUid());
      }
    }
  }
  // Sent on failure too. Without a team model, data is null and listeners have to go by code.
  sendMsg("responseArenaEnterTeam",
          pf::Table{{"code", answer.getCode()},
                    {"data", team ? team->toTable() : pf::Table()},
                    {"invite", TableReader::fieldOr(sent, "invite", false)}});
}

SendResult ArenaManager::requestArenaLeaveTeam() {
  print_manager("ArenaManager:requestArenaLeaveTeam");
  const auto uid = ownUid();
  // Leaving without a uid or a team returns a default result rather than badParameters(), unlike
  // the other requests here.
  if (!uid || !arenaTeamId_) return {};
  return send<RequestArenaLeaveTeam>({{"uid", *uid}}, &ArenaManager::responseArenaLeaveTeam);
}

void ArenaManager::responseArenaLeaveTeam(RequestBase& answer, const pf::Table&) {
  // The team is dropped only when the server agrees, and before the message, so listeners already
  // see the cleared state. After a failed answer the player still has the team.
  if (answer.getCode() == NetCode::OK) clearTeamData();
  sendMsg("responseArenaLeaveTeam", answerPayload(answer.getCode(), answer.getResponseTable()));
}

SendResult ArenaManager::requestArenaStartMatchGroup() {
  const auto uid = ownUid();
  if (!uid || !arenaTeamId_) return badParameters();
  return send<RequestArenaStartMatchGroup>({{"uid", *uid}, {"teamId", *arenaTeamId_}},
                                           &ArenaManager::responseArenaStartMatchGroup);
}

// A successful start or cancel answer brings the team's status when it names one.
void ArenaManager::answerWithTeamStatus(RequestBase& answer, const char* event) {
  const pf::Table data = answer.getResponseTable();
  if (answer.getCode() == NetCode::OK) {
    // An answer without a teamstatus leaves the status as it is. The change comes before the
    // message, so listeners read the new one.
    if (const auto status = TableReader::fieldAs<int>(data, "teamstatus")) changeTeamStatus(*status);
  }
  sendMsg(event, answerPayload(answer.getCode(), data));
}

void ArenaManager::responseArenaStartMatchGroup(RequestBase& answer, const pf::Table&) {
  answerWithTeamStatus(answer, "responseArenaStartMatchGroup");
}

SendResult ArenaManager::requestArenaCancelMatchGroup() {
  const auto uid = ownUid();
  if (!uid || !arenaTeamId_) return badParameters();
  return send<RequestArenaCancelMatchGroup>({{"uid", *uid}, {"teamId", *arenaTeamId_}},
                                            &ArenaManager::responseArenaCancelMatchGroup);
}

// The new status is taken from the answer, not assumed from the fact that a cancel was asked for.
void ArenaManager::responseArenaCancelMatchGroup(RequestBase& answer, const pf::Table&) {
  answerWithTeamStatus(answer, "responseArenaCancelMatchGroup");
}

SendResult ArenaManager::requestArenaSendTeamMessage(const std::string& content) {
  // Called before the checks, so empty messages are passed on as well, with a null table when no
  // room is selected.
  gMgr().getSTManager()->stArenaTeamMessage(selectedRoomId_ ? pf::Table(*selectedRoomId_) : pf::Table(), content);
  const auto uid = ownUid();
  if (!uid || content.empty()) return badParameters();
  const long long now = VKTime::GetCurrentTime();
  // The id is the decimal digits of uid, message type and time joined without separators. If the
  // type were 1, uid 12 at time 1700 would give "1211700".
  const std::string msgId = std::to_string(*uid) + std::to_string(kChatTextMessage) + std::to_string(now);
  pf::Table record{{"fromuid", *uid},
                   {"msgType", kChatTextMessage},
                   {"time", now},
                   {"msgId", msgId},
                   {"content", content},
                   {"senderNickname", TableReader::fieldOr(VKData(), kNickname, "")},
                   {"sendTimeFormat", Utils::localDateTimeText(now)},
                   {"senderIsSelf", true}};
  // The copy must be kept before the next line, which moves record away. It also means the message
  // is on hand under its id before any answer arrives.
  sendingMessages_[msgId] = record;
  return send<RequestArenaSendTeamMessage>(std::move(record), &ArenaManager::responseArenaSendTeamMessage);
}

void ArenaManager::responseArenaSendTeamMessage(RequestBase& answer, const pf::Table&) {
  sendMsg("responseArenaSendTeamMessage", answerPayload(answer.getCode(), answer.getResponseTable()));
}

}  // namespace mj
