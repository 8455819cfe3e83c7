/*
 * Drives the scripted players from the caller's clock: `step` first lets each player do what his
 * room's status asks for, then handles the referee of each room they are in. Nothing sleeps; an
 * act notes when it became due and is carried out by a later step, or by the same one when the
 * delay is 0. The times passed in must therefore never run backwards.
 */
#include "support/hall/ScriptedPrivatePlayers.h"

#include <set>

#include "services/configs/PrivateHallConfig.h"
#include "services/network/NetCode.h"

namespace testsupport {

namespace {

using mj::PrivateRoomStatus;

constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
constexpr int kOk = 200;
constexpr int kWatch = 5;

}  // namespace

ScriptedPrivatePlayers::ScriptedPrivatePlayers(LoopbackPrivateRoomService& service, std::vector<int> uids, double delay)
    : service_(service), uids_(std::move(uids)), delay_(delay) {}

int ScriptedPrivatePlayers::joinByNumber(int rid) {
  const auto host = service_.hostOfRoom(rid);
  if (!host) return mj::NetCode::PRIVATE::NOT_RID;
  for (int uid : uids_) {
    if (uid != *host) service_.makeFriends(uid, *host);
    const int code = service_.enter(uid, *host);
    // Stops at the first refusal; players who entered before it stay in the room.
    if (code != kOk) return code;
  }
  return kOk;
}

int ScriptedPrivatePlayers::hostSeries(Series series) {
  series_ = series;
  // Cleared so that a new series can be set up after an earlier one was played.
  seriesPlayed_ = false;
  const int host = uids_.front();
  service_.enter(host, host);
  return service_.roomNumberOf(host);
}

void ScriptedPrivatePlayers::step(double seconds) {
  // A set, so that a room shared by several of the players has its referee stepped once.
  std::set<int> hosts;
  for (int uid : uids_) {
    stepPlayer(uid, seconds);
    if (const auto host = service_.roomHostOf(uid)) hosts.insert(*host);
  }
  for (int host : hosts) stepReferee(host, seconds);
}

bool ScriptedPrivatePlayers::ripe(int uid, Act act, bool due, double seconds) {
  const auto key = std::make_pair(uid, act);
  if (!due) {
    dueSince_.erase(key);
    return false;
  }
  // emplace keeps the first time: with a delay of 2, an act due at 10 is refused at 11 and granted
  // at 12. Granting clears the entry, so an act that is still due afterwards, such as a refused
  // series, waits the full delay again.
  const auto since = dueSince_.emplace(key, seconds).first->second;
  if (seconds - since < delay_) return false;
  dueSince_.erase(key);
  return true;
}

void ScriptedPrivatePlayers::stepPlayer(int uid, double seconds) {
  const auto host = service_.roomHostOf(uid);
  const auto status = host ? service_.statusOf(*host) : std::nullopt;
  const bool seated = host && service_.positionOf(*host, uid).value_or(kWatch) != kWatch;
  const bool ready = host && service_.isReady(*host, uid).value_or(false);
  const bool hosting = series_ && host == uid;
  if (hosting && status == st(PrivateRoomStatus::kPlay)) seriesPlayed_ = true;
  // ripe is called even when the act is not due, because that call is what drops an old waiting
  // time.
  if (ripe(uid, Act::kSetSeries, hosting && !seriesPlayed_ && status == st(PrivateRoomStatus::kSetting), seconds)) {
    service_.setSeries(uid, series_->roundNum, series_->roomId, series_->payType);
  }
  if (ripe(uid, Act::kAgree, seated && !ready && status == st(PrivateRoomStatus::kComfirm), seconds)) {
    service_.confirmSeries(uid, true);
  }
  const bool between = status == st(PrivateRoomStatus::kRoundOver) || status == st(PrivateRoomStatus::kRoundOverPause);
  if (ripe(uid, Act::kReady, seated && !ready && between, seconds)) service_.ready(uid);
}

// A dealt game whose first move has not been made is played on once the tables have dealt; an
// auto-played seat's move that its owner's client left waiting, once its time is up.
void ScriptedPrivatePlayers::stepReferee(int host, double seconds) {
  const LoopbackRoundReferee* referee = service_.refereeOf(host);
  const bool dealt = referee && referee->isRunning() && referee->getNumber() == 1;
  const auto key = std::make_pair(host, Act::kPlay);
  const auto played = dealPlayed_.find(host);
  // The action number can still be 1 after the deal was played on, so the deal count tells a new
  // deal from one already handled.
  if (dealt && (played == dealPlayed_.end() || played->second != referee->getDeals())) {
    const auto since = dueSince_.emplace(key, seconds).first->second;
    if (seconds - since < kDealSeconds) return;
    dueSince_.erase(key);
    dealPlayed_[host] = referee->getDeals();
    return service_.playRound(host);
  }
  // Dropped here so that the next deal gets its full kDealSeconds.
  dueSince_.erase(key);
  if (!referee || !referee->awaitsHostedMove()) {
    hostedDue_.erase(host);
    return;
  }
  auto due = hostedDue_.try_emplace(host, referee->getNumber(), seconds).first;
  // A new action number restarts the wait: due at 20 under number 7, then seen at 25 under number
  // 9, the move is made at 33, not 28.
  if (due->second.first != referee->getNumber()) due->second = {referee->getNumber(), seconds};
  if (seconds - due->second.second < kHostSeconds) return;
  hostedDue_.erase(due);
  service_.playRound(host);
}

}  // namespace testsupport
