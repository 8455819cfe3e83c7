#pragma once
#include <memory>
#include <string>

#include "table/seat/mjSiChuan/SiChuanSeatPlayerCardsData.h"

namespace mj {

// The hand state of blood-flowing (game type 3): several wins per seat, no ready declaration; a seat that has won only discards its drawn tile, wins again or adds to a pung.
class XueLiuChengHeSeatPlayerCardsData : public SiChuanSeatPlayerCardsData {
 public:
  static std::shared_ptr<XueLiuChengHeSeatPlayerCardsData> create(const pf::Table& table, std::string* error = nullptr);

  bool getEnableRequestTing() const override { return false; }
};

}  // namespace mj
