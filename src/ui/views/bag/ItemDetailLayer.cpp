/*
 * Builds the item detail popup from an item table and its catalogue row, places it beside the
 * tapped cell and passes button presses to the target. Layout runs downwards: addHead and
 * addMiddle each take the current top and return the next free one, and the last value decides the
 * frame's height. Buttons and placement follow, since they rely on the finished root and its size.
 * A press goes through actionOnClicked, which starts the click guard and then runs one report
 * method; without a fitting target that method hides the popup.
 */
#include "ui/views/bag/ItemDetailLayer.h"

#include <algorithm>
#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/user/UserManager.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListener.h"
#include "platform/render/Scale9Sprite.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/bag/BagDialogParts.h"
#include "ui/views/bag/BagViewTargets.h"

namespace mj {
namespace {

constexpr float kTopMargin = 40;
constexpr float kBottomMargin = 18;
constexpr float kSide = 24;
constexpr float kIconScale = 0.86f;
// Space kept for the icon whatever its drawn size; the head is never shorter than this.
constexpr float kIconBox = 110;
constexpr float kNameFontSize = 28;
constexpr float kLineFontSize = 22;
constexpr float kLineHeight = 30;
// The icon box ends at 24 + 110 = 134, so the text starts 8 units to its right.
constexpr float kTextLeft = 142;
constexpr float kGap = 10;
constexpr float kBottomHeight = 86;
constexpr pf::Color3B kTextColor{0x40, 0x18, 0x00};
const pf::Color3B kRed{255, 0, 0};

// The pattern must take exactly one long long; the parameter widens int arguments to match.
// snprintf cuts results longer than 127 bytes.
std::string format(const char* pattern, long long value) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// Fen as yuan without trailing zeros: 150 → "1.5", 200 → "2".
std::string yuanOf(long long fen) {
  std::string text = std::to_string(fen / 100);
  const long long cents = std::llabs(fen % 100);
  if (cents != 0) {
    // A single digit needs the zero in front: 105 fen gives "1.05", where "1.5" would mean 150.
    text += "." + std::string(cents < 10 ? "0" : "") + std::to_string(cents);
    // Cents are not 0 here, so at most one zero can trail: 150 gives "1.50", then "1.5".
    if (text.back() == '0') text.pop_back();
  }
  return text;
}

// An unknown level counts as 0, so any level requirement is then shown in red.
int playerLevel() { return gMgr().getUserManager()->getNewLevel().value_or(0); }

// A maxWidth of 0 leaves the key out of the parameters. The anchor is the top left corner, so
// callers place a line by its top edge and step downwards.
RichLabelPtr richLine(const std::string& text, float fontSize, float maxWidth = 0) {
  pf::Table params{{"fontSize", fontSize}};
  if (maxWidth > 0) params["maxWidth"] = maxWidth;
  auto label = RichLabel::create(params);
  label->getDefaults().fontColor = kTextColor;
  label->setAnchorPoint(pf::Vec2(0, 1));
  label->setString(text);
  return label;
}

}  // namespace

ItemDetailLayerPtr ItemDetailLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ItemDetailLayer>(params);
  // Layout is a separate step because it calls shared_from_this, which needs the shared pointer
  // that create already holds and fails inside the constructor.
  layer->initLayout();
  return layer;
}

void ItemDetailLayer::registerView() {
  AlertViewRegistry::registerView("ItemDetailLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// row_ is looked up from data_, so data_ must stay declared before row_ in the class: members are
// initialised in declaration order.
ItemDetailLayer::ItemDetailLayer(const pf::Table& params)
    : AlertLayerBase(params), params_(params), data_(BagDialogParts::itemOf(params)), row_(BagDialogParts::rowOf(data_)) {
  setId(AlertId::kItemDetail);
  setEnableBackKeyToClose(false);
  if (data_) {
    // Read once, at construction. The worn badge and the choice between take off and put on rest
    // on this value and do not follow later changes in the bag.
    if (const EquipDataPtr worn = gMgr().getBagManager()->getEquipWithItemId(data_->getId())) didInstallPartId_ = worn->getPartId();
  }
}

// Works from its arguments alone, so the caller supplies the player's level. Without a catalogue
// row only the count line comes out.
std::vector<std::string> ItemDetailLayer::infoLines(const ItemData& item, const ItemDataPtr& row, int level) {
  std::vector<std::string> lines;
  if (row && row->getLevel() > 0) {
    // Reaching the level exactly is enough: for a requirement of 10, level 10 gives the plain line
    // and level 9 the red one.
    lines.push_back(row->getLevel() <= level ? format("使用等级: %lld级", row->getLevel())
                                             : format("使用等级: <div fontColor=ff0000>%lld级</div>", row->getLevel()));
  }
  if (row && !row->getPartName().empty()) {
    lines.push_back("装备部位: " + row->getPartName());
    lines.push_back(format("装备魅力: %lld", row->getEvaluation()));
  }
  // For a red packet the count is an amount in fen, so 150 shows as 1.5 yuan. A dated item gets no
  // count line, because its count is the days left, which addHead writes after the name.
  if (row && row->isHongBao()) lines.push_back("金额: " + yuanOf(item.getCount()) + "元");
  else if (!row || !row->getHasLastDate()) lines.push_back(format("数量: %lld个", item.getCount()));
  return lines;
}

// No value and an empty string differ: without a value addMiddle adds no line, while the empty
// string for a red packet still takes up one line's height.
std::optional<std::string> ItemDetailLayer::priceLine(const ItemData& item, const ItemDataPtr& row) {
  if (!row || !row->getEnableSale()) return std::nullopt;
  if (row->isHongBao()) return std::string();
  const std::string gold = std::string("<img src='") + ImageResConfig::ICON_MIDDLE_GOLD_PNG + "' scale=0.34 />";
  if (row->getHasLastDate()) {
    // A dated item is priced for all its remaining days: a price of 100 with 7 days left shows
    // 700. Other items show the price of one piece.
    return "出售价格: <div fontColor=401800>" + gold + std::to_string(row->getPrice() * item.getCount()) + "</div>";
  }
  return "出售单价: <div fontColor=401800>" + gold + std::to_string(row->getPrice()) + "</div>";
}

void ItemDetailLayer::initLayout() {
  auto root = addCentredRootNode();
  // The height of 300 is a placeholder until resetFrameSize below.
  frameNode_ = AlertFrameNode::create(pf::Table{{"close", true}, {"frameSize", {{"width", kWidth}, {"height", 300}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
  // The content hangs from the top edge; the frame's height is known once it is laid out.
  auto content = pf::Node::create();
  root->addChild(content, 1);
  // Heights are counted from the top edge as 0, so every y in the content is negative.
  float top = -kTopMargin;
  top = addHead(*content, top);
  top = addMiddle(*content, top - kGap);
  // Turns the lowest y into a height and adds the button area: a top of -300 gives 300 + 86 + 18 =
  // 404.
  const float height = -top + kBottomHeight + kBottomMargin;
  frameNode_->resetFrameSize(kWidth, height);
  root->setContentSize(pf::Size(kWidth, height));
  setContentSize(pf::Size(kWidth, height));
  // Lifts the content's origin to the frame's top edge, so its negative positions fall inside the
  // frame.
  content->setPosition(0, height);
  addButtons();
  closeOutside();
  const pf::Rect rect{pf::TableReader::fieldOr(params_["itemCellRect"], "x", 0.f),
                      pf::TableReader::fieldOr(params_["itemCellRect"], "y", 0.f),
                      pf::TableReader::fieldOr(params_["itemCellRect"], "width", 0.f),
                      pf::TableReader::fieldOr(params_["itemCellRect"], "height", 0.f)};
  // Must come after the root has its final size, which setItemCellRect reads. Without a cell
  // rectangle the popup keeps the position addCentredRootNode gave it.
  if (params_.is_object() && params_.contains("itemCellRect")) setItemCellRect(rect);
}

float ItemDetailLayer::addHead(pf::Node& content, float top) {
  auto icon = BagDialogParts::itemNode(false);
  icon->resetData(data_);
  icon->setScale(kIconScale);
  icon->setPosition(kSide + kIconBox / 2, top - kIconBox / 2);
  content.addChild(icon);
  if (didInstallPartId_) {
    wornBadge_ = pf::Sprite::create(kWornBadge);
    wornBadge_->setPosition(kSide + 18, top - 18);
    content.addChild(wornBadge_, 1);
  }
  std::string name = row_ ? row_->getName() : std::string();
  if (row_ && row_->getHasLastDate() && data_) name += format("(剩余%lld天)", data_->getCount());
  const pf::Color3B colour = BagDialogParts::nameColorOf(row_, kRed);
  nameLabel_ = BagDialogParts::label(name, kNameFontSize, pf::Color4B(colour.r, colour.g, colour.b, 255));
  nameLabel_->setAnchorPoint(pf::Vec2(0, 1));
  nameLabel_->setPosition(kTextLeft, top - 4);
  content.addChild(nameLabel_);
  float lineTop = top - 4 - kNameFontSize - 10;
  if (data_) infoTexts_ = infoLines(*data_, row_, playerLevel());
  for (const std::string& text : infoTexts_) {
    auto line = richLine(text, kLineFontSize);
    line->setPosition(kTextLeft, lineTop);
    content.addChild(line);
    lineTop -= kLineHeight;
  }
  // Takes the lower of the icon's bottom and the end of the lines. From a top of -40 the icon ends
  // at -150 and the lines start at -82: two lines end at -142, so -150 is returned; three end at
  // -172, which wins.
  return std::min(top - kIconBox, lineTop);
}

float ItemDetailLayer::addMiddle(pf::Node& content, float top) {
  const float width = kWidth - 2 * kSide;
  if (const auto price = data_ ? priceLine(*data_, row_) : std::nullopt) {
    priceText_ = *price;
    auto line = richLine(priceText_, kLineFontSize);
    line->setPosition(kSide, top);
    content.addChild(line);
    top -= kLineHeight + 4;
  }
  // A missing skill and an empty one are treated alike: neither draws the box.
  const std::string buff = row_ && row_->getBuffInfo() ? *row_->getBuffInfo() : std::string();
  if (!buff.empty()) {
    auto skill = richLine("装备技能：" + buff, kLineFontSize, width - 20);
    // The label is made before its box because the wrapped text decides the box's height, with 8
    // units of padding above and below.
    const float boxHeight = skill->getSize().height + 16;
    auto box = pf::Scale9Sprite::create("image/alert/alert_public_l_03.png", pf::Rect(20, 10, 20, 10));
    box->setPreferredSize(pf::Size(width, boxHeight));
    box->setAnchorPoint(pf::Vec2(0, 1));
    box->setPosition(kSide, top);
    content.addChild(box);
    skill->setPosition(kSide + 10, top - 8);
    content.addChild(skill, 1);
    // Kept for getInfoTexts, after the head lines. The price has its own member and the
    // description is not recorded.
    infoTexts_.push_back("装备技能：" + buff);
    top -= boxHeight + kGap;
  }
  if (row_ && !row_->getDetail().empty()) {
    auto detail = RichLabel::create(pf::Table{{"fontSize", kLineFontSize}, {"maxWidth", width}, {"align", "居中"}});
    detail->getDefaults().fontColor = kTextColor;
    detail->setAnchorPoint(pf::Vec2(0.5f, 1));
    detail->setString(row_->getDetail());
    detail->setPosition(kWidth / 2, top);
    content.addChild(detail);
    top -= detail->getSize().height;
  }
  return top;
}

void ItemDetailLayer::addButtons() {
  bottomNode_ = pf::Node::create();
  bottomNode_->setPosition(kWidth / 2, kBottomMargin + kBottomHeight / 2);
  getRootNode()->addChild(bottomNode_, 2);
  // The bottom node is already in place, so getBottomNode has a node to return even for an item
  // without a catalogue row.
  if (!row_) return;
  struct Action {
    bool shown;
    int type;
    const char* title;
    void (ItemDetailLayer::*report)();
    VKButtonPtr* keep;
  };
  const bool worn = didInstallPartId_.has_value();
  // The order sets both priority and position: the first two actions that apply are shown, left to
  // right. An item that can be sold, merged and put on shows sell and merge only. Take off and put
  // on exclude each other, so they can share installBtn_.
  const Action actions[] = {
      {row_->getEnableSale(), kNewGreenButton, "出  售", &ItemDetailLayer::reportSale, nullptr},
      {row_->getEnableHe(), kNewYellowButton, "合  成", &ItemDetailLayer::reportMerge, &mergeBtn_},
      {row_->getEnableEquip() && worn, kNewYellowButton, "卸  下", &ItemDetailLayer::reportUninstall, &installBtn_},
      {row_->getEnableEquip() && !worn, kNewYellowButton, "装  备", &ItemDetailLayer::reportInstall, &installBtn_},
      {row_->getEnableUse(), kNewYellowButton, "使  用", &ItemDetailLayer::reportUse, &useBtn_},
      {row_->isHuafei(), kNewYellowButton, "兑  换", &ItemDetailLayer::reportExchangeHuafei, &exchangeHuafeiBtn_},
      {row_->isReal(), kNewYellowButton, "领  奖", &ItemDetailLayer::reportExchangeReal, &exchangeRealBtn_},
  };
  for (const Action& action : actions) {
    if (!action.shown || buttons_.size() == 2) continue;
    // Copied out because the callback outlives the local table that action refers to.
    auto report = action.report;
    VKButtonPtr button = BagDialogParts::button(action.type, action.title, [this, report] { actionOnClicked(report); });
    // A button that could not be made does not use up a place, so a later action can still be
    // shown.
    if (!button) continue;
    button->setScale(kButtonScale);
    bottomNode_->addChild(button);
    if (action.keep) *action.keep = button;
    buttons_.push_back(std::move(button));
  }
  if (buttons_.size() == 1) buttons_[0]->setPosition(0, 0);
  if (buttons_.size() == 2) {
    buttons_[0]->setPosition(-kButtonOffset, 0);
    buttons_[1]->setPosition(kButtonOffset, 0);
  }
}

// The frame holds the touches inside it; any other touch closes the dialog and goes on.
void ItemDetailLayer::closeOutside() {
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  // The listener holds the popup weakly, so it does not keep it alive.
  std::weak_ptr<ItemDetailLayer> weak = std::static_pointer_cast<ItemDetailLayer>(shared_from_this());
  listener->onTouchBegan = [weak](const pf::Touch&) {
    // Skips a popup already on its way out, so a second touch does not start another hide.
    if (auto self = weak.lock(); self && !self->getHiding()) self->hide(false);
    return false;
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, getRootNode().get());
}

pf::Vec2 ItemDetailLayer::placeBeside(const pf::Rect& cell, const pf::Size& frame, const pf::Size& screen) {
  const float left = cell.origin.x, right = cell.origin.x + cell.size.width;
  const float bottom = cell.origin.y, top = cell.origin.y + cell.size.height;
  // Opens towards the side with more room, clamped to the screen. On a 1136 by 640 screen with a
  // 430 by 400 frame, a cell from x 200 to 300 has 836 free on its right, so x is min(706, 300) =
  // 300.
  const float x = screen.width - right < left ? std::max(frame.width, left) - frame.width
                                              : std::min(screen.width - frame.width, right);
  // With more room above, the frame's bottom lines up with the cell's, but its top stays kTopKeep
  // below the screen's. Otherwise the tops line up, and the frame goes no lower than 0: on that
  // screen a cell from y 300 to 400 gives max(400, 400) - 400 = 0.
  const float y = bottom < screen.height - top ? std::min(screen.height - frame.height - kTopKeep, bottom)
                                               : std::max(frame.height, top) - frame.height;
  return {x, y};
}

void ItemDetailLayer::setItemCellRect(const pf::Rect& rect) {
  const pf::Size frame = getRootNode()->getContentSize();
  const pf::Vec2 corner = placeBeside(rect, frame, pf::Director::getInstance().getVisibleSize());
  // placeBeside returns the lower-left corner while the root is placed by its centre, hence the
  // added halves.
  getRootNode()->setPosition(corner.x + frame.width / 2, corner.y + frame.height / 2);
}

void ItemDetailLayer::actionOnClicked(void (ItemDetailLayer::*report)()) {
  // One flag serves all the buttons, so pressing one also blocks the others until the delay ends.
  if (clickGuard_) return;
  clickGuard_ = true;
  std::weak_ptr<ItemDetailLayer> weak = std::static_pointer_cast<ItemDetailLayer>(shared_from_this());
  runAction(pf::Sequence::create({pf::DelayTime::create(kClickGuard), pf::CallFunc::create([weak] {
                                    // The weak pointer keeps the waiting action from holding the
                                    // popup alive.
                                    if (auto self = weak.lock()) self->clickGuard_ = false;
                                  })}));
  // The target may close the popup during the callback and drop its last owner; this reference
  // keeps the object valid until the call returns.
  const auto keepAlive = shared_from_this();
  (this->*report)();
}

// When the target takes the callback, nothing here closes the popup; that is left to the target.
// The other report methods follow the same pattern.
void ItemDetailLayer::reportSale() {
  if (auto target = target_.as<ItemDetailTarget>()) target->itemDetailDidClickedSale(*this);
  else hide(false);
}

void ItemDetailLayer::reportMerge() {
  if (auto target = target_.as<ItemDetailTarget>()) target->itemDetailDidClickedMerge(*this);
  else hide(false);
}

void ItemDetailLayer::reportInstall() {
  if (auto target = target_.as<ItemDetailTarget>()) target->itemDetailDidClickedInstall(*this);
  else hide(false);
}

void ItemDetailLayer::reportUninstall() {
  if (auto target = target_.as<ItemDetailTarget>()) target->itemDetailDidClickedUninstall(*this);
  else hide(false);
}

void ItemDetailLayer::reportUse() {
  if (auto target = target_.as<ItemDetailTarget>()) target->itemDetailDidClickedUse(*this);
  else hide(false);
}

void ItemDetailLayer::reportExchangeHuafei() {
  if (auto target = target_.as<ItemDetailTarget>()) target->itemDetailDidClickedExchangeHuafei(*this);
  else hide(false);
}

void ItemDetailLayer::reportExchangeReal() {
  if (auto target = target_.as<ItemDetailTarget>()) target->itemDetailDidClickedExchangeReal(*this);
  else hide(false);
}

void ItemDetailLayer::frameNodeDidClickedClose(NodeBase&) { hide(false); }

// The item and the worn slot come from the members set at construction, and give an empty table
// when absent. Any other name is looked up in the parameters the popup was opened with.
pf::Table ItemDetailLayer::getAlertField(const std::string& name) const {
  if (name == "item") return data_ ? data_->toTable() : pf::Table();
  if (name == "didInstallPartId") return didInstallPartId_ ? pf::Table(*didInstallPartId_) : pf::Table();
  return pf::TableReader::field(params_, name);
}

}  // namespace mj
