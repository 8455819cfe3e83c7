#pragma once
#include "table/seat/SeatVariant.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"

namespace mj {

// The round of crazy blood battle (game type 4): several wins per seat, a ready declaration, and a winner keeps full control of its hand.
class FengKuangXueZhanSeatData : public SiChuanSeatData {
 public:
  static SeatVariant getVariant();

  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const override;
  std::shared_ptr<DealCardManager> getDealCardManager(const std::string& configFilePath) const override;

 protected:
  using SiChuanSeatData::SiChuanSeatData;
  friend class SeatData;
};

}  // namespace mj
