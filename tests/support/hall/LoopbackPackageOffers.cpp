/*
 * Plays the server's side of the gift packages from state in memory, shared by all players except
 * for the returning offer, of which each uid has a copy. The constructor registers handlers that
 * capture this object, which must outlive their use. A fire goes through trigger() into the day
 * counters and, for most kinds, through file() into the box; conditions() merges the counters with
 * the profile. Claims are written into the bowl or the player's copy, so later info answers show
 * them.
 */
#include "support/hall/LoopbackPackageOffers.h"

#include "platform/base/TableReader.h"

namespace testsupport {

namespace {

using pf::TableReader;

constexpr int kGold = 101;

pf::Table goldItems(long long count) { return pf::Table::array({{{"id", kGold}, {"count", count}}}); }

}  // namespace

LoopbackPackageOffers::LoopbackPackageOffers(LoopbackGameServer& server, Clock clock)
    : server_(server), clock_(std::move(clock)) {
  using R = LoopbackGameServer::Received;
  server_.setAnswerer("package_get_conditions", [this](const R&) { return conditions(); });
  server_.setAnswerer("package_common_get_info", [this](const R&) {
    return pf::Table{{"code", 200}, {"bucket", box_}};
  });
  server_.setAnswerer("package_common_trigger", [this](const R& r) {
    return trigger(TableReader::fieldOr(r.record, "pid", 0), r);
  });
  server_.setAnswerer("package_refuse", [](const R&) { return pf::Table{{"code", 200}}; });
  for (int kind : {1, 2}) {
    const char* info = kind == 1 ? "package_kuanghuan_get_info" : "package_xianliang_get_info";
    const char* fired = kind == 1 ? "package_kuanghuan_trigger" : "package_xianliang_trigger";
    // kind is captured by value because the handler runs after this loop has ended.
    server_.setAnswerer(info, [this, kind](const R&) {
      // A copy, so that code and triggerCount stay out of the stored report.
      pf::Table answer = tierReports_[kind].is_object() ? tierReports_[kind] : pf::Table::object();
      answer["code"] = 200;
      if (kind == 2) answer["triggerCount"] = dayTriggers_[kind];
      return answer;
    });
    server_.setAnswerer(fired, [this, kind](const R& r) { return trigger(kind, r); });
  }
  for (const char* open : {"package_fudai_open", "package_fudai_open_again", "package_hongfubaoxiang_open",
                           "package_hongfubaoxiang_open_again"}) {
    server_.setAnswerer(open, [this](const R& r) { return opening(r); });
  }
  server_.setAnswerer("package_xingyun_get_info", [this](const R&) {
    return pf::Table{{"code", 200}, {"awardTimes", wheelTurns_}, {"buyDayLimit", 1}, {"eachAwardTimes", 1}};
  });
  server_.setAnswerer("package_xingyun_get_award", [this](const R&) {
    // A spin needs a turn but does not take it; the pop request below does.
    if (wheelTurns_ <= 0) return pf::Table{{"code", 500}};
    // Each spin lands on the next prize of the shipped ring, so that the wheel is seen to stop on
    // different cells.
    static const long long kPrizes[] = {30000, 80000, 50000, 30000, 500000, 30000, 250000, 50000, 30000, 1000000};
    // The first spin pays 30000 with awardId 1, as spins_ has stepped by the time the answer is
    // built; the eleventh is back at the first prize.
    const long long prize = kPrizes[spins_++ % 10];
    return pf::Table{{"code", 200}, {"awardId", spins_}, {"items", goldItems(prize)}};
  });
  server_.setAnswerer("package_xingyun_pop_award", [this](const R&) {
    wheelTurns_ = std::max(wheelTurns_ - 1, 0);
    return pf::Table{{"code", 200}, {"slotTimes", wheelTurns_}, {"items", goldItems(80000)}};
  });
  server_.setAnswerer("package_jubaopen_get_info", [this](const R&) {
    if (!bowl_.is_object()) return pf::Table{{"code", 500}};
    pf::Table answer = bowl_;
    answer["code"] = 200;
    return answer;
  });
  server_.setAnswerer("package_jubaopen_get_sign_info", [this](const R&) { return claimBowl(); });
  server_.setAnswerer("package_huigui_get_info", [this](const R& r) { return returningInfo(r.uid.value_or(0)); });
  server_.setAnswerer("package_huigui_get_sign_info", [this](const R& r) { return claimReturning(r.uid.value_or(0)); });
}

void LoopbackPackageOffers::setReturning(pf::Table state) {
  returning_ = std::move(state);
  // returningOf() would keep the copies of the former offer, so they go here and the next request
  // makes a new one.
  returningOf_.clear();
  if (!returning_.is_object()) return;
  const pf::Table charges = TableReader::listField(returning_, "chargeInfo");
  // file() stamps an end by the clock, which the offer's own end replaces at once.
  file(5, charges.empty() ? 0 : TableReader::fieldOr(charges[0], "gid", 0))["endTimestamp"] =
      TableReader::field(returning_, "endTimestamp");
}

void LoopbackPackageOffers::setProfile(const pf::Table& fields) {
  for (auto it = fields.begin(); it != fields.end(); ++it) profile_[it.key()] = it.value();
}

// A kind fired twice and refused once gives one row with dayTriggeTimes 2 and refuseDayTimes 1; a
// kind with one counter has that field alone.
pf::Table LoopbackPackageOffers::conditions() const {
  pf::Table answer = profile_;
  answer["code"] = 200;
  std::map<int, pf::Table> rows;
  for (const auto& [kind, count] : dayTriggers_) rows[kind]["dayTriggeTimes"] = count;
  for (const auto& [kind, count] : refusals_) rows[kind]["refuseDayTimes"] = count;
  pf::Table counters = pf::Table::array();
  for (auto& [kind, row] : rows) {
    row["id"] = kind;
    counters.push_back(row);
  }
  answer["packageBuyTimes"] = counters;
  return answer;
}

// Keeps one entry per pid: a second fire replaces the entry in its old place. The reference points
// into box_, so use it before another call can append.
pf::Table& LoopbackPackageOffers::file(int pid, int gid) {
  const pf::Table entry = {{"pid", pid}, {"endTimestamp", clock_() + offerSeconds_}, {"gids", pf::Table::array({{{"gid", gid}}})}};
  for (pf::Table& held : box_) {
    if (TableReader::fieldOr(held, "pid", 0) == pid) return held = entry;
  }
  box_.push_back(entry);
  return box_.back();
}

// The kinds the storage box takes are filed with their end; every fire counts for the day.
pf::Table LoopbackPackageOffers::trigger(int kind, const LoopbackGameServer::Received& request) {
  const int gid = TableReader::fieldOr(request.record, "gid", 0);
  ++dayTriggers_[kind];
  // These three kinds are counted and answered with an end, yet get no box entry.
  if (kind != 13 && kind != 15 && kind != 4) file(kind, gid);
  pf::Table answer = {{"code", 200}, {"gid", gid}, {"endTimestamp", clock_() + offerSeconds_}};
  if (kind == 2) answer["triggerCount"] = dayTriggers_[kind];
  return answer;
}

// Each opening draws the level's dearest prize here and makes the next reopening dearer.
pf::Table LoopbackPackageOffers::opening(const LoopbackGameServer::Received& request) {
  const int level = TableReader::fieldOr(request.record, "level", 1);
  // Built before the price goes up: a first opening at level 2 gives 10000 * 2 = 20000 gold and
  // says diamond 50, the next opening says 60 whatever its level.
  const pf::Table answer = {{"code", 200}, {"items", goldItems(10000LL * level)}, {"gid", 0}, {"diamond", diamond_}};
  diamond_ += 10;
  return answer;
}

// With today 2 and didAward 2 and 1, the second day is collected and marked 2, so a further claim
// answers 200 with empty lists.
pf::Table LoopbackPackageOffers::claimBowl() {
  if (!bowl_.is_object()) return {{"code", 500}};
  pf::Table& days = bowl_["awardList"];
  const int today = TableReader::fieldOr(bowl_, "today", 1);
  pf::Table items = pf::Table::array();
  pf::Table collected = pf::Table::array();
  for (int i = 0; i < today && i < static_cast<int>(days.size()); ++i) {
    if (TableReader::fieldOr(days[i], "didAward", 0) == 1) {
      items = TableReader::listField(days[i], "items");
      // Copied before the mark below, so the answer shows the day with didAward 1.
      collected.push_back(days[i]);
    }
    days[i]["didAward"] = 2;
  }
  // The answer lists the days just collected.
  return {{"code", 200}, {"items", items}, {"awardList", collected}};
}

// try_emplace copies the offer only for a uid not yet in the map; later calls find the player's
// copy with its claims. setReturning() clears the map, so the pointer must not be kept.
pf::Table* LoopbackPackageOffers::returningOf(std::int64_t uid) {
  if (!returning_.is_object()) return nullptr;
  const auto [own, made] = returningOf_.try_emplace(uid, returning_);
  if (made) own->second["isTrigge"] = 1;
  return &own->second;
}

// The answer tells the offer as new once; the player's client opens it then.
pf::Table LoopbackPackageOffers::returningInfo(std::int64_t uid) {
  pf::Table* own = returningOf(uid);
  if (!own) return {{"code", 500}};
  // Copied before the flag drops, or the first answer would say 0 too. A claim made earlier leaves
  // the flag at 1.
  pf::Table answer = *own;
  answer["code"] = 200;
  (*own)["isTrigge"] = 0;
  return answer;
}

pf::Table LoopbackPackageOffers::claimReturning(std::int64_t uid) {
  pf::Table* own = returningOf(uid);
  if (!own) return {{"code", 500}};
  pf::Table& days = (*own)["awardList"];
  const int today = TableReader::fieldOr(*own, "today", 1);
  // today counts from 1, so day 1 is index 0; with 7 days, 0 and 8 are refused before they can
  // index outside the list.
  if (today < 1 || today > static_cast<int>(days.size())) return {{"code", 500}};
  days[today - 1]["didAward"] = 2;
  return {{"code", 200}, {"items", TableReader::listField(days[today - 1], "items")}};
}

void LoopbackPackageOffers::pushLuckChange(std::int64_t uid, long long gold) {
  if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, "on_package_zhuanyun_achieve", {{"gold", gold}});
}

void LoopbackPackageOffers::pushWheelTurns(std::int64_t uid, int turns) {
  // Kept even when the player is not connected, so that the next info answer has the new count.
  wheelTurns_ = turns;
  if (const auto connection = server_.connectionOf(uid)) {
    server_.pushTo(*connection, "on_package_xingyun_update_award_times", {{"awardTimes", turns}});
  }
}

// Unlike setBowl(), this also files the bowl in the box as kind 3 with the state's own end,
// connected player or not.
void LoopbackPackageOffers::pushBowl(std::int64_t uid, const pf::Table& state) {
  bowl_ = state;
  file(3, TableReader::fieldOr(state, "gid", 0))["endTimestamp"] = TableReader::field(state, "endTimestamp");
  if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, "on_package_jubaopen_achieve", state);
}

}  // namespace testsupport
