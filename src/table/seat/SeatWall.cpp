/*
 * Works out which tiles are unseen by taking the tiles of the seats out of a full set, then serves
 * counts and draws from that list. The list is made once and kept, so whoever draws a tile must
 * also remove it here. Draws are chosen in one step and removed in another. The compass count is
 * computed separately from hand sizes, because hidden hands cannot be subtracted tile by tile.
 */
#include "table/seat/SeatWall.h"

#include <algorithm>

#include "table/seat/SeatData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "table/ai/AiSeatHand.h"
#include "services/utils/Log.h"
#include "platform/base/Random.h"

namespace mj {

// A round with 27 ids, for example, gives 108 tiles.
CardDataArr SeatWall::getAllCardData() const {
  CardDataArr all;
  for (int id : round_.getAllCardId()) {
    for (int copy = 0; copy < 4; ++copy) all.push_back(CardData::create(id));
  }
  return all;
}

const CardDataArr& SeatWall::getRemainCardDataArr() const {
  // Counted only once: later changes to the hands do not alter the list, which then shrinks
  // through removeRemainCard().
  if (!remainCardDataArr_) {
    CardDataArr remain = getAllCardData();
    for (const auto& cards : round_.getPlayerCardsDataArr()) {
      for (const CardDataPtr& card : cards->getAllCardData()) card->removeFromArr(remain);
    }
    remainCardDataArr_ = std::move(remain);
  }
  return *remainCardDataArr_;
}

int SeatWall::getRemainCountWithCardId(int id) const {
  int count = 0;
  for (const CardDataPtr& card : getRemainCardDataArr()) count += card->getId() == id ? 1 : 0;
  return count;
}

// With 34 ids, four hidden hands at the start and nothing shown, 136 less 14 for the banker and 39
// for the others leaves 83.
int SeatWall::getWallCount() const {
  int left = 4 * static_cast<int>(round_.getAllCardId().size());
  for (const auto& seat : round_.getPlayerCardsDataArr()) {
    const auto hand = seat->getHandCardDataArr();
    left -= hand ? static_cast<int>(hand->size()) : hiddenHandCount(*seat);
    left -= static_cast<int>(seat->getAllShowCardData().size());
  }
  return std::max(left, 0);
}

// A seat that has just claimed its second meld holds 13 - 6 + 1 = 8 tiles until it discards.
int SeatWall::hiddenHandCount(const SeatPlayerCardsData& seat) const {
  int count = 13 - 3 * static_cast<int>(seat.getPairDataArr().size());
  const auto& last = round_.getLastActionData();
  // A missing last action counts as the game start, so the second branch below can rely on last
  // being set.
  const int kind = last ? last->getAction() : MjAction::kGameStart;
  if (kind == MjAction::kGameStart) {
    if (seat.getUid() == round_.getBid()) ++count;  // the banker's 14th tile
  } else if (last->getUid() == seat.getUid() && (kind == MjAction::kDraw || kind == MjAction::kGangDraw ||
                                                 kind == MjAction::kPeng || kind == MjAction::kChow)) {
    ++count;  // drawn or claimed, not yet discarded
  }
  return std::max(count, 0);
}

// With 1 copy unseen and 2 in other known hands the result is 3.
int SeatWall::getRemainShowCountWithCardId(int uid, int id) const {
  int count = getRemainCountWithCardId(id);
  for (const auto& cards : round_.getPlayerCardsDataArr()) {
    if (cards->getUid() == uid) continue;
    const auto hand = cards->getHandCardDataArr();
    // The tiles of a hidden hand were never subtracted, so they are already in the unseen count.
    if (!hand) continue;
    for (const CardDataPtr& card : *hand) count += card->getId() == id ? 1 : 0;
  }
  return count;
}

std::optional<int> SeatWall::getOneRemainCardId(int wanted) const {
  const CardDataArr& remain = getRemainCardDataArr();
  if (remain.empty()) return std::nullopt;
  if (wanted > 0 && getRemainCountWithCardId(wanted) > 0) {
    printInfo("要求摸指定牌：cardId=%d", wanted);
    return wanted;
  }
  // The pick is among copies, not ids, so a tile with three unseen copies has three entries.
  const int index = pf::random().next(0, static_cast<int>(remain.size()) - 1);
  return remain[static_cast<std::size_t>(index)]->getId();
}

void SeatWall::removeRemainCard(int id) {
  // Makes sure the list exists before it is dereferenced.
  getRemainCardDataArr();
  CardData(id).removeFromArr(*remainCardDataArr_);
}

bool SeatWall::drawAndDiscardOneCardForWeakGame(int uid) {
  auto cards = round_.getPlayerCardsDataWithUid(uid);
  if (!cards) return false;
  const std::optional<int> id = getOneRemainCardId();
  if (!id) return false;
  // The list was counted before this discard joined the seat, so the tile is removed once, below.
  // A refused discard leaves the wall as it was.
  if (!cards->addOutCard(CardData::create(*id))) return false;
  removeRemainCard(*id);
  return true;
}

std::map<int, int> SeatWall::dealModelBarredMap(const std::shared_ptr<SeatPlayerCardsData>& drawer,
                                                bool barOwnWaits) const {
  for (const auto& cards : round_.getPlayerCardsDataArr()) {
    const AiSeatHand hand(cards);
    if (!hand.ai_isDealCardPlayer()) continue;
    // The first seat with an arranged deal decides alone; later seats are not looked at.
    if (cards->getUid() == round_.getSelfUid() || cards == drawer) return {};
    std::map<int, int> counts = hand.ai_disabelDrawCardCountMap();
    if (barOwnWaits && drawer) {
      // Four is every copy, and it replaces a lower count already set for that tile.
      for (const CardDataPtr& wait : drawer->getEnableWinCardDataArr()) counts[wait->getId()] = 4;
    }
    return counts;
  }
  return {};
}

}  // namespace mj
