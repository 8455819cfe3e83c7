/*
 * Builds one seat's settlement detail as a one-column grid of strips, one per settlement line.
 * initLayout stores the seat's lines in lines_, newPointView sizes the grid by their number, and
 * gridCellAtIndex turns a grid index into a strip through newPointCell. The same array decides
 * which total area newSettleTotalNode draws, so it has to be filled before the base layout runs.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPlayerSettleDetailNode.h"

#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

const pf::Color3B kPaidTextColour{54, 68, 74};

pf::LabelPtr cellLabel(const std::string& text, const pf::Color3B& colour, float anchorX, float x, float y) {
  auto label = pf::Label::createWithSystemFont(text, "", GuiYangZhuoJiPlayerSettleDetailNode::kLabelSize);
  label->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  label->setAnchorPoint(pf::Vec2(anchorX, 0.5f));
  label->setPosition(x, y);
  return label;
}

// The count's measure word: chickens are counted in 只, beans in 个; other lines have no count.
const char* measureWord(int id) {
  // An id of 2019 gives 只 and 2024 gives 个. For 2001, or for the 0 of a line without a pattern
  // record, the null result makes newPointCell leave the count label out.
  if (id >= 2013 && id <= 2021) return "只";
  if (id >= 2022 && id <= 2027) return "个";
  return nullptr;
}

}  // namespace

void GuiYangZhuoJiPlayerSettleDetailNode::initLayout(const Params& params) {
  // Data of another type makes the cast null, so lines_ stays empty: the grid then has no cells
  // and the no-win total is drawn.
  if (auto row = std::dynamic_pointer_cast<GuiYangZhuoJiSeatLocalSettlePlayerData>(params.playerSettleData)) {
    lines_ = row->getSettleRowArr();
  }
  // Comes last because the overrides below read lines_, and the base can only reach them with the
  // right count once it is set.
  DaZhongPlayerSettleDetailNode::initLayout(params);
}

// The points passed in are ignored; the cell count comes from lines_, which gridCellAtIndex
// indexes too, so the two stay in step.
pf::NodePtr GuiYangZhuoJiPlayerSettleDetailNode::newPointView(const PointDataArr& /*points*/, float width, float height) {
  return newGrid(static_cast<int>(lines_.size()), width, height);
}

pf::NodePtr GuiYangZhuoJiPlayerSettleDetailNode::gridCellAtIndex(GridViewLayer& /*grid*/, int index) {
  const pf::Size size = getCellSize();
  pf::NodePtr cell;
  // Grid indexes start at 1, so index 1 reads lines_[0]. An index out of range or a null entry
  // still yields an empty cell of full size, never a null node.
  if (index >= 1 && index <= static_cast<int>(lines_.size()) && lines_[index - 1]) {
    cell = newPointCell(*lines_[index - 1], size.width, size.height);
  } else {
    cell = pf::Node::create();
    cell->setContentSize(size);
  }
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return cell;
}

pf::NodePtr GuiYangZhuoJiPlayerSettleDetailNode::newPointCell(const GuiYangZhuoJiLocalSettlePlayerShowData& line,
                                                               float width, float height) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(width, height));
  const bool receives = line.getStatus();
  // The k...X offsets count from the strip's left edge, not the cell's. At a width of 800 the
  // strip is 704 wide and left is 48, so the name starts at 78 and the points at 392.
  const float stripWidth = width * kStripWidthShare, left = (width - stripWidth) / 2, y = height / 2;
  auto strip = pf::Scale9Sprite::create(receives ? "image/alert/alert_public_l_02.png" : "image/alert/alert_public_l_03.png",
                                        pf::Rect(25, 17, 1, 1));
  strip->setName("strip");
  strip->setContentSize(pf::Size(stripWidth, kStripHeight));
  strip->setPosition(width / 2, y);
  cell->addChild(strip);
  const pf::Color3B colour = receives ? getPointLabelColor() : kPaidTextColour;
  const int id = line.getPointData() ? line.getPointData()->getId() : 0;
  auto name = cellLabel(line.getPointData() ? line.getPointData()->getName() : "", colour, 0, left + kNameX, y);
  name->setName("pointName");
  cell->addChild(name, 1);
  if (const char* word = measureWord(id)) {
    auto count = cellLabel(std::to_string(line.getNum()) + word, colour, 0, left + kCountX, y);
    count->setName("pointCount");
    cell->addChild(count, 1);
  }
  // The sign comes from the line's status and not from the number: 3 points read +3番 when the seat
  // receives and -3番 when it pays.
  auto points = cellLabel((receives ? "+" : "-") + std::to_string(line.getAllPoint()) + "番", colour, 0, left + kPointX, y);
  points->setName("pointValue");
  cell->addChild(points, 1);
  // Anchored at its middle, unlike the left-aligned labels before it, so a long name grows to both
  // sides of kFromX.
  auto from = cellLabel(line.getFromName(), colour, 0.5f, left + kFromX, y);
  from->setName("fromName");
  cell->addChild(from, 1);
  return cell;
}

pf::NodePtr GuiYangZhuoJiPlayerSettleDetailNode::newAllPointNode(long long point) {
  KitAtlas::addPlist("texture/fonts_blue.plist");
  // Zero takes the same branch as a positive total; only a value below zero uses the blue digit
  // frames.
  const std::string digits =
      point < 0 ? formatNumberStr(std::to_string(point), "#fonts_blue_", 1) : yellowDigits(point, 1);
  auto label = RichLabel::create();
  label->setName("allPointNode");
  label->setString("<img src='#table_settle_fonts_hj.png' /> " + digits + " <img src='#table_settle_fonts_fan.png' />");
  return label;
}

pf::NodePtr GuiYangZhuoJiPlayerSettleDetailNode::newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row,
                                                                     const pf::Size& size) {
  // The row test also guards the dereference in the next line.
  if (lines_.empty() || !row) return newNoWinTotalArea(size);
  return newWinTotalArea(*row, size);
}

pf::NodePtr GuiYangZhuoJiPlayerSettleDetailNode::newRowHejiNode(const SeatLocalSettlePlayerData& row) {
  // The doubling and task multiples are in the sum; the box shows the points alone.
  return newHejiNode(row.getAllPoint(), 0, 1, 1, kHejiWidth, kHejiHeight);
}

}  // namespace mj
