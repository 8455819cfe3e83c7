#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjWinTest.h"
#include "rules/mahjongLogic/MjCalculate.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {

class MjRoundSource;

// The winning-hand record: the facts of one win and every question a scoring pattern asks of it.
// Each rule family derives its own record that reads the round and scores it. The views are
// computed on first use and kept; setHandPairDataArr forgets those that depend on the groups.
class MjData {
 public:
  virtual ~MjData() = default;
  virtual const char* getClassName() const { return "MjData"; }

  // A record of class Record filled from the round; none when its initialisation fails.
  // winAction 0 (no action) and missing uids or tile are taken from the round's last action.
  template <class Record>
  static std::shared_ptr<Record> createWithSeatData(const MjRoundSource* data, std::optional<int> winUid,
                                                    std::optional<int> fromUid, CardDataPtr winCard,
                                                    int winAction);

  // A record put together directly, for the developer testers: no scoring is done.
  template <class Record>
  static std::shared_ptr<Record> createForTest(CardDataPtr winCard, PairDataArr shangPairs, PairDataArr handPairs,
                                               const CardDataArr& handCards, bool isThirteenOrphans, bool isQXBK,
                                               bool isQBK, PairDataPtr knittedStraight);

  // Fills the record and computes the scoring result; the base answers false.
  virtual bool initWithSeatData(const MjRoundSource* data, std::optional<int> winUid, std::optional<int> fromUid,
                                CardDataPtr winCard, int winAction);

  // Makes the list the decomposition being scored and forgets the views that depend on it.
  void setHandPairDataArr(PairDataArr pairs);

  bool getIsSelfDraw() const { return isSelfDraw_; }
  bool getIsGangWin() const { return isGangWin_; }
  bool getIsDiscardGangWin() const { return isDiscardGangWin_; }
  bool getIsRobbingGangs() const { return isRobbingGangs_; }
  bool getIsSelfDrawLastCard() const { return isSelfDrawLastCard_; }
  bool getIsDidTing() const { return isDidTing_; }
  bool getIsWinLastCard() const { return isWinLastCard_; }
  bool getIsWinLastCardClaim() const { return isWinLastCardClaim_; }
  const CardDataPtr& getWinCardData() const { return winCardData_; }
  bool getIsTianHu() const { return isTianHu_; }
  bool getIsDiHu() const { return isDiHu_; }
  bool getIsRenHu() const { return isRenHu_; }
  bool getIsTianTing() const { return isTianTing_; }
  bool getIsThirteenOrphans() const { return isThirteenOrphans_; }
  bool getIsQXBK() const { return isQXBK_; }
  bool getIsQBK() const { return isQBK_; }
  const CardDataArr& getHandCardDataArr() const { return handCardDataArr_; }
  const PairDataArr& getHandPairDataArr() const { return handPairDataArr_; }
  const PairDataArr& getShangPairDataArr() const { return shangPairDataArr_; }

  // The decomposition's groups and the melds: pairs first, then by the number of the group's
  // tile, equal numbers by kind.
  const PairDataArr& getAllPairData() const;
  // The melds claimed from a discard: chows, pungs and kongs on a discard.
  const PairDataArr& getAllChowPairData() const;
  // The tile of the first pair; none without groups, for seven pairs, or without a pair.
  const CardDataPtr& getJiangCardData() const;
  const CardDataArr& getAllGangCardData() const;
  const CardDataArr& getAllAnGangCardData() const;
  const CardDataArr& getAllKeCardData() const;
  const CardDataArr& getAllAnKeCardData() const;
  // The middle tile of every chow, melded or concealed.
  const CardDataArr& getAllShunziCardData() const;
  const PairDataPtr& getKnittedStraight() const;
  bool getIsAllKes() const;
  bool getIsJinGouGou() const;
  bool getIsFullFlush() const;
  bool getIsSevenPairs() const;
  bool getIsOutsideHand() const;
  // The number of tile ids that reach four copies over the full tiles of all groups.
  int getFourCount() const;
  // The number of tiles the hand waited on before the winning tile, counted up to two (a tile
  // already held four times, melds included, is no wait). Read from the groups unless the
  // concealed tiles before the win are given; then it outlives a change of groups.
  int getWaitCount() const;
  void setWaitHand(const MjWinTest::Counts& concealed);

  virtual const PointDataList* getPointDataArr() const { return pointDataArr_ ? &*pointDataArr_ : nullptr; }
  virtual int getAllPoint() const { return 0; }

 protected:
  void sortHandCards();
  // The tiles of the groups of the given kinds, in list order.
  static CardDataArr collectCards(const PairDataArr& groups, std::initializer_list<int> kinds);

  CardDataPtr winCardData_;
  CardDataArr handCardDataArr_;
  PairDataArr shangPairDataArr_;
  PairDataArr handPairDataArr_;

  bool isSelfDraw_ = false;
  bool isGangWin_ = false;
  bool isDiscardGangWin_ = false;
  bool isRobbingGangs_ = false;
  bool isSelfDrawLastCard_ = false;
  bool isDidTing_ = false;
  bool isWinLastCard_ = false;
  bool isWinLastCardClaim_ = false;
  bool isTianHu_ = false;
  bool isDiHu_ = false;
  bool isRenHu_ = false;
  bool isTianTing_ = false;
  bool isThirteenOrphans_ = false;
  bool isQXBK_ = false;
  bool isQBK_ = false;
  // The knitted-straight group: given by the testers, otherwise found among the groups.
  mutable std::optional<PairDataPtr> knittedStraight_;

  std::optional<PointDataList> pointDataArr_;

 private:
  mutable std::optional<PairDataArr> allPairData_;
  mutable std::optional<PairDataArr> allChowPairData_;
  mutable std::optional<CardDataPtr> jiangCardData_;
  mutable std::optional<CardDataArr> allGangCardData_;
  mutable std::optional<CardDataArr> allAnGangCardData_;
  mutable std::optional<CardDataArr> allKeCardData_;
  mutable std::optional<CardDataArr> allAnKeCardData_;
  mutable std::optional<CardDataArr> allShunziCardData_;
  mutable std::optional<bool> isAllKes_;
  mutable std::optional<bool> isJinGouGou_;
  mutable std::optional<bool> isFullFlush_;
  mutable std::optional<bool> isSevenPairs_;
  mutable std::optional<bool> isOutsideHand_;
  mutable std::optional<int> fourCount_;
  std::optional<MjWinTest::Counts> waitHand_;
  mutable std::optional<int> waitCount_;
};

// One info line: the text, or the class name and a suffix; nothing is built while the family is off.
void logScoringStep(const char* text);
void logScoringStep(const char* className, const char* suffix);

template <class Record>
std::shared_ptr<Record> MjData::createWithSeatData(const MjRoundSource* data, std::optional<int> winUid,
                                                   std::optional<int> fromUid, CardDataPtr winCard, int winAction) {
  auto record = std::make_shared<Record>();
  logScoringStep(record->getClassName(), ":createWithSeatData");
  bool ok = record->initWithSeatData(data, winUid, fromUid, std::move(winCard), winAction);
  logScoringStep(record->getClassName(), ":createWithSeatData end");
  return ok ? record : nullptr;
}

template <class Record>
std::shared_ptr<Record> MjData::createForTest(CardDataPtr winCard, PairDataArr shangPairs, PairDataArr handPairs,
                                              const CardDataArr& handCards, bool isThirteenOrphans, bool isQXBK,
                                              bool isQBK, PairDataPtr knittedStraight) {
  auto record = std::make_shared<Record>();
  record->winCardData_ = std::move(winCard);
  record->shangPairDataArr_ = std::move(shangPairs);
  record->handPairDataArr_ = std::move(handPairs);
  record->isThirteenOrphans_ = isThirteenOrphans;
  record->isQXBK_ = isQXBK;
  record->isQBK_ = isQBK;
  if (knittedStraight) record->knittedStraight_ = std::move(knittedStraight);
  record->handCardDataArr_ = handCards;
  record->sortHandCards();
  return record;
}

}  // namespace mj
