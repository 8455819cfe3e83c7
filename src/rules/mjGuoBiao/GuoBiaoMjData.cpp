#include "rules/mjGuoBiao/GuoBiaoMjData.h"

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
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

bool isCounted(int id) { return id >= 1 && id <= ZI_BAI; }

}  // namespace

bool GuoBiaoMjData::initWithSeatData(const MjRoundSource* data, std::optional<int> winUid,
                                     std::optional<int> fromUid, CardDataPtr winCard, int winAction) {
  auto facts = MjWinFacts::readRound(data, winUid, fromUid, winCard, winAction);
  if (!facts) return false;
  // The tiles before the win (the hand less the drawn tile) and at the win.
  MjWinTest::Counts before{};
  const bool counted = countTiles(*facts, before);
  const int win = facts->winCardData->getId();
  MjWinTest::Counts atWin = before;
  if (isCounted(win)) ++atWin[static_cast<std::size_t>(win)];
  const GuoBiaoHandReadings readings =
      counted ? GuoBiaoHandReadings::fromCounts(atWin, win) : GuoBiaoHandReadings::fromAnalysis(analyse(*facts), win);
  if (!readings.isScorable()) {
    logScoringStep("allGroup == nil or #allGroup == 0");
    return false;
  }
  isThirteenOrphans_ = readings.isThirteenOrphans();
  isQXBK_ = readings.isGreaterHonorsAndKnitted();
  isQBK_ = readings.isLesserHonorsAndKnitted();

  winCardData_ = facts->winCardData;
  readCircumstances(*data, *facts->winPlayerCards, facts->winUid, facts->fromUid, facts->winAction);
  shangPairDataArr_ = facts->winPlayerCards->getPairDataArr();
  handCardDataArr_ = std::move(facts->handCardDataArr);
  setWaitHand(before);
  score(readings, atWin);
  return true;
}

// Counts the tiles of the 34 kinds; answers whether every tile at the win is one of them.
bool GuoBiaoMjData::countTiles(const MjWinFacts& facts, MjWinTest::Counts& before) {
  bool counted = isCounted(facts.winCardData->getId());
  for (const CardDataPtr& tile : facts.handCardDataArr) {
    const int id = tile->getId();
    if (isCounted(id)) {
      ++before[static_cast<std::size_t>(id)];
    } else {
      counted = false;
    }
  }
  const int drawn = facts.drawCardData ? facts.drawCardData->getId() : 0;
  if (isCounted(drawn) && before[static_cast<std::size_t>(drawn)] > 0) --before[static_cast<std::size_t>(drawn)];
  return counted;
}

// The family's hand analysis of the tiles at the win: the drawn tile gives way to the winning tile.
MjHandDataExPtr GuoBiaoMjData::analyse(const MjWinFacts& facts) {
  CardDataArr tiles = facts.handCardDataArr;
  if (facts.drawCardData) facts.drawCardData->removeFromArr(tiles);
  tiles.push_back(facts.winCardData);
  return MjHandDataEx::create<GuoBiaoMjHandData>(tiles);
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

// The melds and the fours are read once for every reading; the record is left holding the last
// reading, as scoring each in turn would leave it.
void GuoBiaoMjData::score(const GuoBiaoHandReadings& readings, const MjWinTest::Counts& atWin) {
  GuoBiaoMjCalculate calculate;
  const GuoBiaoGroupList melds(shangPairDataArr_, 0);
  if (readings.isSpecial()) {
    const GuoBiaoGroupList::Counts none{};
    const GuoBiaoHandFacts facts(*this, GuoBiaoHandFacts::Groups(), melds, melds.foursWith(none, none));
    pointDataArr_ = calculate.toList(calculate.score(facts));
    return;
  }
  // A reading uses every concealed tile, and none of them lies in a kong.
  GuoBiaoGroupList::Counts concealed{};
  for (int id = 1; id <= ZI_BAI; ++id) {
    concealed[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(atWin[static_cast<std::size_t>(id)]);
  }
  const GuoBiaoGroupList::Fours fours = melds.foursWith(concealed, concealed);
  std::optional<GuoBiaoMjCalculate::Score> best;
  for (const GuoBiaoHandReadings::Reading& reading : readings.readings()) {
    GuoBiaoMjCalculate::Score score = calculate.score(GuoBiaoHandFacts(*this, reading, melds, fours));
    if (score.total > (best ? best->total : 0)) best = score;
  }
  if (!readings.readings().empty()) setHandPairDataArr(readings.pairsOf(readings.readings().size() - 1));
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
