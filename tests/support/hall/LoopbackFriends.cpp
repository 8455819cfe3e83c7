/*
 * Keeps friendships, applications and waiting messages in memory and answers the friend requests
 * from them. A request that changes something for another player is followed by a push to him,
 * which is skipped while he has no connection; the stored state changes either way. Messages wait
 * until they are acknowledged, pushed or not. befriend, apply, say and answerApplication change
 * the same state directly, without the limit and friendship checks of the request handlers.
 */
#include "support/hall/LoopbackFriends.h"

#include <algorithm>

#include "services/network/NetCode.h"
#include "platform/base/TableReader.h"

namespace testsupport {

namespace {

using pf::TableReader;
using Received = LoopbackGameServer::Received;

// A missing field reads as 0.
std::int64_t field(const Received& request, const char* key) {
  return TableReader::fieldOr(request.record, key, std::int64_t{0});
}

// The sender: the connection's player, else the uid the request names.
std::int64_t senderOf(const Received& request, const char* key) { return request.uid.value_or(field(request, key)); }

}  // namespace

LoopbackFriends::LoopbackFriends(LoopbackGameServer& server) : server_(server) {
  server.setAnswerer("friend_list", [this](const Received& r) {
    return pf::Table{{"code", 200}, {"maxLimit", kMaxFriends}, {"players", playersOf(friendsOf(senderOf(r, "uid")))}};
  });
  server.setAnswerer("friend_apply_list", [this](const Received& r) {
    return pf::Table{{"code", 200}, {"maxLimit", kMaxApplicants}, {"players", playersOf(applicants_[senderOf(r, "uid")])}};
  });
  server.setAnswerer("friend_apply_add", [this](const Received& r) { return applyFor(r); });
  server.setAnswerer("friend_deal_apply_add", [this](const Received& r) { return dealFor(r); });
  server.setAnswerer("friend_delete", [this](const Received& r) { return deleteFor(r); });
  server.setAnswerer("friend_search", [this](const Received& r) { return searchFor(r); });
  server.setAnswerer("friend_detail_info", [this](const Received& r) {
    const std::int64_t uid = field(r, "uid");
    // Only players given to addPlayer have details; without this check profileOf would make up a
    // profile for any uid.
    if (!players_.contains(uid)) return pf::Table{{"code", kNoSuchPlayer}};
    pf::Table answer = profileOf(uid, true);
    answer["code"] = 200;
    return answer;
  });
  server.setAnswerer("friend_send_message", [this](const Received& r) { return sendFor(r); });
  server.setAnswerer("friend_pull_message", [this](const Received& r) { return pullFor(r); });
  server.setAnswerer("friend_ack_message", [this](const Received& r) { return ackFor(r); });
  server.setAnswerer("friend_get_share_reward", [this](const Received& r) { return shareFor(r); });
}

void LoopbackFriends::addPlayer(const pf::Table& profile) {
  players_[TableReader::fieldOr(profile, "uid", std::int64_t{0})] = profile;
}

// Stored in both directions, because friendsOf matches only the first of a pair; deleteFor
// therefore erases both.
void LoopbackFriends::befriend(std::int64_t a, std::int64_t b) {
  friends_.insert({a, b});
  friends_.insert({b, a});
}

// An earlier application of the same player is removed first, so he stands in the list once and
// moves to its end.
void LoopbackFriends::apply(std::int64_t from, std::int64_t to) {
  auto& list = applicants_[to];
  std::erase(list, from);
  list.push_back(from);
}

// The message is stored before the push, so a player who is offline now still gets it with
// friend_pull_message.
void LoopbackFriends::say(std::int64_t from, std::int64_t to, const std::string& msgId, std::int64_t time,
                          const std::string& text) {
  pf::Table message{{"msgId", msgId}, {"fromuid", from}, {"touid", to}, {"msgType", 1}, {"time", time}, {"content", text}};
  waiting_[to].push_back(message);
  pushTo(to, "on_friend_send_message", message);
}

void LoopbackFriends::status(std::int64_t uid, const pf::Table& fields) {
  pf::Table push = fields;
  // Set after the copy, so a `uid` among the given fields cannot replace the player's own.
  push["uid"] = uid;
  for (std::int64_t other : friendsOf(uid)) pushTo(other, "on_friend_status", push);
}

// Builds on the added profile, or on a made-up nickname for an unknown uid, and then lets the
// hall's record override level, nickname and sex. The result is a copy, so the stored profile
// keeps its values.
pf::Table LoopbackFriends::profileOf(std::int64_t uid, bool withPresence) {
  pf::Table profile = players_.contains(uid) ? players_[uid] : pf::Table{{"uid", uid}, {"nickname", "玩家" + std::to_string(uid)}};
  const pf::Table record = recordOf_ ? recordOf_(uid) : pf::Table();
  // Without recordOf_ the record is a null table, not an object, and the profile stays as it was.
  if (record.is_object()) {
    for (const char* key : {"lv", "nickname", "sex"}) {
      if (record.contains(key)) profile[key] = record[key];
    }
  }
  // Presence is whether the player has a connection at this moment; it overrides an `online` in
  // the stored profile.
  if (withPresence) profile["online"] = server_.connectionOf(uid).has_value();
  return profile;
}

pf::Table LoopbackFriends::playersOf(const std::vector<std::int64_t>& uids) {
  pf::Table list = pf::Table::array();
  for (std::int64_t uid : uids) list.push_back(profileOf(uid, true));
  return list;
}

std::vector<std::int64_t> LoopbackFriends::friendsOf(std::int64_t uid) const {
  std::vector<std::int64_t> list;
  for (const auto& [a, b] : friends_) {
    if (a == uid) list.push_back(b);
  }
  return list;
}

void LoopbackFriends::pushTo(std::int64_t uid, const std::string& name, const pf::Table& record) {
  if (auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, name, record);
}

// The order of the checks decides the code when several limits are reached: the sender's friends,
// then the other player's friends, then his applicants.
pf::Table LoopbackFriends::applyFor(const Received& request) {
  const std::int64_t from = senderOf(request, "fromuid");
  const std::int64_t to = field(request, "touid");
  if (friendsOf(from).size() >= kMaxFriends) return {{"code", mj::NetCode::USR::MY_FRIEND_CMT_LIMIT}};
  if (friendsOf(to).size() >= kMaxFriends) return {{"code", mj::NetCode::USR::FRIEND_CMT_LIMIT}};
  // Counted before apply() drops an earlier application, so with a full list even a player already
  // on it is refused.
  if (applicants_[to].size() >= kMaxApplicants) return {{"code", mj::NetCode::USR::FRIEND_APPLY_LIMIT}};
  apply(from, to);
  pf::Table push = profileOf(from, false);
  push["fromuid"] = from;
  pushTo(to, "on_friend_apply_add", push);
  return {{"code", 200}};
}

// Answers an application on behalf of `to` without a request. Returns false and pushes nothing
// when there is no such application; the friend limit is not looked at.
bool LoopbackFriends::answerApplication(std::int64_t to, std::int64_t applicant, bool accept) {
  auto& list = applicants_[to];
  if (std::find(list.begin(), list.end(), applicant) == list.end()) return false;
  std::erase(list, applicant);
  if (accept) befriend(to, applicant);
  pushTo(applicant, "on_friend_deal_apply_add", {{"fromuid", to}, {"result", accept}});
  return true;
}

pf::Table LoopbackFriends::dealFor(const Received& request) {
  const std::int64_t own = senderOf(request, "fromuid");
  const std::int64_t applicant = field(request, "touid");
  // An answer without a `result` counts as a refusal.
  const bool accept = TableReader::fieldOr(request.record, "result", false);
  auto& list = applicants_[own];
  if (std::find(list.begin(), list.end(), applicant) == list.end()) return {{"code", kNoSuchPlayer}};
  // Checked before the application is erased, so one that cannot be accepted stays in the list and
  // can be accepted once there is room. Declining is possible with a full friend list too.
  if (accept && friendsOf(own).size() >= kMaxFriends) return {{"code", mj::NetCode::USR::MY_FRIEND_CMT_LIMIT}};
  std::erase(list, applicant);
  if (accept) befriend(own, applicant);
  pushTo(applicant, "on_friend_deal_apply_add", {{"fromuid", own}, {"result", accept}});
  return {{"code", 200}};
}

pf::Table LoopbackFriends::deleteFor(const Received& request) {
  // The record's `uid` names the friend to remove here, so the sender can only come from the
  // connection; senderOf would take the one for the other.
  const std::int64_t own = request.uid.value_or(0);
  const std::int64_t other = field(request, "uid");
  if (!areFriends(own, other)) return {{"code", kNotFriends}};
  friends_.erase({own, other});
  friends_.erase({other, own});
  pushTo(other, "on_friend_delete", {{"uid", own}});
  return {{"code", 200}};
}

pf::Table LoopbackFriends::searchFor(const Received& request) {
  const std::int64_t own = request.uid.value_or(0);
  const std::int64_t uid = field(request, "uid");
  if (!players_.contains(uid)) return {{"code", kNoSuchPlayer}};
  pf::Table answer = profileOf(uid, true);
  const auto& theirs = applicants_[uid];
  answer["code"] = 200;
  // True while the asking player's own application still waits with the player found.
  answer["applying"] = std::find(theirs.begin(), theirs.end(), own) != theirs.end();
  answer["friend"] = areFriends(own, uid);
  return answer;
}

pf::Table LoopbackFriends::sendFor(const Received& request) {
  const std::int64_t from = senderOf(request, "fromuid");
  const std::int64_t to = field(request, "touid");
  if (!areFriends(from, to)) return {{"code", kNotFriends}};
  pf::Table message{{"msgId", request.record.value("msgId", pf::Table(""))}, {"fromuid", from}, {"touid", to}};
  // Only the fields the sender gave are copied, so the receiver sees no invented `voiceTime` or
  // `time`.
  for (const char* key : {"msgType", "time", "content", "voiceTime"}) {
    if (request.record.contains(key)) message[key] = request.record[key];
  }
  waiting_[to].push_back(message);
  pushTo(to, "on_friend_send_message", message);
  return {{"code", 200}};
}

// Gives the waiting messages of one sender and removes none, so pulling again returns the same
// ones until ackFor takes them out.
pf::Table LoopbackFriends::pullFor(const Received& request) {
  const std::int64_t own = request.uid.value_or(0);
  const std::int64_t from = field(request, "uid");
  pf::Table messages = pf::Table::array();
  for (const pf::Table& message : waiting_[own]) {
    if (TableReader::fieldOr(message, "fromuid", std::int64_t{0}) == from) messages.push_back(message);
  }
  return {{"code", 200}, {"messages", messages}};
}

pf::Table LoopbackFriends::ackFor(const Received& request) {
  const std::int64_t own = request.uid.value_or(0);
  const pf::Table ids = request.record.value("msgIdList", pf::Table::array());
  for (const pf::Table& id : ids) {
    if (!id.is_string()) continue;
    acked_[own].push_back(id.get<std::string>());
    // Matches by message id alone, whoever sent it. The id is noted as acknowledged even when no
    // waiting message has it.
    std::erase_if(waiting_[own], [&](const pf::Table& message) { return message.value("msgId", pf::Table()) == id; });
  }
  return {{"code", 200}};
}

pf::Table LoopbackFriends::shareFor(const Received& request) {
  const std::int64_t own = senderOf(request, "uid");
  // insert reports false for a uid already in the set, so the first request uses up the reward,
  // whatever the grant below turns out to be.
  if (!sharedRewardTaken_.insert(own).second) return {{"code", mj::NetCode::USR::ALREADY_GET_SHARED_AWARD}};
  // A null shareGrant echoes the items the request asked for, an empty one answers with the code
  // alone, and any other is handed out as it is.
  if (shareGrant.is_null()) return {{"code", 200}, {"items", request.record.value("items", pf::Table::array())}};
  if (shareGrant.empty()) return {{"code", 200}};
  return {{"code", 200}, {"items", shareGrant}};
}

}  // namespace testsupport
