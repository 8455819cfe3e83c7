#pragma once
#include <string>

#include "ui/views/game/mjSiChuan/XueLiuChengHePlayerSettleDetailNode.h"

namespace mj {

// The blood-battle detail: the blood-flowing list, and as total the gold the seat won or lost in
// the round with its unit (the no-win picture when the seat won nothing).
class XueZhanDaoDiPlayerSettleDetailNode : public XueLiuChengHePlayerSettleDetailNode {
 public:
  struct WinCountStyle {
    std::string firstWord;
    std::string secondWord;
    std::string digitPrefix;
    std::string unitSuffix;
  };

  pf::NodePtr newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row, const pf::Size& size) override;
  // The round's gold change: "共赢" and yellow digits for 0 or more, "共输" and blue digits, no sign,
  // for a loss.
  pf::NodePtr newWinCountNode(long long amount) override;
  static WinCountStyle getWinCountNodeStyle(long long amount);
};

}  // namespace mj
