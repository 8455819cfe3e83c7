/*
 * Lays out the gift dialog from its info row and hands button presses to the inherited click
 * handlers. The constructor only sorts the parameters: data becomes the award shown in the strip,
 * awardData is stored as a field. create then runs initLayout, which adds frame, text, buttons and
 * strip in that order, and finally shows the dialog.
 */
#include "ui/views/reward/NewPlayerGiftAlertLayer.h"

#include <algorithm>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/reward/RewardEffects.h"
#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kItemScale = 0.8f;
constexpr float kLineSpace = 10;
constexpr pf::Color3B kMessageColor{0x40, 0x18, 0x00};
constexpr int kFrameZ = 0, kContentZ = 1;
using pf::TableReader;

}  // namespace

std::shared_ptr<NewPlayerGiftAlertLayer> NewPlayerGiftAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<NewPlayerGiftAlertLayer>(args);
  // This cannot move into the constructor: initLayout calls shared_from_this, which needs an
  // object already owned by a shared_ptr.
  layer->initLayout(TableReader::field(args.params, "info"));
  layer->show(true);
  return layer;
}

void NewPlayerGiftAlertLayer::registerView() {
  AlertViewRegistry::registerView("NewPlayerGiftAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

NewPlayerGiftAlertLayer::NewPlayerGiftAlertLayer(const AlertViewArgs& args) : params_(args.params) {
  setId(args.id);
  const pf::Table& data = TableReader::field(args.params, "data");
  // Anything but a table leaves award_ null, and addStrip then adds nothing; text and buttons do
  // not depend on it.
  if (data.is_object()) award_ = AwardData::create(data);
  setField("awardData", TableReader::field(args.params, "awardData"));
}

void NewPlayerGiftAlertLayer::initLayout(const pf::Table& row) {
  target_ = TargetRef();
  // Both default to false, so a row that says nothing can be left only through the buttons it
  // defines.
  setEnableBackKeyToClose(TableReader::fieldOr(row, "enableBack", false));
  setEnableOutside(TableReader::fieldOr(row, "enableOutside", false));
  addBlockLayer(kAlertBgColor);
  // The text hangs from the top, while strip and buttons stand at fixed heights from the bottom,
  // so a changed height alters only the room between them. By default the text starts at 458 - 75
  // = 383 and the strip ends at 120 + 152 = 272, which leaves 111 for the text.
  const float height = TableReader::fieldOr(row, "alertHeight", kDefaultHeight);
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  auto frame = AlertFrameNode::create(pf::Table{{"title", TableReader::fieldOr(row, "title", std::string())},
                                                {"close", TableReader::fieldOr(row, "needCloseBtn", false)},
                                                {"frameSize", {{"width", kWidth}, {"height", height}}}});
  frame->setTarget(std::static_pointer_cast<NewPlayerGiftAlertLayer>(shared_from_this()));
  root->addChild(frame, kFrameZ);
  setFrameNode(frame);
  auto message = RichLabel::create({{"lineSpace", kLineSpace},
                                    {"maxWidth", kContentWidth},
                                    {"align", TableReader::fieldOr(row, "alignment", "居中")}});
  message->getDefaults().fontColor = kMessageColor;
  message->setAnchorPoint(pf::Vec2(0, 1));
  message->setString(TableReader::fieldOr(row, "msg", kDefaultMessage));
  message->setPosition(kLeftMargin, height - kTopMargin);
  root->addChild(message, kContentZ);
  addButtons(row, height);
  addStrip();
}

// The title decides whether the button exists: a missing or empty one gives null, and so does a
// type for which the helper returns no button. Callers must expect null. A missing type counts as
// 1.
VKButtonPtr NewPlayerGiftAlertLayer::makeButton(const pf::Table& row, const char* title, const char* type, bool left) {
  const std::string text = TableReader::fieldOr(row, title, std::string());
  if (text.empty()) return nullptr;
  auto button = ButtonHelper::createButtonWithType(TableReader::fieldOr(row, type, 1), text);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0));
  if (left) button->setClickedListener([this](VKButton& pressed, bool) { onLeft(pressed); });
  else button->setClickedListener([this](VKButton& pressed, bool) { onRight(pressed); });
  getRootNode()->addChild(button, kContentZ);
  return button;
}

void NewPlayerGiftAlertLayer::addButtons(const pf::Table& row, float) {
  auto left = makeButton(row, "leftBtnTitle", "leftBtnType", true);
  auto right = makeButton(row, "rightBtnTitle", "rightBtnType", false);
  const float centre = kWidth / 2;
  // A button alone stands in the middle at 309; two stand at 154 and 464. The test uses the
  // buttons really made, so a failed one does not leave the other off centre.
  const bool both = left && right;
  if (left) left->setPosition(both ? centre - kButtonOffset : centre, kButtonBottom);
  if (right) right->setPosition(both ? centre + kButtonOffset : centre, kButtonBottom);
  setLeftButton(left);
  setRightButton(right);
}

void NewPlayerGiftAlertLayer::addStrip() {
  if (!award_ || award_->getItemDataArr().empty()) return;
  const ItemDataArr& items = award_->getItemDataArr();
  const int n = static_cast<int>(items.size());
  // The content is never narrower than the window of 550. Five items need 520 and fit; six need
  // 624, so the strip scrolls.
  const float contentWidth = std::max(kContentWidth, n * kCellWidth);
  strip_ = pf::ScrollView::create();
  strip_->setDirection(pf::ScrollDirection::Horizontal);
  strip_->setBounceEnabled(false);
  strip_->setContentSize(pf::Size(kContentWidth, kStripHeight));
  strip_->setInnerContainerSize(pf::Size(contentWidth, kStripHeight));
  strip_->setPosition(kLeftMargin, kStripBottom);
  const bool fits = n * kCellWidth < kContentWidth;
  strip_->setScrollBarEnabled(!fits);
  // The bracket is half the row's width, with an odd item counted as half a cell. For five items
  // it is 2 * 104 + 52 = 260, so the row starts at 275 - 260 = 15 and keeps 15 free at the right
  // as well. A scrolling row starts at 0.
  const float first = fits ? contentWidth / 2 - ((n / 2) * kCellWidth + (n % 2) * kCellWidth / 2) : 0;
  for (int i = 0; i < n; ++i) {
    auto view = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
    const ItemDataPtr& item = items[static_cast<std::size_t>(i)];
    if (const std::string icon = RewardEffects::currencyIcon(item->getId()); !icon.empty()) view->setDefaultImage(icon);
    view->resetData(item);
    view->setScale(kItemScale);
    view->setPosition(first + kCellWidth * (static_cast<float>(i) + 0.5f), kStripHeight / 2);
    // The views belong to the inner container, since that is the part that moves when the strip
    // scrolls.
    strip_->getInnerContainer()->addChild(view);
    itemViews_.push_back(view);
  }
  getRootNode()->addChild(strip_, kContentZ);
  // A strip that scrolls also gets a picture hung from its bottom edge; one that fits does not.
  if (!fits) {
    auto bar = pf::Sprite::create(kScrollBarImage);
    bar->setAnchorPoint(pf::Vec2(0.5f, 1));
    bar->setPosition(kLeftMargin + kContentWidth / 2, kStripBottom);
    bar->setName("scrollBar");
    getRootNode()->addChild(bar, kContentZ);
  }
}

void NewPlayerGiftAlertLayer::onLeft(VKButton& button) {
  if (leftPressed_ || getHiding()) return;
  // Set before the handler runs, so a second press that arrives during it is already ignored.
  // Nothing here resets it: one dialog reports one left press.
  leftPressed_ = true;
  leftOnClicked(button);
}

void NewPlayerGiftAlertLayer::onRight(VKButton& button) {
  // The right button has no such latch; its presses count until the dialog starts to hide.
  if (getHiding()) return;
  rightOnClicked(button);
}

}  // namespace mj
