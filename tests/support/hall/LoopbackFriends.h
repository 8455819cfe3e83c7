#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's friends and friend chat on a loopback server. Players are profiles by uid;
// friendships go both ways; applications wait in the receiver's list; a chat message waits for its
// receiver until acknowledged, and is pushed at once to a receiver who is connected.
//
// The eleven friend requests are answered from this state (a friend's `online` is whether he has a
// connection). The five pushes go to the connection of the player concerned: "on_friend_apply_add"
// to the one applied to, "on_friend_deal_apply_add" to the applicant, "on_friend_delete" to the
// removed friend, "on_friend_send_message" to the receiver, and "on_friend_status" through `status`.
class LoopbackFriends {
 public:
  static constexpr int kMaxFriends = 50;
  static constexpr int kMaxApplicants = 20;
  static constexpr int kNoSuchPlayer = 2190;
  static constexpr int kNotFriends = 2191;

  explicit LoopbackFriends(LoopbackGameServer& server);

  void addPlayer(const pf::Table& profile);
  // The hall's one record of a player (none for one it does not keep): his row and detail show
  // the level, nickname and sex it holds now, not those he was added with.
  void setRecordOf(std::function<pf::Table(std::int64_t uid)> recordOf) { recordOf_ = std::move(recordOf); }
  void befriend(std::int64_t a, std::int64_t b);
  // `from` asks `to` to become his friend (no push: as if it happened while `to` was away).
  void apply(std::int64_t from, std::int64_t to);
  // `to` answers the application of `applicant` from his own client: accepted makes them friends;
  // either way the applicant hears the answer. False when there was no such application.
  bool answerApplication(std::int64_t to, std::int64_t applicant, bool accept);
  // A chat message from `from` to `to`; pushed when `to` is connected, pulled otherwise.
  void say(std::int64_t from, std::int64_t to, const std::string& msgId, std::int64_t time, const std::string& text);
  // Pushes a presence change of `uid` to each of his friends who is connected.
  void status(std::int64_t uid, const pf::Table& fields);

  const std::vector<pf::Table>& waitingFor(std::int64_t uid) { return waiting_[uid]; }
  const std::vector<std::string>& ackedBy(std::int64_t uid) { return acked_[uid]; }
  bool areFriends(std::int64_t a, std::int64_t b) const { return friends_.contains({a, b}); }

  // What the share reward grants: the items asked for while null, else these item lines (an empty
  // list answers with no items at all).
  pf::Table shareGrant;
  // A new day: every player may take the share reward again.
  void newDay() { sharedRewardTaken_.clear(); }

 private:
  pf::Table profileOf(std::int64_t uid, bool withPresence);
  pf::Table playersOf(const std::vector<std::int64_t>& uids);
  std::vector<std::int64_t> friendsOf(std::int64_t uid) const;
  void pushTo(std::int64_t uid, const std::string& name, const pf::Table& record);
  pf::Table applyFor(const LoopbackGameServer::Received& request);
  pf::Table dealFor(const LoopbackGameServer::Received& request);
  pf::Table deleteFor(const LoopbackGameServer::Received& request);
  pf::Table searchFor(const LoopbackGameServer::Received& request);
  pf::Table sendFor(const LoopbackGameServer::Received& request);
  pf::Table pullFor(const LoopbackGameServer::Received& request);
  pf::Table ackFor(const LoopbackGameServer::Received& request);
  pf::Table shareFor(const LoopbackGameServer::Received& request);

  LoopbackGameServer& server_;
  std::map<std::int64_t, pf::Table> players_;
  std::set<std::pair<std::int64_t, std::int64_t>> friends_;  // both orders
  std::map<std::int64_t, std::vector<std::int64_t>> applicants_;
  std::map<std::int64_t, std::vector<pf::Table>> waiting_;  // by receiver
  std::map<std::int64_t, std::vector<std::string>> acked_;
  std::set<std::int64_t> sharedRewardTaken_;
  std::function<pf::Table(std::int64_t)> recordOf_;
};

}  // namespace testsupport
