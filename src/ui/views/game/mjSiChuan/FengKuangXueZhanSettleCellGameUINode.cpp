/*
 * Condenses a seat's settlement record into a few short lines. countsOf tallies the events by
 * kind, linesOf turns the tallies above zero into placed lines, and initLayout makes labels of
 * them. Both helpers are static and touch no node, so counting and placing depend on their
 * arguments alone.
 */
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSettleCellGameUINode.h"

#include <cstdio>

#include "services/configs/IdConfig.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "platform/render/Label.h"

namespace mj {

namespace {

constexpr float kStatusSize = 19, kLineSize = 15;
constexpr float kOddX = 28, kEvenShift = 16;
const pf::Color3B kYellow{254, 247, 63};
const pf::Color3B kLightBlue{173, 212, 230};
// Indexed by CountIndex, so the formats, the enum and kFirstTaken have to keep the same order:
// entries from index 3 on are events against the seat.
constexpr const char* kLineFormats[] = {"共胡了 %d次", "刮  风 %d次", "下  雨 %d次",
                                        "被胡了 %d次", "被刮风 %d次", "被下雨 %d次"};
constexpr std::size_t kFirstTaken = 3;

enum CountIndex : std::size_t { kWins, kWind, kRain, kWonAgainst, kWindTaken, kRainTaken };

pf::LabelPtr label(const std::string& text, float size, const pf::Color3B& colour) {
  auto made = pf::Label::createWithSystemFont(text, "", size);
  made->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  return made;
}

// Stands in the default size for a missing panel, so that positions can still be worked out.
pf::Size panelSize(const pf::NodePtr& panel, const pf::Size& missing) {
  return panel ? panel->getContentSize() : missing;
}

}  // namespace

FengKuangXueZhanSettleCellGameUINode::Counts FengKuangXueZhanSettleCellGameUINode::countsOf(
    const SiChuanSeatLocalSettlePlayerData& row) {
  Counts counts{};
  // Wins are counted from the won tiles, not from the payments, so a win paid by several players
  // counts once for each tile listed.
  if (row.getWinCardDataArr()) counts[kWins] = static_cast<int>(row.getWinCardDataArr()->size());
  for (const auto& payment : row.getRealTimeSettleArr()) {
    if (!payment) continue;
    const std::string& name = payment->getPointName();
    if (name == "刮风") ++counts[kWind];
    else if (name == "下雨") ++counts[kRain];
    else if (name == "被刮风") ++counts[kWindTaken];
    else if (name == "被下雨") ++counts[kRainTaken];
    else if (payment->getIsWinAction() && payment->getStatus() == kLoseStatus) ++counts[kWonAgainst];
  }
  return counts;
}

std::vector<FengKuangXueZhanSettleCellGameUINode::Line> FengKuangXueZhanSettleCellGameUINode::linesOf(
    const Counts& counts, const pf::Size& panel) {
  std::vector<Line> lines;
  for (std::size_t kind = 0; kind < counts.size(); ++kind) {
    // Kinds that did not occur take no place, so the pairs below form from the lines shown, not
    // from fixed slots.
    if (counts[kind] <= 0) continue;
    char text[64];
    std::snprintf(text, sizeof text, kLineFormats[kind], counts[kind]);
    lines.push_back({text, {}, {0, 0.5f}, kind >= kFirstTaken});
  }
  const std::size_t n = lines.size();
  // More lines start higher and, from 5 on, stand closer. In a panel 76 high, 2 lines share y 38,
  // 4 lines use 46 and 16, and 6 lines use 58, 33 and 8.
  const float top = n >= 5 ? panel.height - 18 : n >= 3 ? panel.height - 30 : panel.height - 38;
  const float step = n >= 5 ? 25 : 30;
  for (std::size_t i = 0; i < n; ++i) {
    const float y = top - step * static_cast<float>(i / 2);
    // Even indexes go left and odd ones right: in a panel 236 wide, x is 28 or 118 + 16 = 134.
    lines[i].position = {i % 2 == 0 ? kOddX : panel.width / 2 + kEvenShift, y};
  }
  // A single line has no partner, so it is centred across the panel instead of standing in the
  // left column.
  if (n == 1) {
    lines[0].position.x = panel.width / 2;
    lines[0].anchor = {0.5f, 0.5f};
  }
  return lines;
}

void FengKuangXueZhanSettleCellGameUINode::initLayout(const Params& params) {
  const pf::Size actionSize = panelSize(params.winActionPanel, kWinActionSize);
  const pf::Size specialSize = panelSize(params.specialPanel, kSpecialSize);
  const auto row = std::dynamic_pointer_cast<SiChuanSeatLocalSettlePlayerData>(params.data);
  // Without a Sichuan record nothing is added, not even the status.
  if (!row) return;
  auto status = label(row->getSeatEndStatus(), kStatusSize, kLightBlue);
  status->setName("seatEndStatus");
  status->setAnchorPoint(pf::Vec2(0.5f, 0));
  status->setPosition(actionSize.width / 2, 0);
  (params.winActionPanel ? *params.winActionPanel : static_cast<pf::Node&>(*this)).addChild(status);
  // With no panel the labels go into this node itself, placed as if it had the default panel's
  // size.
  pf::Node& special = params.specialPanel ? *params.specialPanel : static_cast<pf::Node&>(*this);
  for (const Line& line : linesOf(countsOf(*row), specialSize)) {
    auto text = label(line.text, kLineSize, line.isTaken ? kLightBlue : kYellow);
    text->setAnchorPoint(line.anchor);
    text->setPosition(line.position);
    special.addChild(text);
  }
}

}  // namespace mj
