/*
 * Scores a national-standard win. initWithSeatData gathers the winner's tiles, decides whether
 * they form one of three special hands or divide into groupings, records the circumstances and the
 * wait, and then calls score, which has GuoBiaoMjCalculate test the patterns against this object.
 * The order matters, since the calculator sees the fields as they are at that moment.
 * getPointDataArr and getAllPoint read the kept result; outside release builds a test pattern
 * named by the host takes its place.
 */
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"

#include <algorithm>

#include "app/models/seat/mahjongLogic/MjAction.h"
#include "app/models/seat/mahjongLogic/MjPairType.h"
#include "app/models/seat/mahjongLogic/MjActionSource.h"
#include "app/models/seat/mahjongLogic/MjHostValues.h"
#include "app/models/seat/mahjongLogic/MjPlayerCardsSource.h"
#include "app/models/seat/mahjongLogic/MjRoundSource.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"
#include "platform/base/BuildConfig.h"

namespace mj {

namespace {

bool fail(const char* line) {
  logScoringStep(line);
  return false;
}

}  // namespace

bool GuoBiaoMjData::initWithSeatData(const MjRoundSource* data, std::optional<int> winUid,
                                     std::optional<int> fromUid, CardDataPtr winCard, int winAction) {
  if (!data || !winUid) return fail("data == nil or winId == nil");
  const MjPlayerCardsSource* winPlayerCards = data->getPlayerCardsDataWithUid(*winUid);
  if (!winPlayerCards) return fail("winPlayerCards == nil");
  auto handCardDataArr = winPlayerCards->getHandCardDataArr();
  if (!handCardDataArr) return fail("handCardDataArr == nil");
  CardDataPtr drawCardData = handCardDataArr->size() % 3 == 2 ? winPlayerCards->getDrawCardData() : nullptr;
  const MjActionSource* lastAction = data->getLastActionData();
  if (!lastAction) return fail("lastAction == nil");
  CardDataPtr winCardData = winCard ? winCard : lastAction->getFirstCard();
  if (!winCardData && !drawCardData) return fail("winCardData == nil and drawCardData == nil");
  // Without a named winning tile the drawn tile is the one won with; it stays in the hand.
  if (!winCardData) winCardData = drawCardData;

  // The tiles at the win: the drawn tile gives way to the winning tile.
  CardDataArr tiles = *handCardDataArr;
  if (drawCardData) {
    // One tile goes, matched by id, and further copies stay: a 14-tile hand drops to 13, and the
    // push below brings it back to 14.
    auto drawn = std::find_if(tiles.begin(), tiles.end(),
                              [&](const CardDataPtr& tile) { return tile->getId() == drawCardData->getId(); });
    if (drawn != tiles.end()) tiles.erase(drawn);
  }
  tiles.push_back(winCardData);
  auto hand = MjHandDataEx::create<GuoBiaoMjHandData>(tiles);
  isThirteenOrphans_ = hand->getIsThirteenOrphans();
  isQXBK_ = hand->getIsGreaterHonorsAndKnittedCard();
  isQBK_ = hand->getIsLesserHonorsAndKnittedCard();
  // These hands are recognised whole, without groupings, so an empty grouping list is a failure
  // only for the others.
  bool special = isThirteenOrphans_ || isQXBK_ || isQBK_;
  static const std::vector<PairDataArr> kNoGroupings;
  const std::vector<PairDataArr>& groupings = special ? kNoGroupings : hand->getAllGroup();
  if (!special && groupings.empty()) return fail("allGroup == nil or #allGroup == 0");

  // A missing fromUid falls back to the seat of the last action; if that is the winner, the win
  // counts as a self draw.
  readCircumstances(*data, *winPlayerCards, *winUid, fromUid.value_or(lastAction->getUid()),
                    winAction ? winAction : lastAction->getAction());
  shangPairDataArr_ = winPlayerCards->getPairDataArr();
  handCardDataArr_ = *handCardDataArr;
  winCardData_ = winCardData;
  // The wait is read from the tiles before the win: the tiles at the win less the winning tile.
  MjWinTest::Counts before{};
  for (const auto& tile : tiles) ++before[static_cast<std::size_t>(tile->getId())];
  // With no melds, a 14-tile hand gives 14 - 1 + 1 - 1 = 13 and a 13-tile hand gives 13 + 1 - 1 =
  // 13, so the count is right with or without a drawn tile.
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
  // With banker 1 and winner 2 at the opening, a tile from 2 sets isDiHu_, one from 1 sets
  // isRenHu_, and one from 3 sets neither.
  if (!isTianHu_ && !data.hasAnyOneShang() && !winnerIsBanker && !pastOpening) {
    isDiHu_ = isSelfDraw_;
    isRenHu_ = !isSelfDraw_ && fromBanker;
  }
  // The last action is asked first; winAction counts only when that was neither kMingGang nor
  // kGangDraw, so one call raises at most one of these three flags.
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

void GuoBiaoMjData::score(const std::vector<PairDataArr>& groupings, bool special) {
  GuoBiaoMjCalculate calculate;
  // There are no groupings to choose between, so the one result is kept whatever its total.
  if (special) {
    pointDataArr_ = calculate.calulate(this);
    return;
  }
  int best = 0;
  for (const auto& grouping : groupings) {
    setHandPairDataArr(grouping);
    auto points = calculate.calulate(this);
    int total = calculate.calulateAllPoint(points ? &*points : nullptr);
    // Only a higher total replaces the kept list: totals 8, 24, 24 keep the second grouping's
    // patterns.
    if (total > best) {
      best = total;
      pointDataArr_ = std::move(points);
    }
  }
}

const PointDataList* GuoBiaoMjData::getPointDataArr() const {
  const PointDataList* computed = MjData::getPointDataArr();
  if (pf::kIsRelease || !computed || computed->empty()) return computed;
  // Unset means the host has not been asked yet; empty means there is no test pattern to show.
  if (!testPointDataArr_) {
    int testId = MjHostValues::get().getTestWinPoint();
    auto point = testId > 0 ? GuoBiaoPointDataBase::create(testId) : nullptr;
    testPointDataArr_ = point ? PointDataList{point} : PointDataList{};
  }
  return testPointDataArr_->empty() ? computed : &*testPointDataArr_;
}

int GuoBiaoMjData::getAllPoint() const {
  // Adds up the list getPointDataArr returns, test pattern included, and keeps the total, so the
  // first call belongs after initWithSeatData.
  if (!allPoint_) allPoint_ = GuoBiaoMjCalculate().calulateAllPoint(getPointDataArr());
  return *allPoint_;
}

}  // namespace mj
