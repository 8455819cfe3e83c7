/*
 * Turns a seat's settlement lines into the status and count lines on its card: count gathers the
 * figures, and lines and statusText read them.
 */
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSettleCellGameUINode.h"

#include <cstdio>

#include "services/configs/IdConfig.h"

namespace mj {

XueLiuChenHeSettleCellGameUINode::Counts XueZhanDaoDiSettleCellGameUINode::count(
    const SiChuanSeatLocalSettlePlayerData& row) const {
  Counts counts;
  for (const auto& line : row.getRealTimeSettleArr()) {
    // countSharedLine returns true for a line it has dealt with, so only the others are checked
    // for a win.
    if (!line || countSharedLine(*line, counts)) continue;
    // The last win the seat received names its status and gives its multiple.
    if (line->getIsWinAction() && line->getStatus() == kWinStatus) {
      // Overwritten, not summed: wins of 2 and then 8 leave 8.
      counts.winName = line->getPointName();
      counts.winPoints = line->getAllPoint();
    }
  }
  return counts;
}

std::vector<XueLiuChenHeSettleCellGameUINode::Line> XueZhanDaoDiSettleCellGameUINode::lines(const Counts& counts) const {
  std::vector<Line> lines;
  // A multiple of 0 gets no line, though the win's name can still be the status.
  if (counts.winPoints != 0) {
    char text[64];
    std::snprintf(text, sizeof text, "胡  了 %d番", counts.winPoints);
    lines.push_back({text, kGainColor});
  }
  addSharedLines(counts, lines);
  return lines;
}

std::string XueZhanDaoDiSettleCellGameUINode::statusText(const SiChuanSeatLocalSettlePlayerData& row,
                                                        const Counts& counts) const {
  return counts.winName.empty() ? row.getSeatEndStatus() : counts.winName;
}

}  // namespace mj
