/*
 * Builds the picture pieces of a player's settlement detail: cells naming a scored pattern with
 * its points, and a total area. The total takes one of three forms: a no-win picture for a row
 * without patterns, one line when points and final sum agree, or a breakdown on the left with the
 * sum on the right. Numbers are drawn as image digits, written as markup by yellowDigits and image
 * and turned into nodes by richNode. The pieces are named, so they can be looked up in the tree.
 */
#include "ui/views/game/mjGuoBiao/DaZhongPlayerSettleDetailNode.h"

#include <cstdio>
#include <string>

#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr const char* kYellowAtlas = "texture/fonts_yellow.plist";
constexpr const char* kYellowPrefix = "#fonts_yellow_";
constexpr const char* kTimesImage = "#fonts_yellow_chenghao.png";
constexpr float kCellLabelSize = 20, kCellLabelReach = 95, kCellLabelY = 15;
constexpr float kSumRightMargin = 20, kHejiLeft = 25, kLineInset = 5;
// Shares of the breakdown box's height, counted from its bottom: in a box 100 high the lines lie
// at 73, 43 and 19.
constexpr float kFirstLine = 0.73f, kSecondLine = 0.43f, kThirdLine = 0.19f;

std::string image(const std::string& name, double scale = 1) {
  std::string tag = "<img src='" + name + "'";
  if (scale != 1) {
    char text[16];
    // %g drops trailing zeros, so 0.7 is written as 0.7 and not 0.700000, and the text fits the
    // small buffer. A scale of 1 writes no attribute.
    std::snprintf(text, sizeof text, "%g", scale);
    tag += std::string(" scale=") + text;
  }
  return tag + " />";
}

std::string settleFont(const std::string& word) { return "#table_settle_fonts_" + word + ".png"; }

RichLabelPtr richNode(const std::string& name, const std::string& markup) {
  auto label = RichLabel::create();
  label->setName(name);
  label->setString(markup);
  return label;
}

pf::LabelPtr cellLabel(const std::string& text, const pf::Color3B& colour) {
  auto label = pf::Label::createWithSystemFont(text, "", kCellLabelSize);
  label->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  return label;
}

// Anchors each part at its own edge, so longer texts grow towards the middle. Both get order 2 to
// stay above the box's plate, which has order 1.
void placeLine(pf::Node& parent, const pf::NodePtr& left, const pf::NodePtr& right, float width, float y) {
  left->setAnchorPoint(pf::Vec2(0, 0.5f));
  left->setPosition(kLineInset, y);
  parent.addChild(left, 2);
  right->setAnchorPoint(pf::Vec2(1, 0.5f));
  right->setPosition(width - kLineInset, y);
  parent.addChild(right, 2);
}

}  // namespace

std::string DaZhongPlayerSettleDetailNode::yellowDigits(long long number, double scale) {
  // Loaded before the markup is handed out, because the digit frames it names must be available
  // when a label draws them.
  KitAtlas::addPlist(kYellowAtlas);
  return formatNumberStr(std::to_string(number), kYellowPrefix, scale);
}

// Always draws the plate, so a null point gives an empty cell that still fills its place. The
// labels are placed from the cell's middle, not its edges: with a reach of 95 on a plate 244 wide,
// each starts 27 inside the plate's end whatever the cell's width.
pf::NodePtr DaZhongPlayerSettleDetailNode::newPointCell(const std::shared_ptr<PointDataBase>& point, float width,
                                                         float height) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(width, height));
  // The one-pixel rectangle is the part that stretches, so the plate's corners keep their shape at
  // the new size.
  auto plate = pf::Scale9Sprite::create("image/alert/alert_public_l_02.png", pf::Rect(25, 17, 1, 1));
  plate->setContentSize(pf::Size(244, 30));
  plate->setPosition(width / 2, height / 2);
  cell->addChild(plate);
  if (!point) return cell;
  const pf::Color3B colour = getPointLabelColor();
  auto name = cellLabel(point->getName(), colour);
  name->setName("pointName");
  name->setAnchorPoint(pf::Vec2(0, 0.5f));
  name->setPosition(width / 2 - kCellLabelReach, kCellLabelY);
  cell->addChild(name, 1);
  auto points = cellLabel(std::to_string(point->getPoint()) + "番", colour);
  points->setName("pointValue");
  points->setAnchorPoint(pf::Vec2(1, 0.5f));
  points->setPosition(width / 2 + kCellLabelReach, kCellLabelY);
  cell->addChild(points, 1);
  return cell;
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row,
                                                               const pf::Size& size) {
  // A missing row, a missing list and an empty list are all treated as no win, so newWinTotalArea
  // can take its row by reference.
  if (!row || !row->getPointDataArr() || row->getPointDataArr()->empty()) return newNoWinTotalArea(size);
  return newWinTotalArea(*row, size);
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newNoWinTotalArea(const pf::Size& size) {
  auto area = pf::Node::create();
  area->setContentSize(size);
  auto noWin = newNoWinDataNode();
  noWin->setPosition(size.width / 2, size.height / 2);
  area->addChild(noWin);
  return area;
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newWinTotalArea(const SeatLocalSettlePlayerData& row, const pf::Size& size) {
  auto area = pf::Node::create();
  area->setContentSize(size);
  const float cx = size.width / 2, cy = size.height / 2;
  const long long point = row.getAllPoint(), sum = row.getSumTimes();
  // Equal figures mean the multipliers changed nothing, so a breakdown would add no information: 8
  // points with a sum of 8 give one centred line, 8 with a sum of 16 give the two-part form.
  if (point == sum) {
    auto total = newAllPointNode(point);
    total->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    total->setPosition(cx, cy);
    area->addChild(total);
    return area;
  }
  auto sumNode = newSumTimesNode(sum);
  sumNode->setAnchorPoint(pf::Vec2(1, 0.5f));
  sumNode->setPosition(size.width - kSumRightMargin, cy);
  const float sumWidth = sumNode->getContentSize().width;
  // Keeps the sum within half the area: in an area 600 wide, a sum 400 wide is scaled by 0.75 to
  // 300. The right anchor holds its right end in place while it shrinks, leaving the left side to
  // the breakdown.
  if (sumWidth > size.width / 2) sumNode->setScale(size.width / 2 / sumWidth);
  area->addChild(sumNode);
  auto heji = newRowHejiNode(row);
  heji->setAnchorPoint(pf::Vec2(0, 0.5f));
  heji->setPosition(kHejiLeft, cy);
  area->addChild(heji);
  return area;
}

// Unpacks the row into plain figures, so that newHejiNode depends on numbers and a size and not on
// the settlement data.
pf::NodePtr DaZhongPlayerSettleDetailNode::newRowHejiNode(const SeatLocalSettlePlayerData& row) {
  return newHejiNode(row.getAllPoint(), row.getDoubleCount(), row.getDoubleTimes(), row.getTaskTimes(), kHejiWidth,
                     kHejiHeight);
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newNoWinDataNode() {
  auto node = pf::Sprite::create(settleFont("bjmhp"));
  node->setName("noWinDataNode");
  return node;
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newAllPointNode(long long point) {
  return richNode("allPointNode", image(settleFont("hj")) + " " + yellowDigits(point, 1) + " " + image(settleFont("fan")));
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newSumTimesNode(long long sum) {
  return richNode("sumTimesNode", image(settleFont("gong")) + " " + yellowDigits(sum, 1) + " " + image(settleFont("fan")));
}

// Stacks up to three lines: the points, then the doubling and the task multiplier when they apply.
// The points line is always there, the others depend on their values.
pf::NodePtr DaZhongPlayerSettleDetailNode::newHejiNode(long long point, int doubleCount, long long doubleTimes,
                                                        int taskTimes, float width, float height) {
  auto box = pf::Node::create();
  box->setName("hejiNode");
  box->setContentSize(pf::Size(width, height));
  auto points = newSmallAllPointNode(point);
  points->setPosition(0, kFirstLine * height);
  box->addChild(points, 2);
  const bool doubled = doubleCount > 0;
  if (doubled) placeLine(*box, newDoubleCountNode(doubleCount), newDoubleTimesNode(doubleTimes), width, kSecondLine * height);
  // A multiplier of 1 changes nothing and gets no line. Without doubling this line moves up to the
  // second place, so no gap is left.
  if (taskTimes > 1) {
    placeLine(*box, newTaskTitleNode(), newTaskTimesNode(taskTimes), width, (doubled ? kThirdLine : kSecondLine) * height);
  }
  auto plate = pf::Scale9Sprite::create("#table_settle_02.png", pf::Rect(11, 50, 1, 40));
  plate->setContentSize(pf::Size(width, 70));
  // The plate has a fixed height of 70 and its centre lies 25 below the box's middle: in a box 140
  // high it covers 10 to 80, behind the lower lines.
  plate->setPosition(width / 2, height / 2 - 25);
  box->addChild(plate, 1);
  return box;
}

// Lays its parts out around y = 0 and sets no content size, so the caller's y is the middle of the
// line. The digits are centred between title and unit and grow equally both ways.
pf::NodePtr DaZhongPlayerSettleDetailNode::newSmallAllPointNode(long long point) {
  auto node = pf::Node::create();
  node->setName("smallAllPointNode");
  auto title = pf::Sprite::create(settleFont("hj"));
  title->setAnchorPoint(pf::Vec2(0, 0.5f));
  title->setPosition(8, 0);
  node->addChild(title);
  auto unit = pf::Sprite::create(settleFont("fan"));
  unit->setPosition(250, 0);
  node->addChild(unit);
  auto digits = richNode("digits", yellowDigits(point, 0.7));
  digits->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  digits->setPosition(163, 5);
  node->addChild(digits);
  return node;
}

// Words and digits are separate images with different scales, because the digit pictures need a
// smaller factor to suit the words on the same line.
pf::NodePtr DaZhongPlayerSettleDetailNode::newDoubleCountNode(int count) {
  return richNode("doubleCountNode",
                  image(settleFont("jb"), 0.7) + " " + yellowDigits(count, 0.45) + " " + image(settleFont("ci"), 0.7));
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newDoubleTimesNode(long long times) {
  // No space between sign and digits, so that they read as one factor; newTaskTimesNode uses the
  // same scales, which keeps the two lines alike.
  return richNode("doubleTimesNode", image(kTimesImage, 0.25) + yellowDigits(times, 0.42));
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newTaskTitleNode() {
  return richNode("taskTitleNode", image(settleFont("pjrw"), 0.7));
}

pf::NodePtr DaZhongPlayerSettleDetailNode::newTaskTimesNode(int times) {
  return richNode("taskTimesNode", image(kTimesImage, 0.25) + yellowDigits(times, 0.42));
}

}  // namespace mj
