#pragma once
#include <memory>
#include <string>

#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj {

// The national-standard hand state: a seat whose discard was won on is marked, so that the hand
// views can show who fed the winning tile.
class GuoBiaoSeatPlayerCardsData : public SeatPlayerCardsData {
 public:
  static std::shared_ptr<GuoBiaoSeatPlayerCardsData> create(const pf::Table& table, std::string* error = nullptr);

  bool beWin(const CardDataPtr& card, const SeatActionData* previous) override;
};

}  // namespace mj
