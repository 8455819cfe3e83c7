/*
 * Answers questions about the seats of one round by reading their hands through the round object.
 * The waiting queries build a trial win for each tile, let the round score it and pair the points
 * with a count of remaining copies. The queries for other seats walk the seats in their stored
 * order and filter them. The results are built anew on each call, and the one query that alters a
 * hand while it works restores it.
 */
#include "table/seat/SeatWaitQueries.h"

#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/Log.h"

namespace mj {

// No value means the uid is not seated or its hand waits on nothing. A list that is present may
// still be empty, when the round scores none of the waits.
std::optional<std::vector<std::shared_ptr<SeatWaitWinData>>> SeatWaitQueries::getPlayerCardsWaitWinArrWithUid(
    int uid) const {
  auto cards = round_.getPlayerCardsDataWithUid(uid);
  if (!cards) {
    printInfo("SeatData:getPlayerCardsWaitWinArrWithUid uid %d is not seated", uid);
    return std::nullopt;
  }
  const CardDataArr waits = cards->getEnableWinCardDataArr();
  if (waits.empty()) return std::nullopt;
  std::vector<std::shared_ptr<SeatWaitWinData>> list;
  for (const CardDataPtr& tile : waits) {
    // -1 as the discarder: no seated player, the banker included, counts as feeding the tile.
    std::shared_ptr<MjData> score = round_.newMjData(uid, -1, CardData::create(tile->getId()), MjAction::kChowWin);
    // A wait the round cannot score is left out rather than shown with 0 points.
    if (!score) continue;
    list.push_back(
        SeatWaitWinData::create(pf::Table{{"id", tile->getId()},
                                          {"point", score->getAllPoint()},
                                          {"count", round_.getRemainShowCountWithCardId(uid, tile->getId())}}));
  }
  return list;
}

// Each discard is tried by putting a hand without that tile in place, scoring each of its waits
// and putting the full hand back. The seat's real hand object is used, so the round must not be
// read by others in between.
std::optional<std::map<int, std::vector<std::shared_ptr<SeatWaitWinData>>>>
SeatWaitQueries::getPlayerCardsTingDictWithUid(int uid, bool unseenOnly) const {
  auto cards = round_.getPlayerCardsDataWithUid(uid);
  if (!cards) return std::nullopt;
  const SeatPlayerCardsData::TingDict ting = cards->getTingDict();  // a copy: the hand changes below
  if (ting.empty()) return std::nullopt;
  const std::optional<CardDataArr> hand = cards->getHandCardDataArr();
  // The unseen tiles are counted now, with the whole hand in place: scoring below takes a tile out
  // of the hand for a moment and would otherwise count it as unseen for the rest of the round.
  round_.getRemainCardDataArr();
  std::map<int, std::vector<std::shared_ptr<SeatWaitWinData>>> dict;
  for (const auto& [discardId, waits] : ting) {
    // Skipped before the map is touched, so such a discard gets no key. A discard whose waits all
    // fail to score does keep its key, with an empty list.
    if (waits.empty() || !hand) continue;
    std::vector<std::shared_ptr<SeatWaitWinData>>& list = dict[discardId];
    for (const CardDataPtr& wait : waits) {
      CardDataArr without = *hand;
      // When the hand holds no such tile there is nothing to take out, and the wait is passed over
      // with the hand untouched.
      if (!CardData(discardId).removeFromArr(without).first) continue;
      cards->setHandCardDataArr(without);
      std::shared_ptr<MjData> score = round_.newMjData(uid, -1, CardData::create(wait->getId()), MjAction::kChowWin);
      cards->setHandCardDataArr(hand);  // the taken copy goes back in its place, scored or not
      if (!score) continue;
      const int count = unseenOnly ? round_.getRemainCountWithCardId(wait->getId())
                                   : round_.getRemainShowCountWithCardId(uid, wait->getId());
      list.push_back(
          SeatWaitWinData::create(pf::Table{{"id", wait->getId()}, {"point", score->getAllPoint()}, {"count", count}}));
    }
  }
  return dict;
}

std::vector<int> SeatWaitQueries::getOtherUids(int uid) const {
  std::vector<int> uids;
  for (const auto& cards : round_.getPlayerCardsDataArr()) {
    if (cards->getUid() != uid) uids.push_back(cards->getUid());
  }
  return uids;
}

std::vector<int> SeatWaitQueries::getOtherNotWinAndPlayUids(int uid) const {
  std::vector<int> uids;
  for (const auto& cards : round_.getPlayerCardsDataArr()) {
    if (cards->getUid() != uid && !cards->isDidWin() && round_.getIsPlayingWithUid(cards->getUid())) {
      uids.push_back(cards->getUid());
    }
  }
  return uids;
}

std::vector<int> SeatWaitQueries::getOtherPlayUids(int uid) const {
  std::vector<int> uids;
  for (const auto& cards : round_.getPlayerCardsDataArr()) {
    // Goes by the charge status alone, so a seat that has won is still listed while its status is
    // kInit.
    if (cards->getUid() != uid && cards->getChargeStatus() == ChargeStatus::kInit) uids.push_back(cards->getUid());
  }
  return uids;
}

// Here uid is the seat whose tile is being answered, not the one asking. An asking seat passes
// itself as exceptUid so as not to be listed as its own rival, and without a kind the choice is
// left to isEnableShang.
std::vector<int> SeatWaitQueries::getOtherEnableShangUids(int uid, int lastActionKind, const CardDataPtr& card,
                                                          std::optional<int> exceptUid, std::optional<int> kind) const {
  std::vector<int> uids;
  for (const auto& cards : round_.getPlayerCardsDataArr()) {
    const int other = cards->getUid();
    if (other == uid || (exceptUid && other == *exceptUid)) continue;
    if (cards->isEnableShang(uid, lastActionKind, card, kind)) uids.push_back(other);
  }
  return uids;
}

std::vector<int> SeatWaitQueries::getOtherEnableWinUids(int uid, const CardDataPtr& card, int kind) const {
  std::vector<int> uids;
  for (const auto& cards : round_.getPlayerCardsDataArr()) {
    if (cards->getUid() != uid && cards->isEnableWin(uid, card, kind)) uids.push_back(cards->getUid());
  }
  return uids;
}

// With seats 1, 2, 3 in turn order and banker 1, a query for 3 checks the first discard of 2, then
// that of 1, and stops. The banker has no seat before it, so its own ting is enough.
bool SeatWaitQueries::isTianTingWithUid(int uid) const {
  auto cards = round_.getPlayerCardsDataWithUid(uid);
  if (!cards || !cards->firstOutCardIsTing()) return false;
  const int banker = round_.getBid();
  if (uid == banker) return true;
  // Back along the previous-seat links to the banker: no first discard may have been claimed.
  std::optional<int> left = cards->getLeftUid();
  // The walk takes at most as many steps as there are seats, so links that never reach the banker
  // cannot loop forever.
  for (std::size_t guard = 0; left && guard < round_.getPlayerCardsDataArr().size(); ++guard) {
    auto before = round_.getPlayerCardsDataWithUid(*left);
    if (!before || *left == uid) break;
    if (before->firstOutCardIsBeenShang()) return false;
    // Tested after the claim check, so the banker's own first discard counts too.
    if (*left == banker) break;
    left = before->getLeftUid();
  }
  return true;
}

}  // namespace mj
