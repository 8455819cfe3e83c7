/*
 * Turns a seat's settlement row into a status label and a short list of count labels. initLayout
 * drives it: count tallies the row, statusText and isWinner decide the status label, and lines
 * turns the tallies into coloured text for the special panel. These four steps are virtual, so a
 * derived card can change one of them and keep the layout. The shared helpers hold the part of the
 * tally and text that variants have in common.
 */
#include "ui/views/game/mjSiChuan/XueLiuChenHeSettleCellGameUINode.h"

#include <cstdio>

#include "services/configs/IdConfig.h"
#include "ui/views/game/settle/SettleCellLineLayout.h"

namespace mj {
namespace {

pf::LabelPtr label(const std::string& text, float size, const pf::Color3B& colour) {
  auto label = pf::Label::createWithSystemFont(text, "", size);
  label->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  return label;
}

// A panel the layout gave no size gets the card's usual one.
void ensureSize(pf::Node& panel, float width, float height) {
  if (panel.getContentSize().width <= 0 || panel.getContentSize().height <= 0) panel.setContentSize(pf::Size(width, height));
}

void addCountLine(std::vector<XueLiuChenHeSettleCellGameUINode::Line>& lines, const char* format, int count,
                  const pf::Color3B& colour) {
  // A count of 0 adds no line, so the panel closes up instead of showing empty entries.
  if (count == 0) return;
  char text[64];
  // The format must hold exactly one %d, as count is the only argument; text beyond 63 bytes would
  // be cut off.
  std::snprintf(text, sizeof text, format, count);
  lines.push_back({text, colour});
}

}  // namespace

bool XueLiuChenHeSettleCellGameUINode::countSharedLine(const SiChuanRealTimeSettlePlayerData& line, Counts& counts) {
  const std::string& name = line.getPointName();
  // Names are compared as whole strings, so they must match the settlement data exactly. They are
  // tested before the win action, so a line with one of these four names never counts as a win
  // suffered.
  if (name == "刮风") {
    ++counts.wind;
  } else if (name == "下雨") {
    ++counts.rain;
  } else if (name == "被刮风") {
    ++counts.windPaid;
  } else if (name == "被下雨") {
    ++counts.rainPaid;
  } else if (line.getIsWinAction() && line.getStatus() == kLoseStatus) {
    // Reached only for a win line on the losing side. The seat's own win lines fall through to
    // false and leave the counts as they are.
    ++counts.wonAgainst;
  } else {
    return false;
  }
  return true;
}

XueLiuChenHeSettleCellGameUINode::Counts XueLiuChenHeSettleCellGameUINode::count(
    const SiChuanSeatLocalSettlePlayerData& row) const {
  Counts counts;
  for (const auto& line : row.getRealTimeSettleArr()) {
    if (line) countSharedLine(*line, counts);
  }
  // Wins come from the won tiles, not from the point lines; without a tile array the count stays
  // 0.
  if (row.getWinCardDataArr()) counts.wins = static_cast<int>(row.getWinCardDataArr()->size());
  return counts;
}

void XueLiuChenHeSettleCellGameUINode::addSharedLines(const Counts& counts, std::vector<Line>& lines) {
  // The order of these calls is the order on the card. With wind 2 and rainPaid 1, only the first
  // and the last line appear, reading 2 and 1.
  addCountLine(lines, "刮  风 %d次", counts.wind, kGainColor);
  addCountLine(lines, "下  雨 %d次", counts.rain, kGainColor);
  addCountLine(lines, "被胡了 %d次", counts.wonAgainst, kLossColor);
  addCountLine(lines, "被刮风 %d次", counts.windPaid, kLossColor);
  addCountLine(lines, "被下雨 %d次", counts.rainPaid, kLossColor);
}

std::vector<XueLiuChenHeSettleCellGameUINode::Line> XueLiuChenHeSettleCellGameUINode::lines(const Counts& counts) const {
  std::vector<Line> lines;
  addCountLine(lines, "共胡了 %d次", counts.wins, kGainColor);
  addSharedLines(counts, lines);
  return lines;
}

std::string XueLiuChenHeSettleCellGameUINode::statusText(const SiChuanSeatLocalSettlePlayerData& row,
                                                        const Counts& counts) const {
  (void)counts;
  return row.getSeatEndStatus();
}

void XueLiuChenHeSettleCellGameUINode::initLayout(const Params& params) {
  auto row = std::dynamic_pointer_cast<SiChuanSeatLocalSettlePlayerData>(params.data);
  // Without a row of the Sichuan type the card part stays empty. Each panel is optional too, and
  // the tally is made once for both.
  if (!row) return;
  const Counts counts = count(*row);
  if (params.winActionPanel) {
    pf::Node& panel = *params.winActionPanel;
    // The size must be settled before the label is placed, because its x is half the panel's
    // width.
    ensureSize(panel, kDefaultPanelWidth, kDefaultWinActionHeight);
    // A seat that won reads its status in the colour of gains.
    statusLabel_ = label(statusText(*row, counts), kStatusSize, isWinner(counts) ? kGainColor : kLossColor);
    statusLabel_->setName("winActionName");
    statusLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
    statusLabel_->setPosition(panel.getContentSize().width / 2, 0);
    panel.addChild(statusLabel_);
  }
  if (!params.specialPanel) return;
  ensureSize(*params.specialPanel, kDefaultPanelWidth, kDefaultSpecialHeight);
  std::vector<pf::NodePtr> nodes;
  for (const Line& line : lines(counts)) {
    lineLabels_.push_back(label(line.text, kLineSize, line.colour));
    nodes.push_back(lineLabels_.back());
  }
  // Placed in one call after all labels exist, so the layout helper gets the complete list.
  SettleCellLineLayout::place(*params.specialPanel, nodes, kLeftX, kRightGap);
}

}  // namespace mj
