/*
 * Collects what scoring needs to know about one win, giving up with a logged line at the first
 * thing lacking. readRound takes the seat, tiles and last action from the round and fills the gaps
 * in the caller's arguments; read builds on it by assembling the tiles at the win and having the
 * family's makeHand analyse them.
 */
#include "rules/mahjongLogic/MjWinFacts.h"

#include "rules/mahjongLogic/MjActionSource.h"
#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/MjPlayerCardsSource.h"
#include "rules/mahjongLogic/MjRoundSource.h"

namespace mj {

namespace {

std::optional<MjWinFacts> fail(const char* line) {
  logScoringStep(line);
  return std::nullopt;
}

}  // namespace

std::optional<MjWinFacts> MjWinFacts::read(const MjRoundSource* data, std::optional<int> winUid,
                                           std::optional<int> fromUid, const CardDataPtr& winCard, int winAction,
                                           const HandMaker& makeHand, const HandCheck& isScorable) {
  auto facts = readRound(data, winUid, fromUid, winCard, winAction);
  if (!facts) return std::nullopt;
  // The tiles at the win: the drawn tile gives way to the winning tile.
  facts->tiles = facts->handCardDataArr;
  // Works on the copy, so handCardDataArr keeps the drawn tile. From 14 tiles 13 remain and the
  // winning tile makes 14 again; a hand of 13 has no drawn tile to remove and simply grows to 14.
  if (facts->drawCardData) facts->drawCardData->removeFromArr(facts->tiles);
  facts->tiles.push_back(facts->winCardData);
  facts->hand = makeHand(facts->tiles, *facts->winPlayerCards);
  // A given isScorable replaces the decomposition test rather than adding to it, and is not called
  // on a null hand.
  const bool scorable = facts->hand && (isScorable ? isScorable(*facts->hand) : !facts->hand->getAllGroup().empty());
  if (!scorable) return fail("allGroup == nil or #allGroup == 0");
  return facts;
}

std::optional<MjWinFacts> MjWinFacts::readRound(const MjRoundSource* data, std::optional<int> winUid,
                                                std::optional<int> fromUid, const CardDataPtr& winCard,
                                                int winAction) {
  if (!data || !winUid) return fail("data == nil or winId == nil");
  MjWinFacts facts;
  facts.winUid = *winUid;
  facts.winPlayerCards = data->getPlayerCardsDataWithUid(*winUid);
  if (!facts.winPlayerCards) return fail("winPlayerCards == nil");
  auto hand = facts.winPlayerCards->getHandCardDataArr();
  if (!hand) return fail("handCardDataArr == nil");
  facts.handCardDataArr = std::move(*hand);
  // Sets of three plus a pair leave 2 over, as with 14 or 11 tiles; at 13 the seat is waiting and
  // no drawn tile is read.
  if (facts.handCardDataArr.size() % 3 == 2) facts.drawCardData = facts.winPlayerCards->getDrawCardData();
  facts.lastAction = data->getLastActionData();
  if (!facts.lastAction) return fail("lastAction == nil");
  facts.winCardData = winCard ? winCard : facts.lastAction->getFirstCard();
  if (!facts.winCardData && !facts.drawCardData) return fail("winCardData == nil and drawCardData == nil");
  // Without a named winning tile the drawn tile is the one won with; it stays in the hand.
  if (!facts.winCardData) facts.winCardData = facts.drawCardData;

  facts.lastActionKind = facts.lastAction->getAction();
  facts.winAction = winAction ? winAction : facts.lastActionKind;
  // Must come before isSelfDraw: with no paying seat named, a last action by the winner itself
  // makes the win a self-draw.
  facts.fromUid = fromUid.value_or(facts.lastAction->getUid());
  facts.isSelfDraw = facts.fromUid == facts.winUid;
  facts.isBanker = facts.winUid == data->getBid();
  facts.isFirstTurn =
      facts.winPlayerCards->getOutDataCount() == 0 && facts.winPlayerCards->getDidWinCardDataCount() == 0;
  return facts;
}

}  // namespace mj
