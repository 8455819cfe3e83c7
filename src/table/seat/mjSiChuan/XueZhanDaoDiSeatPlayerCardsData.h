#pragma once
#include <memory>
#include <string>

#include "table/seat/mjSiChuan/SiChuanSeatPlayerCardsData.h"

namespace mj {

// The hand state of blood battle (game type 6): a seat wins once and leaves play; no ready declaration.
class XueZhanDaoDiSeatPlayerCardsData : public SiChuanSeatPlayerCardsData {
 public:
  static std::shared_ptr<XueZhanDaoDiSeatPlayerCardsData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<XueZhanDaoDiSeatPlayerCardsData>> read(const pf::Table& table);

  bool getEnableRequestTing() const override { return false; }
  bool getEnableWinMore() const override { return false; }
};

}  // namespace mj
