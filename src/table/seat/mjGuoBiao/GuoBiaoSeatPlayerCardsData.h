#pragma once
#include <memory>
#include <string>

#include "table/seat/SeatPlayerCardsData.h"

namespace mj {

// The national-standard hand state: the hand is read with the national-standard special shapes,
// and a seat whose discard was won on is marked, so that the hand views can show who fed the
// winning tile.
class GuoBiaoSeatPlayerCardsData : public SeatPlayerCardsData {
 public:
  static std::shared_ptr<GuoBiaoSeatPlayerCardsData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<GuoBiaoSeatPlayerCardsData>> read(const pf::Table& table);

  bool beWin(const CardDataPtr& card, const SeatActionData* previous) override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
};

}  // namespace mj
