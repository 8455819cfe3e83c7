/*
 * Adds an invitation deadline to the player record and works out from it, the online flag, the
 * status and the arena team what a friend is doing. Asking isInviteing, directly or through
 * getOnlineStatusTxt, also clears a deadline that is over.
 */
#include "services/models/friend/FriendData.h"

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/utils/VKTime.h"

namespace mj {

// Deferred leaves the filling to construct, so the equipment can be emptied in a copy first; the
// caller's table stays as it was.
FriendData::FriendData(const pf::Table& table) : UserData(Deferred{}) {
  pf::Table given = table.is_object() ? table : pf::Table::object();
  given["equips"] = pf::Table::array();
  construct(given);
}

std::shared_ptr<FriendData> FriendData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  return std::make_shared<FriendData>(table);
}

const ModelBase::Schema& FriendData::schema() {
  static const Schema fields = extend(UserData::schema(), {{"inviteTime", "number", 0}});
  return fields;
}

long long FriendData::startTickInviteTime() {
  // At server time 1000 the deadline becomes 1012: at 1005 getLastInviteTime gives 7, at 1012 it
  // gives 0 and isInviteing turns false.
  setInviteTime(VKTime::GetCurrentTime() + kInviteSeconds);
  return kInviteSeconds;
}

long long FriendData::getLastInviteTime() const { return getInviteTime() - VKTime::GetCurrentTime(); }

bool FriendData::isInviteing() {
  // A countdown that has run out, or whose friend has joined the team, is over for good: a server
  // clock set back later must not bring it back.
  if (getLastInviteTime() > 0 && !isArenaTeamOf()) return true;
  stopTickInviteTime();
  return false;
}

std::string FriendData::getOnlineStatusTxt() {
  if (!getOnline()) return "离线";
  if (isInviteing()) return "邀请中";
  if (isArenaTeamOf()) return "组队中";
  if (getStatus() == kFighting) return "激战中";
  if (getStatus() == kOnlooking) return "围观";
  return "空闲";
}

ArenaMemberDataPtr FriendData::isArenaTeamOf() const { return gMgr().getArenaManager()->getMemberByUid(getUid()); }

bool FriendData::canInvite() const { return getOnline() && getStatus() == kFreeing; }

}  // namespace mj
