#pragma once
#include "app/models/seat/SeatData.h"

namespace mj {

// The national-standard round: the base of the popular and the two-player games. Its answers are
// the base round's (tiles 1 to 34, national-standard scoring).
class GuoBiaoSeatData : public SeatData {
 protected:
  using SeatData::SeatData;
  friend class SeatData;
};

}  // namespace mj
