// Who is away in the loopback private-room service: a player whose connection drops is shown
// offline to his room and his card friends, and back when he logs in again.
#include <set>

#include "services/configs/PrivateHallConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackPrivateRoomService.h"

namespace testsupport {

namespace {

constexpr int kWatch = 5;
constexpr int st(mj::CardFriendStatusConfig status) { return static_cast<int>(status); }

}  // namespace

void LoopbackPrivateRoomService::initPresence() {
  presenceListener_ = std::make_shared<const LoopbackPresence::Listener>(
      [this](std::int64_t uid, bool online) { onPresence(static_cast<int>(uid), online); });
  server_.presence().onChange(presenceListener_);
}

void LoopbackPrivateRoomService::onPresence(int uid, bool online) {
  if (online) {
    away_.erase(uid);
  } else {
    away_.insert(uid);
  }
  const auto [shownOnline, status] = presenceOf(uid);
  const pf::Table push = {{"uid", uid}, {"online", shownOnline}, {"status", status}};
  std::set<int> told = friends_[uid];
  if (Room* room = roomWith(uid)) {
    for (const Member& member : room->members) told.insert(member.uid);
  }
  told.erase(uid);
  for (int other : told) pushToPlayer(other, mj::ON_PRIVATE_PLAYER_STATUS, push);
}

// Offline while away; else as a test set it, or online while connected or in a room, playing while
// seated in a running game, watching while an onlooker, free otherwise.
std::pair<bool, int> LoopbackPrivateRoomService::presenceOf(int uid) {
  if (isAway(uid)) return {false, st(mj::CardFriendStatusConfig::kOffline)};
  const Player& p = player(uid);
  if (p.presence) return *p.presence;
  Room* room = roomWith(uid);
  if (!room) return {server_.connectionOf(uid).has_value(), st(mj::CardFriendStatusConfig::kFree)};
  if (memberOf(*room, uid)->position == kWatch) return {true, st(mj::CardFriendStatusConfig::kWatch)};
  if (room->status == static_cast<int>(mj::PrivateRoomStatus::kPlay)) return {true, st(mj::CardFriendStatusConfig::kPlay)};
  return {true, st(mj::CardFriendStatusConfig::kFree)};
}

}  // namespace testsupport
