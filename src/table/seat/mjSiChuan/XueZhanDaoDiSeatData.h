#pragma once
#include "table/seat/SeatVariant.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"

namespace mj {

// The round of blood battle (game type 6): a seat wins once and leaves play; no ready declaration.
class XueZhanDaoDiSeatData : public SiChuanSeatData {
 public:
  static SeatVariant getVariant();

  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const override;
  std::shared_ptr<DealCardManager> getDealCardManager(const std::string& configFilePath) const override;
  bool getEnableWinMore() const override { return false; }

 protected:
  using SiChuanSeatData::SiChuanSeatData;
  friend class SeatData;
};

}  // namespace mj
