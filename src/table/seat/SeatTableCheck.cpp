#include "table/seat/SeatTableCheck.h"

#include <algorithm>
#include <map>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {

namespace {

using Cards = SeatPlayerCardsData;

std::string uidText(const Cards& cards) { return "uid " + std::to_string(cards.getUid()); }

std::optional<std::string> handCountRefusal(const Cards& cards) {
  const std::optional<CardDataArr>& hand = cards.peekHandCardDataArr();
  if (!hand) return std::nullopt;  // a hand the table does not show
  const std::size_t melds = cards.getPairDataArr().size();
  const std::size_t tiles = hand->size() + 3 * melds;
  if (tiles == 13 || tiles == 14) return std::nullopt;
  return "the hand of " + uidText(cards) + " holds " + std::to_string(hand->size()) + " tiles and " +
         std::to_string(melds) + " melds";
}

// A dealt round always shows the own hand: without it the player would sit out the round.
std::optional<std::string> ownHandRefusal(const SeatData& round) {
  const int status = round.getStatus();
  if (status != kSeatLack && status != kSeatPlaying) return std::nullopt;
  const int own = round.getSelfUid();
  if (!round.getPlayerDataWithUid(own)) return std::nullopt;  // a table the player only watches
  const auto cards = round.getPlayerCardsDataWithUid(own);
  if (cards && cards->peekHandCardDataArr()) return std::nullopt;
  return "the own hand of uid " + std::to_string(own) + " is not dealt";
}

bool isSet(const std::vector<int>& ids, std::size_t copies) {
  return ids.size() == copies && std::all_of(ids.begin(), ids.end(), [&](int id) { return id == ids.front(); });
}

bool isRun(std::vector<int> ids) {
  if (ids.size() != 3) return false;
  std::sort(ids.begin(), ids.end());
  const CardDataArr tiles = CardData::createArr(ids);
  if (tiles.size() != 3) return false;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]->isOrdinalCard() || tiles[i]->getType() != tiles[0]->getType() ||
        tiles[i]->getNum() != tiles[0]->getNum() + static_cast<int>(i)) {
      return false;
    }
  }
  return true;
}

// A peng or kong comes in its stored form, its one tile id once, or with the id repeated for each
// of its tiles; a chow always holds its three ids.
bool isSetOf(const std::vector<int>& ids, std::size_t copies) { return ids.size() == 1 || isSet(ids, copies); }

bool isMeldShape(const PairData& meld) {
  switch (meld.getAction()) {
    case MjPairType::kChow: return isRun(meld.getCards());
    case MjPairType::kPeng: return isSetOf(meld.getCards(), 3);
    case MjPairType::kChowGang:
    case MjPairType::kMingGang:
    case MjPairType::kAnGang: return isSetOf(meld.getCards(), 4);
    default: return true;
  }
}

std::optional<std::string> meldRefusal(const Cards& cards) {
  for (const auto& meld : cards.getPairDataArr()) {
    if (!isMeldShape(*meld)) return "a meld of " + uidText(cards) + " is no meld: " + meld->toTable().dump();
  }
  return std::nullopt;
}

// Every tile the table shows, each counted once: a claimed discard lies in its discarder's list,
// so a meld counts the tiles its owner put in; a discard won on may lie in the winner's hand too
// and is left out.
void countKnownTiles(const Cards& cards, std::map<int, int>& counts) {
  if (const auto& hand = cards.peekHandCardDataArr()) {
    for (const auto& tile : *hand) ++counts[tile->getId()];
  }
  for (const auto& meld : cards.getPairDataArr()) {
    for (const auto& tile : meld->getAllSelfCardData()) ++counts[tile->getId()];
  }
  if (const auto& outs = cards.getOutDataArr()) {
    for (const auto& out : *outs) {
      if (!out->isHasStatus(MjDiscardStatus::kBeWin)) ++counts[out->getCard()];
    }
  }
}

std::optional<std::string> copiesRefusal(const SeatData& round) {
  std::map<int, int> counts;
  for (const auto& cards : round.getPlayerCardsDataArr()) countKnownTiles(*cards, counts);
  for (const auto& [id, count] : counts) {
    if (count > SeatTableCheck::kCopiesOfATile) {
      return "the tile " + std::to_string(id) + " is known " + std::to_string(count) + " times, more than a set holds";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SeatTableCheck::refusal(const SeatData& round) {
  for (const auto& cards : round.getPlayerCardsDataArr()) {
    if (auto refused = handCountRefusal(*cards)) return refused;
    if (auto refused = meldRefusal(*cards)) return refused;
  }
  if (auto refused = ownHandRefusal(round)) return refused;
  return copiesRefusal(round);
}

}  // namespace mj
