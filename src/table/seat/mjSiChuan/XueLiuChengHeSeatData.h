#pragma once
#include "table/seat/SeatVariant.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"

namespace mj {

// The round of blood-flowing (game type 3): several wins per seat, no ready declaration; a seat that has won only discards its drawn tile, wins again or adds to a pung.
class XueLiuChengHeSeatData : public SiChuanSeatData {
 public:
  static SeatVariant getVariant();

  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const override;
  std::shared_ptr<DealCardManager> getDealCardManager(const std::string& configFilePath) const override;

 protected:
  using SiChuanSeatData::SiChuanSeatData;
  friend class SeatData;
};

}  // namespace mj
