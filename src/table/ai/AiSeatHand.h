#pragma once
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "table/seat/SeatPlayerCardsData.h"

namespace mj {

class SeatData;

// The small questions the robot AI asks about one seat's hand: what a tile would do for it,
// whether to aim at a special hand, which tiles belong to its deal-model hand, and whether its
// pending choice needs thinking time. Nothing here changes the hand.
class AiSeatHand {
 public:
  explicit AiSeatHand(SeatPlayerCardsDataPtr seat);

  // Tile tests; no tile gives false (0 for the count).
  virtual ~AiSeatHand() = default;
  bool ai_isLack(const CardDataPtr& card) const;
  bool ai_canWin(const CardDataPtr& card) const;
  bool ai_canAnGang(const CardDataPtr& card) const;
  bool ai_canMingGang(const CardDataPtr& card) const;
  virtual bool ai_canTing(const CardDataPtr& card) const;
  bool ai_canBeKe(const CardDataPtr& card) const;
  bool ai_canBeShunzi(const CardDataPtr& card) const;
  bool ai_canBePair(const CardDataPtr& card) const;
  bool ai_canBeKang(const CardDataPtr& card) const;
  int ai_sameTypeCount(const CardDataPtr& card) const;

  // Special-hand targets, cached until the seat's next own move.
  std::pair<int, int> ai_isDoQingyise(const SeatData& round);
  bool ai_isDoQiduizi(const SeatData& round);
  bool ai_isDoPengpenghu(const SeatData& round);
  void ai_clearSpecialPointMark();

  std::pair<int, int> ai_qingyiseCountAndType() const;
  // The seat's own counts, which a variant with a void suit makes without it.
  int ai_duiziCount() const;
  int ai_pengpenghuNeedCount() const;

  // Deal-model questions.
  bool ai_isDealCardPlayer() const;
  std::vector<int> ai_getRemianDealHandCardDataArr() const;
  std::vector<int> ai_getNeedNeedBestDrawCardIdList() const;
  std::map<int, int> ai_disabelDrawCardCountMap() const;

  bool ai_isImmediateAction() const;

 private:
  struct Marks {
    std::weak_ptr<SeatPlayerCardsData> seat;
    std::vector<int> stamp;
    std::optional<std::pair<int, int>> qingyise;
    std::optional<bool> qiduizi;
    std::optional<bool> pengpenghu;
  };
  // The seat's marks; they are dropped once the seat has moved since they were taken.
  Marks& marks();
  std::vector<int> moveStamp() const;
  bool free() const { return !seat_->getOnlyEnableDiscardDrawCard(); }
  int countOf(int id) const;
  bool holds(int id) const { return countOf(id) > 0; }
  static int unseenOf(const SeatData& round);
  static int hallOf(const SeatData& round);

  SeatPlayerCardsDataPtr seat_;
};

}  // namespace mj
