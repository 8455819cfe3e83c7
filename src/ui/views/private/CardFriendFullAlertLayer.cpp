/*
 * Builds a notice with two buttons and passes two of its answers to an AdAlertTarget. The tidy
 * button ends in tidyOnClicked and the frame's close button in close; each calls the target if
 * there is one and hides the layer otherwise. The cancel button hides the layer without asking the
 * target.
 */
#include "ui/views/private/CardFriendFullAlertLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "ui/views/public/AdAlertTarget.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kTextY = 160;
constexpr float kButtonY = 60;
constexpr float kButtonOffset = 120;
constexpr float kFontSize = 24;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};  // the dialogs' dark brown ink

}  // namespace

CardFriendFullAlertLayerPtr CardFriendFullAlertLayer::create() {
  auto layer = LayerBase::create<CardFriendFullAlertLayer>();
  layer->initLayout();
  layer->show(true);
  return layer;
}

CardFriendFullAlertLayer::CardFriendFullAlertLayer() : AlertLayerBase(pf::Table::object()) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void CardFriendFullAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto frame = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  // The frame reports its close click to this layer, which arrives in frameNodeDidClickedClose.
  frame->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame, 0);
  textLabel_ = pf::Label::createWithSystemFont(kText, "", kFontSize);
  textLabel_->setTextColor(kTextColor);
  textLabel_->setPosition(kWidth / 2, kTextY);
  root->addChild(textLabel_, 1);
  // The buttons stand 120 to each side of the middle, at x 140 and 380 of 520.
  cancelButton_ = addButton(kNewGreenButton, kCancelTitle, kWidth / 2 - kButtonOffset);
  if (cancelButton_) cancelButton_->setClickedListener([this](VKButton&, bool) { hide(true); });
  tidyButton_ = addButton(kNewYellowButton, kTidyTitle, kWidth / 2 + kButtonOffset);
  if (tidyButton_) tidyButton_->setClickedListener([this](VKButton&, bool) { tidyOnClicked(); });
}

// Adds to the root node, so addCentredRootNode must have run before. Returns null when no button
// could be made, and callers check that before setting a listener.
VKButtonPtr CardFriendFullAlertLayer::addButton(int type, const char* title, float x) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(type, title);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(x, kButtonY);
  getRootNode()->addChild(button, 2);
  return button;
}

void CardFriendFullAlertLayer::tidyOnClicked() {
  // Keeps the layer alive through the target's call, which may release it. After that call the
  // layer does not hide itself, so the target has to close it.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AdAlertTarget>()) return target->AdAlertDidClickedConfirm(*this);
  hide(true);
}

void CardFriendFullAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AdAlertTarget>()) return target->AdAlertDidClickedClose(*this);
  hide(true);
}

void CardFriendFullAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
