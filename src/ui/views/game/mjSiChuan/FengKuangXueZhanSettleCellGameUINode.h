#pragma once
#include <array>
#include <string>
#include <vector>

#include "ui/views/game/settle/SettleCellGameUINode.h"
#include "platform/base/Geometry.h"

namespace mj {

class SiChuanSeatLocalSettlePlayerData;

// A crazy blood battle card's part: the seat's end status under the win-action panel, and in the
// special panel one line per kind of event that happened to the seat (wins, winds, rains, being
// won against, paying for winds and rains), paired in two columns.
class FengKuangXueZhanSettleCellGameUINode : public SettleCellGameUINode {
 public:
  static inline const pf::Size kWinActionSize{236, 30};
  static inline const pf::Size kSpecialSize{236, 76};
  // In the order the lines are drawn: wins, wind, rain, won against, wind taken, rain taken.
  using Counts = std::array<int, 6>;
  struct Line {
    std::string text;
    pf::Vec2 position;
    pf::Vec2 anchor{0, 0.5f};
    bool isTaken = false;  // light blue: something that happened against the seat
  };

  void initLayout(const Params& params) override;

  static Counts countsOf(const SiChuanSeatLocalSettlePlayerData& row);
  // The lines of the special panel, placed in a panel of that size.
  static std::vector<Line> linesOf(const Counts& counts, const pf::Size& panel);
};

}  // namespace mj
