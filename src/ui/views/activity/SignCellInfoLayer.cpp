/*
 * Lays out an item card from the top down and sizes the frame to what was laid out. create builds
 * the layer, runs initLayout and then, if a tapped rectangle was given, moves the card beside it,
 * which needs the finished size. The text helpers turn the item and its row into strings, kept in
 * members so that the getters can report them. A touch or the frame's button ends in close, which
 * leaves the closing to the target if there is one. An item that is missing gives a layer with no
 * content.
 */
#include "ui/views/activity/SignCellInfoLayer.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListener.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/bag/BagDialogParts.h"

namespace mj {
namespace {

constexpr float kSide = 32;  // the boxes are the card's width less 64
constexpr float kBlockGap = 16;
constexpr float kBottom = 26;
constexpr float kFrameExtra = 82;
constexpr float kIconScale = 0.86f;
constexpr float kIconRow = 120 * kIconScale;
constexpr float kTitleSize = 28;
constexpr float kLineSize = 20;
constexpr float kSmallSize = 18;
constexpr float kPriceSize = 23;
const pf::Color3B kBrown{0x40, 0x18, 0x00};
const pf::Color3B kLightBrown{0x9f, 0x77, 0x57};
const pf::Color3B kNoQuality{255, 0, 0};
constexpr const char* kBoxImage = "image/alert/alert_public_l_03.png";

// The pattern must hold exactly one %lld; a result beyond 159 bytes is cut.
std::string format(const char* pattern, long long value) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

RichLabelPtr richText(const std::string& text, float fontSize, const pf::Color3B& colour, float maxWidth,
                      const char* align = "左对齐") {
  pf::Table params{{"fontSize", fontSize}, {"align", align}, {"lineSpace", 3}};
  // With a width of zero or less the key is left out, so no limit is passed to the label.
  if (maxWidth > 0) params["maxWidth"] = maxWidth;
  auto label = RichLabel::create(params);
  label->getDefaults().fontColor = colour;
  label->setString(text);
  return label;
}

ItemDataPtr itemOf(const pf::Table& params) {
  const pf::Table& data = pf::TableReader::field(params, "data");
  return data.is_object() ? ItemData::create(data) : nullptr;
}

}  // namespace

SignCellInfoLayerPtr SignCellInfoLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<SignCellInfoLayer>(params);
  // This cannot move into the constructor: initLayout calls shared_from_this, which needs a shared
  // pointer to own the layer already.
  layer->initLayout();
  const pf::Table& rect = pf::TableReader::field(params, "itemCellRect");
  if (rect.is_object()) {
    layer->setItemCellRect({pf::TableReader::fieldOr(rect, "x", 0.f), pf::TableReader::fieldOr(rect, "y", 0.f),
                            pf::TableReader::fieldOr(rect, "width", 0.f), pf::TableReader::fieldOr(rect, "height", 0.f)});
  }
  return layer;
}

void SignCellInfoLayer::registerView() {
  AlertViewRegistry::registerView("SignCellInfoLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// row_ is looked up from data_, so data_ must stay declared before row_ in the class; members are
// initialised in that order.
SignCellInfoLayer::SignCellInfoLayer(const pf::Table& params)
    : AlertLayerBase(params),
      data_(itemOf(params)),
      row_(BagDialogParts::rowOf(data_)),
      bottomStr_(pf::TableReader::fieldOr(params, "bottomStr", std::string())) {}

std::string SignCellInfoLayer::titleText(const ItemData& item, const ItemDataPtr& row) {
  std::string title = row ? row->getName() : std::string();
  // For such an item the count is a number of days, so 7 adds (7天) to the name. Without a row the
  // title is empty.
  if (row && row->getHasLastDate() && !row->isHongBao()) title += format("(%lld天)", item.getCount());
  return title;
}

std::vector<std::string> SignCellInfoLayer::infoLines(const ItemData& item, const ItemDataPtr& row, int level) {
  std::vector<std::string> lines;
  if (row && row->getLevel() > 0) {
    // A level above the player's is marked red: a row of level 10 is plain for a player at 10 and
    // red for one at 9.
    lines.push_back(row->getLevel() <= level ? format("使用等级：%lld级", row->getLevel())
                                             : format("使用等级：<div fontColor=ff0303>%lld级</div>", row->getLevel()));
  }
  if (row && !row->getPartName().empty()) {
    lines.push_back("装备部位：" + row->getPartName());
    lines.push_back(format("装备魅力：%lld", row->getEvaluation()));
  }
  const bool hongBao = row && row->isHongBao();
  const bool timed = row && row->getHasLastDate();
  // A timed item already shows its count as days in the title, so it gets no quantity line. An
  // item without a row gets this line alone.
  if (!hongBao && !timed) lines.push_back(format("数量：%lld个", item.getCount()));
  return lines;
}

// No value means no price block, while an empty string still takes up a blank row in initLayout. A
// timed item shows the total, so a price of 100 with a count of 7 reads 700; others show the price
// of one.
std::optional<std::string> SignCellInfoLayer::priceLine(const ItemData& item, const ItemDataPtr& row) {
  if (!row || !row->getEnableSale()) return std::nullopt;
  if (row->isHongBao()) return std::string();
  const std::string gold = std::string("<img src='") + ImageResConfig::ICON_MIDDLE_GOLD_PNG + "' scale=0.34 />";
  if (row->getHasLastDate()) return "出售价格：" + gold + std::to_string(row->getPrice() * item.getCount());
  return "出售单价：" + gold + std::to_string(row->getPrice());
}

void SignCellInfoLayer::initLayout() {
  // Without an item no root node is made, which is why setItemCellRect checks for one.
  if (!data_) return;
  auto root = addCentredRootNode();
  frameNode_ = AlertFrameNode::create(pf::Table{{"close", true}, {"frameSize", {{"width", kWidth}, {"height", 300}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
  // The content hangs from its top; its height is known once every block is laid out.
  auto content = pf::Node::create();
  root->addChild(content, 1);
  // Positions count down from 0, so top is negative and each block moves it to its own lower edge.
  float top = addTop(*content, 0) - kBlockGap;
  const float inner = kWidth - 2 * kSide;
  auto detail = richText(row_ ? row_->getDetail() : std::string(), kSmallSize, kLightBrown, inner, "居中");
  detail->setAnchorPoint(pf::Vec2(0.5f, 1));
  detail->setPosition(kWidth / 2, top);
  content->addChild(detail);
  top -= detail->getSize().height;
  const std::string skill = row_ && row_->getBuffInfo() ? *row_->getBuffInfo() : std::string();
  if (!skill.empty()) top = addBoxedText(*content, top - kBlockGap, "装备技能：" + skill);
  price_ = priceLine(*data_, row_);
  if (price_) {
    auto price = richText(*price_, kPriceSize, kBrown, inner);
    price->setAnchorPoint(pf::Vec2(0, 1));
    price->setPosition(kSide, top - kBlockGap);
    content->addChild(price);
    // The floor of kPriceSize keeps the row's height even when the price text is empty.
    top -= kBlockGap + std::max(price->getSize().height, kPriceSize);
  }
  if (!bottomStr_.empty()) top = addBoxedText(*content, top - kBlockGap, bottomStr_);
  // If the blocks end at -300, the card is 382 high and the content sits at 326. Its lowest edge
  // is then 26 above the card's bottom, and its top 56 below the card's top.
  const float height = -top + kFrameExtra;
  frameNode_->resetFrameSize(kWidth, height);
  root->setContentSize(pf::Size(kWidth, height));
  setContentSize(pf::Size(kWidth, height));
  content->setPosition(0, kBottom - top);
  closeOnAnyTouch();
}

float SignCellInfoLayer::addTop(pf::Node& content, float top) {
  auto icon = BagDialogParts::itemNode(false);
  icon->resetData(data_);
  icon->setScale(kIconScale);
  icon->setPosition(kSide + kIconRow / 2, top - kIconRow / 2);
  content.addChild(icon);
  title_ = titleText(*data_, row_);
  const pf::Color3B colour = BagDialogParts::nameColorOf(row_, kNoQuality);
  auto title = BagDialogParts::label(title_, kTitleSize, pf::Color4B(colour.r, colour.g, colour.b, 255));
  const float left = kSide + kIconRow + 12;
  title->setAnchorPoint(pf::Vec2(0, 1));
  title->setPosition(left, top - 6);
  content.addChild(title);
  // A level that is not known counts as 0, so any level requirement is drawn red.
  info_ = infoLines(*data_, row_, gMgr().getUserManager()->getNewLevel().value_or(0));
  std::string joined;
  for (const std::string& line : info_) joined += (joined.empty() ? "" : "\n") + line;
  auto lines = richText(joined, kLineSize, kBrown, kWidth - kSide - left);
  lines->setAnchorPoint(pf::Vec2(0, 1));
  lines->setPosition(left, top - 6 - kTitleSize - 8);
  content.addChild(lines);
  // The next block starts below the lower of the two columns. From a top of 0 the icon ends at
  // -103.2 and the lines start at -42, so they decide once they are taller than 61.2.
  return std::min(top - kIconRow, top - 6 - kTitleSize - 8 - lines->getSize().height);
}

// The text is measured first because the box is fitted to it, with 8 above and below and 10 at
// each side. Text 40 high at a top of -200 gives a box 56 high and returns -256.
float SignCellInfoLayer::addBoxedText(pf::Node& content, float top, const std::string& text) {
  const float width = kWidth - 2 * kSide;
  auto label = richText(text, kSmallSize, kBrown, width - 20);
  const float height = label->getSize().height + 16;
  auto box = pf::Scale9Sprite::create(kBoxImage, pf::Rect(20, 10, 20, 10));
  box->setPreferredSize(pf::Size(width, height));
  box->setAnchorPoint(pf::Vec2(0, 1));
  box->setPosition(kSide, top);
  content.addChild(box);
  label->setAnchorPoint(pf::Vec2(0, 1));
  label->setPosition(kSide + 10, top - 8);
  content.addChild(label, 1);
  return top - height;
}

// Any touch that begins closes the card; the touch is not taken, so it reaches what lies below.
void SignCellInfoLayer::closeOnAnyTouch() {
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  // The dispatcher holds the listener, so a weak pointer keeps the listener from prolonging the
  // card's life.
  std::weak_ptr<SignCellInfoLayer> weak = std::static_pointer_cast<SignCellInfoLayer>(shared_from_this());
  listener->onTouchBegan = [weak](const pf::Touch&) {
    // The check on hiding stops a second touch from closing a card that is already on its way out.
    if (auto self = weak.lock(); self && !self->getHiding()) self->close();
    return false;
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, getRootNode().get());
}

pf::Vec2 SignCellInfoLayer::placeBeside(const pf::Rect& rect, const pf::Size& card, const pf::Size& screen) {
  const float left = rect.origin.x, right = rect.origin.x + rect.size.width;
  // The card goes to the side with more room, and to the right when both are equal. On a screen
  // 1136 wide, a rectangle from 900 to 1000 has 136 on its right, so the card starts at 900 - 392
  // = 508.
  const float x = screen.width - right < left ? left - card.width : right;
  // The card's bottom lines up with the rectangle's unless its top would come within 22 of the
  // screen's top. With a screen of 640, a card of 382 and a rectangle at 400, y becomes 236.
  const float y = std::min(rect.origin.y, screen.height - card.height - kTopKeep);
  return {x, y};
}

void SignCellInfoLayer::setItemCellRect(const pf::Rect& rect) {
  if (!getRootNode()) return;
  const pf::Size card = getRootNode()->getContentSize();
  const pf::Vec2 corner = placeBeside(rect, card, pf::Director::getInstance().getVisibleSize());
  // placeBeside returns the lower-left corner, while the root is placed by its centre, hence the
  // added halves.
  getRootNode()->setPosition(corner.x + card.width / 2, corner.y + card.height / 2);
}

void SignCellInfoLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void SignCellInfoLayer::close(pf::Node*) {
  // With a target set the card does not hide itself; it stays until the target acts on this call.
  if (auto target = target_.as<SignCellInfoTarget>()) target->itemDetailDidClickedClose(*this);
  else hide(false);
}

}  // namespace mj
