/*
 * Steers a seat towards the tiles that remain of its deal-model hand, which remainModel fetches
 * afresh for the decisions that need it. Discarding and drawing compare hand and model in opposite
 * directions: hand tiles outside the model are put out, and model tiles absent from the hand are
 * wanted. Pungs and kongs are tried on a copy of the model first, and keepsWaits has to accept
 * what is left. Where the model gives no discard, the choice falls back to AiData.
 */
#include "table/ai/BestAiData.h"

#include <algorithm>

#include "table/seat/SeatData.h"
#include "table/ai/AiSeatHand.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjHandDataEx.h"
#include "services/utils/Log.h"
#include "platform/base/Random.h"

namespace mj {

namespace {

// The size must be at least 1, since 0 would ask for a number from 0 to -1; callers test their
// list for emptiness first.
int randomIndex(std::size_t size) { return pf::random().next(0, static_cast<int>(size) - 1); }

int countOf(const CardDataArr& list, int id) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [id](const CardDataPtr& c) { return c->getId() == id; }));
}

// The tiles of `from` that `minus` does not cover, copy by copy.
CardDataArr subtractCopies(CardDataArr from, const CardDataArr& minus) {
  // `from` is the function's own copy of the list, so the caller's hand or model keeps its length.
  // A hand of 5, 5, 7 against a model of 5, 7 leaves one 5.
  for (const CardDataPtr& card : minus) card->removeFromArr(from);
  return from;
}

}  // namespace

BestAiData::BestAiData(KParamsDataPtr data) : AiData(std::move(data), "极好") {}

bool BestAiData::getDoubleChoice(SeatPlayerCardsData& hand, double points) const {
  // The first double is always taken; later ones ask the K row.
  if (hand.getDouble() == 0) return true;
  return AiData::getDoubleChoice(hand, points);
}

std::optional<int> BestAiData::getWinAction(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("BestAiData:getWinAction");
  if (round.getEnableWinMore() || hand.getDrawCardData()) return MjAction::kWin;
  return std::nullopt;
}

AiData::TingChoice BestAiData::getTingAction(SeatData&, SeatPlayerCardsData&) {
  print_ai("BestAiData:getTingAction");
  return {};
}

PairDataPtr BestAiData::getChowPairData(SeatData&, SeatPlayerCardsData&) {
  print_ai("BestAiData:getChowPairData");
  return nullptr;
}

CardDataArr BestAiData::remainModel(SeatData& round, SeatPlayerCardsData& hand) {
  return CardData::createArr(AiSeatHand(round.getPlayerCardsDataWithUid(hand.getUid())).ai_getRemianDealHandCardDataArr());
}

bool BestAiData::removeCardData(CardDataArr& list, int id, int n) {
  // Counting before erasing makes the removal all or nothing, which getGangPairData relies on
  // where it ignores the result.
  if (countOf(list, id) < n) return false;
  for (auto it = list.end(); n > 0 && it != list.begin();) {
    --it;
    if ((*it)->getId() == id) {
      // erase returns the position after the removed tile, and the next step back lands on the
      // tile before it, so none is skipped.
      it = list.erase(it);
      --n;
    }
  }
  return true;
}

bool BestAiData::keepsWaits(SeatPlayerCardsData& hand, const CardDataArr& rest) {
  if (rest.empty()) return false;
  const CardDataArr waits = hand.newHandData(rest)->getEnableWinArr();
  if (waits.empty()) return false;
  // Without reserved tiles the loop has nothing to check, and a single wait of any kind is enough.
  for (const CardDataPtr& reserved : hand.getDealWinCardDataArr().value_or(CardDataArr{})) {
    if (countOf(waits, reserved->getId()) == 0) return false;
  }
  return true;
}

PairDataPtr BestAiData::getPengPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("BestAiData:getPengPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  if (!last || !last->getFirstCard()) return nullptr;
  CardDataArr model = remainModel(round, hand);
  // The model itself has to contain three copies, the claimed tile included; a mere pair in it
  // refuses the pung. What remains must still be ready.
  if (!removeCardData(model, last->getFirstCard()->getId(), 3) || !keepsWaits(hand, model)) return nullptr;
  return hand.getPeng(last->getFirstCard());
}

PairDataPtr BestAiData::getGangPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("BestAiData:getGangPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  if (!last) return nullptr;
  const auto candidates = hand.getGangArr(last->getFirstCard());
  if (!candidates) return nullptr;
  const CardDataArr model = remainModel(round, hand);
  // Candidates are tried in the order given, and the first that leaves the model waiting is taken.
  for (const PairDataPtr& candidate : *candidates) {
    if (candidate->getCards().empty()) continue;
    const int id = candidate->getCards().front();
    // Each candidate starts from the full model, so tiles removed for a rejected one do not count
    // against the next.
    CardDataArr rest = model;
    const int kind = candidate->getAction();
    if (kind == MjAction::kChowGang || kind == MjAction::kAnGang) {
      if (!removeCardData(rest, id, 3)) continue;
      // The fourth copy goes only if the model has one: a model with 5, 5, 5 passes this step as
      // well as one with 5, 5, 5, 5.
      if (kind == MjAction::kAnGang) removeCardData(rest, id, 1);
    } else if (kind == MjAction::kMingGang) {
      // The added tile may lie outside the model; then nothing is removed and the whole model is
      // tested.
      removeCardData(rest, id, 1);
    }
    if (keepsWaits(hand, rest)) return candidate;
  }
  return nullptr;
}

CardDataPtr BestAiData::getDiscardCardData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("BestAiData:getDiscardCardData uid:%d", hand.getUid());
  CardDataPtr tile = getModelDiscardCardData(round, hand);
  if (!tile) return AiData::getDiscardCardData(round, hand);
  showDiscardToast(hand);
  return tile;
}

CardDataPtr BestAiData::getModelDiscardCardData(SeatData& round, SeatPlayerCardsData& hand) {
  if (hand.getOnlyEnableDiscardDrawCard()) return hand.getDrawCardData();
  const CardDataArr model = remainModel(round, hand);
  if (!model.empty()) {
    // The comparison goes by copies, so a third 5 is surplus when the model holds two. One surplus
    // tile is put out at random.
    const CardDataArr extra = subtractCopies(hand.getHandCardDataArr().value_or(CardDataArr{}), model);
    if (!extra.empty()) return extra[static_cast<std::size_t>(randomIndex(extra.size()))];
    // The hand is the model: put out its best ready discard unless it would extend an exposed pung.
    const CardDataPtr ting = getMaxCountWaitWinTingCardData(round, hand).second;
    if (ting && !(hand.getEnableGang() && hand.getMingGang(ting))) return ting;
  }
  return nullptr;
}

CardDataPtr BestAiData::getDrawCardData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("BestAiData:getDrawCardData uid:%d", hand.getUid());
  const KParamsDataPtr& row = getData();
  // A missing row gives both chances as 0, which a roll from 1 to 100 never meets. A chance of 30
  // succeeds on rolls 1 to 30, and 100 succeeds on every roll.
  const int drawPro = row ? row->getBestDrawPro() : 0;
  const int winPro = row ? row->getBestDrawWinPro() : 0;
  const CardDataArr model = remainModel(round, hand);
  // Stays 0 unless a particular tile is chosen below; 0 goes with the labels for a random draw.
  int wanted = 0;
  std::string label = "随机牌";
  if (model.empty()) {
    printInfo("BestAiData:getDrawCardData no model hand uid:%d", hand.getUid());
  } else if (const CardDataArr missing = subtractCopies(model, hand.getHandCardDataArr().value_or(CardDataArr{}));
             !missing.empty()) {
    if (pf::random().next(1, 100) <= drawPro) {
      wanted = missing[static_cast<std::size_t>(randomIndex(missing.size()))]->getId();
      label = "牌型牌";
    } else {
      label = "随机牌 " + std::to_string(drawPro);
    }
  } else if (pf::random().next(1, 100) <= winPro) {
    std::vector<int> unseen;
    const CardDataArr& waits = hand.getEnableWinCardDataArr();
    for (const CardDataPtr& wait : waits) {
      // A listed wait enters once whatever its number of remaining copies, so the pick below is
      // not weighted by copies. Waits with none remaining are left out.
      if (round.getRemainShowCountWithCardId(hand.getUid(), wait->getId()) > 0) unseen.push_back(wait->getId());
    }
    if (!unseen.empty()) wanted = unseen[static_cast<std::size_t>(randomIndex(unseen.size()))];
    label = !unseen.empty() ? "自摸牌" : waits.empty() ? "随机牌（未下叫）" : "随机牌（没自摸牌）";
  } else {
    label = "随机牌 " + std::to_string(winPro);
  }
  // The round has the last word on the tile: when it returns no id, the method returns null,
  // though the toast is still shown.
  const std::optional<int> id = round.getOneRemainCardId(wanted);
  showDrawToast(hand, label);
  return id ? CardData::create(*id) : nullptr;
}

}  // namespace mj
