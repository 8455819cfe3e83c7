/*
 * Turns a settlement row into the card's wording and places it as labels. forDaZhong and forErRen
 * both take the action name and colour from nameOf, then add a points line for a winner by their
 * own rule. addLabels puts the result into the given panels, or into the host where a panel is
 * null.
 */
#include "ui/views/game/mjGuoBiao/GuoBiaoSettleCellText.h"

#include <algorithm>
#include <cstdio>

#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"
#include "platform/render/Label.h"

namespace mj {
namespace {

std::string pointText(const char* format, long long points) {
  char text[64];
  std::snprintf(text, sizeof text, format, points);
  return text;
}

GuoBiaoSettleCellText nameOf(const SeatLocalSettlePlayerData& row) {
  GuoBiaoSettleCellText text;
  // A row of another type leaves the name empty, which does not count as a win, so it gets the
  // default colour and no points line.
  if (auto guoBiao = dynamic_cast<const GuoBiaoSeatLocalSettlePlayerData*>(&row)) {
    text.winActionName = guoBiao->getWinActionName();
  }
  if (GuoBiaoSettleCellText::isWinnerAction(text.winActionName)) text.colour = GuoBiaoSettleCellText::kWinnerColor;
  return text;
}

pf::LabelPtr label(const std::string& text, float size, const pf::Color3B& colour) {
  auto label = pf::Label::createWithSystemFont(text, "", size);
  label->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  return label;
}

pf::Size panelSize(const pf::NodePtr& panel, float width, float height) {
  return panel ? panel->getContentSize() : pf::Size(width, height);
}

}  // namespace

bool GuoBiaoSettleCellText::isWinnerAction(const std::string& name) { return name == "自摸" || name == "捉炮胡"; }

GuoBiaoSettleCellText GuoBiaoSettleCellText::forDaZhong(const SeatLocalSettlePlayerData& row) {
  GuoBiaoSettleCellText text = nameOf(row);
  // A winner with zero points gets no line here, whereas forErRen still writes one.
  if (isWinnerAction(text.winActionName) && row.getAllPoint() > 0) {
    text.pointLine = pointText("合  计  %lld番", row.getAllPoint());
  }
  return text;
}

GuoBiaoSettleCellText GuoBiaoSettleCellText::forErRen(const SeatLocalSettlePlayerData& row) {
  GuoBiaoSettleCellText text = nameOf(row);
  if (!isWinnerAction(text.winActionName)) return text;
  const long long points = row.getAllPoint();
  // A task factor of 0 counts as 1, so it cannot wipe out the doublings: 8 points with doubling 4
  // and task 0 give 8 * 4 = 32 and the first wording. A product of 1 or less shows the plain
  // points.
  const long long multiplier = row.getDoubleTimes() * std::max(1, row.getTaskTimes());
  text.pointLine = multiplier > 1 ? pointText("共  计  %lld番", points * multiplier) : pointText("合  计  %lld番", points);
  return text;
}

void GuoBiaoSettleCellText::addLabels(pf::Node& host, const pf::NodePtr& winActionPanel,
                                      const pf::NodePtr& specialPanel, float defaultWidth) const {
  // Without a panel the default size stands in, so the label is still centred when it goes into
  // the host.
  const pf::Size actionSize = panelSize(winActionPanel, defaultWidth, kWinActionHeight);
  auto name = label(winActionName, kNameSize, colour);
  name->setName("winActionName");
  name->setAnchorPoint(pf::Vec2(0.5f, 0));
  name->setPosition(actionSize.width / 2, 0);
  (winActionPanel ? *winActionPanel : host).addChild(name);
  if (!pointLine) return;
  const pf::Size specialSize = panelSize(specialPanel, defaultWidth, kSpecialHeight);
  auto points = label(*pointLine, kPointSize, colour);
  points->setName("pointLine");
  points->setPosition(specialSize.width / 2, specialSize.height / 2);
  (specialPanel ? *specialPanel : host).addChild(points);
}

}  // namespace mj
