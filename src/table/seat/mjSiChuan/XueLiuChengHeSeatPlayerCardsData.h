#pragma once
#include <memory>
#include <string>

#include "table/seat/mjSiChuan/SiChuanSeatPlayerCardsData.h"

namespace mj {

// The hand state of blood-flowing (game type 3): several wins per seat, no ready declaration; a seat that has won only discards its drawn tile, wins again or adds to a pung.
class XueLiuChengHeSeatPlayerCardsData : public SiChuanSeatPlayerCardsData {
 public:
  static std::shared_ptr<XueLiuChengHeSeatPlayerCardsData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<XueLiuChengHeSeatPlayerCardsData>> read(const pf::Table& table);

  bool getEnableRequestTing() const override { return false; }
};

}  // namespace mj
