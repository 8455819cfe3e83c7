#pragma once
#include <memory>
#include <string>

#include "table/seat/mjSiChuan/SiChuanSeatPlayerCardsData.h"

namespace mj {

// The hand state of crazy blood battle (game type 4): several wins per seat, a ready declaration, and a winner keeps full control of its hand.
class FengKuangXueZhanSeatPlayerCardsData : public SiChuanSeatPlayerCardsData {
 public:
  static std::shared_ptr<FengKuangXueZhanSeatPlayerCardsData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<FengKuangXueZhanSeatPlayerCardsData>> read(const pf::Table& table);

  bool getEnableChangeWin() const override { return true; }
};

}  // namespace mj
