/*
 * Builds and shows a notice with a message, a sideways strip of items and up to two buttons.
 * Texts, size and button types come from the "info" table, with defaults for several missing
 * columns, and the items come from "data". create constructs the layer first and then lays it out,
 * because the layout needs a shared pointer to it. A button press goes to the target's left or
 * right callback, and hides the notice if the target does not take that callback.
 */
#include "ui/views/bag/ItemTimeOverAlertLayer.h"

#include <algorithm>

#include "services/configs/ColorConfig.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/bag/BagDialogParts.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

// Measured down from the frame's top, while the note, button and strip positions count up from its
// bottom. A larger alertHeight therefore widens the gap between message and strip.
constexpr float kMessageBelowTop = 92;
constexpr float kNoteY = 118;
constexpr float kButtonY = 60;
constexpr float kStripBottom = 140;
constexpr float kIconScale = 0.8f;
constexpr float kNameWidth = 165;

}  // namespace

ItemTimeOverAlertLayerPtr ItemTimeOverAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ItemTimeOverAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void ItemTimeOverAlertLayer::registerView() {
  AlertViewRegistry::registerView("ItemTimeOverAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    auto notice = create(args.params);
    // A non-zero number from the opener replaces the id the constructor took from "info"; 0 leaves
    // that one in place.
    if (args.id) notice->setId(args.id);
    return notice;
  });
}

ItemTimeOverAlertLayer::ItemTimeOverAlertLayer(const pf::Table& params)
    : AlertLayerBase(params), info_(pf::TableReader::field(params, "info")), lines_(pf::TableReader::field(params, "data")) {
  setId(pf::TableReader::fieldOr(info_, "id", 0));
  // Closing by the back key or by an outside touch is off unless the "info" table turns it on.
  setEnableBackKeyToClose(pf::TableReader::fieldOr(info_, "enableBack", false));
  setEnableOutside(pf::TableReader::fieldOr(info_, "enableOutside", false));
}

void ItemTimeOverAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  const float height = pf::TableReader::fieldOr(info_, "alertHeight", kDefaultHeight);
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", pf::TableReader::fieldOr(info_, "title", "温馨提示")},
                                                {"close", pf::TableReader::fieldOr(info_, "needCloseBtn", false)},
                                                {"frameSize", {{"width", kWidth}, {"height", height}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
  addTexts(*root, height);
  addButtons(*root);
  addStrip(*root, height);
  // Comes last, so the notice appears with its texts, buttons and strip already in place.
  show();
}

void ItemTimeOverAlertLayer::addTexts(pf::Node& root, float height) {
  auto message = BagDialogParts::label(pf::TableReader::fieldOr(info_, "msg", "报告主人，以下装备剩余的天数不多了。"), 23,
                                       pf::Color4B(0x40, 0x18, 0x00, 255));
  message->setPosition(kWidth / 2, height - kMessageBelowTop);
  root.addChild(message, 1);
  auto note = BagDialogParts::label("如果剩余天数为0，装备就会消失", 18, pf::Color4B(255, 0, 0, 255));
  note->setPosition(kWidth / 2, kNoteY);
  root.addChild(note, 1);
}

VKButtonPtr ItemTimeOverAlertLayer::makeButton(const char* titleColumn, const char* typeColumn, bool left) {
  const std::string title = pf::TableReader::fieldOr(info_, titleColumn, "");
  const std::optional<int> type = pf::TableReader::wholeField(info_, typeColumn);
  // A button needs both a title and a type. The type is tested for presence, not value, so a type
  // of 0 still counts.
  if (title.empty() || !type) return nullptr;
  return BagDialogParts::button(*type, title, [this, left] {
    // The callback may close the notice and release its last owner; this reference keeps it alive
    // until the handler ends.
    const auto keepAlive = shared_from_this();
    // Looked up when pressed, because the member is assigned only after makeButton has returned
    // and is still null while this callback is being built.
    VKButton& pressed = *(left ? leftButton_ : rightButton_);
    if (left) {
      if (auto target = target_.as<AlertClickedLeftTarget>()) return target->alertDidClickedLeft(*this, pressed);
    } else if (auto target = target_.as<AlertClickedRightTarget>()) {
      return target->alertDidClickedRight(*this, pressed);
    }
    hide(true);
  });
}

void ItemTimeOverAlertLayer::addButtons(pf::Node& root) {
  leftButton_ = makeButton("leftBtnTitle", "leftBtnType", true);
  rightButton_ = makeButton("rightBtnTitle", "rightBtnType", false);
  // Both buttons must be made before either is placed: a lone button sits in the middle, while a
  // pair moves kButtonOffset to each side.
  const bool both = leftButton_ && rightButton_;
  if (leftButton_) {
    leftButton_->setPosition(kWidth / 2 - (both ? kButtonOffset : 0), kButtonY);
    root.addChild(leftButton_, 2);
  }
  if (rightButton_) {
    rightButton_->setPosition(kWidth / 2 + (both ? kButtonOffset : 0), kButtonY);
    root.addChild(rightButton_, 2);
  }
}

void ItemTimeOverAlertLayer::addStrip(pf::Node& root, float) {
  strip_ = pf::ScrollView::create();
  strip_->setContentSize(pf::Size(kStripWidth, kStripHeight));
  strip_->setDirection(pf::ScrollDirection::Horizontal);
  strip_->setBounceEnabled(false);
  strip_->setPosition((kWidth - kStripWidth) / 2, kStripBottom);
  root.addChild(strip_, 1);
  // Anything but an array counts as no items and leaves the strip empty.
  const std::size_t count = lines_.is_array() ? lines_.size() : 0;
  // The inner width is never less than the strip's own, so a few cells do not shrink the scroll
  // area.
  const float content = std::max(kStripWidth, kCellWidth * static_cast<float>(count));
  // Centres a short row: cells 100 units narrower than the strip start at 50. Once the cells fill
  // the strip this is 0.
  const float first = (content - kCellWidth * static_cast<float>(count)) / 2;
  strip_->setInnerContainerSize(pf::Size(content, kStripHeight));
  for (std::size_t i = 0; i < count; ++i) {
    const ItemDataPtr item = ItemData::create(lines_[i]);
    const ItemDataPtr row = BagDialogParts::rowOf(item);
    auto cell = pf::Node::create();
    cell->setContentSize(pf::Size(kCellWidth, kStripHeight));
    cell->setPosition(first + kCellWidth * static_cast<float>(i), 0);
    auto icon = BagDialogParts::itemNode(true);
    icon->resetData(item);
    icon->setScale(kIconScale);
    icon->setPosition(kCellWidth / 2, kStripHeight - 70);
    cell->addChild(icon);
    // An item without a catalogue row, or a quality without a colour, falls back to white; without
    // a row the name is also empty.
    const pf::Color3B colour = row ? ItemIconBase::qualityColorOf(row).value_or(pf::Color3B(255, 255, 255)) : pf::Color3B(255, 255, 255);
    auto name = BagDialogParts::label(row ? row->getName() : "", 20, pf::Color4B(colour.r, colour.g, colour.b, 255));
    const float width = name->getContentSize().width;
    // Long names are shrunk to fit the cell: a width of 220 gets the scale 165 / 220 = 0.75.
    // Shorter names keep their size.
    if (width > kNameWidth) name->setScale(kNameWidth / width);
    name->setPosition(kCellWidth / 2, 22);
    cell->addChild(name);
    // Must come before the move below, which leaves cell empty.
    strip_->addChild(cell);
    cells_.push_back(std::move(cell));
  }
  strip_->jumpToLeft();
}

void ItemTimeOverAlertLayer::close(pf::Node* sender) {
  // A target that takes the close callback decides what happens to the notice; it is hidden here
  // only when there is none.
  if (auto target = target_.as<AlertClickedCloseTarget>()) target->alertDidClickedClose(*this, sender);
  else hide(true);
}

}  // namespace mj
