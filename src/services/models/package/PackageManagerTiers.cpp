/*
 * Picks which price tier or level a package offers, from the player's payment average at first and
 * later from the server's reports. Candidates are row numbers into the offer tables, limited to
 * rows whose goods exist, and takeRow completes the chosen row. A report clears both offers of its
 * kind, then fills either the current one, when the status is 0, or the waiting one, when the
 * offer should move up or down. Trigger answers put the offer into the storage box, while answers
 * to opening requests are only passed on as events.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/LocalDataKeys.h"

// The price ladders of the carnival and limited packages and the levels of the lucky bag and the
// treasure chest: first choices, the server's tier and level reports, and their requests.
namespace mj {

namespace {

using pf::TableReader;
using namespace PackageIdConfig;

std::int64_t ownUid() { return TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }
bool isLevelKind(int kind) { return kind == kXingYunFuDai || kind == kHongFuBaoXiang; }

// Any kind other than kXingYunFuDai gets the chest's table, so callers must pass one of the two
// level kinds.
DataTableHolder& prizeTable(int kind) {
  return kind == kXingYunFuDai ? PackageFuDaiAwardClientConfig() : PackageHFBXAwardClientConfig();
}

}  // namespace

// Sent for failures as well; listeners have to read the code before using the data.
void PackageManager::sendAnswerEvent(const char* event, const RequestBase& request) {
  sendMsg(event, BusPayload(pf::Table{{"code", request.getCode()}, {"data", request.getResponseTable()}}));
}

// The first miss reads the whole table into the cache, so later levels are plain lookups. Where
// several rows share an id, the last one supplies the goods. A level the table lacks gives no
// value and makes the table be read again on the next call.
std::optional<int> PackageManager::levelGoods(int kind, int level) {
  std::map<int, int>& cache = levelGoods_[kind];
  if (!cache.count(level)) {
    for (const pf::Table& row : prizeTable(kind).get().rows()) {
      cache[TableReader::fieldOr(row, "id", 0)] = TableReader::fieldOr(row, "gid", 0);
    }
  }
  const auto found = cache.find(level);
  return found == cache.end() ? std::nullopt : std::optional<int>(found->second);
}

// Returns all rows of the level, since a level may have several prizes, and an empty list if there
// are none.
pf::Table PackageManager::prizeRows(int kind, int level) {
  pf::Table rows = pf::Table::array();
  for (const pf::Table& row : prizeTable(kind).get().rows()) {
    if (TableReader::fieldOr(row, "id", 0) == level) rows.push_back(row);
  }
  return rows;
}

std::optional<int> PackageManager::getFuDaiPackageAwardGidById(int level) { return levelGoods(kXingYunFuDai, level); }
std::optional<int> PackageManager::getHongFuBaoXiangPackageAwardGidById(int level) { return levelGoods(kHongFuBaoXiang, level); }
pf::Table PackageManager::getFuDaiPackageAwardListById(int level) { return prizeRows(kXingYunFuDai, level); }
pf::Table PackageManager::getHongFuBaoXiangPackageAwardListById(int level) { return prizeRows(kHongFuBaoXiang, level); }

// A tier's goods is its `gid`; a level's goods comes from the prize table.
std::vector<std::size_t> PackageManager::availableRows(int kind) {
  std::vector<std::size_t> rows;
  pf::Table& table = offerRows(kind);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int gid = isLevelKind(kind) ? levelGoods(kind, TableReader::fieldOr(table[i], "id", 0)).value_or(0)
                                      : TableReader::fieldOr(table[i], "gid", 0);
    if (gMgr().getGoodsManager()->getGoodsWithId(gid)) rows.push_back(i);
  }
  return rows;
}

// Goods that cannot be found cost 0. Rows from availableRows have passed the same lookup.
double PackageManager::rowPrice(int kind, std::size_t row) {
  const pf::Table& table = offerRows(kind)[row];
  const int gid = isLevelKind(kind) ? levelGoods(kind, TableReader::fieldOr(table, "id", 0)).value_or(0)
                                    : TableReader::fieldOr(table, "gid", 0);
  const auto goods = gMgr().getGoodsManager()->getGoodsWithId(gid);
  return goods ? goods->getRmb() : 0;
}

// The row whose goods price lies nearest to the target; a later row wins a tie.
std::optional<std::size_t> PackageManager::nearestRow(int kind, const std::vector<std::size_t>& rows, double target) {
  std::optional<std::size_t> best;
  double bestGap = 0;
  for (std::size_t row : rows) {
    const double gap = std::fabs(rowPrice(kind, row) - target);
    // Prices are whole yuan; the margin keeps a tie a tie after the pay average's arithmetic.
    if (!best || gap <= bestGap + 1e-9) {
      best = row;
      bestGap = gap;
    }
  }
  return best;
}

// The chosen row gets its goods id (levels) or its goods price (tiers) written into it.
pf::Table PackageManager::takeRow(int kind, std::size_t row) {
  pf::Table& chosen = offerRows(kind)[row];
  if (isLevelKind(kind)) {
    chosen["gid"] = levelGoods(kind, TableReader::fieldOr(chosen, "id", 0)).value_or(0);
  } else {
    chosen["price"] = rowPrice(kind, row);
  }
  return chosen;
}

// Compares the goods id stored in the row itself. No goods id, or one that no row carries, gives
// null.
pf::Table PackageManager::rowWithGid(int kind, std::optional<int> gid) {
  if (!gid) return nullptr;
  for (const pf::Table& row : offerRows(kind)) {
    if (TableReader::fieldOr(row, "gid", 0) == *gid) return row;
  }
  return nullptr;
}

// Three ways to start: kXianLiang takes the configured first goods, kKuangHuan the first row
// priced above the player's average, and the level kinds the row nearest to it. The result is null
// if no available row fits.
pf::Table PackageManager::firstChoice(int kind) {
  const pf::Table condition = getTriggerCondition(kind);
  auto average = [&](const char* a, const char* b, const char* c) {
    return getPayAverageByParams(TableReader::fieldOr(condition, a, 0.0), TableReader::fieldOr(condition, b, 0.0),
                                 TableReader::fieldOr(condition, c, 0.0));
  };
  const std::vector<std::size_t> rows = availableRows(kind);
  if (kind == kXianLiang) {
    const int first = TableReader::fieldOr(condition, "firstTriggerGid", 0);
    // The configured goods must be among the available rows; there is no substitute if it is not.
    for (std::size_t row : rows) {
      if (TableReader::fieldOr(offerRows(kind)[row], "gid", 0) == first) return takeRow(kind, row);
    }
    return nullptr;
  }
  const double target = average("initParamsA", "initParamsB", "initParamsC");
  if (kind == kKuangHuan) {
    for (std::size_t row : rows) {
      // Strictly above, and in table order. With rows at 6, 30 and 68 and an average of 30, the
      // row at 68 is taken; an average of 68 finds none.
      if (rowPrice(kind, row) > target) return takeRow(kind, row);
    }
    return nullptr;
  }
  // This check must stay ahead of the last line, which dereferences the nearest row without asking
  // whether there is one.
  if (rows.empty()) return nullptr;
  // Without a positive average there is nothing to compare prices with, so the first available row
  // is offered.
  if (target <= 0) return takeRow(kind, rows.front());
  return takeRow(kind, *nearestRow(kind, rows, target));
}

// ---- carnival and limited ----

void PackageManager::requestKuangHuanPackageInfo() {
  print_manager("PackageManager:requestKuangHuanPackageInfo");
  if (!isOpenKuangHuan()) return;
  packageRequest({{"uid", ownUid()}}, [this](RequestBase& done) {
    responseKuangHuanPackageInfo(done.getCode(), done.getResponseTable());
    sendAnswerEvent(EVENT_RESPONSE_KUANG_HUAN_PACKAGE_GET_INFO, done);
  }, REQUEST_KUANG_HUAN_PACKAGE_GET_INFO);
}

void PackageManager::requestXianLiangPackageInfo() {
  print_manager("PackageManager:requestXianLiangPackageInfo");
  if (!isOpenXianLiang()) return;
  packageRequest({{"uid", ownUid()}}, [this](RequestBase& done) {
    responseXianLiangPackageInfo(done.getCode(), done.getResponseTable());
    sendAnswerEvent(EVENT_RESPONSE_XIAN_LIANG_PACKAGE_GET_INFO, done);
  }, REQUEST_XIAN_LIANG_PACKAGE_GET_INFO);
}

void PackageManager::responseKuangHuanPackageInfo(int code, const pf::Table& answer) {
  if (code == NetCode::OK) tierReport(kKuangHuan, answer);
}

// A failed answer leaves the trigger count and the chosen offers as they were. On success the
// count is stored even if the report names no tier.
void PackageManager::responseXianLiangPackageInfo(int code, const pf::Table& answer) {
  if (code != NetCode::OK) return;
  setTriggerCount(kXianLiang, TableReader::fieldAs<int>(answer, "triggerCount"));
  tierReport(kXianLiang, answer);
}

// The sign of the status gives the direction from the reported price. With tiers at 6, 30 and 68
// and a price of 30, -1 selects 6, 1 selects 68 and 0 stays at 30. Both offers are cleared first,
// so a report without a matching tier leaves the player with none.
void PackageManager::tierReport(int kind, const pf::Table& answer) {
  TimedOffer& offer = timed(kind);
  offer.current = nullptr;
  offer.waiting = nullptr;
  const auto status = TableReader::fieldAs<int>(answer, "status");
  const auto price = TableReader::fieldAs<double>(answer, "price");
  // A report without a price names no tier: neither offer is set.
  if (!status || !price) return;
  std::vector<std::size_t> ladder = availableRows(kind);
  // The search below relies on rising prices: going down keeps the last tier below the price,
  // going up stops at the first one above it.
  std::stable_sort(ladder.begin(), ladder.end(),
                   [&](std::size_t a, std::size_t b) { return rowPrice(kind, a) < rowPrice(kind, b); });
  std::optional<std::size_t> floor;
  // Only kKuangHuan has a floor when stepping down: the tier nearest to an average made from the
  // down parameters.
  if (*status < 0 && kind == kKuangHuan) {
    const pf::Table condition = getTriggerCondition(kind);
    const double target = getPayAverageByParams(TableReader::fieldOr(condition, "downParamsA", 0.0),
                                                TableReader::fieldOr(condition, "downParamsB", 0.0),
                                                TableReader::fieldOr(condition, "downParamsC", 0.0));
    floor = nearestRow(kind, ladder, target);
    // Called for the price it writes into the row; the returned copy is not needed.
    if (floor) takeRow(kind, *floor);
  }
  std::optional<std::size_t> candidate;
  for (std::size_t row : ladder) {
    const double tier = rowPrice(kind, row);
    if (*status < 0 && tier < *price) candidate = row;
    if (*status > 0 && tier > *price) {
      candidate = row;
      break;
    }
    if (*status == 0 && tier == *price) {
      candidate = row;
      break;
    }
  }
  // The floor also steps in when no lower tier exists. With a floor of 30, a candidate of 6 is
  // raised to 30, while a candidate of 68 stays.
  if (*status < 0 && floor && (!candidate || rowPrice(kind, *floor) > rowPrice(kind, *candidate))) candidate = floor;
  if (!candidate) return;
  const pf::Table row = takeRow(kind, *candidate);
  // A move up or down is kept as the waiting offer. Only a status of 0 makes the row current, and
  // that also stops the kind's timer.
  if (*status != 0) {
    offer.waiting = row;
    return;
  }
  offer.current = row;
  stopTick(kind);
}

// Shared by both tier packages. The goods id comes from the request's context, without which
// addStorageInfo, called here without force, would refuse the entry. A failed trigger changes
// nothing and is still reported.
void PackageManager::triggerAnswer(int kind, RequestBase& request) {
  const pf::Table answer = request.getResponseTable();
  if (request.getCode() == NetCode::OK) {
    addStorageInfo(kind, TableReader::fieldAs<std::int64_t>(answer, "endTimestamp"),
                   TableReader::fieldAs<int>(request.context(), "gid"));
    if (kind == kXianLiang) setTriggerCount(kind, TableReader::fieldAs<int>(answer, "triggerCount"));
  }
  sendAnswerEvent(kind == kKuangHuan ? EVENT_RESPONSE_KUANG_HUAN_PACKAGE_TRIGGER : EVENT_RESPONSE_XIAN_LIANG_PACKAGE_TRIGGER,
              request);
}

void PackageManager::requestKuangHuanPackageTrigger(int gid, double price) {
  // The price is rounded to a whole number for the request.
  auto request = packageRequest({{"uid", ownUid()}, {"gid", gid}, {"price", std::llround(price)}},
                                [this](RequestBase& done) { triggerAnswer(kKuangHuan, done); }, REQUEST_KUANG_HUAN_PACKAGE_TRIGGER);
  request->context()["gid"] = gid;
}

void PackageManager::requestXianLiangPackageTrigger(int gid, double price) {
  auto request = packageRequest({{"uid", ownUid()}, {"gid", gid}, {"price", std::llround(price)}},
                                [this](RequestBase& done) { triggerAnswer(kXianLiang, done); }, REQUEST_XIAN_LIANG_PACKAGE_TRIGGER);
  request->context()["gid"] = gid;
}

// ---- lucky bag and treasure chest ----

void PackageManager::levelReport(int kind, int level, int status) {
  TimedOffer& offer = timed(kind);
  offer.current = nullptr;
  offer.waiting = nullptr;
  const std::vector<std::size_t> rows = availableRows(kind);
  const pf::Table condition = getTriggerCondition(kind);
  auto idOf = [&](std::size_t row) { return TableReader::fieldOr(offerRows(kind)[row], "id", 0); };
  std::optional<std::size_t> floor;
  if (status < 0 && kind == kXingYunFuDai) {
    const double target = getPayAverageByParams(TableReader::fieldOr(condition, "downParamsA", 0.0),
                                                TableReader::fieldOr(condition, "downParamsB", 0.0),
                                                TableReader::fieldOr(condition, "downParamsC", 0.0));
    floor = nearestRow(kind, rows, target);
    if (floor) takeRow(kind, *floor);
  } else if (status < 0) {
    // The chest's lowest level comes straight from the configuration and acts as a floor only if
    // its row is available.
    const int lowest = TableReader::fieldOr(condition, "minDownLevel", 0);
    for (std::size_t row : rows) {
      if (idOf(row) == lowest) floor = row;
    }
  }
  // Follows the last available row before the reported one, so levels without goods are skipped on
  // the way down.
  std::optional<std::size_t> previous;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (idOf(rows[i]) != level) {
      previous = rows[i];
      continue;
    }
    if (status > 0) {
      // At the top level there is no next row, and so no offer waits.
      if (i + 1 < rows.size()) offer.waiting = takeRow(kind, rows[i + 1]);
    } else if (status < 0) {
      // Below the first available row there is nothing, so a step down from it stays on the same
      // level.
      std::size_t chosen = previous.value_or(rows[i]);
      // The lucky bag never steps below the pay profile's floor; the chest stops at its lowest level.
      if (kind == kXingYunFuDai && floor && idOf(chosen) < idOf(*floor)) chosen = *floor;
      // With a lowest level of 2, a report of level 2 stays at 2, while level 3 still steps down
      // to 2.
      if (kind == kHongFuBaoXiang && floor && idOf(*floor) >= level) chosen = rows[i];
      offer.waiting = takeRow(kind, chosen);
    } else {
      offer.current = takeRow(kind, rows[i]);
      stopTick(kind);
    }
    return;
  }
}

void PackageManager::updateFuDaiLevelInfo(int level, int status) { levelReport(kXingYunFuDai, level, status); }
void PackageManager::updateHongFuBaoXiangLevelInfo(int level, int status) { levelReport(kHongFuBaoXiang, level, status); }

// The event name is captured as a bare pointer and used when the answer arrives, so it must
// outlive the request; the callers pass named constants. The answer changes no offer here, because
// new levels come in with the package conditions.
void PackageManager::sendLevelRequest(const char* name, const char* event, int level) {
  packageRequest({{"uid", ownUid()}, {"level", level}}, [this, event](RequestBase& done) { sendAnswerEvent(event, done); }, name);
}

void PackageManager::requestFuDaiPackageOpen(int level) {
  sendLevelRequest(REQUEST_FU_DAI_PACKAGE_OPEN, EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN, level);
}
void PackageManager::requestFuDaiPackageOpenAgain(int level) {
  sendLevelRequest(REQUEST_FU_DAI_PACKAGE_OPEN_AGAIN, EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN_AGAIN, level);
}
void PackageManager::requestHongFuBaoXiangPackageOpen(int level) {
  sendLevelRequest(REQUEST_HONG_FU_BAO_XIANG_PACKAGE_OPEN, EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN, level);
}
void PackageManager::requestHongFuBaoXiangPackageOpenAgain(int level) {
  sendLevelRequest(REQUEST_HONG_FU_BAO_XIANG_PACKAGE_OPEN_AGAIN, EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN_AGAIN, level);
}

}  // namespace mj
