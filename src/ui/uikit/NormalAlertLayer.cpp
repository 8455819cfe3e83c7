/*
 * Builds a text dialog from a table row and routes its clicks. initLayout measures the message and
 * makes the buttons first, because the dialog's height follows from both, and only then adds the
 * frame and the text area that need that height. A click goes to the target when it implements the
 * matching interface, and otherwise hides the dialog.
 */
#include "ui/uikit/NormalAlertLayer.h"

#include <algorithm>

#include "ui/uikit/ButtonHelper.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kMessageFontSize = 23;
constexpr float kMessageLineSpace = 5;
constexpr pf::Color3B kMessageColor{64, 24, 0};
constexpr float kButtonY = 30;
constexpr int kFrameDepth = 0;
constexpr int kTextAreaDepth = 3;
constexpr int kButtonDepth = 10;
// Orders the message inside the scroll view only, so it does not compete with the depths above,
// which order the root node's children.
constexpr int kLabelDepth = 11;

}  // namespace

// No layout here: initLayout calls shared_from_this, which works only once a shared pointer owns
// the dialog.
NormalAlertLayer::NormalAlertLayer(const pf::Table& row) : AlertLayerBase(row) {}

// Refuses anything that is not a table, as well as a missing or empty msg.
bool NormalAlertLayer::hasMessage(const pf::Table& row) {
  return row.is_object() && !pf::TableReader::fieldOr(row, "msg", "").empty();
}

void NormalAlertLayer::logRefusal() { pf::platformLog(pf::LogLevel::Error, kInvalidMessage); }

void NormalAlertLayer::initLayout(const pf::Table& row) {
  // The stack sets the target when the dialog is pushed.
  target_ = TargetRef();
  const auto id = row.find("id");
  // Only a whole number counts as an id; a missing, fractional or text value leaves the dialog
  // without one.
  setId(id != row.end() && id->is_number_integer() ? std::optional<int>(id->get<int>()) : std::nullopt);
  setEnableBackKeyToClose(pf::TableReader::fieldOr(row, "enableBack", false));
  setEnableOutside(pf::TableReader::fieldOr(row, "enableOutside", false));
  addBlockLayer(kAlertBgColor);

  const std::string title = pf::TableReader::fieldOr(row, "title", "");
  const float titleBand = title.empty() ? kNoTitleBand : kTitleBand;
  msgLabel_ = makeMessageLabel(row);

  auto root = addCentredRootNode();

  // makeButton adds to the root node, so the root has to exist by now.
  leftButton_ = makeButton(row, "leftBtnTitle", "leftBtnType", true);
  rightButton_ = makeButton(row, "rightBtnTitle", "rightBtnType", false);
  // True for exactly one button; false for two and for none.
  isOneBtn_ = (leftButton_ == nullptr) != (rightButton_ == nullptr);
  placeButtons();

  const bool hasButtons = leftButton_ || rightButton_;
  float height = titleBand + kBelowTitle + msgLabel_->getSize().height + kBottomMargin;
  if (hasButtons) height += kButtonBand + kAboveButtons;
  // With a title, buttons and a message 100 high the sum is 56 + 30 + 100 + 30 + 88 + 10 = 314 and
  // stands. Without title and buttons it is 188 and becomes 300; a message of 400 with both gives
  // 614 and becomes 500.
  height = std::clamp(height, kMinHeight, kMaxHeight);
  setContentSize(pf::Size(kWidth, height));
  root->setContentSize(pf::Size(kWidth, height));

  frameNode_ = AlertFrameNode::create(pf::Table{{"title", title},
                                                {"close", pf::TableReader::fieldOr(row, "needCloseBtn", false)},
                                                {"frameSize", {{"width", kWidth}, {"height", height}}}});
  // Makes the dialog the frame's target, for frameNodeDidClickedClose.
  frameNode_->setTarget(std::static_pointer_cast<NormalAlertLayer>(shared_from_this()));
  root->addChild(frameNode_, kFrameDepth);

  makeTextArea(titleBand, height);
}

RichLabelPtr NormalAlertLayer::makeMessageLabel(const pf::Table& row) const {
  const std::string alignment = pf::TableReader::fieldOr(row, "alignment", "");
  auto label = RichLabel::create(pf::Table{{"fontSize", kMessageFontSize},
                                           {"lineSpace", kMessageLineSpace},
                                           {"maxWidth", kTextWidth},
                                           {"align", alignment.empty() ? "居中" : alignment}});
  label->getDefaults().fontColor = kMessageColor;
  label->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV);
  label->setAnchorPoint(pf::Vec2(0, 0));
  label->setString(pf::TableReader::fieldOr(row, "msg", ""));
  return label;
}

// Returns null for an empty title, a type that is not a whole number, or a type the helper makes
// no button for. The layout takes null as no button, so a half-filled pair of columns simply
// leaves that side out.
VKButtonPtr NormalAlertLayer::makeButton(const pf::Table& row, const char* titleColumn, const char* typeColumn,
                                         bool left) {
  const std::string title = pf::TableReader::fieldOr(row, titleColumn, "");
  if (title.empty()) return nullptr;
  const std::optional<int> type = pf::TableReader::wholeField(row, typeColumn);
  if (!type) return nullptr;
  VKButtonPtr button = ButtonHelper::createButtonWithType(*type, title);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0));
  button->setClickedListener([this, left](VKButton& clicked, bool) {
    if (left) leftOnClicked(clicked);
    else rightOnClicked(clicked);
  });
  getRootNode()->addChild(button, kButtonDepth);
  return button;
}

// The middle is 289, where a single button stands whichever side it is; two stand at 159 and 419.
// Both buttons must have been made before, since each place depends on the other.
void NormalAlertLayer::placeButtons() {
  const float middle = kWidth / 2;
  if (leftButton_) leftButton_->setPosition(rightButton_ ? middle - kButtonOffset : middle, kButtonY);
  if (rightButton_) rightButton_->setPosition(leftButton_ ? middle + kButtonOffset : middle, kButtonY);
}

void NormalAlertLayer::makeTextArea(float titleBand, float height) {
  const bool hasButtons = leftButton_ || rightButton_;
  const float bottom = hasButtons ? kBottomMargin + kButtonBand + kAboveButtons : kBottomMargin;
  // Takes away the same bands that initLayout added, so the area equals the message height unless
  // the height was clamped. At the full 500 with title and buttons it is 500 - 56 - 30 - 128 =
  // 286, and a taller message scrolls.
  const float areaHeight = height - titleBand - kBelowTitle - bottom;
  const pf::Size labelSize = msgLabel_->getSize();

  scrollView_ = pf::ScrollView::create();
  scrollView_->setDirection(pf::ScrollDirection::Vertical);
  scrollView_->setContentSize(pf::Size(kTextWidth, areaHeight));
  scrollView_->setInnerContainerSize(pf::Size(kTextWidth, labelSize.height));
  scrollView_->setTouchEnabled(true);
  scrollView_->setScrollBarEnabled(false);
  scrollView_->setPosition(kSideMargin, bottom);
  getRootNode()->addChild(scrollView_, kTextAreaDepth);

  scrollView_->addChild(msgLabel_, kLabelDepth);
  const float x = (kTextWidth - labelSize.width) / 2;
  if (labelSize.height <= areaHeight) {
    // Centres a short message in the spare room the minimum height leaves: 50 high in an area of
    // 86 sits at y 18.
    msgLabel_->setPosition(x, areaHeight / 2 - labelSize.height / 2);
    scrollView_->setBounceEnabled(false);
  } else {
    // The message fills the content from its bottom edge; the area opens at its beginning.
    msgLabel_->setPosition(x, 0);
    scrollView_->setBounceEnabled(true);
    scrollView_->jumpToTop();
  }
}

// The target is looked up at the click, so one set after the layout counts.
void NormalAlertLayer::leftOnClicked(VKButton& button) {
  if (auto target = target_.as<AlertClickedLeftTarget>()) target->alertDidClickedLeft(*this, button);
  else hide(true);
}

void NormalAlertLayer::rightOnClicked(VKButton& button) {
  if (auto target = target_.as<AlertClickedRightTarget>()) target->alertDidClickedRight(*this, button);
  else hide(true);
}

void NormalAlertLayer::frameNodeDidClickedClose(NodeBase& frame) {
  (void)frame;
  // Passes no sender, so the target's alertDidClickedClose gets null for it.
  close();
}

void NormalAlertLayer::close(pf::Node* sender) {
  if (auto target = target_.as<AlertClickedCloseTarget>()) target->alertDidClickedClose(*this, sender);
  else hide(true);
}

void NormalAlertLayer::blockLayerDidClicked(BlockLayer& layer) {
  (void)layer;
  if (getEnableOutside()) close();
}

}  // namespace mj
