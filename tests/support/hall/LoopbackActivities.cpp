/*
 * Answers the activity, code, newbie-gift and treasure messages from tables held in memory. The
 * constructor hands the server one lambda per message name; each captures this, so the object must
 * outlive the server's use of them. The header's setters fill the state the lambdas read at
 * request time, so a test may change it between requests.
 */
#include "support/hall/LoopbackActivities.h"

#include "platform/base/TableReader.h"

namespace testsupport {

namespace {
using Received = LoopbackGameServer::Received;

// Taken from the request's own record, not from the connection; requests without a uid fall to 0
// and share one state.
std::int64_t uidOf(const Received& request) { return pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0}); }

pf::Table withCode(pf::Table answer, int code = 200) {
  answer["code"] = code;
  return answer;
}
}  // namespace

LoopbackActivities::LoopbackActivities(LoopbackGameServer& server) {
  server.setAnswerer("user_get_activity_list", [this](const Received&) { return withCode({{"activitys", activities_}}); });
  server.setAnswerer("user_question", [this](const Received& r) { return question(r); });
  server.setAnswerer("user_exchange_code", [this](const Received& r) { return exchange(r); });
  server.setAnswerer("user_get_activity_award", [this](const Received& r) {
    const int aid = pf::TableReader::fieldOr(r.record, "aid", 0);
    // The award is not used up: asking again gives it again, while an aid without one gets code 1.
    const auto award = activityAwards_.find(aid);
    return award == activityAwards_.end() ? withCode({}, 1) : withCode({{"items", award->second}});
  });
  server.setAnswerer("user_get_newbie_gift_info", [this](const Received& r) { return newbieInfo(r); });
  server.setAnswerer("user_get_newbie_gift", [this](const Received& r) { return newbieGift(r); });
  server.setAnswerer("activity_tcp_get_zhaoshangcard_status",
                     [this](const Received&) { return withCode({{"status", cardStatus_}}); });
  server.setAnswerer("treasure_info", [this](const Received& r) { return treasureInfo(r); });
  server.setAnswerer("treasure_award", [this](const Received& r) { return treasureAward(r); });
}

pf::Table LoopbackActivities::question(const Received& request) {
  // The insert both checks and marks: its second is false when the uid was already in the set.
  if (!answered_.insert(uidOf(request)).second) return withCode({}, kAlreadySubmitted);
  return withCode({{"items", pf::Table::array({{{"id", 101}, {"count", 2000}}})}});
}

pf::Table LoopbackActivities::exchange(const Received& request) {
  const std::string code = pf::TableReader::fieldOr(request.record, "code", std::string());
  // Looked up before the known codes, so a code in both maps stays refused and is not marked used.
  if (const auto refused = refusedCodes_.find(code); refused != refusedCodes_.end()) return withCode({}, refused->second);
  const auto known = codes_.find(code);
  // The unknown code ends the test first, so it is not marked used and can still be set and
  // exchanged later. Used codes count for all uids together.
  if (known == codes_.end() || !usedCodes_.insert(code).second) return withCode({}, kCodeUsed);
  return withCode({{"items", known->second}});
}

pf::Table LoopbackActivities::newbieInfo(const Received& request) {
  pf::Table answer{{"status", newbieStatus_.count(uidOf(request)) ? newbieStatus_[uidOf(request)] : pf::Table::array()}};
  const int sent = pf::TableReader::fieldOr(request.record, "ver", 0);
  // Sent only when strictly newer: version 3 goes to a client that sent 2, not to one that sent 3.
  if (newbieConfig_.is_object() && pf::TableReader::fieldOr(newbieConfig_, "ver", 0) > sent) answer["newConfig"] = newbieConfig_;
  return withCode(answer);
}

pf::Table LoopbackActivities::newbieGift(const Received& request) {
  const int index = pf::TableReader::fieldOr(request.record, "index", 0);
  pf::Table& rows = newbieStatus_[uidOf(request)];
  if (!rows.is_array()) rows = pf::Table::array();
  bool found = false;
  for (pf::Table& row : rows) {
    if (pf::TableReader::fieldOr(row, "index", 0) == index) {
      row["status"] = 1;
      found = true;
    }
  }
  // A day with no row yet gets one; taking the same day again finds it, adds none, and still gives
  // the award.
  if (!found) rows.push_back({{"index", index}, {"status", 1}});
  return withCode({{"index", index}, {"items", pf::Table::array({{{"id", 101}, {"count", 1000}}})}});
}

pf::Table LoopbackActivities::treasureInfo(const Received& request) {
  const auto known = treasure_.find(uidOf(request));
  if (known == treasure_.end() || known->second.is_null()) return withCode({});
  return withCode({{"progress", known->second}});
}

pf::Table LoopbackActivities::treasureAward(const Received& request) {
  // Stored as 0 rather than erased, so the next treasure_info carries a progress.
  treasure_[uidOf(request)] = 0;
  return withCode({{"items", treasureAward_}});
}

}  // namespace testsupport
