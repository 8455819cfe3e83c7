/*
 * Builds the win name, its colour and the point line for a settlement card from one seat's row.
 * Both entry points take name and colour from nameOf, then add a point line for winners; they
 * differ in whether multipliers count.
 */
#include "app/views/game/settle/GuoBiaoSettleCellText.h"

#include <algorithm>
#include <cstdio>

#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"

namespace mj {
namespace {

std::string pointText(const char* format, long long points) {
  char text[64];
  std::snprintf(text, sizeof text, format, points);
  return text;
}

// A row of another type leaves the name empty, which is no winner action, so the default colour
// stays and neither caller adds a point line.
GuoBiaoSettleCellText nameOf(const SeatLocalSettlePlayerData& row) {
  GuoBiaoSettleCellText text;
  if (auto guoBiao = dynamic_cast<const GuoBiaoSeatLocalSettlePlayerData*>(&row)) {
    text.winActionName = guoBiao->getWinActionName();
  }
  if (GuoBiaoSettleCellText::isWinnerAction(text.winActionName)) text.colour = GuoBiaoSettleCellText::kWinnerColor;
  return text;
}

}  // namespace

bool GuoBiaoSettleCellText::isWinnerAction(const std::string& name) { return name == "自摸" || name == "捉炮胡"; }

GuoBiaoSettleCellText GuoBiaoSettleCellText::forDaZhong(const SeatLocalSettlePlayerData& row) {
  GuoBiaoSettleCellText text = nameOf(row);
  if (isWinnerAction(text.winActionName) && row.getAllPoint() > 0) {
    text.pointLine = pointText("合  计  %lld番", row.getAllPoint());
  }
  return text;
}

GuoBiaoSettleCellText GuoBiaoSettleCellText::forErRen(const SeatLocalSettlePlayerData& row) {
  GuoBiaoSettleCellText text = nameOf(row);
  if (!isWinnerAction(text.winActionName)) return text;
  const long long points = row.getAllPoint();
  // A task multiplier below 1 counts as 1. With 24 points, double 2 and task 0 the factor is 2 and
  // the line shows 48; with factor 1 it shows the plain 24 under the other wording.
  const long long multiplier = row.getDoubleTimes() * std::max(1, row.getTaskTimes());
  text.pointLine = multiplier > 1 ? pointText("共  计  %lld番", points * multiplier) : pointText("合  计  %lld番", points);
  return text;
}

}  // namespace mj
