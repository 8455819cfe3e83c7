/*
 * Answers the robot AI's questions about one seat by reading its hand, melds and pending choices.
 * Tile tests count ids in the hand and are mostly refused while the seat may discard only its
 * drawn tile. The special-hand checks compare a tally with a threshold from the K parameters and
 * store the verdict in marks shared by all objects over the same seat. The deal-model methods
 * subtract melds and held tiles from the pre-arranged deal.
 */
#include "table/ai/AiSeatHand.h"

#include <algorithm>
#include <array>

#include "table/seat/SeatData.h"
#include "table/ai/AiKParamsManager.h"

namespace mj {

namespace {

// Threshold used when the full-flush table has no row for the count.
constexpr int kMissingQysThreshold = 1000;

// A multiset subtraction: the ids of `list`, in order, that `other` does not cover one for one.
std::vector<int> subtract(const std::vector<int>& list, std::vector<int> other) {
  // Each match uses up one entry of `other`, which is why it is taken by value: {1, 1, 2} less {1,
  // 3} leaves {1, 2}.
  std::vector<int> rest;
  for (int id : list) {
    auto it = std::find(other.begin(), other.end(), id);
    if (it != other.end()) {
      other.erase(it);
    } else {
      rest.push_back(id);
    }
  }
  return rest;
}

std::vector<int> idsOf(const CardDataArr& cards) {
  std::vector<int> ids;
  ids.reserve(cards.size());
  for (const CardDataPtr& card : cards) ids.push_back(card->getId());
  return ids;
}

}  // namespace

// The seat must not be null, as the methods use it unchecked.
AiSeatHand::AiSeatHand(SeatPlayerCardsDataPtr seat) : seat_(std::move(seat)) {}

int AiSeatHand::countOf(int id) const {
  int count = 0;
  if (const auto& hand = seat_->peekHandCardDataArr()) {
    for (const CardDataPtr& card : *hand) count += card->getId() == id ? 1 : 0;
  }
  return count;
}

bool AiSeatHand::ai_isLack(const CardDataPtr& card) const { return seat_->ai_isLack(card); }

bool AiSeatHand::ai_canWin(const CardDataPtr& card) const {
  if (!card) return false;
  for (const CardDataPtr& wait : seat_->getEnableWinCardDataArr()) {
    if (wait->getId() == card->getId()) return true;
  }
  return false;
}

// Three held tiles and this one make the four.
bool AiSeatHand::ai_canAnGang(const CardDataPtr& card) const {
  return card && free() && countOf(card->getId()) == 3;
}

// Left entirely to the seat, so unlike its neighbours this test does not ask `free()`.
bool AiSeatHand::ai_canMingGang(const CardDataPtr& card) const { return card && seat_->getMingGang(card) != nullptr; }

bool AiSeatHand::ai_canTing(const CardDataPtr&) const { return false; }

// Exactly two: with three in hand the tile is a case for `ai_canAnGang` instead.
bool AiSeatHand::ai_canBeKe(const CardDataPtr& card) const { return card && free() && countOf(card->getId()) == 2; }

bool AiSeatHand::ai_canBePair(const CardDataPtr& card) const {
  return card && free() && countOf(card->getId()) == 1;
}

// Number bounds keep every neighbour inside the tile's suit: ids run on from one suit to the next.
bool AiSeatHand::ai_canBeShunzi(const CardDataPtr& card) const {
  if (!card || !free() || !card->isOrdinalCard()) return false;
  const int t = card->getId();
  const int n = card->getNum();
  // The three cases put the tile at the top, in the middle and at the bottom of the run. A 9 can
  // only be the top and a 1 only the bottom.
  return (n >= 3 && holds(t - 2) && holds(t - 1)) || (n >= 2 && n <= 8 && holds(t - 1) && holds(t + 1)) ||
         (n <= 7 && holds(t + 1) && holds(t + 2));
}

bool AiSeatHand::ai_canBeKang(const CardDataPtr& card) const {
  if (!card || !free() || !card->isOrdinalCard()) return false;
  const int t = card->getId();
  const int n = card->getNum();
  // Looser than a run: one held tile within two steps is enough. Numbers 1 and 2 look only
  // upwards, 8 and 9 only downwards, and 3 to 7 both ways.
  return (n >= 3 && (holds(t - 2) || holds(t - 1))) || (n <= 7 && (holds(t + 1) || holds(t + 2)));
}

int AiSeatHand::ai_sameTypeCount(const CardDataPtr& card) const {
  if (!card || !free()) return 0;
  int count = 0;
  if (const auto& hand = seat_->peekHandCardDataArr()) {
    for (const CardDataPtr& held : *hand) count += held->getType() == card->getType() ? 1 : 0;
  }
  return count;
}

// ---- special hands ----

std::vector<int> AiSeatHand::moveStamp() const {
  const auto hand = seat_->getHandCardDataArr();
  const CardDataPtr& drawn = seat_->getDrawCardData();
  // A missing hand gives -1 to keep it apart from an empty one. A change in any of the five
  // numbers makes the stored marks stale.
  return {static_cast<int>(seat_->getOutDataCount()), static_cast<int>(seat_->getPairDataArr().size()),
          hand ? static_cast<int>(hand->size()) : -1, drawn ? drawn->getId() : 0,
          static_cast<int>(seat_->getDidWinCardDataCount())};
}

AiSeatHand::Marks& AiSeatHand::marks() {
  // Marks live beside the seat, keyed by it, so that the seat's own class stays untouched.
  static std::map<const SeatPlayerCardsData*, Marks> all;
  // Entries of destroyed seats go first, so a new seat at a reused address cannot inherit old
  // marks and the map does not keep growing.
  for (auto it = all.begin(); it != all.end();) it = it->second.seat.expired() ? all.erase(it) : std::next(it);
  Marks& entry = all[seat_.get()];
  const std::vector<int> stamp = moveStamp();
  // A newly inserted entry has an empty weak pointer, so it fails the first test and is filled in
  // here too.
  if (entry.seat.lock() != seat_ || entry.stamp != stamp) entry = Marks{seat_, stamp, {}, {}, {}};
  return entry;
}

// Forgets the verdicts but keeps the stamp, so the next checks compute afresh even though the seat
// has not moved.
void AiSeatHand::ai_clearSpecialPointMark() {
  Marks& entry = marks();
  entry.qingyise.reset();
  entry.qiduizi.reset();
  entry.pengpenghu.reset();
}

int AiSeatHand::unseenOf(const SeatData& round) { return static_cast<int>(round.getRemainCount()); }

int AiSeatHand::hallOf(const SeatData& round) {
  const pf::Table& room = round.getRoom();
  if (!room.is_object() || !room.contains("hall") || !room["hall"].is_number()) return 0;
  return room["hall"].get<int>();
}

std::pair<int, int> AiSeatHand::ai_isDoQingyise(const SeatData& round) {
  Marks& entry = marks();
  if (!entry.qingyise) {
    const auto [count, type] = ai_qingyiseCountAndType();
    // The remaining tile count is not part of the stamp, so the threshold read at the first call
    // holds until the seat moves or the marks are cleared.
    const int threshold = AiKParamsManager::getInstance()
                              .getQysCount(unseenOf(round), hallOf(round), type == kZiType)
                              .value_or(kMissingQysThreshold);
    // With a threshold of 9, a count of 8 gives {0, 0} and a count of 9 is kept with its type. A
    // threshold below 1 switches the aim off, and the 1000 for a missing row is out of reach.
    entry.qingyise = threshold < 1 || count < threshold ? std::make_pair(0, 0) : std::make_pair(count, type);
  }
  return *entry.qingyise;
}

bool AiSeatHand::ai_isDoQiduizi(const SeatData& round) {
  Marks& entry = marks();
  if (!entry.qiduizi) {
    const int threshold = AiKParamsManager::getInstance().getQdzCount(unseenOf(round), hallOf(round)).value_or(0);
    // Here a missing row counts as 0, which means no aim.
    entry.qiduizi = threshold > 0 && ai_duiziCount() >= threshold;
  }
  return *entry.qiduizi;
}

bool AiSeatHand::ai_isDoPengpenghu(const SeatData& round) {
  Marks& entry = marks();
  if (!entry.pengpenghu) {
    const int threshold = AiKParamsManager::getInstance().getPphCount(unseenOf(round), hallOf(round)).value_or(0);
    // The comparison runs the other way from the pairs check, because this is a number of tiles
    // still needed: fewer is better. A threshold of 0 means off, even for a hand that needs none.
    entry.pengpenghu = threshold > 0 && ai_pengpenghuNeedCount() <= threshold;
  }
  return *entry.pengpenghu;
}

std::pair<int, int> AiSeatHand::ai_qingyiseCountAndType() const {
  std::array<int, kZiType + 1> tally{};
  int meldType = 0;
  for (const PairDataPtr& pair : seat_->getPairDataArr()) {
    const int type = pair->getCardData()->getType();
    // Melds of two different types rule out a one-type hand, whatever the hand holds.
    if (meldType != 0 && meldType != type) return {0, 0};
    meldType = type;
    // A meld counts as 3 tiles whatever its size, so a four-tile one gains nothing extra.
    tally[static_cast<std::size_t>(type)] += 3;
  }
  if (const auto hand = seat_->getHandCardDataArr()) {
    for (const CardDataPtr& card : *hand) {
      // Skipping other types also keeps the index inside the tally.
      if (card->getType() >= kWanType && card->getType() <= kZiType) ++tally[static_cast<std::size_t>(card->getType())];
    }
  }
  std::pair<int, int> best{0, 0};
  for (int type : {kWanType, kTongType, kSuoType, kZiType}) {
    // The strict comparison lets the earlier type in this list win a tie.
    if (tally[static_cast<std::size_t>(type)] > best.first) best = {tally[static_cast<std::size_t>(type)], type};
  }
  return best;
}

int AiSeatHand::ai_duiziCount() const { return seat_->ai_duiziCount(); }

int AiSeatHand::ai_pengpenghuNeedCount() const { return seat_->ai_pengpenghuNeedCount(); }

// ---- deal-model hand ----

bool AiSeatHand::ai_isDealCardPlayer() const {
  return seat_->getRobot() && seat_->getDealCards() && !seat_->getDealCards()->empty();
}

std::vector<int> AiSeatHand::ai_getRemianDealHandCardDataArr() const {
  const auto& deal = seat_->getDealCards();
  if (!deal) return {};
  std::vector<int> meldIds;
  for (const PairDataPtr& pair : seat_->getPairDataArr()) {
    for (int id : idsOf(pair->getAllCardData())) meldIds.push_back(id);
  }
  // Meld tiles that were not part of the deal have nothing to cancel and are ignored.
  return subtract(*deal, std::move(meldIds));
}

std::vector<int> AiSeatHand::ai_getNeedNeedBestDrawCardIdList() const {
  const auto hand = seat_->getHandCardDataArr();
  return subtract(ai_getRemianDealHandCardDataArr(), hand ? idsOf(*hand) : std::vector<int>{});
}

// Counts the deal tiles still to come plus the reserved winning tiles. With 5, 5, 7 left of the
// deal, 5 and 9 in hand and 7 reserved, the result is one 5 and two 7s. A tile fully covered by
// the hand stays in the map with 0.
std::map<int, int> AiSeatHand::ai_disabelDrawCardCountMap() const {
  std::map<int, int> counts;
  for (int id : ai_getRemianDealHandCardDataArr()) ++counts[id];
  if (const auto hand = seat_->getHandCardDataArr()) {
    for (const CardDataPtr& card : *hand) {
      auto it = counts.find(card->getId());
      if (it != counts.end() && it->second > 0) --it->second;
    }
  }
  if (const auto& reserved = seat_->getDealWinCards()) {
    for (int id : *reserved) ++counts[id];
  }
  return counts;
}

bool AiSeatHand::ai_isImmediateAction() const {
  const SeatPlayerCardsData& s = *seat_;
  if (s.getHost()) return true;
  // Must come before the general discard test below, which would answer false for this forced
  // discard as well.
  if (s.getEnableDiscard() && s.getOnlyEnableDiscardDrawCard()) return true;
  if (s.getEnableWin() && !s.getEnableChangeWin()) return true;
  if (s.getEnableDiscard()) return false;
  if (s.getEnableChow() || s.getEnablePeng() || s.getEnableGang() || s.getEnableTing() || s.getEnableDouble()) {
    return false;
  }
  // Reached with no discard or claim open: a win that may still be changed needs thinking time,
  // while a seat with nothing pending does not.
  return !s.getEnableWin();
}

}  // namespace mj
