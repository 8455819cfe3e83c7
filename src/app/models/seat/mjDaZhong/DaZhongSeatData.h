#pragma once
#include "app/models/seat/GuoBiaoSeatData.h"
#include "app/models/seat/SeatVariant.h"

namespace mj {

// The four-player national-standard popular game (game type 2).
class DaZhongSeatData : public GuoBiaoSeatData {
 public:
  static SeatVariant getVariant();

 protected:
  using GuoBiaoSeatData::GuoBiaoSeatData;
  friend class SeatData;
};

}  // namespace mj
