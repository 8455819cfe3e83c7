#include "rules/mjGuoBiao/GuoBiaoMjData.h"

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/MjActionSource.h"
#include "rules/mahjongLogic/MjHostValues.h"
#include "rules/mahjongLogic/MjPlayerCardsSource.h"
#include "rules/mahjongLogic/MjRoundSource.h"
#include "rules/mahjongLogic/MjWinFacts.h"
#include "rules/mahjongLogic/PairData.h"
#include "rules/mjGuoBiao/GuoBiaoMjCalculate.h"
#include "rules/mjGuoBiao/GuoBiaoGroupList.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"
#include "platform/base/BuildConfig.h"

namespace mj {

namespace {

bool isSpecial(const MjHandDataEx& hand) {
  return hand.getIsThirteenOrphans() || hand.getIsGreaterHonorsAndKnittedCard() ||
         hand.getIsLesserHonorsAndKnittedCard();
}

}  // namespace

bool GuoBiaoMjData::initWithSeatData(const MjRoundSource* data, std::optional<int> winUid,
                                     std::optional<int> fromUid, CardDataPtr winCard, int winAction) {
  // The special shapes score without a decomposition.
  auto facts = MjWinFacts::read(
      data, winUid, fromUid, winCard, winAction,
      [](const CardDataArr& tiles, const MjPlayerCardsSource&) -> MjHandDataExPtr {
        return MjHandDataEx::create<GuoBiaoMjHandData>(tiles);
      },
      [](const MjHandDataEx& hand) { return isSpecial(hand) || !hand.getAllGroup().empty(); });
  if (!facts) return false;
  const MjHandDataEx& hand = *facts->hand;
  isThirteenOrphans_ = hand.getIsThirteenOrphans();
  isQXBK_ = hand.getIsGreaterHonorsAndKnittedCard();
  isQBK_ = hand.getIsLesserHonorsAndKnittedCard();
  const bool special = isSpecial(hand);
  static const std::vector<PairDataArr> kNoGroupings;
  const std::vector<PairDataArr>& groupings = special ? kNoGroupings : hand.getAllGroup();

  readCircumstances(*data, *facts->winPlayerCards, facts->winUid, facts->fromUid, facts->winAction);
  shangPairDataArr_ = facts->winPlayerCards->getPairDataArr();
  handCardDataArr_ = facts->handCardDataArr;
  winCardData_ = facts->winCardData;
  // The wait is read from the tiles before the win: the tiles at the win less the winning tile.
  MjWinTest::Counts before{};
  for (const auto& tile : facts->tiles) ++before[static_cast<std::size_t>(tile->getId())];
  --before[static_cast<std::size_t>(winCardData_->getId())];
  setWaitHand(before);
  score(groupings, special);
  return true;
}

void GuoBiaoMjData::readCircumstances(const MjRoundSource& data, const MjPlayerCardsSource& winPlayerCards,
                                      int winUid, int fromUid, int winAction) {
  int lastKind = data.getLastActionData()->getAction();
  isSelfDraw_ = winUid == fromUid;
  bool fromBanker = !isSelfDraw_ && fromUid == data.getBid();
  bool winnerIsBanker = winUid == data.getBid();
  // A seat that has discarded or already won this round is past its opening.
  bool pastOpening = winPlayerCards.getOutDataCount() > 0 || winPlayerCards.getDidWinCardDataCount() > 0;
  // Heavenly hand is the banker's own win on the dealt hand, not any wait priced after the deal.
  isTianHu_ = lastKind == MjAction::kGameStart && winnerIsBanker && isSelfDraw_;
  if (!isTianHu_ && !data.hasAnyOneShang() && !winnerIsBanker && !pastOpening) {
    isDiHu_ = isSelfDraw_;
    isRenHu_ = !isSelfDraw_ && fromBanker;
  }
  if (lastKind == MjAction::kMingGang) {
    isRobbingGangs_ = true;
  } else if (lastKind == MjAction::kGangDraw) {
    isGangWin_ = true;
  } else if (winAction == MjAction::kDiscardGangWin) {
    isDiscardGangWin_ = true;
  }
  if (data.getRemainCount() == 0) {
    isSelfDrawLastCard_ = isSelfDraw_;
    isWinLastCardClaim_ = !isSelfDraw_;
  }
  isWinLastCard_ = false;
  isDidTing_ = winPlayerCards.getTing();
  isTianTing_ = data.isTianTingWithUid(winUid);
}

// The melds are read once for every decomposition; the record is left holding the last one, as
// scoring each in turn would leave it.
void GuoBiaoMjData::score(const std::vector<PairDataArr>& groupings, bool special) {
  GuoBiaoMjCalculate calculate;
  const int win = winCardData_ ? winCardData_->getId() : 0;
  const GuoBiaoGroupList melds(shangPairDataArr_, 0);
  if (special) {
    pointDataArr_ = calculate.toList(calculate.score(GuoBiaoHandFacts(*this, GuoBiaoGroupList(), melds)));
    return;
  }
  std::optional<GuoBiaoMjCalculate::Score> best;
  for (const auto& grouping : groupings) {
    GuoBiaoMjCalculate::Score score = calculate.score(GuoBiaoHandFacts(*this, GuoBiaoGroupList(grouping, win), melds));
    if (score.total > (best ? best->total : 0)) best = score;
  }
  if (!groupings.empty()) setHandPairDataArr(groupings.back());
  if (best) pointDataArr_ = calculate.toList(*best);
}

const PointDataList* GuoBiaoMjData::getPointDataArr() const {
  const PointDataList* computed = MjData::getPointDataArr();
  if (pf::kIsRelease || !computed || computed->empty()) return computed;
  if (!testPointDataArr_) {
    int testId = MjHostValues::get().getTestWinPoint();
    auto point = testId > 0 ? GuoBiaoPointDataBase::create(testId) : nullptr;
    testPointDataArr_ = point ? PointDataList{point} : PointDataList{};
  }
  return testPointDataArr_->empty() ? computed : &*testPointDataArr_;
}

int GuoBiaoMjData::getAllPoint() const {
  if (!allPoint_) allPoint_ = GuoBiaoMjCalculate().calulateAllPoint(getPointDataArr());
  return *allPoint_;
}

}  // namespace mj
