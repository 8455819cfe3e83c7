/*
 * Applies the void suit and the charge status to a seat's hand. The void suit, once named, filters
 * the options, orders the displayed hand and feeds the hand analysis; the charge status decides
 * whether the seat still plays and whether the flow checks can flag it. Most overrides add a
 * condition and then defer to SeatPlayerCardsData. At a flow, chaHuaZhu has to run before
 * chaDaJiao, which reads its flag.
 */
#include "table/seat/mjSiChuan/SiChuanSeatPlayerCardsData.h"

#include <algorithm>
#include <array>

#include "table/seat/ChargeStatusConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mjSiChuan/SiChuanMjHandData.h"
#include "platform/base/Random.h"

namespace mj {

namespace {

// Nine ids to a suit, starting at 1: 9 gives 1, 10 gives 2 and 27 gives 3.
int suitOf(int id) { return (id - 1) / 9 + 1; }

}  // namespace

std::shared_ptr<SiChuanSeatPlayerCardsData> SiChuanSeatPlayerCardsData::create(const pf::Table& table) {
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<SiChuanSeatPlayerCardsData>> SiChuanSeatPlayerCardsData::read(const pf::Table& table) {
  return pf::TableReader::build<SiChuanSeatPlayerCardsData>(table, "SiChuanSeatPlayerCardsData");
}

// The won tiles are rebuilt from their stored ids. Clearing first keeps tiles of an earlier state
// from surviving when the ids are absent or empty.
void SiChuanSeatPlayerCardsData::initData() {
  SeatPlayerCardsData::initData();
  setDidWinCardDataArr(std::nullopt);
  if (const auto& won = getDidWinCards(); won && !won->empty()) setDidWinCardDataArr(CardData::createArr(*won));
}

bool SiChuanSeatPlayerCardsData::getIsPlaying() const {
  return getChargeStatus() != ChargeStatus::kGiveUp && getChargeStatus() != ChargeStatus::kWinEnd;
}

// A discard that was won on is hidden here, in step with beWin, which takes it off the shown
// discards.
bool SiChuanSeatPlayerCardsData::isNeedShowOutData(const SeatOutData& out) const {
  if (out.isHasStatus(MjDiscardStatus::kBeWin)) return false;
  return SeatPlayerCardsData::isNeedShowOutData(out);
}

// False for a null card and while no void suit is named, so callers need no check of their own for
// the latter.
bool SiChuanSeatPlayerCardsData::isLackTile(const CardDataPtr& card) const {
  const int lack = getLack().value_or(0);
  return card && lack > 0 && suitOf(card->getId()) == lack;
}

CardDataArr SiChuanSeatPlayerCardsData::getUIHandCardDataArr() const {
  CardDataArr hand = peekHandCardDataArr().value_or(CardDataArr{});
  if (getLack().value_or(0) > 0) {
    std::stable_partition(hand.begin(), hand.end(), [this](const CardDataPtr& card) { return !isLackTile(card); });
  }
  const CardDataPtr& drawn = this->hand().getDrawCardData();
  if (drawn && !getIsStart()) {
    // The drawn tile goes last, even behind the void suit. Only the first tile with its id moves:
    // 3, 5, 5, 9 with a drawn 5 becomes 3, 5, 9, 5.
    auto it = std::find_if(hand.begin(), hand.end(),
                           [&](const CardDataPtr& card) { return card->getId() == drawn->getId(); });
    if (it != hand.end()) std::rotate(it, it + 1, hand.end());
  }
  return hand;
}

std::vector<int> SiChuanSeatPlayerCardsData::getEnableActionArr() const {
  if (getLack().value_or(0) <= 0) return {};
  return SeatPlayerCardsData::getEnableActionArr();
}

std::optional<PairDataArr> SiChuanSeatPlayerCardsData::getChowArr(const CardDataPtr&) const { return std::nullopt; }

PairDataPtr SiChuanSeatPlayerCardsData::getPeng(const CardDataPtr& card) const {
  if (!card || isLackTile(card)) return nullptr;
  return SeatPlayerCardsData::getPeng(card);
}

PairDataPtr SiChuanSeatPlayerCardsData::getChowGang(const CardDataPtr& card) const {
  if (!card || isLackTile(card)) return nullptr;
  return SeatPlayerCardsData::getChowGang(card);
}

// The base list knows nothing of the void suit, so its kongs are filtered out afterwards. The list
// may end up empty rather than none.
std::optional<PairDataArr> SiChuanSeatPlayerCardsData::getAnGangArr() const {
  auto gangs = SeatPlayerCardsData::getAnGangArr();
  if (!gangs) return gangs;
  gangs->erase(std::remove_if(gangs->begin(), gangs->end(),
                              [this](const PairDataPtr& gang) { return isLackTile(gang->getCardData()); }),
               gangs->end());
  return gangs;
}

void SiChuanSeatPlayerCardsData::addDidWinCardData(const CardDataPtr& card) { hand().addDidWinCardData(card); }

bool SiChuanSeatPlayerCardsData::win(const CardDataPtr& card, int action, const SeatActionData* previous) {
  const bool result = SeatPlayerCardsData::win(card, action, previous);
  // This comes before the null check, so a seat limited to one win leaves play even when no card
  // is passed.
  if (!getEnableWinMore()) setChargeStatus(ChargeStatus::kWinEnd);
  if (!card) return result;
  addDidWinCardData(card);
  // Only a self-drawn tile sits in the hand. It is removed, dropped as the drawn tile and its id
  // kept in the draw-win list; the waits are then cleared, as they belong to the hand before the
  // change.
  if (action == MjAction::kDrawWin || action == MjAction::kGangDrawWin) {
    // The self-drawn tile leaves the hand and is shown apart.
    removeHandCard(card);
    setDrawCardData(nullptr);
    std::vector<int> drawn = getDrawWinCards().value_or(std::vector<int>{});
    drawn.push_back(card->getId());
    setDrawWinCards(std::move(drawn));
    hand().clearWaits();
  }
  return result;
}

bool SiChuanSeatPlayerCardsData::beWin(const CardDataPtr& card, const SeatActionData* previous) {
  const bool marked = SeatPlayerCardsData::beWin(card, previous);
  // Popped only when the base call reports the discard as marked; otherwise another tile would
  // vanish from the table.
  if (marked) hand().popShowOutData();
  return marked;
}

MjHandDataExPtr SiChuanSeatPlayerCardsData::newHandData(const CardDataArr& cards) const {
  return SiChuanMjHandData::createWithLack(cards, getLack().value_or(0));
}

// Suggests the suit with the fewest tiles, or none for an empty hand. A robot counts its dealt
// tiles when it has them, any other seat its current hand.
std::optional<int> SiChuanSeatPlayerCardsData::getBestLackCardType() const {
  const std::optional<CardDataArr>& deal = getDealCardDataArr();
  const CardDataArr counted =
      getRobot() && deal && !deal->empty() ? *deal : peekHandCardDataArr().value_or(CardDataArr{});
  if (counted.empty()) return std::nullopt;
  std::array<int, 4> tally{};
  for (const CardDataPtr& card : counted) {
    const int suit = suitOf(card->getId());
    // The range check keeps other ids out of the count and the index within the array.
    if (suit >= kWanType && suit <= kTongType) ++tally[static_cast<std::size_t>(suit)];
  }
  int best = 0;
  for (int suit : {kWanType, kTongType, kSuoType}) {
    const int count = tally[static_cast<std::size_t>(suit)];
    const int current = best ? tally[static_cast<std::size_t>(best)] : 0;
    // The first suit is taken unconditionally, and a draw happens only on a tie. Counts of 5, 4, 4
    // in loop order move from the first suit to the second, then draw between the second and
    // third. In a three-way tie the last suit faces a single draw, so it is favoured.
    if (!best || count < current || (count == current && pf::random().next(1, 100) <= 50)) best = suit;
  }
  return best;
}

// None means that no void suit is named yet; an empty list means that it is named and the hand is
// clear of it.
std::optional<CardDataArr> SiChuanSeatPlayerCardsData::getLackCardData() const {
  if (getLack().value_or(0) <= 0) return std::nullopt;
  CardDataArr tiles;
  for (const CardDataPtr& card : peekHandCardDataArr().value_or(CardDataArr{})) {
    if (isLackTile(card)) tiles.push_back(card);
  }
  return tiles;
}

bool SiChuanSeatPlayerCardsData::isNeedConfirmLose() const {
  return (getRobot() || getHost()) && getChargeStatus() == ChargeStatus::kCharge;
}

// Only a seat in kInit can be flagged, so one that gave up or won out gets false. An unnamed void
// suit also gives false.
bool SiChuanSeatPlayerCardsData::chaHuaZhu() {
  const auto lackTiles = getLackCardData();
  isHuaZhu_ = getChargeStatus() == ChargeStatus::kInit && lackTiles && !lackTiles->empty();
  return *isHuaZhu_;
}

// A flower pig is not flagged a second time for having no ready hand. If chaHuaZhu has not run,
// its unset flag counts as false.
bool SiChuanSeatPlayerCardsData::chaDaJiao() {
  isDaJiao_ = getChargeStatus() == ChargeStatus::kInit && !isHuaZhu_.value_or(false) &&
              getEnableWinCardDataArr().empty();
  return *isDaJiao_;
}

bool SiChuanSeatPlayerCardsData::ai_isLack(const CardDataPtr& card) const { return isLackTile(card); }

}  // namespace mj
