/*
 * Decides doubling and ting for one robot seat, leaving other decisions to AiData. The double is
 * settled by building a win action, pricing it and handing the points to the inherited
 * getDoubleChoice.
 */
#include "table/ai/BadAiData.h"

#include "table/seat/SeatData.h"
#include "table/seat/SeatWillAction.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/Log.h"

namespace mj {

BadAiData::BadAiData(KParamsDataPtr data) : AiData(std::move(data), "笨笨") {}

// The win action does two jobs: it prices the hand, and it is itself the answer when the double is
// turned down.
SeatActionDataPtr BadAiData::getDoubleAction(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("BadAiData:getDoubleAction");
  if (!hand.getEnableWin()) return doubleAction(round, hand);
  SeatActionDataPtr win = SeatWillAction::createWillAction(&round, hand.getUid(), MjAction::kWin, nullptr, nullptr);
  if (!win) return nullptr;
  const std::optional<double> points = getWinPoints(round, hand, win);
  if (!points) return nullptr;
  return getDoubleChoice(hand, *points) ? doubleAction(round, hand) : win;
}

AiData::TingChoice BadAiData::getTingAction(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("BadAiData:getTingAction");
  round.getRemainCount();
  const auto ting = round.getPlayerCardsTingDictWithUid(hand.getUid(), true);
  // Both a missing and an empty dictionary end here, so begin() below has an entry to read.
  if (!ting || ting->empty()) return {};
  return {MjAction::kTing, CardData::create(ting->begin()->first), nullptr};
}

const AiData::EvaluationTable& BadAiData::getEvaluationTable() const {
  static const EvaluationTable table = [] {
    EvaluationTable t;
    t.edgeNeighbour = 2;
    t.twoApart = 0;
    t.farther = 0;
    return t;
  }();
  return table;
}

}  // namespace mj
