/*
 * Turns one seat's settlement lines into the short texts on its settlement card. summarize sorts
 * the lines by pattern id, joins the names of the winning patterns and nets the chicken and bean
 * points into coloured lines. initLayout puts the status into the win-action panel, falling back
 * to readyHandText when there is no pattern name, and the first kMaxLines sums into the special
 * panel.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleCellGameUINode.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "services/ManagerRegistry.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "ui/views/game/settle/SettleCellLineLayout.h"

namespace mj {
namespace {

const pf::Color3B kGainColor{254, 247, 63};
const pf::Color3B kLossColor{173, 212, 230};

// A chicken sum: the ids it adds, each with the label it takes when present (highest id wins).
struct ChickenGroup {
  std::vector<std::pair<int, const char*>> ids;
};
// The order of the groups is the order of their lines on the card, ahead of the beans.
const std::array<ChickenGroup, 4> kChickenGroups{{
    {{{2013, "冲锋鸡"}, {2017, "冲金鸡"}, {2018, "责冲鸡"}, {2021, "责冲金"}}},
    {{{2019, "责任鸡"}, {2020, "责金鸡"}}},
    {{{2014, "幺    鸡"}, {2016, "金    鸡"}}},
    {{{2015, "翻牌鸡"}}},
}};
// A bean's place in both tables below is its id minus kFirstBean, so 2023 takes entry 1 of each.
// The range and the two tables have to change together.
constexpr int kFirstBean = 2022, kLastBean = 2024;
const std::array<const char*, 3> kBeanGained{"闷    豆 +%lld番", "转弯豆  +%lld番", "点    豆 +%lld番"};
const std::array<const char*, 3> kBeanPaid{"被闷豆  -%lld番", "被转弯豆 -%lld番", "被点豆  -%lld番"};

// A null line or one without a pattern record gives 0, which sorts to the front and is then
// skipped by summarize.
int patternId(const GuiYangZhuoJiLocalSettlePlayerShowDataPtr& line) {
  return line && line->getPointData() ? line->getPointData()->getId() : 0;
}

bool isWinningPattern(int id) { return (id >= 2001 && id <= 2012) || id >= 2100; }

pf::LabelPtr label(const std::string& text, float size, const pf::Color3B& colour) {
  auto label = pf::Label::createWithSystemFont(text, "", size);
  label->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  return label;
}

// The pattern must hold exactly one %lld. A text longer than the buffer is cut off, still with its
// end mark.
std::string format(const char* pattern, long long value) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

GuiYangZhuoJiSettleCellGameUINode::Summary GuiYangZhuoJiSettleCellGameUINode::summarize(
    GuiYangZhuoJiSeatLocalSettlePlayerData& row) {
  // Sorts a copy and writes it back to the row. The detail node copies the array in its own
  // initLayout, so it shows this order only if it is laid out afterwards. The sort is stable, so
  // lines with equal ids keep their order.
  auto lines = row.getSettleRowArr();
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return patternId(a) < patternId(b); });
  row.setSettleRowArr(lines);

  Summary summary;
  std::array<long long, kChickenGroups.size()> chickenSums{};
  std::array<const char*, kChickenGroups.size()> chickenLabels{};
  std::array<long long, 3> gained{}, paid{};
  for (const auto& line : lines) {
    const int id = patternId(line);
    if (id == 0) continue;  // a line without its pattern record
    if (isWinningPattern(id)) {
      // A winning pattern the seat did not receive adds neither its name nor the winner flag.
      if (!line->getStatus()) continue;
      summary.winner = true;
      summary.status += line->getPointData()->getName();
      continue;
    }
    // Gained or paid is decided by the gold change here, not by the status, and a change of 0
    // counts as paid. A 2023 line with positive gold and 2 points adds 2 to gained[1].
    if (id >= kFirstBean && id <= kLastBean) {
      (line->getDeltaGold() > 0 ? gained : paid)[id - kFirstBean] += line->getAllPoint();
      continue;
    }
    // Ids from 2025 to 2099 match no group and add nothing to the card.
    for (std::size_t g = 0; g < kChickenGroups.size(); ++g) {
      for (const auto& [groupId, name] : kChickenGroups[g].ids) {
        if (groupId != id) continue;
        // Received points add and paid ones subtract. With 2013 received for 3 and 2018 paid for 1
        // the sum is 2; the ascending order makes 2018 write the label last, so the line reads 责冲鸡
        // +2番.
        chickenSums[g] += line->getStatus() ? line->getAllPoint() : -line->getAllPoint();
        chickenLabels[g] = name;
      }
    }
  }
  for (std::size_t g = 0; g < kChickenGroups.size(); ++g) {
    const long long sum = chickenSums[g];
    // Leaves out groups that cancel to 0. It also stops groups with no line at all, whose label is
    // still null and must not reach std::string.
    if (sum == 0) continue;
    // A negative sum brings its own minus sign, so only the positive format spells one out.
    const std::string text = std::string(chickenLabels[g]) + format(sum > 0 ? " +%lld番" : " %lld番", sum);
    summary.lines.push_back({text, sum > 0 ? kGainColor : kLossColor});
  }
  for (std::size_t b = 0; b < gained.size(); ++b) {
    if (gained[b] != 0) summary.lines.push_back({format(kBeanGained[b], gained[b]), kGainColor});
  }
  for (std::size_t b = 0; b < paid.size(); ++b) {
    if (paid[b] != 0) summary.lines.push_back({format(kBeanPaid[b], paid[b]), kLossColor});
  }
  return summary;
}

std::string GuiYangZhuoJiSettleCellGameUINode::readyHandText(int uid) {
  auto seats = gMgr().getSeatManager();
  const auto round = seats ? seats->getSeatData() : nullptr;
  const auto hand = round ? std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(round->getPlayerCardsDataWithUid(uid))
                          : nullptr;
  // No manager, round or Guiyang hand for the uid all end in the empty text.
  if (!hand) return "";
  return hand->getIsJiaoZui() ? "叫嘴" : "未叫嘴";
}

void GuiYangZhuoJiSettleCellGameUINode::initLayout(const Params& params) {
  auto row = std::dynamic_pointer_cast<GuiYangZhuoJiSeatLocalSettlePlayerData>(params.data);
  if (!row) return;
  Summary summary = summarize(*row);
  if (summary.status.empty()) summary.status = readyHandText(row->getUid());
  // Either panel may be missing; each part is drawn on its own.
  if (params.winActionPanel) {
    pf::Node& panel = *params.winActionPanel;
    statusLabel_ = label(summary.status, kStatusSize, summary.winner ? kGainColor : kLossColor);
    statusLabel_->setName("winActionName");
    statusLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
    statusLabel_->setPosition(panel.getContentSize().width / 2, 0);
    panel.addChild(statusLabel_);
  }
  if (!params.specialPanel) return;
  std::vector<pf::NodePtr> nodes;
  for (const Line& line : summary.lines) {
    // Up to ten sums are possible, four chicken groups and three beans each way, so the cut falls
    // on the end of the list. With four chicken lines, two gained beans and one paid bean, the
    // paid one is not shown.
    if (static_cast<int>(nodes.size()) == kMaxLines) break;
    lineLabels_.push_back(label(line.text, kLineSize, line.colour));
    nodes.push_back(lineLabels_.back());
  }
  SettleCellLineLayout::place(*params.specialPanel, nodes, kLeftX, kRightGap);
}

}  // namespace mj
