/*
 * Answers the developer requests from a movable clock and, when one is given, the bag script. The
 * clock is the real time plus offset_, which systemTime changes and the time, item and
 * limited-offer answers read through now(). Without a bag script, adding items still answers 200
 * and the bag answer is an empty list.
 */
#include "support/hall/LoopbackDevTools.h"

#include <algorithm>

#include "platform/base/TableReader.h"

namespace testsupport {

namespace {
// The connection's player goes before the uid named in the record; with neither the result is 0.
std::int64_t uidOf(const LoopbackGameServer::Received& request) {
  if (request.uid) return *request.uid;
  return pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
}
}  // namespace

LoopbackDevTools::LoopbackDevTools(LoopbackGameServer& server, LoopbackBagScript* bag,
                                   std::function<std::int64_t()> realTime)
    : bag_(bag), realTime_(std::move(realTime)) {
  server.setAnswerer("package_test_system_time", [this](const LoopbackGameServer::Received& r) { return systemTime(r); });
  server.setAnswerer("backpack_add_items", [this](const LoopbackGameServer::Received& r) { return addItems(r); });
  server.setAnswerer("bag_get_info", [this](const LoopbackGameServer::Received& r) { return bagInfo(r); });
  server.setAnswerer("usr_info", [](const LoopbackGameServer::Received& r) {
    return pf::Table{{"code", 200}, {"uid", uidOf(r)}, {"nickname", "雀友"}, {"lv", 5}};
  });
  server.setAnswer("msg_send_system_msg", {{"code", 200}});
  server.setAnswerer("package_xianliang_trigger", [this](const LoopbackGameServer::Received& r) {
    return pf::Table{{"code", 200},
                     {"sysTime", now()},
                     {"gid", pf::TableReader::fieldOr(r.record, "gid", 0)},
                     {"status", 1},
                     {"endTimestamp", now() + kLimitedOfferSeconds}};
  });
}

std::optional<std::int64_t> LoopbackDevTools::registerTimeOf(std::int64_t uid) const {
  const auto it = registerTimes_.find(uid);
  return it == registerTimes_.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

// `reset` picks the action: 1 sets the clock, 0 returns it to real time, 2 stores the player's
// registration time. A planned refusal comes before all three and changes none of them.
pf::Table LoopbackDevTools::systemTime(const LoopbackGameServer::Received& request) {
  if (refuseNext_ != 0) {
    const int code = refuseNext_;
    refuseNext_ = 0;
    return {{"code", code}};
  }
  const int reset = pf::TableReader::fieldOr(request.record, "reset", 0);
  const auto time = pf::TableReader::fieldAs<std::int64_t>(request.record, "time");
  // Storing the difference keeps the set clock running: set to 5000 at real time 1000, the offset
  // is 4000, and at real time 1010 now() gives 5010.
  if (reset == 1 && time) offset_ = *time - realTime_();
  // A request without `reset` reads as 0 and so also drops the offset.
  if (reset == 0) offset_ = 0;
  if (reset == 2 && time) registerTimes_[uidOf(request)] = *time;
  return {{"code", 200}, {"sysTime", now()}};
}

pf::Table LoopbackDevTools::addItems(const LoopbackGameServer::Received& request) {
  const std::int64_t uid = uidOf(request);
  for (const pf::Table& item : pf::TableReader::listField(request.record, "items")) {
    const int id = pf::TableReader::fieldOr(item, "id", 0);
    const long long count = pf::TableReader::fieldOr(item, "count", 0LL);
    // A negative count takes items away, down to 0 at most: 3 held and -5 added leave 0, and
    // setCount then removes the entry. No totals are pushed from here.
    if (bag_) bag_->setCount(static_cast<int>(uid), id, std::max(0LL, bag_->count(static_cast<int>(uid), id) + count));
  }
  return {{"code", 200}, {"sysTime", now()}};
}

pf::Table LoopbackDevTools::bagInfo(const LoopbackGameServer::Received& request) {
  pf::Table items = pf::Table::array();
  if (bag_) {
    for (const auto& [id, count] : bag_->bagOf(static_cast<int>(uidOf(request)))) items.push_back({{"id", id}, {"count", count}});
  }
  return {{"code", 200}, {"items", items}};
}

}  // namespace testsupport
