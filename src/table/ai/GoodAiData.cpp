/*
 * Decides which melds a stronger robot claims and whether it takes a ready hand, after asking
 * which special hand is being pursued. Each claim method fetches its candidates for the first card
 * of the round's last action and returns null to pass. Seven pairs rules out every claim, all
 * pungs rules out runs only, and a pursued flush rules out melds of another suit as well as the
 * ready choice. The pursuit is worked out again on each call, so nothing is remembered between
 * calls.
 */
#include "table/ai/GoodAiData.h"

#include "table/seat/SeatData.h"
#include "table/ai/AiSeatHand.h"
#include "services/utils/Log.h"
#include "platform/base/Random.h"

namespace mj {

namespace {

// The suit of the full flush the hand pursues; 0 when it pursues none.
int flushSuit(SeatData& round, SeatPlayerCardsData& hand) {
  // The seat is looked up in the round by uid, so the judgement does not rest on the object passed
  // in.
  return AiSeatHand(round.getPlayerCardsDataWithUid(hand.getUid())).ai_isDoQingyise(round).second;
}

bool pursuesSevenPairs(SeatData& round, SeatPlayerCardsData& hand) {
  return AiSeatHand(round.getPlayerCardsDataWithUid(hand.getUid())).ai_isDoQiduizi(round);
}

bool pursuesAllPungs(SeatData& round, SeatPlayerCardsData& hand) {
  return AiSeatHand(round.getPlayerCardsDataWithUid(hand.getUid())).ai_isDoPengpenghu(round);
}

// A meld of another suit than the pursued flush is refused; without a flush every suit passes.
bool fitsFlush(int suit, const PairDataPtr& pair) {
  // A null pair passes too, so getPengPairData can test a missing meld and simply hand its null
  // on.
  return suit <= 0 || !pair || !pair->getCardData() || pair->getCardData()->getType() == suit;
}

}  // namespace

GoodAiData::GoodAiData(KParamsDataPtr data) : AiData(std::move(data), "较好") {}

AiData::TingChoice GoodAiData::getTingAction(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("GoodAiData:getTingAction");
  if (flushSuit(round, hand) > 0) return {};
  return AiData::getTingAction(round, hand);
}

PairDataPtr GoodAiData::getChowPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("GoodAiData:getChowPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  if (!last || pursuesSevenPairs(round, hand) || pursuesAllPungs(round, hand) || hand.getIsXiaJiao()) return nullptr;
  const auto candidates = hand.getChowArr(last->getFirstCard());
  if (!candidates || candidates->empty()) return nullptr;
  // One candidate is drawn before the suit test, and a refused draw is not replaced by another.
  // The emptiness check above keeps the upper bound from becoming -1.
  const PairDataPtr& chow = (*candidates)[static_cast<std::size_t>(
      pf::random().next(0, static_cast<int>(candidates->size()) - 1))];
  return fitsFlush(flushSuit(round, hand), chow) ? chow : nullptr;
}

PairDataPtr GoodAiData::getPengPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("GoodAiData:getPengPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  if (!last || pursuesSevenPairs(round, hand) || hand.getIsXiaJiao()) return nullptr;
  PairDataPtr peng = hand.getPeng(last->getFirstCard());
  return fitsFlush(flushSuit(round, hand), peng) ? peng : nullptr;
}

PairDataPtr GoodAiData::getGangPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("GoodAiData:getGangPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  // getIsXiaJiao() does not stop a gang here, while it does stop a chow or a peng.
  if (!last || pursuesSevenPairs(round, hand)) return nullptr;
  const auto candidates = hand.getGangArr(last->getFirstCard());
  if (!candidates) return nullptr;
  const int suit = flushSuit(round, hand);
  PairDataArr fitting;
  for (const PairDataPtr& candidate : *candidates) {
    // Filtering comes before the draw: with suit 2 and candidates of suits 1, 2 and 2, the draw is
    // between the last two.
    if (fitsFlush(suit, candidate)) fitting.push_back(candidate);
  }
  if (fitting.empty()) return nullptr;
  return fitting[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(fitting.size()) - 1))];
}

}  // namespace mj
