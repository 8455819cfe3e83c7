/*
 * Declares the seat of the popular game, which changes only the hand and deal classes of its
 * national-standard base.
 */
#pragma once
#include "table/seat/mjGuoBiao/GuoBiaoSeatData.h"
#include "table/seat/SeatVariant.h"

namespace mj {

// The four-player national-standard popular game (game type 2).
class DaZhongSeatData : public GuoBiaoSeatData {
 public:
  static SeatVariant getVariant();

  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const override;
  std::shared_ptr<DealCardManager> getDealCardManager() const override;

 protected:
  using GuoBiaoSeatData::GuoBiaoSeatData;
  // Gives SeatData access to the non-public members declared here.
  friend class SeatData;
};

}  // namespace mj
