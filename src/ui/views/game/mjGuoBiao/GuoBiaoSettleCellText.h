#pragma once
#include <optional>
#include <string>

#include "table/seat/SeatLocalSettlePlayerData.h"
#include "platform/base/Geometry.h"
#include "platform/engine/Node.h"

namespace mj {

// What a national-standard settlement card writes of a row: how the hand ended for the player, in
// yellow for the winners and pale for the others, and the winner's points line.
struct GuoBiaoSettleCellText {
  static constexpr float kNameSize = 19, kPointSize = 16;
  static constexpr float kWinActionHeight = 30, kSpecialHeight = 76;
  static constexpr pf::Color3B kPaleColor{173, 212, 230};
  static constexpr pf::Color3B kWinnerColor{254, 247, 63};

  std::string winActionName;
  pf::Color3B colour = kPaleColor;
  // Absent: no points line.
  std::optional<std::string> pointLine;

  static bool isWinnerAction(const std::string& name);
  // The four-player card: the points line for a winner with points above 0.
  static GuoBiaoSettleCellText forDaZhong(const SeatLocalSettlePlayerData& row);
  // The two-player card: every winner has a points line; with a doubling or task multiplier it
  // reads the multiplied total.
  static GuoBiaoSettleCellText forErRen(const SeatLocalSettlePlayerData& row);

  // Writes the name at the bottom centre of the win-action panel and the points line in the
  // middle of the special panel. A missing panel is taken as one of the default width and height
  // in the host's own coordinates.
  void addLabels(pf::Node& host, const pf::NodePtr& winActionPanel, const pf::NodePtr& specialPanel,
                 float defaultWidth) const;
};

}  // namespace mj
