/*
 * Keeps purchases per player in memory and builds the pay-record answer from them. The answerer
 * registered at construction reads the same map that addPurchase fills, so a purchase shows from
 * the next request on.
 */
#include "support/hall/LoopbackPayRecord.h"

#include "platform/base/TableReader.h"

namespace testsupport {

LoopbackPayRecord::LoopbackPayRecord(LoopbackGameServer& server) {
  // The lambda holds this, so the object has to stay alive at the same address while the server
  // takes requests.
  server.setAnswerer("shopping_get_pay_record", [this](const LoopbackGameServer::Received& r) { return answerFor(r); });
}

void LoopbackPayRecord::addPurchase(std::int64_t uid, int goodsId, std::int64_t time) {
  auto& entries = purchases_[uid];
  for (Entry& entry : entries) {
    if (entry.id != goodsId) continue;
    ++entry.count;
    entry.lastPayTime = time;
    return;
  }
  entries.push_back({goodsId, 1, time});
}

pf::Table LoopbackPayRecord::answerFor(const LoopbackGameServer::Received& request) const {
  if (code_ != 200) return {{"code", code_}};
  pf::Table shops = pf::Table::array();
  const auto uid = pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
  if (const auto found = purchases_.find(uid); found != purchases_.end()) {
    for (const Entry& entry : found->second) {
      shops.push_back({{"id", entry.id}, {"count", entry.count}, {"lastPayTime", entry.lastPayTime}});
    }
  }
  return {{"code", 200}, {"shops", shops}};
}

}  // namespace testsupport
