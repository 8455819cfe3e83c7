/*
 * Works out who pays whom at the end of a Guiyang round and builds one settlement record per seat.
 * A RowBuilder first adds the win or drawn-hand rows, then the chicken and kong rows, reading the
 * readiness flags, discard statuses and chicken id already stored in the round. Each payment is
 * entered on both sides, so the points balance across the seats. The rows are then totalled and
 * merged, the totals go through the shared gold calculation, and the resulting gold decides each
 * seat's win, lose or tie status. Readiness and the chicken must therefore be settled beforehand.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"

#include <algorithm>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettlePlayerData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjCalculate.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "services/utils/Log.h"

namespace mj {

namespace {

namespace A = MjAction;
namespace S = MjDiscardStatus;
using Cards = GuiYangZhuoJiSeatPlayerCardsData;

constexpr int kChicken = GuiYangZhuoJiSeatPlayerCardsData::kChickenTile;
constexpr int kDrawnHandPayment = 2028;
constexpr int kConcealedKong = 2022, kAddedKong = 2023, kClaimedKong = 2024;
constexpr int kBlameConcealedKong = 2025, kBlameAddedKong = 2026, kBlameClaimedKong = 2027;

bool isSelfDrawn(int kind) { return kind == A::kDrawWin || kind == A::kGangDrawWin; }

// A win record's own kind; a record read without one (a lone winner's "hu") has the action's.
bool isSelfDrawn(const SeatWinData& record, const SeatActionData& winAction) {
  return isSelfDrawn(record.getAction() ? record.getAction() : winAction.getAction());
}

// The chicken patterns under the round's turned-up chicken F: the gold rows when F is the
// bamboo-one.
struct ChickenPatterns {
  // When F is the bamboo-one, bambooOne and turnedUp are both 2016, so one tile is never paid
  // under two patterns. With any other F, including 0 when none was turned up, the ids are 2013,
  // 2014 and 2015.
  int charging, bambooOne, turnedUp, blameCharging, blameBambooOne;
  explicit ChickenPatterns(int f)
      : charging(f == kChicken ? 2017 : 2013),
        bambooOne(f == kChicken ? 2016 : 2014),
        turnedUp(f == kChicken ? 2016 : 2015),
        blameCharging(f == kChicken ? 2021 : 2018),
        blameBambooOne(f == kChicken ? 2020 : 2019) {}
};

// Collects the rows of the round, each appended to its seat's list in the order it arises.
class RowBuilder {
 public:
  // p_ is built from f_, so f_ has to stay declared before p_ in the class.
  explicit RowBuilder(const GuiYangZhuoJiSeatData& round) : round_(round), f_(round.getZhuoJiCardId()), p_(f_) {
    // Creates an empty list for each seat, so a seat without payments still appears in the result
    // with a total of 0.
    for (const auto& cards : round.getGuiYangPlayerCardsDataArr()) rows_[cards->getUid()];
  }

  // Returns null when the row cannot be made, so callers that adjust the row have to test it.
  GuiYangZhuoJiLocalSettlePlayerShowDataPtr add(int uid, int id, std::vector<int> from, bool receives) {
    auto row = GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(&round_, uid, id, from, receives);
    if (row) rows_[uid].push_back(row);
    return row;
  }
  // Every other seat pays x the pattern.
  void othersPay(int x, int id) {
    const std::vector<int> others = round_.getOtherUids(x);
    for (int other : others) add(other, id, {x}, false);
    add(x, id, others, true);
  }
  // Seat s alone pays x the pattern.
  void onePays(int s, int x, int id) {
    add(x, id, {s}, true);
    add(s, id, {x}, false);
  }
  // A seat that is not ready pays each payee the pattern.
  void blamePays(int x, const std::vector<int>& payees, int id) {
    if (payees.empty()) return;
    for (int payee : payees) add(payee, id, {x}, true);
    add(x, id, payees, false);
  }

  void win(const SeatActionData& winAction);
  void drawnHand();
  void chickensAndKongs(const SeatActionData* winAction);

  std::pair<GuiYangZhuoJiSeatLocalSettleData::PointMap, GuiYangZhuoJiSeatLocalSettleData::RowMap> result() const;

 private:
  void collect(Cards& x, const SeatActionData* winAction);
  void collectMelds(Cards& x, bool& counted);
  void blame(Cards& x);
  std::vector<int> readyOthers(int x) const;

  const GuiYangZhuoJiSeatData& round_;
  const int f_;
  const ChickenPatterns p_;
  std::map<int, std::vector<GuiYangZhuoJiLocalSettlePlayerShowDataPtr>> rows_;
};

void RowBuilder::win(const SeatActionData& winAction) {
  if (!winAction.getWinDataArr()) return;
  // Each record is settled on its own, so one discarder can pay several winners.
  for (const auto& record : *winAction.getWinDataArr()) {
    if (!record) continue;
    const int w = record->getUid();
    const int s = record->getFromUid();
    const int q = GuiYangZhuoJiMjCalculate::getWinPointId(record->getPoints().value_or(std::vector<int>{}));
    if (isSelfDrawn(*record, winAction)) {
      othersPay(w, q);
    } else if (s != 0 && s != w) {
      onePays(s, w, q);
    }
  }
}

// Each ready seat collects its best win from each seat that is not ready. If no seat is ready, the
// best wins are all 0 and nothing is paid.
void RowBuilder::drawnHand() {
  const std::vector<int> notReady = GuiYangZhuoJiSeatLocalSettleData::getNoJiaoZuiUidArr(round_);
  if (notReady.empty()) {
    printInfo("所有玩家都叫嘴");
    return;
  }
  for (const auto& [r, best] : GuiYangZhuoJiSeatLocalSettleData::getFlowWinPointArr(round_)) {
    if (best <= 0) continue;
    // The amount depends on the hand, so it replaces the points taken from the pattern. A best win
    // of 5 against two seats that are not ready gives the collector 10 and each payer 5.
    if (auto row = add(r, kDrawnHandPayment, notReady, true)) row->setAllPoint(best * notReady.size());
    for (int n : notReady) {
      if (auto row = add(n, kDrawnHandPayment, {r}, false)) row->setAllPoint(best);
    }
  }
}

// Only readiness counts here: a seat whose chicken count was stopped is still paid blame.
std::vector<int> RowBuilder::readyOthers(int x) const {
  std::vector<int> payees;
  for (const auto& cards : round_.getGuiYangPlayerCardsDataArr()) {
    if (cards->getUid() != x && cards->getIsJiaoZui()) payees.push_back(cards->getUid());
  }
  return payees;
}

// A seat that is not ready pays blame, and a ready one collects. A ready seat whose chicken count
// was stopped does neither, so its kongs do not score.
void RowBuilder::chickensAndKongs(const SeatActionData* winAction) {
  for (const auto& x : round_.getGuiYangPlayerCardsDataArr()) {
    if (!x->getIsJiaoZui()) {
      blame(*x);
    } else if (x->getIsCalculateJi()) {
      collect(*x, winAction);
    }
  }
}

void RowBuilder::collect(Cards& x, const SeatActionData* winAction) {
  const int uid = x.getUid();
  // Set once the charging chicken has been paid, so that it is paid at most once between the melds
  // and the winning tile. The discards, melds and winning tile are therefore handled in this
  // order.
  bool counted = false;
  // Discards left on the table.
  for (const auto& out : x.getOutDataArr().value_or(Cards::OutDataArr{})) {
    const bool countable = out->isHasStatus(S::kNormal) || out->isHasStatus(S::kTing) || out->isHasStatus(S::kGang);
    const bool charging = out->isHasStatus(S::kChongFengJi) && x.getIsHasCFJ();
    int id = 0;
    if (out->getCard() == f_) {
      const bool claimed = out->isHasStatus(S::kBeWin) || out->isHasStatus(S::kBeGang) || out->isHasStatus(S::kBePeng);
      // A claimed tile is not paid as the charging chicken from the discards, because it now lies
      // in another seat's hand or meld.
      if (f_ == kChicken && !claimed && charging) {
        id = p_.charging;
        counted = true;
      } else if (countable) {
        id = f_ == kChicken ? p_.bambooOne : p_.turnedUp;
      }
    } else if (out->getCard() == kChicken) {
      // Here the bamboo-one is not the turned-up chicken, so it is paid under its own patterns.
      if (charging) {
        id = p_.charging;
        counted = true;
      } else if (countable) {
        id = p_.bambooOne;
      }
    }
    if (id) othersPay(uid, id);
  }
  // Hand tiles.
  for (const auto& tile : x.getHandCardDataArr().value_or(CardDataArr{})) {
    if (tile->getId() == f_) {
      othersPay(uid, f_ == kChicken ? p_.bambooOne : p_.turnedUp);
    } else if (tile->getId() == kChicken) {
      othersPay(uid, p_.bambooOne);
    }
  }
  collectMelds(x, counted);
  // The winning tile of a win on another seat's tile.
  if (winAction && winAction->getWinDataArr() && winAction->getFirstCard()) {
    const int tile = winAction->getFirstCard()->getId();
    for (const auto& record : *winAction->getWinDataArr()) {
      // A self-drawn win is passed over, as no other seat gave the tile.
      if (!record || isSelfDrawn(*record, *winAction) || record->getUid() != uid) continue;
      int id = 0;
      if (tile == kChicken) {
        // If the seat holds the charging chicken and neither its discards nor its melds have paid
        // it, the winning tile does.
        id = x.getIsHasCFJ() && !counted ? p_.charging : p_.bambooOne;
        counted = counted || id == p_.charging;
      } else if (tile == f_) {
        // Reached only when the turned-up chicken is not the bamboo-one, since the branch above
        // takes that tile.
        id = p_.turnedUp;
      }
      if (id) onePays(record->getFromUid(), uid, id);
      break;
    }
  }
  // Scoring kongs.
  for (const auto& gang : x.getGangPairArr()) {
    // The seat that gave the fourth tile pays a claimed kong alone; added and concealed kongs are
    // paid by all the others.
    if (gang->getAction() == MjPairType::kChowGang) {
      onePays(gang->getFromUid(), uid, kClaimedKong);
    } else {
      othersPay(uid, gang->getAction() == MjPairType::kMingGang ? kAddedKong : kConcealedKong);
    }
  }
}

// Pays each tile of a chicken meld separately, three for a pong and four for a kong. One
// bamboo-one tile may be paid as the charging chicken instead, and counted tells the caller that
// this was done.
void RowBuilder::collectMelds(Cards& x, bool& counted) {
  const int uid = x.getUid();
  const std::vector<int> others = round_.getOtherUids(uid);
  for (const auto& pair : x.getPairDataArr()) {
    const int id = pair->getCardData() ? pair->getCardData()->getId() : 0;
    const int n = pair->getAction() == MjPairType::kPeng ? 3 : 4;
    int tilePattern = 0;
    bool carriesCharging = false;
    if (id == kChicken) {
      tilePattern = p_.bambooOne;
      carriesCharging = x.getIsHasCFJ() && !counted;
      counted = counted || carriesCharging;
    } else if (id == f_) {
      tilePattern = p_.turnedUp;
    } else {
      continue;
    }
    // A source of 0 means no other seat gave the charging chicken, so all the others pay it alike.
    const int s = x.getCFJFromUid();
    if (carriesCharging && s != 0) {
      // The source pays the charging chicken and the other tiles; the others pay every tile.
      std::vector<int> rest;
      for (int other : others) {
        if (other != s) rest.push_back(other);
      }
      // For a pong with source S and others A and B, S pays the charging chicken and two tiles,
      // while A and B pay three tiles each.
      add(s, p_.charging, {uid}, false);
      for (int i = 1; i < n; ++i) add(s, tilePattern, {uid}, false);
      for (int other : rest) {
        for (int i = 0; i < n; ++i) add(other, tilePattern, {uid}, false);
      }
      // The receiver's side groups the same payments by payer: the charging chicken from S, one
      // tile from A and B, then two tiles from all three.
      add(uid, p_.charging, {s}, true);
      if (!rest.empty()) add(uid, tilePattern, rest, true);
      for (int i = 1; i < n; ++i) add(uid, tilePattern, others, true);
    } else if (carriesCharging) {
      othersPay(uid, p_.charging);
      for (int i = 1; i < n; ++i) othersPay(uid, tilePattern);
    } else {
      for (int i = 0; i < n; ++i) othersPay(uid, tilePattern);
    }
  }
}

// Mirrors collect for a seat that is not ready, with the direction reversed: it pays the ready
// seats for its bamboo-ones. The turned-up chicken is not blamed unless it is the bamboo-one, and
// hand tiles are not looked at.
void RowBuilder::blame(Cards& x) {
  const int uid = x.getUid();
  const std::vector<int> payees = readyOthers(uid);
  // Without a ready seat there is no one to pay.
  if (payees.empty()) return;
  bool counted = false;
  for (const auto& out : x.getOutDataArr().value_or(Cards::OutDataArr{})) {
    if (out->getCard() != kChicken) continue;
    // The plain statuses are tested first, so the charging pattern is used only for a discard that
    // has none of them.
    if (out->isHasStatus(S::kNormal) || out->isHasStatus(S::kTing) || out->isHasStatus(S::kGang)) {
      blamePays(uid, payees, p_.blameBambooOne);
    } else if (out->isHasStatus(S::kChongFengJi) && x.getIsHasCFJ()) {
      blamePays(uid, payees, p_.blameCharging);
      counted = true;
    }
  }
  for (const auto& pair : x.getPairDataArr()) {
    if (!pair->getCardData() || pair->getCardData()->getId() != kChicken) continue;
    const int n = pair->getAction() == MjPairType::kPeng ? 3 : 4;
    const bool carriesCharging = x.getIsHasCFJ() && !counted;
    counted = counted || carriesCharging;
    const int s = x.getCFJFromUid();
    if (!carriesCharging) {
      for (int i = 0; i < n; ++i) blamePays(uid, payees, p_.blameBambooOne);
    } else if (s != 0) {
      // Despite its name, this is true when the source is ready and so is itself paid by x.
      const bool sourcePays = std::find(payees.begin(), payees.end(), s) != payees.end();
      std::vector<int> rest;
      for (int payee : payees) {
        if (payee != s) rest.push_back(payee);
      }
      // For a pong with S and A ready, S receives the charging blame and two bamboo-one blames,
      // and A receives three. If S is not ready, no charging blame is paid and the ready seats get
      // three bamboo-one blames each.
      if (sourcePays) {
        add(s, p_.blameCharging, {uid}, true);
        for (int i = 1; i < n; ++i) add(s, p_.blameBambooOne, {uid}, true);
      }
      for (int payee : rest) {
        for (int i = 0; i < n; ++i) add(payee, p_.blameBambooOne, {uid}, true);
      }
      if (sourcePays) add(uid, p_.blameCharging, {s}, false);
      if (!rest.empty()) add(uid, p_.blameBambooOne, rest, false);
      // The payer's side in the same grouping: the first tile went to S and the rest above, and
      // the remaining n - 1 tiles go to all payees. Without S, rest equals payees, so n rows still
      // balance.
      for (int i = 1; i < n; ++i) add(uid, p_.blameBambooOne, payees, false);
    } else {
      blamePays(uid, payees, p_.blameCharging);
      for (int i = 1; i < n; ++i) blamePays(uid, payees, p_.blameBambooOne);
    }
  }
  for (const auto& gang : x.getGangPairArr()) {
    // Only kongs of the bamboo-one are blamed, on top of the four tiles paid above.
    if (!gang->getCardData() || gang->getCardData()->getId() != kChicken) continue;
    if (gang->getAction() == MjPairType::kChowGang) {
      const int source = gang->getFromUid();
      // The seat that gave the tile is the only one paid for a claimed kong, and only if it is
      // ready.
      if (std::find(payees.begin(), payees.end(), source) != payees.end()) onePays(uid, source, kBlameClaimedKong);
    } else {
      blamePays(uid, payees, gang->getAction() == MjPairType::kMingGang ? kBlameAddedKong : kBlameConcealedKong);
    }
  }
}

// Merging changes the shared row objects although the method is const, so call it once per
// builder; a second call would total the merged amounts again.
std::pair<GuiYangZhuoJiSeatLocalSettleData::PointMap, GuiYangZhuoJiSeatLocalSettleData::RowMap> RowBuilder::result()
    const {
  GuiYangZhuoJiSeatLocalSettleData::PointMap totals;
  GuiYangZhuoJiSeatLocalSettleData::RowMap merged;
  for (const auto& [uid, rows] : rows_) {
    long long total = 0;
    auto& list = merged[uid];
    for (const auto& row : rows) {
      // Each row is added to the total before it is merged, so its amount counts once. Rows hold
      // positive points, and the status supplies the sign.
      total += row->getStatus() ? row->getAllPoint() : -row->getAllPoint();
      // A repeated row raises the count of its first occurrence, so the list keeps the order in
      // which payments arose.
      auto same = std::find_if(list.begin(), list.end(), [&](const auto& kept) { return kept->isSameAs(*row); });
      if (same != list.end()) {
        (*same)->addOne();
      } else {
        list.push_back(row);
      }
    }
    totals[uid] = total;
  }
  return {totals, merged};
}

// Fixes the order of the records; a two-player round uses only the bottom and top seats.
std::vector<int> settleDirections(const SeatData& round) {
  if (round.getPlayerCount() == 2) return {kBottomIndex, kTopIndex};
  return {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
}

}  // namespace

std::pair<GuiYangZhuoJiSeatLocalSettleData::PointMap, GuiYangZhuoJiSeatLocalSettleData::RowMap>
GuiYangZhuoJiSeatLocalSettleData::getWinPointMap(const GuiYangZhuoJiSeatData& round,
                                                 const SeatActionData* winAction) {
  RowBuilder builder(round);
  // A null action stands for a drawn hand. The win or drawn-hand rows are added first and so lead
  // each seat's list.
  if (winAction) {
    builder.win(*winAction);
  } else {
    builder.drawnHand();
  }
  builder.chickensAndKongs(winAction);
  return builder.result();
}

std::map<int, SeatWinDataPtr> GuiYangZhuoJiSeatLocalSettleData::getWinDataDict(const SeatActionData& winAction) {
  std::map<int, SeatWinDataPtr> dict;
  if (!winAction.getWinDataArr()) return dict;
  for (const auto& win : *winAction.getWinDataArr()) {
    // If a seat has several records, the last one is kept.
    if (win) dict[win->getUid()] = win;
  }
  return dict;
}

GuiYangZhuoJiSeatLocalSettleData::PointMap GuiYangZhuoJiSeatLocalSettleData::getFlowWinPointArr(
    const GuiYangZhuoJiSeatData& round) {
  PointMap points;
  for (const auto& cards : round.getGuiYangPlayerCardsDataArr()) {
    // A seat that is not ready gets 0, which drawnHand skips.
    points[cards->getUid()] = cards->getIsJiaoZui() ? cards->getCanTingMaxPoint() : 0;
  }
  return points;
}

std::vector<int> GuiYangZhuoJiSeatLocalSettleData::getNoJiaoZuiUidArr(const GuiYangZhuoJiSeatData& round) {
  std::vector<int> uids;
  for (const auto& cards : round.getGuiYangPlayerCardsDataArr()) {
    if (!cards->getIsJiaoZui()) uids.push_back(cards->getUid());
  }
  return uids;
}

std::shared_ptr<GuiYangZhuoJiSeatLocalSettleData> GuiYangZhuoJiSeatLocalSettleData::createWithSeatData(
    const GuiYangZhuoJiSeatData* round) {
  if (!round) return nullptr;
  const SeatActionDataPtr& last = round->getLastActionData();
  // No last action, or one that is not a win, is settled as a drawn hand. A win without its tile
  // or without a room record gives no settlement at all.
  if (!last || !last->isWinAction()) return createFlowWithSeatData(round);
  if (!last->getFirstCard()) return nullptr;
  if (!round->getRoomData()) return nullptr;
  return build(*round, last.get());
}

std::shared_ptr<GuiYangZhuoJiSeatLocalSettleData> GuiYangZhuoJiSeatLocalSettleData::createFlowWithSeatData(
    const GuiYangZhuoJiSeatData* round) {
  if (!round || !round->getRoomData()) return nullptr;
  return build(*round, nullptr);
}

std::shared_ptr<GuiYangZhuoJiSeatLocalSettleData> GuiYangZhuoJiSeatLocalSettleData::build(
    const GuiYangZhuoJiSeatData& round, const SeatActionData* winAction) {
  const auto [totals, rows] = getWinPointMap(round, winAction);
  const auto winDict = winAction ? getWinDataDict(*winAction) : std::map<int, SeatWinDataPtr>{};
  std::map<int, bool> cleared;
  // Gold is worked out only for a local settlement, and the call may also fill in cleared.
  // Otherwise deltas is empty, so each record shows 0 gold and a tie.
  const GuoBiaoSeatLocalSettleData::IntMap deltas =
      round.getIsLocalSettle() ? GuoBiaoSeatLocalSettleData::getGoldDeltaMap(round, totals, cleared)
                               : GuoBiaoSeatLocalSettleData::IntMap{};
  SeatLocalSettleData::RowArr records;
  for (int direction : settleDirections(round)) {
    const auto player = round.getPlayerDataWithDirection(direction);
    const auto cards = round.getPlayerCardsDataWithDirection(direction);
    if (!player || !cards) {
      printInfo("GuiYangZhuoJiSeatLocalSettleData: direction %d has no player or no hand", direction);
      // A direction without a player or a hand is skipped, so there can be fewer records than
      // directions.
      continue;
    }
    const int uid = player->getUid();
    pf::Table fields = {{"uid", uid},       {"sex", player->getSex()}, {"titleId", player->getTitleId()},
                        {"addGold", 0},     {"deltaExp", 0},           {"addExp", 0},
                        {"fromName", cards->getFromName()},            {"direction", direction}};
    fields.update(player->getProperties({"nickname", "icon", "newtitle", "arenaLv"}));
    auto record = SeatLocalSettlePlayerData::create<GuiYangZhuoJiSeatLocalSettlePlayerData>(fields);
    const auto delta = deltas.find(uid);
    const long long gold = delta == deltas.end() ? 0 : delta->second;
    record->setDeltaGold(gold);
    // The status follows the gold and not who won the hand: a winner who pays out more in chickens
    // and kongs than the win brings is shown as losing.
    record->setWinStatus(gold > 0 ? kWinStatus : gold < 0 ? kLoseStatus : kTieStatus);
    // Any result other than a win sets the streak back to 0.
    record->setCurrentWins(record->getWinStatus() == kWinStatus ? player->getCurWins() + 1 : 0);
    record->setBeClear(cleared.count(uid) > 0);
    CardDataArr hand = cards->getUIHandCardDataArr();
    // A hand waiting for its last tile has 13, 10, 7, 4 or 1 tiles, all leaving 1 when divided by
    // 3. A hand of 14 leaves 2, so a winning tile already in it is not added twice. winAction is
    // not null here, because winDict is empty without it.
    if (winDict.count(uid) && hand.size() % 3 == 1) hand.push_back(winAction->getFirstCard());
    record->setHandCardDataArr(std::move(hand));
    record->setPairDataArr(cards->getPairDataArr());
    // The list is the merged one, while the total set next was summed from the rows before
    // merging.
    if (auto list = rows.find(uid); list != rows.end()) record->setSettleRowArr(list->second);
    if (auto total = totals.find(uid); total != totals.end()) record->setAllPoint(static_cast<int>(total->second));
    record->setZhuoJiCardId(round.getZhuoJiCardId());
    records.push_back(std::move(record));
  }
  return std::make_shared<GuiYangZhuoJiSeatLocalSettleData>(round.getSelfUid(), round.getRoomData(), round.getModeType(),
                                                            std::move(records));
}

}  // namespace mj
