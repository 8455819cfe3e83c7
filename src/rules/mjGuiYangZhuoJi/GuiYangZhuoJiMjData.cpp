/*
 * Reads the facts of a win from the round, then scores each way of grouping the hand and keeps the
 * best list of patterns. The patterns see the win through this object, so the circumstances, melds
 * and current grouping must be set before the calculator runs. The tile questions reuse the same
 * members: they put their own melds and groupings in place of those already held, and leave the
 * kept pattern list alone.
 */
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjData.h"

#include <algorithm>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjActionSource.h"
#include "rules/mahjongLogic/MjHostValues.h"
#include "rules/mahjongLogic/MjPlayerCardsSource.h"
#include "rules/mahjongLogic/MjRoundSource.h"
#include "rules/mahjongLogic/MjWinFacts.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjCalculate.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjHandData.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"
#include "platform/base/BuildConfig.h"

namespace mj {

bool GuiYangZhuoJiMjData::initWithSeatData(const MjRoundSource* data, std::optional<int> winUid,
                                           std::optional<int> fromUid, CardDataPtr winCard, int winAction) {
  // No void suit: the tiles at the win are analysed as they are.
  const auto facts = MjWinFacts::read(data, winUid, fromUid, winCard, winAction,
                                      [](const CardDataArr& tiles, const MjPlayerCardsSource&) -> MjHandDataExPtr {
                                        return MjHandDataEx::create<GuiYangZhuoJiMjHandData>(tiles);
                                      });
  // Without readable facts the object is left as it was and nothing is scored.
  if (!facts) return false;
  readCircumstances(*data, *facts);
  shangPairDataArr_ = facts->winPlayerCards->getPairDataArr();
  handCardDataArr_ = facts->handCardDataArr;
  winCardData_ = facts->winCardData;
  score(facts->hand->getAllGroup());
  return true;
}

void GuiYangZhuoJiMjData::readCircumstances(const MjRoundSource& data, const MjWinFacts& facts) {
  isSelfDraw_ = facts.isSelfDraw;
  // A win counts as at the opening when no seat has melded yet, the winner is not the banker and
  // it is still the first turn.
  const bool atOpening = !data.hasAnyOneShang() && !facts.isBanker && facts.isFirstTurn;
  isTianTingHuPai_ = facts.winPlayerCards->getTing() || facts.lastActionKind == MjAction::kGameStart || atOpening;
  // The kong check comes first, so one call never sets both flags.
  if (facts.lastActionKind == MjAction::kMingGang) {
    isRobbingGangs_ = true;
  } else if (facts.winAction == MjAction::kDiscardGangWin) {
    isDiscardGangWin_ = true;
  }
}

void GuiYangZhuoJiMjData::score(const std::vector<PairDataArr>& groupings) {
  GuiYangZhuoJiMjCalculate calculate;
  int best = 0;
  for (const auto& grouping : groupings) {
    setHandPairDataArr(grouping);
    auto points = calculate.calulate(this);
    const int total = GuiYangZhuoJiMjCalculate::sumPoints(points ? &*points : nullptr);
    // The strict comparison keeps the first of equal totals. The plain win alone is worth 3, so
    // the first grouping already beats the starting 0.
    if (total > best) {
      best = total;
      pointDataArr_ = std::move(points);
    }
  }
}

const PointDataList* GuiYangZhuoJiMjData::getPointDataArr() const {
  const PointDataList* computed = MjData::getPointDataArr();
  if (pf::kIsRelease || !computed || computed->empty()) return computed;
  // The optional is filled even when no test record exists; the empty list then marks the stored
  // id as already looked up.
  if (!testPointDataArr_) {
    const int testId = static_cast<int>(MjHostValues::get().getDeveloperNumber(kTestGuiYangZhuoJiWinPoint));
    auto point = testId > 0 ? GuiYangZhuoJiPointDataBase::create(testId) : nullptr;
    testPointDataArr_ = point ? PointDataList{point} : PointDataList{};
  }
  return testPointDataArr_->empty() ? computed : &*testPointDataArr_;
}

int GuiYangZhuoJiMjData::getAllPoint() const {
  // The first call fixes the total, so it belongs after the win has been scored. It sums what
  // getPointDataArr hands out, so a test record changes the total too.
  if (!allPoint_) allPoint_ = GuiYangZhuoJiMjCalculate::sumPoints(getPointDataArr());
  return *allPoint_;
}

const std::vector<PairDataArr>* GuiYangZhuoJiMjData::groupsWithCard(const CardDataPtr& card,
                                                                    const CardDataArr& handCards,
                                                                    const PairDataArr& melds) {
  CardDataArr tiles = handCards;
  if (card) tiles.push_back(card);
  // The hand is kept in a member because the returned pointer refers to its groupings; the next
  // question replaces the hand and ends the use of that pointer.
  questionHand_ = MjHandDataEx::create<GuiYangZhuoJiMjHandData>(tiles);
  shangPairDataArr_ = melds;
  const std::vector<PairDataArr>& groupings = questionHand_->getAllGroup();
  if (groupings.empty()) {
    logScoringStep("allGroup is nil");
    return nullptr;
  }
  return &groupings;
}

bool GuiYangZhuoJiMjData::getIsBigPoint(const CardDataPtr& card, const CardDataArr& handCards,
                                        const PairDataArr& melds) {
  const std::vector<PairDataArr>* groupings = groupsWithCard(card, handCards, melds);
  if (!groupings) return false;
  for (const auto& grouping : *groupings) {
    setHandPairDataArr(grouping);
    // These facts are read from the grouping just set, so a hand that is plain in one grouping can
    // still be big in another.
    if (getIsAllKes() || getIsSevenPairs() || getIsFullFlush()) return true;
  }
  return false;
}

int GuiYangZhuoJiMjData::getWinPoint(const CardDataPtr& card, const CardDataArr& handCards,
                                     const PairDataArr& melds) {
  const std::vector<PairDataArr>* groupings = groupsWithCard(card, handCards, melds);
  if (!groupings) return 0;
  GuiYangZhuoJiMjCalculate calculate;
  int best = 0;
  for (const auto& grouping : *groupings) {
    setHandPairDataArr(grouping);
    // A mixed-suit hand that reads both as chows (3) and as seven pairs (13) gives 13.
    if (auto pattern = calculate.getCanWinPointData(this)) best = std::max(best, pattern->getPoint());
  }
  return best;
}

}  // namespace mj
