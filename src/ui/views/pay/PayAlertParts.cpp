/*
 * Reads dialog rows with fallbacks and builds the nodes that payment dialogs are put together
 * from. The helpers keep no state between calls and leave it to the caller to add the results to a
 * parent. newItemGrid takes its measures from gridLayout, and its cells are asked of the target,
 * for which newItemCell builds matching squares of kCellSide. newButton may return null, which
 * placeButtons accepts for either side.
 */
#include "ui/views/pay/PayAlertParts.h"

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"

namespace mj {
namespace {

constexpr float kRoomyGap = 90;
constexpr float kTightGap = 50;
// Spare width that must remain beyond the cells and their gaps before a layout without scrolling
// is chosen.
constexpr float kGridSlack = 20;
constexpr float kScrollMargin = -25;
constexpr float kButtonOffset = 130;
constexpr pf::Color3B kMessageColor{64, 24, 0};
constexpr float kMessageLineSpace = 5;
constexpr pf::Color4B kSeparatorColor{196, 150, 96, 255};
constexpr float kSeparatorHeight = 2;

}  // namespace

std::string PayAlertParts::rowText(const pf::Table& row, const char* field, const std::string& fallback) {
  const std::string text = pf::TableReader::fieldOr(row, field, std::string());
  return text.empty() ? fallback : text;
}

bool PayAlertParts::rowFlag(const pf::Table& row, const char* field) {
  return pf::TableReader::fieldOr(row, field, false);
}

// A field that is absent or holds something other than a number, such as the text "3", gives
// nullopt instead of a conversion.
std::optional<int> PayAlertParts::rowNumber(const pf::Table& row, const char* field) {
  const pf::Table& value = pf::TableReader::field(row, field);
  return value.is_number() ? std::optional<int>(value.get<int>()) : std::nullopt;
}

// For a width of 600, two cells need 2 * 198 + 20 = 416, so they stay roomy in a grid 396 wide.
// Three need 614, too much, but 3 * 158 + 20 = 494 fits, so the gap becomes 600 / 3 - 108 = 92.
// Four need 652 even when tight, so the grid scrolls. Zero cells never reach the division, because
// the second test then equals the first, which has already failed.
PayGridLayout PayAlertParts::gridLayout(int cells, float width) {
  const float n = static_cast<float>(cells);
  if (n * (kCellSide + kRoomyGap) + kGridSlack < width) return {kRoomyGap, n * (kCellSide + kRoomyGap), 0, false};
  if (n * (kCellSide + kTightGap) + kGridSlack < width) return {width / n - kCellSide, width, 0, false};
  return {kTightGap, width, kScrollMargin, true};
}

GridViewLayerPtr PayAlertParts::newItemGrid(const ViewTargetPtr& target, int cells, float width) {
  const PayGridLayout layout = gridLayout(cells, width);
  auto grid = std::make_shared<GridViewLayer>();
  grid->setTarget(target);
  grid->setRow(1);
  grid->setCellSize(pf::Size(kCellSide, kCellSide));
  grid->setCellPaddingSize(pf::Size(layout.gap, 0));
  grid->setViewPaddingRect(pf::Rect(layout.leftMargin, 0, 0, 0));
  grid->setIsFillLeftRight(true);
  grid->setAutoEnableScroll(true);
  grid->setOnceUpdateCellCount(-1);
  grid->setSize(pf::Size(layout.width, kCellSide));
  grid->setAnchorPoint(pf::Vec2(0.5f, 0));
  grid->setCellNumber(cells);
  // Comes last so that the load sees the target, sizes and cell count set above.
  grid->reloadView(std::nullopt, false);
  return grid;
}

pf::NodePtr PayAlertParts::newItemCell(const ItemDataPtr& item, bool giftBadge) {
  auto cell = std::make_shared<pf::Node>();
  cell->setContentSize(pf::Size(kCellSide, kCellSide));
  // A missing item still yields a full-sized blank cell, which keeps its place in the row.
  if (!item) return cell;
  auto icon = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
  icon->setDefaultImage(ImageResConfig::ICON_D_LOAD_PNG);
  icon->resetData(item);
  icon->setScale(kItemScale);
  icon->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  icon->setPosition(kCellSide / 2, kCellSide / 2);
  cell->addChild(icon, 0);
  // A cell carries at most one badge, and the gift badge wins. An item that is both a gift and a
  // first gift shows the first-purchase badge when giftBadge is false.
  if (giftBadge && item->getIsGift()) {
    auto badge = pf::Sprite::create(kGiftBadge);
    badge->setAnchorPoint(pf::Vec2(1, 1));
    badge->setPosition(kCellSide, kCellSide);
    cell->addChild(badge, 1);
  } else if (item->getIsFirstGift()) {
    auto badge = pf::Sprite::create(kFirstGiftBadge);
    badge->setAnchorPoint(pf::Vec2(0.5f, 1));
    // The badge's top edge sits 6 points above the cell, at 114 for a side of 108.
    badge->setPosition(kCellSide / 2, kCellSide + 6);
    cell->addChild(badge, 1);
  }
  return cell;
}

RichLabelPtr PayAlertParts::newMessage(const pf::Table& row, float width) {
  auto label = RichLabel::create(pf::Table{{"fontSize", kMessageFontSize},
                                           {"lineSpace", kMessageLineSpace},
                                           {"maxWidth", width},
                                           {"align", rowText(row, "alignment", kDefaultAlignment)}});
  label->getDefaults().fontColor = kMessageColor;
  label->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV);
  label->setString(rowText(row, "msg", kDefaultMessage));
  return label;
}

// Null also results from a missing type or when the helper creates no button, so check before use.
VKButtonPtr PayAlertParts::newButton(const std::string& title, std::optional<int> type) {
  if (title.empty() || !type) return nullptr;
  VKButtonPtr button = ButtonHelper::createButtonWithType(*type, title);
  if (button) button->setAnchorPoint(pf::Vec2(0.5f, 0));
  return button;
}

// Around a centre of 300 a pair stands at 170 and 430; if either is null, the other stands at 300.
void PayAlertParts::placeButtons(const VKButtonPtr& left, const VKButtonPtr& right, float centreX, float y) {
  if (left) left->setPosition(right ? centreX - kButtonOffset : centreX, y);
  if (right) right->setPosition(left ? centreX + kButtonOffset : centreX, y);
}

pf::NodePtr PayAlertParts::newSeparator(float width) {
  auto line = pf::LayerColor::create(kSeparatorColor, width, kSeparatorHeight);
  line->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return line;
}

}  // namespace mj
