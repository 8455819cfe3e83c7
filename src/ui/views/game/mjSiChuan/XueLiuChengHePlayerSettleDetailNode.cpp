/*
 * Fills a player's settlement detail with a grid of point lines and a summary of the won tiles.
 * initLayout copies the row's lines into lines_, which then sets the number of grid cells and the
 * content of each. The summary is built from the row's won tiles instead: a notice when there are
 * none, otherwise a count on the left half and the tiles on the right half. Both halves are shrunk
 * when they would be too wide.
 */
#include "ui/views/game/mjSiChuan/XueLiuChengHePlayerSettleDetailNode.h"

#include <algorithm>

#include "services/configs/IdConfig.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"
#include "ui/views/game/seat/CardNode.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

// kNameX is a fixed distance from the left edge, while the other three are fractions of the cell
// width. In a cell 500 wide, the multiple is centred at 200, the gold ends at 340 and the source
// name starts at 360.
constexpr float kNameX = 30, kPointX = 0.4f, kGoldX = 0.68f, kFromX = 0.72f;
const pf::Color3B kPaidTextColour{54, 68, 74};

pf::LabelPtr cellLabel(const std::string& text, const pf::Color3B& colour, float anchorX, float x, float y) {
  auto label = pf::Label::createWithSystemFont(text, "", XueLiuChengHePlayerSettleDetailNode::kLabelSize);
  label->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  label->setAnchorPoint(pf::Vec2(anchorX, 0.5f));
  label->setPosition(x, y);
  return label;
}

// std::to_string writes the minus itself, so only gains need a sign added: 50 gives "+50", -50
// gives "-50" and 0 gives "0".
std::string signedGold(long long gold) { return gold > 0 ? "+" + std::to_string(gold) : std::to_string(gold); }

}  // namespace

void XueLiuChengHePlayerSettleDetailNode::initLayout(const Params& params) {
  if (auto row = std::dynamic_pointer_cast<SiChuanSeatLocalSettlePlayerData>(params.playerSettleData)) {
    // Must come before the base layout, since newPointView and gridCellAtIndex read lines_. With a
    // row of another type it stays as it was.
    lines_ = row->getRealTimeSettleArr();
  }
  KitAtlas::addPlist("texture/table_settle_words.plist");
  PlayerSettleDetailNodeBase::initLayout(params);
}

pf::NodePtr XueLiuChengHePlayerSettleDetailNode::newPointView(const PointDataArr& /*points*/, float width, float height) {
  // One cell per line, no fillers.
  return newGrid(static_cast<int>(lines_.size()), width, height);
}

pf::NodePtr XueLiuChengHePlayerSettleDetailNode::gridCellAtIndex(GridViewLayer& /*grid*/, int index) {
  const int count = static_cast<int>(lines_.size());
  const pf::Size size = getCellSize();
  pf::NodePtr cell;
  // The newest line first.
  if (index >= 1 && index <= count && lines_[count - index]) {
    cell = newPointCell(*lines_[count - index], size.width, size.height);
  } else {
    cell = pf::Node::create();
    cell->setContentSize(size);
  }
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return cell;
}

pf::NodePtr XueLiuChengHePlayerSettleDetailNode::newPointCell(const SiChuanRealTimeSettlePlayerData& line, float width,
                                                              float height) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(width, height));
  // The losing status decides both the strip image and the text colour of the whole line.
  const bool paid = line.getStatus() == kLoseStatus;
  auto strip = pf::Scale9Sprite::create(paid ? "image/alert/alert_public_l_03.png" : "image/alert/alert_public_l_02.png",
                                        pf::Rect(25, 17, 1, 1));
  strip->setName("strip");
  strip->setContentSize(pf::Size(width, kStripHeight));
  strip->setPosition(width / 2, height / 2);
  cell->addChild(strip);
  const pf::Color3B colour = paid ? kPaidTextColour : getPointLabelColor();
  const float y = height / 2;
  auto name = cellLabel(line.getPointName(), colour, 0, kNameX, y);
  name->setName("pointName");
  cell->addChild(name, 1);
  // Lines without a positive multiple leave that column empty; the other columns have fixed places
  // and do not move.
  if (line.getAllPoint() > 0) {
    auto multiple = cellLabel(std::to_string(line.getAllPoint()) + "倍", colour, 0.5f, width * kPointX, y);
    multiple->setName("pointValue");
    cell->addChild(multiple, 1);
  }
  auto gold = cellLabel(signedGold(line.getDeltaGold()), colour, 1, width * kGoldX, y);
  gold->setName("deltaGold");
  cell->addChild(gold, 1);
  auto from = cellLabel(line.getFromName(), colour, 0, width * kFromX, y);
  from->setName("fromName");
  cell->addChild(from, 1);
  return cell;
}

pf::NodePtr XueLiuChengHePlayerSettleDetailNode::newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row,
                                                                    const pf::Size& size) {
  auto area = pf::Node::create();
  area->setContentSize(size);
  // A missing row and a missing tile array are both treated as no tiles, which leads to the notice
  // below.
  const CardDataArr tiles = row && row->getWinCardDataArr() ? *row->getWinCardDataArr() : CardDataArr{};
  if (tiles.empty()) {
    auto noWin = newNoWinDataNode();
    noWin->setPosition(size.width / 2, size.height / 2);
    area->addChild(noWin);
    return area;
  }
  const float half = size.width / 2;
  auto count = newWinCountNode(static_cast<long long>(tiles.size()));
  // Leaves 10 units of the half free, 5 on each side, as the label is centred at a quarter of the
  // width.
  fitWidth(*count, half - 10);
  count->setPosition(size.width / 4, size.height / 2);
  area->addChild(count);
  auto list = newWinCardNode(tiles, half);
  list->setPosition(size.width * 3 / 4, size.height / 2);
  area->addChild(list);
  return area;
}

pf::NodePtr XueLiuChengHePlayerSettleDetailNode::newNoWinDataNode() {
  auto node = pf::Sprite::create("#table_settle_fonts_bjmhp.png");
  node->setName("noWinDataNode");
  return node;
}

pf::NodePtr XueLiuChengHePlayerSettleDetailNode::newWinCountNode(long long count) {
  KitAtlas::addPlist("texture/fonts_yellow.plist");
  auto label = RichLabel::create();
  label->setName("winCountNode");
  label->setString("<img src='#table_settle_fonts_ghl.png' /> " +
                   formatNumberStr(std::to_string(count), "#fonts_yellow_", 0.7) +
                   " <img src='#table_settle_fonts_ci.png' />");
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return label;
}

void XueLiuChengHePlayerSettleDetailNode::fitWidth(pf::Node& node, float width) {
  const float own = node.getContentSize().width;
  // Only shrinks, never enlarges: a node 300 wide in a space of 200 gets scale 2/3. The test for
  // own above 0 keeps the division valid when the given width is negative.
  if (own > width && own > 0) node.setScale(width / own);
}

// Up to 8 tiles stay in one row, 9 to 14 go in rows of 7, and more go in rows of 8. So 9 tiles
// split into 7 and 2, 15 into 8 and 7, and 17 into 8, 8 and 1.
int XueLiuChengHePlayerSettleDetailNode::tilesPerRow(int tiles) {
  if (tiles <= 8) return tiles;
  return tiles <= 14 ? 7 : 8;
}

pf::NodePtr XueLiuChengHePlayerSettleDetailNode::newWinCardListNode(const CardDataArr& tiles) {
  auto list = pf::Node::create();
  list->setName("winCardListNode");
  const int total = static_cast<int>(tiles.size());
  // At least 1, because tilesPerRow gives 0 for an empty list and perRow is a divisor below.
  const int perRow = std::max(1, tilesPerRow(total));
  // Rounds up so that a partly filled row counts: 15 tiles at 8 per row give 22 / 8, which is 2
  // rows.
  const int rows = (total + perRow - 1) / perRow;
  float tileWidth = 0, tileHeight = 0;
  for (int i = 0; i < total; ++i) {
    auto tile = CardNode::create(tiles[i]);
    tileWidth = tile->getContentSize().width;
    tileHeight = tile->getContentSize().height;
    const int row = i / perRow, column = i % perRow;
    tile->setAnchorPoint(pf::Vec2(0, 0));
    // y grows upwards, so the first row gets the highest offset: of two rows, row 0 sits one tile
    // height plus kRowGap up and row 1 sits at 0.
    tile->setPosition(column * tileWidth, (rows - 1 - row) * (tileHeight + kRowGap));
    // Later rows lie behind earlier ones.
    list->addChild(tile, rows - row);
  }
  // Uses the size of the last tile made for the whole grid, which relies on all tiles being
  // equally large. The width counts full rows even when the last one is shorter.
  list->setContentSize(pf::Size(perRow * tileWidth, rows * tileHeight + (rows - 1) * kRowGap));
  return list;
}

pf::NodePtr XueLiuChengHePlayerSettleDetailNode::newWinCardNode(const CardDataArr& tiles, float width) {
  auto list = newWinCardListNode(tiles);
  const float own = list->getContentSize().width * kTileScale;
  // The test uses the width at kTileScale, but the fallback divides by the unscaled width, because
  // setScale replaces the scale. If kTileScale were 0.5, a list 600 wide would take 300; in a
  // space of 240 it gets 240 / 600, or 0.4.
  list->setScale(own > width && own > 0 ? width / list->getContentSize().width : kTileScale);
  list->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return list;
}

}  // namespace mj
