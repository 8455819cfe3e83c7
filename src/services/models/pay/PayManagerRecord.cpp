/*
 * Keeps two separate tallies of purchases. payRecord_ lives in memory, is filled by
 * requestGetPayRecord and its answer, and is raised by addRecord between answers. The paid counts
 * live in VKData under a key of player and goods, and are saved through saveVKDataLater.
 */
#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/PayManager.h"
#include "services/network/NetCode.h"
#include "services/network/request/store/StoreRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

// The pay record the server keeps and the paid counts the device keeps.
namespace mj {

namespace {

std::int64_t playerUid() { return pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

// Pads to at least three digits: 5 gives "005", while 3516 stays "3516".
std::string goodsDigits(int goodsId) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", goodsId);
  return digits;
}

}  // namespace

// "_" keeps uid and goods id apart: without it uid 12 with goods 3516 and uid 123 with goods 516
// would share one key.
std::string PayManager::payCountKey(int goodsId) const {
  return std::string(kDidPayPrefix) + std::to_string(playerUid()) + "_" + goodsDigits(goodsId);
}

// Reading can also write: once the old key has moved, it is gone, and other players no longer see
// that count.
int PayManager::getPayCount(int goodsId) {
  const std::string key = payCountKey(goodsId);
  // A count kept before the uid was part of the key moves to the player who reads it first.
  const std::string oldKey = std::string(kDidPayPrefix) + goodsDigits(goodsId);
  if (VKData().is_object() && VKData().contains(oldKey)) {
    VKData()[key] = VKData()[oldKey];
    VKData().erase(oldKey);
    saveVKDataLater();
  }
  return pf::TableReader::fieldOr(VKData(), key, 0);
}

// Read the count with getPayCount first, as didPaySuccussful does: while an old key remains, the
// next read would replace the count stored here. An unchanged count returns before the save and
// the once-only notice.
void PayManager::setPayCount(int goodsId, int count) {
  const std::string key = payCountKey(goodsId);
  if (pf::TableReader::fieldAs<int>(VKData(), key) == count) return;
  VKData()[key] = count;
  saveVKDataLater();
  if (goodsId == GoodsManager::kOnceOnlyGoodsId && count > 0) gMgr().getGoodsManager()->didPayOnceOnlyGoods();
}

bool PayManager::getTodayDidPay() { return pf::TableReader::as<bool>(getTodayValue(kTodayDidPay, false)).value_or(false); }

void PayManager::setTodayDidPay(bool didPay) {
  if (getTodayDidPay() != didPay) setTodayValue(kTodayDidPay, didPay);
}

SendResult PayManager::requestGetPayRecord() {
  print_manager("PayManager:requestGetPayRecord");
  auto request = std::make_shared<RequestGetPayRecord>(pf::Table{{"uid", playerUid()}},
                                                       [this](RequestBase& done) { responseGetPayRecord(done); });
  return gSocketClient().sendGameServer(request);
}

// A failed answer leaves the record as it was. An OK answer without a list of shops gives an empty
// record, which differs from none: addRecord works on the former and skips the latter.
void PayManager::responseGetPayRecord(const RequestBase& answer) {
  if (answer.getCode() != NetCode::OK) return;
  std::vector<PayRecord> record;
  const pf::Table shops = pf::TableReader::field(answer.getResponseTable(), "shops");
  if (shops.is_array()) {
    for (const pf::Table& entry : shops) {
      record.push_back({pf::TableReader::fieldOr(entry, "id", 0), pf::TableReader::fieldOr(entry, "count", 0),
                        pf::TableReader::fieldOr(entry, "lastPayTime", std::int64_t{0})});
    }
  }
  payRecord_ = std::move(record);
}

// With goods 7 at count 2 the entry becomes 3; without an entry for 7 one is added with count 1.
void PayManager::addRecord(int goodsId) {
  if (!payRecord_) return;
  const std::int64_t now = VKTime::GetCurrentTime();
  bool found = false;
  for (PayRecord& entry : *payRecord_) {
    if (entry.id != goodsId) continue;
    ++entry.count;
    entry.lastPayTime = now;
    found = true;
  }
  if (!found) payRecord_->push_back({goodsId, 1, now});
}

// No value can mean that no record has arrived or that the goods are not in it.
std::optional<PayManager::PayRecord> PayManager::getPayRecordByGoodsId(int goodsId) const {
  if (!payRecord_) return std::nullopt;
  for (const PayRecord& entry : *payRecord_) {
    if (entry.id == goodsId) return entry;
  }
  return std::nullopt;
}

int PayManager::getTheCountOfGoodsPayRecords(int goodsId) const {
  const auto entry = getPayRecordByGoodsId(goodsId);
  return entry ? entry->count : 0;
}

}  // namespace mj
