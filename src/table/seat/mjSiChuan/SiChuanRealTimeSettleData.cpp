/*
 * Settles money during and at the end of a Sichuan round: kongs, wins, refunds and the flow checks
 * each become a record of who paid and who received. The builders share one path: work out what
 * each payer owes, limit it to what the payer can give, pool it and split the pool among the
 * receivers. Rows are added along the way, and initSettlePlayerData runs last to derive the
 * per-seat views from them. Records can also be read from a table and written back, and the
 * queries at the end work on the rows whatever their source.
 */
#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"

#include <algorithm>
#include <cmath>

#include "services/configs/IdConfig.h"
#include "services/models/room/RoomData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatWinData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettlePlayerData.h"
#include "services/utils/Log.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace A = MjAction;

namespace {

// An empty result separates a missing room from a base of 0, so the builders can refuse to settle
// without a room.
std::optional<long long> roomBase(const SeatData& round) {
  const RoomData* room = round.getRoomData();
  if (!room) return std::nullopt;
  return room->getBase();
}

// One receiver's claim on a pot.
struct Claim {
  int uid;
  // The unit is up to the caller, since only the proportions matter: win points, gold to be
  // returned, or a plain 1 for equal shares.
  long long owed;
};

// Splits what was taken among the receivers in proportion to what each was owed, each share
// rounded half up. The rounding remainder goes to the first receiver in seat order, so the shares
// always add up to exactly what was taken.
std::vector<long long> splitShares(const SeatData& round, std::vector<Claim>& claims, long long taken) {
  // The caller's vector is sorted in place, so share i belongs to claim i only as ordered after
  // the call. A uid without a position sorts last, and the stable sort keeps several claims of one
  // uid in their given order.
  std::stable_sort(claims.begin(), claims.end(), [&round](const Claim& a, const Claim& b) {
    return round.getPositionWithUid(a.uid).value_or(99) < round.getPositionWithUid(b.uid).value_or(99);
  });
  long long total = 0;
  for (const Claim& claim : claims) total += claim.owed;
  std::vector<long long> shares(claims.size(), 0);
  // With nothing owed all shares stay 0. Returning here also protects the division and the access
  // to shares[0] below.
  if (total <= 0 || claims.empty()) return shares;
  long long given = 0;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    shares[i] = static_cast<long long>(std::floor(static_cast<double>(claims[i].owed) * taken / total + 0.5));
    given += shares[i];
  }
  // The correction can go either way. Three equal claims on 100 round to 33 each and the first
  // becomes 34; two equal claims on 5 round to 3 each and the first drops to 2.
  shares[0] += taken - given;
  return shares;
}

bool contains(const std::vector<int>& uids, int uid) { return std::find(uids.begin(), uids.end(), uid) != uids.end(); }

}  // namespace

SiChuanRealTimeSettleDataPtr SiChuanRealTimeSettleData::make(int uid, int action, int allPoint, bool isWin) {
  auto record = std::make_shared<SiChuanRealTimeSettleData>();
  record->uid_ = uid;
  record->action_ = action;
  record->allPoint_ = allPoint;
  record->isWinAction_ = isWin;
  // The row list exists from the start, so a record built here has a list even when no seat ends
  // up in it.
  record->settles_.emplace();
  return record;
}

void SiChuanRealTimeSettleData::addRow(int uid, int status, long long deltaGold) {
  if (!settles_) settles_.emplace();
  // No balance is stored with a computed row; it is filled only for rows read from a table that
  // carries one.
  settles_->push_back({uid, status, deltaGold, std::nullopt});
}

void SiChuanRealTimeSettleData::addToRow(int uid, int status, long long deltaGold) {
  if (settles_) {
    for (Settle& row : *settles_) {
      if (row.uid == uid) {
        // The existing row keeps its status and only the gold is added, so callers should merge
        // only moves of the same kind.
        row.deltaGold += deltaGold;
        return;
      }
    }
  }
  addRow(uid, status, deltaGold);
}

SiChuanRealTimeSettleDataPtr SiChuanRealTimeSettleData::createWithTable(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto record = std::make_shared<SiChuanRealTimeSettleData>();
  // Missing numbers fall back to 0 here, while the points and the rows stay absent, so a table
  // without them can be told from one with empty lists.
  record->uid_ = pf::TableReader::fieldAs<int>(table, "uid").value_or(0);
  record->action_ = pf::TableReader::fieldAs<int>(table, "action").value_or(0);
  record->points_ = pf::TableReader::numberList(table, "points");
  record->allPoint_ = pf::TableReader::fieldAs<int>(table, "allPoint").value_or(0);
  if (auto clear = pf::TableReader::numberList(table, "beClearUids"))
    record->beClearMap_.insert(clear->begin(), clear->end());
  if (auto it = table.find("settles"); it != table.end() && it->is_array()) {
    record->settles_.emplace();
    for (const pf::Table& row : *it) {
      if (!row.is_object()) continue;
      record->settles_->push_back({pf::TableReader::fieldAs<int>(row, "uid").value_or(0),
                                   pf::TableReader::fieldAs<int>(row, "status").value_or(0),
                                   pf::TableReader::fieldAs<long long>(row, "deltaGold").value_or(0),
                                   pf::TableReader::fieldAs<long long>(row, "gold")});
    }
  }
  auto win = table.find("isWinAction");
  // The type is checked before reading, so a number or string in this field counts as false and
  // does not throw.
  record->isWinAction_ = win != table.end() && win->is_boolean() && win->get<bool>();
  return record;
}

pf::Table SiChuanRealTimeSettleData::toTable() const {
  // Optional parts are written only when present, which keeps the difference between absent and
  // empty across a round trip. The per-seat views are derived data and are not written.
  pf::Table table{{"uid", uid_}, {"action", action_}, {"allPoint", allPoint_}, {"isWinAction", isWinAction_}};
  if (points_) table["points"] = *points_;
  if (!beClearMap_.empty()) table["beClearUids"] = std::vector<int>(beClearMap_.begin(), beClearMap_.end());
  if (settles_) {
    pf::Table rows = pf::Table::array();
    for (const Settle& row : *settles_) {
      pf::Table entry{{"uid", row.uid}, {"status", row.status}, {"deltaGold", row.deltaGold}};
      if (row.gold) entry["gold"] = *row.gold;
      rows.push_back(std::move(entry));
    }
    table["settles"] = rows;
  }
  return table;
}

long long SiChuanRealTimeSettleData::enableLoseGold(const SeatData& round, long long gold, long long due) {
  if (round.getEnableSettleNegative()) return due;
  // The lower bound stops a balance already below 0 from turning a payment into a gain: gold -50
  // against 100 due pays 0.
  return std::max(0LL, std::min(gold, due));
}

bool SiChuanRealTimeSettleData::isWinActionKind(int kind) {
  return kind == A::kChowWin || kind == A::kDrawWin || kind == A::kQiangGangWin || kind == A::kDiscardGangWin ||
         kind == A::kGangDrawWin;
}

bool SiChuanRealTimeSettleData::isGangAction() const {
  return action_ == A::kChowGang || action_ == A::kMingGang || action_ == A::kAnGang;
}

// ---------------------------------------------------------------- kongs and wins

SiChuanRealTimeSettleDataPtr SiChuanRealTimeSettleData::createGangWithSeatData(const SeatData* round,
                                                                             const SeatActionDataPtr& action) {
  // The tile, the room and the kind of kong are all checked before a record is made, so a refused
  // call gives null and never a half-filled record.
  if (!round || !action || !action->getFirstCard()) {
    printInfo("SiChuanRealTimeSettleData:createGangWithSeatData without a round or a kong");
    return nullptr;
  }
  const auto base = roomBase(*round);
  if (!base) {
    printInfo("SiChuanRealTimeSettleData:createGangWithSeatData without room data");
    return nullptr;
  }
  const int maker = action->getUid();
  const int kind = action->getAction();
  int multiple = 0;
  std::vector<int> payers;
  // The kind decides both the price and who pays. kChowGang charges one seat, the one the tile
  // came from, while the other two charge the maker's other playing seats. At a base of 100 with
  // three opponents, kAnGang takes 200 from each and brings in 600; if one of them has only 50 and
  // cannot go negative, it brings in 450.
  switch (kind) {
    case A::kChowGang: multiple = 2; payers = {action->getFromUid()}; break;
    case A::kMingGang: multiple = 1; payers = round->getOtherPlayUids(maker); break;
    case A::kAnGang: multiple = 2; payers = round->getOtherPlayUids(maker); break;
    default:
      printInfo("SiChuanRealTimeSettleData:createGangWithSeatData action %d is no kong", kind);
      return nullptr;
  }
  auto record = make(maker, kind, multiple, false);
  long long received = 0;
  for (int payer : payers) {
    const long long taken = enableLoseGold(*round, round->getGoldWithUid(payer), multiple * *base);
    record->addRow(payer, kLoseStatus, -taken);
    received += taken;
  }
  // The maker receives what was actually taken and not what was due, so the rows of a kong add up
  // to 0.
  record->addRow(maker, kWinStatus, received);
  record->initSettlePlayerData(*round);
  return record;
}

std::vector<SiChuanRealTimeSettleDataPtr> SiChuanRealTimeSettleData::createWinWithSeatData(
    const SeatData* round, const SeatActionDataPtr& action) {
  std::vector<SiChuanRealTimeSettleDataPtr> records;
  if (!round || !action || !action->getWinDataArr() || action->getWinDataArr()->empty()) {
    printInfo("SiChuanRealTimeSettleData:createWinWithSeatData without a round or win records");
    return records;
  }
  const auto base = roomBase(*round);
  if (!base) {
    printInfo("SiChuanRealTimeSettleData:createWinWithSeatData without room data");
    return records;
  }
  const auto& wins = *action->getWinDataArr();
  auto isSelfDraw = [](const SeatWinData& win) {
    return win.getAction() == A::kDrawWin || win.getAction() == A::kGangDrawWin;
  };
  // Net points per seat.
  std::map<int, long long> net;
  // All wins of the action are netted before any gold moves, so a seat that pays several winners
  // is measured once against its whole debt.
  for (const auto& win : wins) {
    const long long m = win->getAllPoint();
    if (isSelfDraw(*win)) {
      for (const auto& seat : round->getPlayerCardsDataArr()) {
        // Seats no longer playing do not pay for a self-drawn win.
        if (seat->getUid() == win->getUid() || !round->getIsPlayingWithUid(seat->getUid())) continue;
        net[seat->getUid()] -= m;
        net[win->getUid()] += m;
      }
    } else if (win->getFromUid() != 0 && win->getFromUid() != win->getUid()) {
      net[win->getFromUid()] -= m;
      net[win->getUid()] += m;
    }
  }
  // Paying, then receiving in proportion to the points.
  std::map<int, long long> change;
  std::set<int> cleared;
  long long takenTotal = 0;
  std::vector<Claim> claims;
  for (const auto& [uid, points] : net) {
    // A losing seat without a player record has no balance to draw on, so it adds nothing to the
    // pot.
    if (points < 0 && round->getPlayerDataWithUid(uid)) {
      const long long owed = -points * *base;
      const long long gold = round->getGoldWithUid(uid);
      if (gold < owed) cleared.insert(uid);
      const long long taken = enableLoseGold(*round, gold, owed);
      change[uid] = -taken;
      takenTotal += taken;
    } else if (points > 0) {
      claims.push_back({uid, points});
    }
  }
  // Two winners with 4 and 8 points on one discard at a base of 100 are owed 1200. If the
  // discarder has 900 and cannot go negative, they get 300 and 600. The loop after this call
  // depends on the claims having been reordered by it.
  const std::vector<long long> shares = splitShares(*round, claims, takenTotal);
  for (std::size_t i = 0; i < claims.size(); ++i) change[claims[i].uid] = shares[i];

  for (const auto& win : wins) {
    auto record = make(win->getUid(), action->getAction(), win->getAllPoint(), true);
    record->points_ = win->getPoints().value_or(std::vector<int>{});
    // The same set goes into each record of the action, because the shortfall arises from all wins
    // together.
    record->beClearMap_ = cleared;
    // The winner must stay at index 0, since the single-win loop below starts at 1 to reach the
    // other seats.
    std::vector<int> involved{win->getUid()};
    if (isSelfDraw(*win)) {
      const std::vector<int> others = round->getOtherPlayUids(win->getUid());
      involved.insert(involved.end(), others.begin(), others.end());
    } else if (win->getFromUid() != 0) {
      involved.push_back(win->getFromUid());
    }
    // A win that brought in nothing gives 0 here, and the winner then gets no row.
    const long long received = change.count(win->getUid()) ? std::max(0LL, change[win->getUid()]) : 0;
    if (received > 0) record->addRow(win->getUid(), kWinStatus, received);
    // With a single win each payer's change belongs to that win alone and can be shown as it is.
    // With several wins the discarder's change covers all of them, so it has to be divided between
    // the records.
    if (wins.size() == 1) {
      for (std::size_t i = 1; i < involved.size(); ++i) {
        const long long delta = change.count(involved[i]) ? change[involved[i]] : 0;
        if (delta > 0) {
          record->addRow(involved[i], kWinStatus, delta);
        } else {
          record->addRow(involved[i], kLoseStatus, delta);
        }
      }
    } else if (win->getFromUid() != 0) {
      // Each winner's record shows exactly what the discarder paid that winner.
      record->addRow(win->getFromUid(), kLoseStatus, -received);
    }
    record->initSettlePlayerData(*round);
    records.push_back(std::move(record));
  }
  return records;
}

// ---------------------------------------------------------------- refunds and flow checks

SiChuanRealTimeSettleDataPtr SiChuanRealTimeSettleData::createTuiShui(const SeatData* round,
                                                                    const SiChuanRealTimeSettleDataPtr& gang) {
  if (!round || !gang) {
    printInfo("SiChuanRealTimeSettleData:createTuiShui without a round or a kong record");
    return nullptr;
  }
  const int refunder = gang->getUid();
  std::vector<Claim> claims;
  long long total = 0;
  for (const Settle& row : gang->settles_.value_or(std::vector<Settle>{})) {
    // The kong's maker is the one giving back, and seats that gave up get nothing returned;
    // leaving out their claims also lowers what the maker owes.
    if (row.uid == refunder || round->getIsGiveUpWithUid(row.uid)) continue;
    // Payers' rows hold negative gold, so the sign is flipped to get what each one paid.
    claims.push_back({row.uid, -row.deltaGold});
    total += -row.deltaGold;
  }
  // The uid is 0 because a refund is not credited to a single acting seat; the seats are found in
  // the rows.
  auto record = make(0, A::kTuiShui, 0, false);
  if (round->getPlayerDataWithUid(refunder)) {
    const long long gold = round->getGoldWithUid(refunder);
    if (gold < total) record->beClearMap_.insert(refunder);
    const long long taken = enableLoseGold(*round, gold, total);
    record->addRow(refunder, kLoseStatus, -taken);
    // If a kong took 200, 200 and 50 and the maker now has 225 of the 450 and cannot go negative,
    // the payers get back 100, 100 and 25.
    const std::vector<long long> shares = splitShares(*round, claims, taken);
    for (std::size_t i = 0; i < claims.size(); ++i) record->addRow(claims[i].uid, kWinStatus, shares[i]);
  }
  record->initSettlePlayerData(*round);
  return record;
}

SiChuanRealTimeSettleDataPtr SiChuanRealTimeSettleData::createCheck(const SeatData* round,
                                                                  const std::vector<int>& payers,
                                                                  const std::vector<int>& receivers, int multiple,
                                                                  int action) {
  // Both sides need at least one seat; otherwise there is nothing to settle and the result is
  // null, not an empty record.
  if (!round || payers.empty() || receivers.empty()) {
    printInfo("SiChuanRealTimeSettleData: a flow check without a round or its seats");
    return nullptr;
  }
  const auto base = roomBase(*round);
  if (!base) {
    printInfo("SiChuanRealTimeSettleData: a flow check without room data");
    return nullptr;
  }
  auto record = make(0, action, multiple, false);
  long long takenTotal = 0;
  for (int payer : payers) {
    if (!round->getPlayerDataWithUid(payer)) continue;
    // A payer owes the multiple to each receiver: 16 with two receivers and a base of 100 makes
    // 3200 per payer. The factors are widened first so that the product is not computed in int.
    const long long owed = static_cast<long long>(multiple) * static_cast<long long>(receivers.size()) * *base;
    const long long gold = round->getGoldWithUid(payer);
    if (gold < owed) record->beClearMap_.insert(payer);
    const long long taken = enableLoseGold(*round, gold, owed);
    record->addRow(payer, kLoseStatus, -taken);
    takenTotal += taken;
  }
  std::vector<Claim> claims;
  // Equal claims of 1 split the pot evenly, whichever payer fell short.
  for (int receiver : receivers) claims.push_back({receiver, 1});
  const std::vector<long long> shares = splitShares(*round, claims, takenTotal);
  for (std::size_t i = 0; i < claims.size(); ++i) record->addRow(claims[i].uid, kWinStatus, shares[i]);
  record->initSettlePlayerData(*round);
  return record;
}

SiChuanRealTimeSettleDataPtr SiChuanRealTimeSettleData::createHuaZhuWithSeatData(const SeatData* round,
                                                                               const std::vector<int>& pigs,
                                                                               const std::vector<int>& others) {
  // The first list pays the second, 16 times the base for each pair of seats.
  return createCheck(round, pigs, others, 16, A::kChaHuaZhu);
}

SiChuanRealTimeSettleDataPtr SiChuanRealTimeSettleData::createDaJiaoWithSeatData(const SeatData* round,
                                                                               const std::vector<int>& unready,
                                                                               const std::vector<int>& ready) {
  // Works like the check above at half the price, 8 times the base for each pair, with the unready
  // seats paying.
  return createCheck(round, unready, ready, 8, A::kChaDaJiao);
}

SiChuanRealTimeSettleDataPtr SiChuanRealTimeSettleData::createTuiShuiWithSeatData(
    const SeatData* round, const std::vector<SiChuanRealTimeSettleDataPtr>& records,
    const std::vector<int>& refunders, const std::vector<int>& receivers) {
  if (!round || refunders.empty() || receivers.empty()) {
    printInfo("SiChuanRealTimeSettleData:createTuiShuiWithSeatData without a round or its seats");
    return nullptr;
  }
  // The kongs still standing: a refund after a robbed kong takes back the upgraded kong before it.
  std::vector<SiChuanRealTimeSettleDataPtr> gangs;
  // The records must come in the order they happened, because a refund cancels only the latest
  // kong still standing, and only if that one is a kMingGang.
  for (const auto& record : records) {
    if (record->isGangAction()) {
      gangs.push_back(record);
    } else if (record->getAction() == A::kTuiShui && !gangs.empty() && gangs.back()->getAction() == A::kMingGang) {
      gangs.pop_back();
    }
  }
  // Without a standing kong the result is null. If kongs stand but none belongs to a refunder, the
  // record is still returned, with no rows.
  if (gangs.empty()) return nullptr;
  auto refund = make(0, A::kTuiShui, 0, false);
  for (int refunder : refunders) {
    // All kongs of one refunder are pooled, so the balance is compared with the full debt once and
    // a shortage is spread over all of them.
    std::vector<Claim> claims;
    long long total = 0;
    for (const auto& gang : gangs) {
      if (gang->getUid() != refunder) continue;
      for (const Settle& row : gang->settles_.value_or(std::vector<Settle>{})) {
        // A seat outside the receivers loses its claim and the refunder keeps that part. The
        // maker's own winning row is left out the same way as long as the maker is not listed as a
        // receiver.
        if (!contains(receivers, row.uid)) continue;
        claims.push_back({row.uid, -row.deltaGold});
        total += -row.deltaGold;
      }
    }
    if (claims.empty() || !round->getPlayerDataWithUid(refunder)) continue;
    const long long gold = round->getGoldWithUid(refunder);
    if (gold < total) refund->beClearMap_.insert(refunder);
    const long long taken = enableLoseGold(*round, gold, total);
    refund->addRow(refunder, kLoseStatus, -taken);
    const std::vector<long long> shares = splitShares(*round, claims, taken);
    // A seat can hold claims on several kongs, even from different refunders. Merging gives it one
    // row with the sum, which getDeltaGoldWithUid needs because it stops at the first match.
    for (std::size_t i = 0; i < claims.size(); ++i) refund->addToRow(claims[i].uid, kWinStatus, shares[i]);
  }
  refund->initSettlePlayerData(*round);
  return refund;
}

// ---------------------------------------------------------------- queries

void SiChuanRealTimeSettleData::initSettlePlayerData(const SeatData& round) {
  // The views are rebuilt from nothing, so this has to run again after rows change. A seat for
  // which no view can be created is left out, and looking it up later gives null.
  settlePlayerDataDict_.clear();
  for (const Settle& row : settles_.value_or(std::vector<Settle>{})) {
    if (auto view = SiChuanRealTimeSettlePlayerData::createWithSeatData(&round, this, row.uid)) {
      settlePlayerDataDict_[row.uid] = view;
    }
  }
}

std::shared_ptr<SiChuanRealTimeSettlePlayerData> SiChuanRealTimeSettleData::getSettlePlayerDataWithUid(int uid) const {
  auto it = settlePlayerDataDict_.find(uid);
  return it == settlePlayerDataDict_.end() ? nullptr : it->second;
}

std::optional<long long> SiChuanRealTimeSettleData::getDeltaGoldWithUid(int uid) const {
  // An empty result means the seat has no row, which differs from a row that moved 0 gold. If a
  // uid has several rows, the first one answers.
  if (!settles_) return std::nullopt;
  for (const Settle& row : *settles_) {
    if (row.uid == uid) return row.deltaGold;
  }
  return std::nullopt;
}

std::optional<int> SiChuanRealTimeSettleData::getStatusWithUid(int uid) const {
  if (!settles_) return std::nullopt;
  for (const Settle& row : *settles_) {
    if (row.uid == uid) return row.status;
  }
  return std::nullopt;
}

std::vector<int> SiChuanRealTimeSettleData::getUidsWithStatus(int status) const {
  std::vector<int> uids;
  for (const Settle& row : settles_.value_or(std::vector<Settle>{})) {
    if (row.status == status) uids.push_back(row.uid);
  }
  return uids;
}

std::optional<std::vector<int>> SiChuanRealTimeSettleData::getFromUids(int uid) const {
  // The lookup gives the opposite side: a winner gets the losers and a loser the winners. A seat
  // without a row has an empty status, which equals neither value, so it falls through to no
  // answer.
  const auto status = getStatusWithUid(uid);
  if (status == kWinStatus) return getUidsWithStatus(kLoseStatus);
  if (status == kLoseStatus) return getUidsWithStatus(kWinStatus);
  return std::nullopt;
}

}  // namespace mj
