/*
 * Keeps one seat's tiles consistent while they move between hand, discards and melds. The moves
 * (discardTile, drawTile, takeMeld) are built from the smaller add and remove steps, and each move
 * then decides which cached results are still true. Tile counts are adjusted in place, while the
 * waits and the discards on show are dropped and rebuilt at the next query. The hand size modulo 3
 * steers the logic: remainder 2 means the seat must discard, remainder 1 means it waits for a
 * tile. The seat is held by reference and has to outlive this object.
 */
#include "table/seat/SeatHand.h"

#include <algorithm>

#include "table/seat/SeatPlayerCardsData.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

namespace S = MjDiscardStatus;

// A missing tile reads as id 0, which lets addPair compare melds without null checks.
int cardId(const CardDataPtr& card) { return card ? card->getId() : 0; }

}  // namespace

// ---------------------------------------------------------------- primitives

void SeatHand::setHandCardDataArr(std::optional<CardDataArr> hand) {
  handCardDataArr_ = std::move(hand);
  // The drawn tile is not a cache and stays as it was; a caller replacing the hand sets it
  // separately through setDrawCardData.
  cardCountDict_.reset();
  tingDict_.reset();
  enableWinCardDataArr_.reset();
}

void SeatHand::setOutDataArr(std::optional<OutDataArr> outs) {
  outDataArr_ = std::move(outs);
  showOutDataArr_.reset();
}

void SeatHand::addDidWinCardData(const CardDataPtr& card) {
  if (!didWinCardDataArr_) didWinCardDataArr_.emplace();
  didWinCardDataArr_->push_back(card);
}

bool SeatHand::removeHandCard(const CardDataPtr& card) {
  if (!card) return false;
  if (!handCardDataArr_) {
    printInfo("没手牌");
    return false;
  }
  // The match is by id, not by object, so the first tile of the same kind leaves the hand even if
  // the caller passes another instance.
  auto it = std::find_if(handCardDataArr_->begin(), handCardDataArr_->end(),
                         [&](const CardDataPtr& held) { return held->getId() == card->getId(); });
  if (it == handCardDataArr_->end()) {
    printInfo("找不到出的牌 %s", card->tostring());
    for (const auto& held : *handCardDataArr_) printInfo("%s", held->tostring());
    return false;
  }
  handCardDataArr_->erase(it);
  // Only the counts are kept in step here. The waits and the ting table still describe the old
  // hand, and the calling move has to settle them.
  removeCardCount(card->getId());
  return true;
}

bool SeatHand::addHandCard(const CardDataPtr& card) {
  // An empty hand refuses the tile just as an unset one does.
  if (!card || !handCardDataArr_ || handCardDataArr_->empty()) return false;
  // The binary search relies on the hand being sorted by id. The new tile goes behind its equals:
  // adding 5 to 3, 5, 5, 8 inserts it before the 8.
  auto behind = std::upper_bound(handCardDataArr_->begin(), handCardDataArr_->end(), card->getId(),
                                 [](int id, const CardDataPtr& held) { return id < held->getId(); });
  handCardDataArr_->insert(behind, card);
  addCardCount(card->getId());
  return true;
}

bool SeatHand::addOutCard(const CardDataPtr& card) {
  if (!card) return false;
  auto out = std::make_shared<SeatOutData>(card->getId(), card->getDiscardStatus());
  if (!outDataArr_) outDataArr_.emplace();
  outDataArr_->push_back(out);
  // Both lists share the same object, so a flag set later by markLastOutCard is seen in the
  // discards on show too. A list not built yet is left alone, since its first query collects this
  // discard anyway.
  if (showOutDataArr_) showOutDataArr_->push_back(out);
  return true;
}

bool SeatHand::addPair(const PairDataPtr& pair) {
  if (!pair) return false;
  if (!pairDataArr_) pairDataArr_.emplace();
  // Replacing the peng in its slot keeps the meld order and count. A gang without a matching peng
  // falls through and is appended.
  if (pair->getAction() == MjPairType::kMingGang) {
    // An added gang takes the place of its peng.
    for (auto& held : *pairDataArr_) {
      if (held->getAction() == MjPairType::kPeng && cardId(held->getCardData()) == cardId(pair->getCardData())) {
        held = pair;
        return true;
      }
    }
  }
  pairDataArr_->push_back(pair);
  return true;
}

const SeatHand::CardCountDict& SeatHand::getCardCountDict() const {
  if (!cardCountDict_) {
    cardCountDict_.emplace();
    cardCountDict_->fill(0);
    if (handCardDataArr_) {
      for (const auto& card : *handCardDataArr_) {
        // Ids outside 1 to kMaxCardId are skipped, which keeps the index inside the array; slot 0
        // stays unused.
        if (card->getId() > 0 && card->getId() <= kMaxCardId) ++(*cardCountDict_)[card->getId()];
      }
    }
  }
  return *cardCountDict_;
}

int SeatHand::getCardCountWithId(int id) const {
  if (id <= 0 || id > kMaxCardId) return 0;
  return getCardCountDict()[static_cast<std::size_t>(id)];
}

void SeatHand::addCardCount(int id, int amount) {
  // Without a built table there is nothing to adjust: the next getCardCountDict counts the hand as
  // it then is.
  if (!cardCountDict_ || id <= 0 || id > kMaxCardId) return;
  (*cardCountDict_)[static_cast<std::size_t>(id)] += amount;
}

void SeatHand::removeCardCount(int id, int amount) {
  if (!cardCountDict_ || id <= 0 || id > kMaxCardId) return;
  int& count = (*cardCountDict_)[static_cast<std::size_t>(id)];
  count = std::max(0, count - amount);
}

// ---------------------------------------------------------------- tile moves

bool SeatHand::discardTile(const CardDataPtr& card) {
  if (!removeHandCard(card)) return false;
  // Discarding the drawn tile restores the hand from before the draw, so its cached waits still
  // hold. For example, after drawing a 5 and discarding a 9, the new waits are the ting table's
  // entry for 9. That entry must be read before the table is emptied below.
  if (drawCardData_ && drawCardData_->getId() != card->getId()) {
    // The hand without the drawn tile changed: its waits are those the ting table gives.
    auto entry = tingDict_ ? tingDict_->find(card->getId()) : TingDict::iterator{};
    if (tingDict_ && entry != tingDict_->end()) {
      enableWinCardDataArr_ = entry->second;
    } else {
      enableWinCardDataArr_.reset();
    }
  }
  addOutCard(card);
  drawCardData_ = nullptr;
  // Emptied, not reset: a hand that has just discarded has no further discard to choose, so the
  // empty table is already the answer.
  tingDict_ = TingDict{};
  return true;
}

bool SeatHand::drawTile(const CardDataPtr& card) {
  // A draw without a tile: the wall has run out.
  if (!card) return true;
  if (!addHandCard(card)) return false;
  drawCardData_ = card;
  // The cached waits are kept on purpose, because getEnableWinCardDataArr leaves the drawn tile
  // out of the hand; only the discard choices are new.
  tingDict_.reset();
  return true;
}

bool SeatHand::takeMeld(const PairDataPtr& pair) {
  if (!pair || !handCardDataArr_) return false;
  const CardDataArr removed = pair->removeNeedRemoveCardDataArrFromArr(*handCardDataArr_);
  if (removed.empty()) return false;
  // The counts follow the tiles the meld reports as taken. An empty report ends the move above,
  // before the melds or the drawn tile change.
  for (const auto& card : removed) removeCardCount(card->getId());
  addPair(pair);
  drawCardData_ = nullptr;
  const CardDataArr shown = seat_.getUIHandCardDataArr();
  // A meld taking 2 tiles from 13 leaves 11, and 11 % 3 is 2, so the seat must discard and its
  // last shown tile acts as the drawn one. A gang taking 3 leaves 10, remainder 1, and no tile
  // counts as drawn.
  if (shown.size() % 3 == 2) drawCardData_ = shown.back();
  clearWaits();
  return true;
}

bool SeatHand::markLastOutCard(int flag) {
  auto last = getLastOutCardData();
  if (!last) return false;
  last->addStatus(flag);
  return true;
}

void SeatHand::popShowOutData() {
  // The full discard list keeps the tile, so getLastOutCardData still returns it after it has left
  // the show.
  if (showOutDataArr_ && !showOutDataArr_->empty()) showOutDataArr_->pop_back();
}

void SeatHand::clearWaits() {
  enableWinCardDataArr_.reset();
  tingDict_.reset();
}

// ---------------------------------------------------------------- queries

const SeatHand::OutDataArr& SeatHand::getShowOutDataArr() {
  if (!showOutDataArr_) {
    showOutDataArr_.emplace();
    if (outDataArr_) {
      for (const auto& out : *outDataArr_) {
        if (seat_.isNeedShowOutData(*out)) showOutDataArr_->push_back(out);
      }
    }
  }
  return *showOutDataArr_;
}

int SeatHand::getDiscardBreakpoint() {
  if (discardBreakpoint_) return *discardBreakpoint_;
  const int shown = static_cast<int>(getShowOutDataArr().size());
  const int won = static_cast<int>(getDidWinCardDataCount());
  // With 2 tiles won this is min(22, 21) = 21, with 5 won it is 19.
  const int value = std::min(24 - won, 21);
  // Once the discard area overflows the breakpoint stops moving.
  if (shown + won > 24 || shown > 21) discardBreakpoint_ = tmpDiscardBreakpoint_.value_or(value);
  tmpDiscardBreakpoint_ = value;
  return value;
}

SeatOutDataPtr SeatHand::getLastOutCardData() const {
  return outDataArr_ && !outDataArr_->empty() ? outDataArr_->back() : nullptr;
}

CardDataArr SeatHand::getAllShowCardData() const {
  CardDataArr tiles;
  if (outDataArr_) {
    for (const auto& out : *outDataArr_) {
      if (out->getCardData()) tiles.push_back(out->getCardData());
    }
  }
  if (pairDataArr_) {
    for (const auto& pair : *pairDataArr_) {
      const CardDataArr& own = pair->getAllSelfCardData();
      tiles.insert(tiles.end(), own.begin(), own.end());
    }
  }
  if (const auto& drawWinCards = seat_.getDrawWinCards()) {
    const CardDataArr won = CardData::createArr(*drawWinCards);
    tiles.insert(tiles.end(), won.begin(), won.end());
  }
  return tiles;
}

CardDataArr SeatHand::getAllCardData() const {
  CardDataArr tiles = handCardDataArr_.value_or(CardDataArr{});
  const CardDataArr shown = getAllShowCardData();
  tiles.insert(tiles.end(), shown.begin(), shown.end());
  return tiles;
}

const SeatHand::TingDict& SeatHand::getTingDict() {
  if (!tingDict_) {
    tingDict_.emplace();
    // Only a hand of 3n+2 tiles (14, 11, 8 and so on) has a discard to choose. For other sizes the
    // empty table is cached as the result.
    if (handCardDataArr_ && handCardDataArr_->size() % 3 == 2) {
      tingDict_ = seat_.newHandData(*handCardDataArr_)->getTingDict();
    }
  }
  return *tingDict_;
}

CardDataArr SeatHand::getEnableTingCardDataArr() {
  CardDataArr tiles;
  for (const auto& [id, waits] : getTingDict()) tiles.push_back(CardData::create(id));
  return tiles;
}

const CardDataArr& SeatHand::getEnableWinCardDataArr() {
  if (!enableWinCardDataArr_) {
    enableWinCardDataArr_.emplace();
    if (handCardDataArr_) {
      // Works on a copy, since the drawn tile is taken out just for the calculation. With 14 tiles
      // and a known draw, 13 are examined; with 14 and no draw, the result stays empty.
      CardDataArr hand = *handCardDataArr_;
      // A self-drawn tile wins exactly when it is a wait of the hand without it.
      if (hand.size() % 3 == 2 && drawCardData_) drawCardData_->removeFromArr(hand);
      if (hand.size() % 3 == 1) enableWinCardDataArr_ = seat_.newHandData(hand)->getEnableWinArr();
    }
  }
  return *enableWinCardDataArr_;
}

bool SeatHand::getIsWaitWinForDiscard(const CardDataPtr& card) {
  if (!card) return false;
  const TingDict& dict = getTingDict();
  auto it = dict.find(card->getId());
  // An entry without waits counts as no, the same as a tile that has no entry.
  return it != dict.end() && !it->second.empty();
}

bool SeatHand::firstOutCardIsTing() const {
  return outDataArr_ && !outDataArr_->empty() && outDataArr_->front()->isHasStatus(S::kTing);
}

bool SeatHand::firstOutCardIsBeenShang() const {
  if (!outDataArr_ || outDataArr_->empty()) return false;
  const SeatOutData& first = *outDataArr_->front();
  return first.isHasStatus(S::kBeChow) || first.isHasStatus(S::kBePeng) || first.isHasStatus(S::kBeGang);
}

}  // namespace mj
