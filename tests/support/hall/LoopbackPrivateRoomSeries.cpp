// The series side of the loopback private-room service: the hearts a series costs, its end after
// its last game, and the records of its games (the running series' detail, the finished ones in
// every seated player's list).
#include <algorithm>
#include <chrono>

#include "services/configs/ItemIdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/TableReader.h"
#include "support/hall/LoopbackPrivateRoomService.h"

namespace testsupport {

namespace {

using mj::PrivateRoomStatus;

constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
constexpr int kOk = 200;
constexpr int kWatch = 5;
constexpr int kDeskSize = 4;
constexpr int kHostPaysAll = 0;

int field(const pf::Table& table, const char* key) { return pf::TableReader::fieldOr(table, key, 0); }

}  // namespace

std::optional<int> LoopbackPrivateRoomService::hostOfRoom(int rid) const {
  for (const auto& [host, room] : rooms_) {
    if (room.rid == rid) return host;
  }
  return std::nullopt;
}

std::optional<int> LoopbackPrivateRoomService::roomHostOf(int uid) {
  const Room* room = roomWith(uid);
  return room ? std::optional<int>(room->host) : std::nullopt;
}

std::optional<bool> LoopbackPrivateRoomService::isReady(int host, int uid) const {
  auto it = rooms_.find(host);
  if (it == rooms_.end()) return std::nullopt;
  for (const auto& member : it->second.members) {
    if (member.uid == uid) return member.ready;
  }
  return std::nullopt;
}

std::optional<pf::Table> LoopbackPrivateRoomService::runningSeriesOf(int host) const {
  auto room = rooms_.find(host);
  if (room == rooms_.end() || room->second.roundId == 0) return std::nullopt;
  auto found = series_.find(room->second.gameId);
  if (found == series_.end()) return std::nullopt;
  return found->second;
}

long long LoopbackPrivateRoomService::now() const {
  if (clock_) return clock_();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void LoopbackPrivateRoomService::chargeHearts(const Room& room) {
  const int roundNum = field(room.setting, "roundNum");
  const bool hostPays = field(room.setting, "payType") == kHostPaysAll;
  for (const auto& member : room.members) {
    if (member.position == kWatch || (hostPays && member.uid != room.host)) continue;
    Player& p = player(member.uid);
    const int cost = roundNum * playCost_ * (hostPays ? kDeskSize : 1);
    // The hearts missing are bought with diamonds, two a heart (the setting and the agreement
    // were refused unless the player's auto-pay could do so).
    const int missing = std::max(0, cost - p.heart);
    p.heart -= cost - missing;
    if (missing > 0) {
      p.diamond = std::max(0LL, p.diamond - 2LL * missing);
      // The diamonds go with the table's gold push.
      pushGold(p.uid);
      if (onBalance_) onBalance_(p.uid, mj::ItemId::kDiamond, p.diamond);
    }
    balanceChanged(p.uid, mj::ItemId::kHeart, p.heart, -(cost - missing));
  }
}

pf::Table LoopbackPrivateRoomService::roundPlayer(int uid, long long gold) {
  const Player& p = player(uid);
  return {{"uid", uid}, {"nickname", p.nickname}, {"icon", ""}, {"sex", p.sex}, {"gold", gold}};
}

void LoopbackPrivateRoomService::recordRound(const Room& room, const std::map<int, long long>& deltas) {
  pf::Table& record = series_[room.gameId];
  if (record.empty()) {
    record = {{"gameId", room.gameId}, {"rid", room.rid},   {"roundNum", field(room.setting, "roundNum")},
              {"time", now()},         {"roundId", 0},      {"roundList", pf::Table::array()}};
  }
  pf::Table players = pf::Table::array();
  for (int position = 1; position <= kDeskSize; ++position) {
    for (const auto& member : room.members) {
      if (member.position != position) continue;
      const auto delta = deltas.find(member.uid);
      players.push_back(roundPlayer(member.uid, delta == deltas.end() ? 0 : delta->second));
    }
  }
  record["roundList"].push_back({{"id", room.roundId}, {"time", now()}, {"playerList", players}});
  record["roundId"] = room.roundId;
}

void LoopbackPrivateRoomService::endSeries(const Room& room) {
  if (room.roundId == 0) return;  // no series under way
  auto found = series_.find(room.gameId);
  if (found == series_.end() || found->second["roundList"].empty()) return;
  for (const auto& row : found->second["roundList"].back()["playerList"]) {
    pf::Table& list = player(field(row, "uid")).records;
    list.insert(list.begin(), found->second);
  }
}

int LoopbackPrivateRoomService::idleStatus(const Room& room) const {
  int seated = 0;
  for (const auto& member : room.members) seated += member.position != kWatch && member.atroom;
  return seated == kDeskSize ? st(PrivateRoomStatus::kSetting) : st(PrivateRoomStatus::kWait);
}

void LoopbackPrivateRoomService::updateIdleStatus(Room& room) {
  if (room.status == st(PrivateRoomStatus::kWait) || room.status == st(PrivateRoomStatus::kSetting)) {
    room.status = idleStatus(room);
  }
}

pf::Table LoopbackPrivateRoomService::gameRecord(int sender, const pf::Table&) {
  const Player& p = player(sender);
  pf::Table answer = {{"code", kOk}};
  if (!p.records.empty()) answer["gameList"] = p.records;
  return answer;
}

// The detail of a series by its id: its games so far, while it runs and after its end; a series
// with no game settled yet has no rounds.
pf::Table LoopbackPrivateRoomService::recordDetail(int, const pf::Table& request) {
  const auto found = series_.find(field(request, "gameId"));
  if (found == series_.end()) {
    return {{"code", kOk}, {"game", {{"gameId", field(request, "gameId")}, {"roundId", field(request, "roundId")}}}};
  }
  return {{"code", kOk}, {"game", found->second}};
}

}  // namespace testsupport
