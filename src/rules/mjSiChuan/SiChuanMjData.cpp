/*
 * Builds the Sichuan win record from a round and scores it. The facts are read first, then the
 * flags, then each way of grouping the hand is scored and the best one kept. The getters serve
 * that result, and outside release builds a host value can replace the pattern list.
 */
#include "rules/mjSiChuan/SiChuanMjData.h"

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjHostValues.h"
#include "rules/mahjongLogic/MjPlayerCardsSource.h"
#include "rules/mahjongLogic/MjRoundSource.h"
#include "rules/mahjongLogic/MjWinFacts.h"
#include "rules/mjSiChuan/SiChuanMjCalculate.h"
#include "rules/mjSiChuan/SiChuanMjHandData.h"
#include "rules/mjSiChuan/SiChuanPointDataBase.h"
#include "platform/base/BuildConfig.h"

namespace mj {

bool SiChuanMjData::initWithSeatData(const MjRoundSource* data, std::optional<int> winUid,
                                     std::optional<int> fromUid, CardDataPtr winCard, int winAction) {
  auto facts = MjWinFacts::read(data, winUid, fromUid, winCard, winAction,
                                [](const CardDataArr& tiles, const MjPlayerCardsSource& winner) -> MjHandDataExPtr {
                                  return SiChuanMjHandData::createWithLack(tiles, winner.getLack().value_or(0));
                                });
  if (!facts) return false;
  // The flags must be set before score, since calulate reads them from this object.
  readFlags(*data, *facts);
  shangPairDataArr_ = facts->winPlayerCards->getPairDataArr();
  handCardDataArr_ = facts->handCardDataArr;
  winCardData_ = facts->winCardData;
  score(facts->hand->getAllGroup());
  return true;
}

void SiChuanMjData::readFlags(const MjRoundSource& data, const MjWinFacts& facts) {
  isSelfDraw_ = facts.isSelfDraw;
  // A win straight after the deal is the only case for the first flag; the other needs a
  // non-banker's self-draw on the first turn with no meld on the table.
  if (facts.lastActionKind == MjAction::kGameStart) {
    isTianHu_ = true;
  } else if (!data.hasAnyOneShang() && !facts.isBanker) {
    isDiHu_ = facts.isSelfDraw && facts.isFirstTurn;
  }
  // One chain, so at most one of the three kong-related flags is raised per call.
  if (facts.lastActionKind == MjAction::kMingGang) {
    isRobbingGangs_ = true;
  } else if (facts.lastActionKind == MjAction::kGangDraw) {
    isGangWin_ = true;
  } else if (facts.winAction == MjAction::kDiscardGangWin) {
    isDiscardGangWin_ = true;
  }
}

void SiChuanMjData::score(const std::vector<PairDataArr>& groupings) {
  SiChuanMjCalculate calculate;
  int best = 0;
  for (const auto& grouping : groupings) {
    // The grouping has to be in place before calulate, which matches patterns against this object.
    setHandPairDataArr(grouping);
    auto points = calculate.calulate(this);
    // The multiple is at least 1 and best starts at 0, so the first grouping is stored; multiples
    // 4, 8, 8 keep the second.
    const int multiple = calculate.calulateAllPoint(points ? &*points : nullptr);
    // An equal multiple keeps the earlier reading.
    if (multiple > best) {
      best = multiple;
      pointDataArr_ = std::move(points);
    }
  }
}

const PointDataList* SiChuanMjData::getPointDataArr() const {
  const PointDataList* computed = MjData::getPointDataArr();
  if (pf::kIsRelease || !computed || computed->empty()) return computed;
  // The test list is built once and kept. An id that gives no pattern leaves it empty, and the
  // computed list is returned.
  if (!testPointDataArr_) {
    const int testId = MjHostValues::get().getTestSiChuanWinPoint();
    auto point = testId > 0 ? SiChuanPointDataBase::create(testId) : nullptr;
    testPointDataArr_ = point ? PointDataList{point} : PointDataList{};
  }
  return testPointDataArr_->empty() ? computed : &*testPointDataArr_;
}

int SiChuanMjData::getAllPoint() const {
  // The multiple is cached on the first call, so ask for it only after initWithSeatData has scored
  // the hand.
  if (!allPoint_) allPoint_ = SiChuanMjCalculate::getMultiple(getPointDataArr());
  return *allPoint_;
}

}  // namespace mj
