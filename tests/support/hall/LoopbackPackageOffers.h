#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The gift packages on a loopback game server: the pay profile and per-kind counters of the
// conditions answer, the storage box of fired offers, the carnival and limited tier reports and
// triggers, the common trigger, the lucky bag and chest openings, the lucky wheel, the treasure bowl
// and the returning-player offer, and the three package pushes. Offers the server takes into the box
// end `offerSeconds` after they fire, by the clock given (the server time the client syncs to).
class LoopbackPackageOffers {
 public:
  using Clock = std::function<std::int64_t()>;
  LoopbackPackageOffers(LoopbackGameServer& server, Clock clock);

  // The conditions answer's profile fields (totalPay, countPayTimes, activiteDays, ...), merged.
  void setProfile(const pf::Table& fields);
  // The tier report of the carnival (1) or limited (2) info answer: {status, price}; none: no report.
  void setTierReport(int kind, pf::Table report) { tierReports_[kind] = std::move(report); }
  // The treasure bowl and returning-player states the info answers carry; none answers 500.
  void setBowl(pf::Table state) { bowl_ = std::move(state); }
  // The returning-player offer every player gets, each his own copy: his claims are his, and it is
  // new (isTrigge 1) in his first info answer only, which opens it; later answers say 0. The offer
  // is listed in the box with its end and its pack's goods.
  void setReturning(pf::Table state);
  void setOfferSeconds(std::int64_t seconds) { offerSeconds_ = seconds; }
  void setWheelTurns(int turns) { wheelTurns_ = turns; }
  // Today's refusals of a kind, as the conditions answer's counters carry them.
  void setRefusals(int kind, int count) { refusals_[kind] = count; }
  // The box entries the server holds, in the order fired.
  const pf::Table& box() const { return box_; }

  // The pushes, to the player's connection.
  void pushLuckChange(std::int64_t uid, long long gold);
  void pushWheelTurns(std::int64_t uid, int turns);
  void pushBowl(std::int64_t uid, const pf::Table& state);

 private:
  pf::Table& file(int pid, int gid);
  pf::Table conditions() const;
  pf::Table trigger(int kind, const LoopbackGameServer::Received& request);
  pf::Table opening(const LoopbackGameServer::Received& request);
  pf::Table claimBowl();
  pf::Table returningInfo(std::int64_t uid);
  pf::Table claimReturning(std::int64_t uid);
  // The player's own offer, made from the one every player gets; none without one.
  pf::Table* returningOf(std::int64_t uid);

  LoopbackGameServer& server_;
  Clock clock_;
  pf::Table profile_ = pf::Table::object();
  std::map<int, pf::Table> tierReports_;
  std::map<int, int> dayTriggers_;
  std::map<int, int> refusals_;
  pf::Table box_ = pf::Table::array();
  pf::Table bowl_;
  pf::Table returning_;                           // what every player gets
  std::map<std::int64_t, pf::Table> returningOf_;  // each player's own, by uid
  std::int64_t offerSeconds_ = 600;
  int wheelTurns_ = 0;
  int spins_ = 0;
  int diamond_ = 50;
};

}  // namespace testsupport
