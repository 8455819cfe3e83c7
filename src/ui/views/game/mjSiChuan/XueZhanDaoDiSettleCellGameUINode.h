#pragma once
#include "ui/views/game/mjSiChuan/XueLiuChenHeSettleCellGameUINode.h"

namespace mj {

// The blood-battle part of a card: a seat that won shows its winning line's name as its status and
// the multiple of that win as its first line; the rest as at the blood-flowing table.
class XueZhanDaoDiSettleCellGameUINode : public XueLiuChenHeSettleCellGameUINode {
 public:
  Counts count(const SiChuanSeatLocalSettlePlayerData& row) const override;
  std::vector<Line> lines(const Counts& counts) const override;
  std::string statusText(const SiChuanSeatLocalSettlePlayerData& row, const Counts& counts) const override;
  bool isWinner(const Counts& counts) const override { return !counts.winName.empty(); }
};

}  // namespace mj
