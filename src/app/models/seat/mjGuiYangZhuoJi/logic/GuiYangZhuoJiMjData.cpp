/*
 * Scores a win in the GuiYangZhuoJi game and answers what a hand would be worth if a given tile
 * completed it. For a real win, initWithSeatData checks the round, divides the winning tiles into
 * groupings, records the circumstances and lets score keep the patterns of the highest-scoring
 * grouping; getPointDataArr and getAllPoint then read that result. The what-if questions go
 * through groupsWithCard instead, which sets the same meld and grouping fields that scoring uses.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"

#include <algorithm>

#include "app/models/seat/mahjongLogic/MjAction.h"
#include "app/models/seat/mahjongLogic/MjActionSource.h"
#include "app/models/seat/mahjongLogic/MjHostValues.h"
#include "app/models/seat/mahjongLogic/MjPlayerCardsSource.h"
#include "app/models/seat/mahjongLogic/MjRoundSource.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjCalculate.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjHandData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"
#include "platform/base/BuildConfig.h"

namespace mj {

namespace {

bool fail(const char* line) {
  logScoringStep(line);
  return false;
}

}  // namespace

bool GuiYangZhuoJiMjData::initWithSeatData(const MjRoundSource* data, std::optional<int> winUid,
                                           std::optional<int> fromUid, CardDataPtr winCard, int winAction) {
  if (!data || !winUid) return fail("data == nil or winId == nil");
  const MjPlayerCardsSource* winner = data->getPlayerCardsDataWithUid(*winUid);
  if (!winner) return fail("winPlayerCards == nil");
  auto handCardDataArr = winner->getHandCardDataArr();
  if (!handCardDataArr) return fail("handCardDataArr == nil");
  // A full hand is sets of three plus a pair, so 14, 11, 8, 5 or 2 tiles leave 2 after division by
  // 3 and a drawn tile is looked for. With 13 tiles the remainder is 1 and the winning tile is
  // simply added.
  CardDataPtr drawCardData = handCardDataArr->size() % 3 == 2 ? winner->getDrawCardData() : nullptr;
  const MjActionSource* lastAction = data->getLastActionData();
  if (!lastAction) return fail("lastAction == nil");
  CardDataPtr winCardData = winCard ? winCard : lastAction->getFirstCard();
  if (!winCardData && !drawCardData) return fail("winCardData == nil and drawCardData == nil");
  if (!winCardData) winCardData = drawCardData;

  // The tiles at the win: the drawn tile gives way to the winning tile.
  CardDataArr tiles = *handCardDataArr;
  if (drawCardData) drawCardData->removeFromArr(tiles);
  tiles.push_back(winCardData);
  auto hand = MjHandDataEx::create<GuiYangZhuoJiMjHandData>(tiles);
  const std::vector<PairDataArr>& groupings = hand->getAllGroup();
  if (groupings.empty()) return fail("allGroup == nil or #allGroup == 0");

  // The patterns read these fields through this object, so they are filled before score runs. A
  // missing fromUid means the seat of the last action, and a winAction of 0 means that action's
  // kind.
  readCircumstances(*data, *winner, *winUid, fromUid.value_or(lastAction->getUid()),
                    winAction ? winAction : lastAction->getAction());
  shangPairDataArr_ = winner->getPairDataArr();
  handCardDataArr_ = *handCardDataArr;
  winCardData_ = winCardData;
  score(groupings);
  return true;
}

void GuiYangZhuoJiMjData::readCircumstances(const MjRoundSource& data, const MjPlayerCardsSource& winner, int winUid,
                                            int fromUid, int winAction) {
  const int lastKind = data.getLastActionData()->getAction();
  isSelfDraw_ = winUid == fromUid;
  const bool atOpening = !data.hasAnyOneShang() && winUid != data.getBid() && winner.getOutDataCount() == 0 &&
                         winner.getDidWinCardDataCount() == 0;
  isTianTingHuPai_ = winner.getTing() || lastKind == MjAction::kGameStart || atOpening;
  // The last action outranks winAction, so a win right after kMingGang does not raise the discard
  // flag as well.
  if (lastKind == MjAction::kMingGang) {
    isRobbingGangs_ = true;
  } else if (winAction == MjAction::kDiscardGangWin) {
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
    // Strictly greater, so a tie keeps the earlier grouping: totals 3, 5, 5 keep the second. If no
    // total is above 0, pointDataArr_ is not written.
    if (total > best) {
      best = total;
      pointDataArr_ = std::move(points);
    }
  }
}

const PointDataList* GuiYangZhuoJiMjData::getPointDataArr() const {
  const PointDataList* computed = MjData::getPointDataArr();
  if (pf::kIsRelease || !computed || computed->empty()) return computed;
  // An empty list records that there is no test point, unlike an unset one, so the host is asked
  // once per object.
  if (!testPointDataArr_) {
    const int testId = static_cast<int>(MjHostValues::get().getDeveloperNumber(kTestGuiYangZhuoJiWinPoint));
    auto point = testId > 0 ? GuiYangZhuoJiPointDataBase::create(testId) : nullptr;
    testPointDataArr_ = point ? PointDataList{point} : PointDataList{};
  }
  return testPointDataArr_->empty() ? computed : &*testPointDataArr_;
}

int GuiYangZhuoJiMjData::getAllPoint() const {
  // The total is kept from the first call on, so it is to be read after initWithSeatData has
  // scored.
  if (!allPoint_) allPoint_ = GuiYangZhuoJiMjCalculate::sumPoints(getPointDataArr());
  return *allPoint_;
}

const std::vector<PairDataArr>* GuiYangZhuoJiMjData::groupsWithCard(const CardDataPtr& card,
                                                                    const CardDataArr& handCards,
                                                                    const PairDataArr& melds) {
  CardDataArr tiles = handCards;
  if (card) tiles.push_back(card);
  // Kept in a member because the returned pointer refers to this hand's groupings; the next call
  // replaces them.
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
    // Each grouping is tried because one hand can divide in several ways: 111222333 is 123 three
    // times, or 111, 222 and 333.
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
    // The highest pattern counts here, not a sum: groupings worth 5 and 10 give 10, and a hand
    // without a pattern gives 0.
    if (auto pattern = calculate.getCanWinPointData(this)) best = std::max(best, pattern->getPoint());
  }
  return best;
}

}  // namespace mj
