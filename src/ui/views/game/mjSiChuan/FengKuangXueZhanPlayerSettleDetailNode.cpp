/*
 * Turns a seat's settlement record into a payment list and a summary of its wins. initLayout keeps
 * the payments in rows_, which sets the line count and the grid size and supplies gridCellAtIndex,
 * where the order is reversed before newPointCell draws a line. The summary does not use rows_:
 * newSettleTotalNode reads the won tiles from the record it is given and shows either the no-win
 * image or a count and tile list side by side.
 */
#include "ui/views/game/mjSiChuan/FengKuangXueZhanPlayerSettleDetailNode.h"

#include <algorithm>
#include <string>

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/mjGuoBiao/DaZhongPlayerSettleDetailNode.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr float kPlateHeight = 30, kLabelSize = 20, kLabelY = 15;
constexpr float kNameX = 70, kAmountFromRight = 160, kFromFromRight = 130;
constexpr float kCountMargin = 10;
const pf::Color3B kPaidColour{54, 68, 74};

std::string image(const std::string& name) { return "<img src='" + name + "' />"; }

pf::LabelPtr cellLabel(const std::string& text, const pf::Color3B& colour, const pf::Vec2& anchor, float x) {
  auto label = pf::Label::createWithSystemFont(text, "", kLabelSize);
  label->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  label->setAnchorPoint(anchor);
  label->setPosition(x, kLabelY);
  return label;
}

// Only a gain needs an added sign, as to_string already writes the minus: 300 gives "+300", -300
// gives "-300" and 0 stays "0".
std::string amountText(long long amount) { return (amount > 0 ? "+" : "") + std::to_string(amount); }

}  // namespace

void FengKuangXueZhanPlayerSettleDetailNode::initLayout(const Params& params) {
  // A record of another type, or none, fails the cast and leaves rows_ as it was, which is empty
  // on a new node.
  if (auto row = std::dynamic_pointer_cast<SiChuanSeatLocalSettlePlayerData>(params.playerSettleData)) {
    rows_ = row->getRealTimeSettleArr();
  }
  // Runs after rows_ is filled, because the overrides for line count, point view and cells all
  // read it.
  PlayerSettleDetailNodeBase::initLayout(params);
}

pf::NodePtr FengKuangXueZhanPlayerSettleDetailNode::newPointView(const PointDataArr& /*points*/, float width,
                                                                 float height) {
  // As many cells as payments: no empty cells fill the view.
  return newGrid(static_cast<int>(rows_.size()), width, height);
}

pf::NodePtr FengKuangXueZhanPlayerSettleDetailNode::gridCellAtIndex(GridViewLayer& /*grid*/, int index) {
  SiChuanRealTimeSettlePlayerDataPtr row;
  const int count = static_cast<int>(rows_.size());
  // Grid indexes start at 1 and the newest payment is last in rows_, so the order is turned round:
  // with 5 payments, index 1 takes rows_[4] and index 5 takes rows_[0]. An index outside 1 to
  // count leaves row null, which gives a cell with a bare plate.
  if (index >= 1 && index <= count) row = rows_[static_cast<std::size_t>(count - index)];
  auto cell = newPointCell(row, getCellSize().width, getCellSize().height);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return cell;
}

// Lays the labels over a stretched plate. The status of the payment picks both the plate image and
// the text colour, so the two change together.
pf::NodePtr FengKuangXueZhanPlayerSettleDetailNode::newPointCell(const SiChuanRealTimeSettlePlayerDataPtr& row,
                                                                 float width, float height) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(width, height));
  const bool paid = row && row->getStatus() == kLoseStatus;
  auto plate = pf::Scale9Sprite::create(paid ? "image/alert/alert_public_l_03.png" : "image/alert/alert_public_l_02.png",
                                        pf::Rect(25, 17, 1, 1));
  plate->setContentSize(pf::Size(width, kPlateHeight));
  plate->setPosition(width / 2, height / 2);
  cell->addChild(plate);
  // An empty cell still gets its plate; everything below reads the row.
  if (!row) return cell;
  const pf::Color3B colour = paid ? kPaidColour : getPointLabelColor();
  auto name = cellLabel(row->getPointName(), colour, {0, 0.5f}, kNameX);
  name->setName("pointName");
  name->setPositionY(height / 2);
  cell->addChild(name, 1);
  // A payment without a positive multiple shows no "倍" label at all instead of "0倍".
  if (row->getAllPoint() > 0) {
    auto multiple = cellLabel(std::to_string(row->getAllPoint()) + "倍", colour, {0.5f, 0.5f}, width / 2);
    multiple->setName("pointValue");
    cell->addChild(multiple, 1);
  }
  // Anchored at its right edge, so longer amounts grow to the left, away from the counterpart's
  // name. In a cell 600 wide the amount ends at x 440 and the name starts at 470.
  auto amount = cellLabel(amountText(row->getDeltaGold()), colour, {1, 0.5f}, width - kAmountFromRight);
  amount->setName("deltaGold");
  cell->addChild(amount, 1);
  auto from = cellLabel(row->getFromName(), colour, {0, 0.5f}, width - kFromFromRight);
  from->setName("fromName");
  cell->addChild(from, 1);
  return cell;
}

pf::NodePtr FengKuangXueZhanPlayerSettleDetailNode::newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row,
                                                                       const pf::Size& size) {
  auto area = pf::Node::create();
  area->setContentSize(size);
  // A null row and a row without a tile list both become an empty list, so they lead to the no-win
  // image just as a list with no tiles does.
  const CardDataArr tiles = row && row->getWinCardDataArr() ? *row->getWinCardDataArr() : CardDataArr{};
  auto shown = tiles.empty() ? newNoWinDataNode() : newWinCardNode(size, tiles);
  shown->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  shown->setPosition(size.width / 2, size.height / 2);
  area->addChild(shown);
  return area;
}

pf::NodePtr FengKuangXueZhanPlayerSettleDetailNode::newNoWinDataNode() {
  auto node = pf::Sprite::create("#table_settle_fonts_bjmhp.png");
  node->setName("noWinDataNode");
  return node;
}

// Gives the count the left half and the tiles the right half, each centred in its half and scaled
// to fit the width.
pf::NodePtr FengKuangXueZhanPlayerSettleDetailNode::newWinCardNode(const pf::Size& size, const CardDataArr& tiles) {
  auto node = pf::Node::create();
  node->setName("winCardNode");
  node->setContentSize(size);
  const float half = size.width / 2;
  auto count = newWinCountNode(static_cast<int>(tiles.size()));
  count->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  count->setPosition(size.width / 4, size.height / 2);
  const float countWidth = count->getContentSize().width;
  // The count is only ever shrunk, never enlarged. With a size 400 wide, half is 200 and 190 is
  // free, so a count 250 wide is scaled by 0.76.
  if (countWidth > half - kCountMargin) count->setScale((half - kCountMargin) / countWidth);
  node->addChild(count);
  auto list = newWinCardListNode(tiles);
  list->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  list->setPosition(3 * size.width / 4, size.height / 2);
  const float listWidth = list->getContentSize().width;
  // kWinListScale is the upper limit, and the scale drops below it only when the list would still
  // be too wide. With half at 200, a list 240 wide would fit at 0.83 but stays at 0.7, while one
  // 400 wide goes down to 0.5.
  list->setScale(listWidth > half ? std::min(half / listWidth, kWinListScale) : kWinListScale);
  node->addChild(list);
  return node;
}

pf::NodePtr FengKuangXueZhanPlayerSettleDetailNode::newWinCountNode(int count) {
  auto label = RichLabel::create();
  label->setName("winCountNode");
  label->setString(image("#table_settle_fonts_ghl.png") + " " + DaZhongPlayerSettleDetailNode::yellowDigits(count, 0.7) +
                   " " + image("#table_settle_fonts_ci.png"));
  return label;
}

// Rows of 7 keep two-row lists of 9 to 14 tiles more even: 9 tiles split 7 and 2 instead of 8 and
// 1, and 14 split 7 and 7. From 15 on, rows of 8 are used, so 15 split 8 and 7.
int FengKuangXueZhanPlayerSettleDetailNode::winCardsPerRow(int count) { return count >= 9 && count <= 14 ? 7 : 8; }

pf::NodePtr FengKuangXueZhanPlayerSettleDetailNode::newWinCardListNode(const CardDataArr& tiles) {
  auto node = pf::Node::create();
  node->setName("winCardListNode");
  const int count = static_cast<int>(tiles.size());
  // Leaves before the divisions below, as zero tiles would make columns zero.
  if (count == 0) return node;
  const int columns = std::min(count, winCardsPerRow(count));
  // Rounds up: 10 tiles in 7 columns give 9 / 7 + 1 = 2 rows, and 7 tiles give 6 / 7 + 1 = 1.
  const int rows = (count - 1) / columns + 1;
  float w = 0, h = 0;
  for (int i = 0; i < count; ++i) {
    auto tile = CardNode::create(tiles[static_cast<std::size_t>(i)],
                                 pf::Table{{"state", MjConfig::kBottomHandStandShowState}});
    w = tile->getContentSize().width;
    h = tile->getContentSize().height + kTileRowGap;
    const int column = i % columns + 1, row = i / columns + 1;
    tile->setAnchorPoint(pf::Vec2(0, 0));
    // Rows count from the top while y grows upwards, so row 1 gets the largest y. Of 10 tiles, the
    // eighth (i = 7) lands in column 1 of row 2, at 0, 0.
    tile->setPosition(static_cast<float>(column - 1) * w, static_cast<float>(rows - row) * h);
    // The negative row number as z order draws an upper row over the one below it where the tiles
    // overlap.
    node->addChild(tile, -row);
  }
  // Uses the size of the last tile for the whole grid, so it relies on the tiles being equally
  // large. newWinCardNode needs this size for centring and scaling.
  node->setContentSize(pf::Size(static_cast<float>(columns) * w, static_cast<float>(rows) * h));
  return node;
}

}  // namespace mj
