/*
 * Shows a dialog with one edit box and hands its text to an ApplicationTarget. create builds and
 * shows it; from then on each box event passes through onEditEvent, which keeps the last text
 * within the byte limit in acceptedText_. Confirming reads the box itself, not that copy.
 */
#include "ui/views/private/ApplicationAlertLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kCaptionX = 50;
constexpr float kRowY = 170;
constexpr float kBoxLeft = 170;
constexpr float kBoxWidth = 340;
constexpr float kBoxHeight = 56;
constexpr float kButtonY = 60;
constexpr float kFontSize = 24;
constexpr float kPlaceHolderFontSize = 20;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};  // the dialogs' dark brown ink
constexpr const char* kBoxFrame = "res/image/alert/alert_frame_10.png";

}  // namespace

ApplicationAlertLayerPtr ApplicationAlertLayer::create() {
  auto layer = LayerBase::create<ApplicationAlertLayer>(pf::Table::object());
  // The layout runs after construction because it calls shared_from_this, which needs a shared
  // pointer that already owns the layer.
  layer->initLayout();
  layer->show(true);
  return layer;
}

void ApplicationAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs&) -> AlertLayerBasePtr { return create(); });
}

ApplicationAlertLayer::ApplicationAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
}

void ApplicationAlertLayer::initLayout() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);

  auto caption = pf::Label::createWithSystemFont(kCaption, "", kFontSize);
  caption->setTextColor(kTextColor);
  caption->setAnchorPoint(pf::Vec2(0, 0.5f));
  caption->setPosition(kCaptionX, kRowY);
  root->addChild(caption, 1);

  // The box spans x 170 to 510, so its centre is at 340. The edit field is 320 by 46 on the same
  // centre, which leaves 10 at each side and 5 above and below inside the frame picture.
  const pf::Vec2 boxAt(kBoxLeft + kBoxWidth / 2, kRowY);
  if (auto back = CompatDisplay::newScale9Sprite(kBoxFrame, boxAt, pf::Size(kBoxWidth, kBoxHeight))) root->addChild(back, 1);
  // No cut by characters: the byte limit decides, so a paste that is too long is refused whole.
  contentInput_ = pf::EditBox::create(pf::Size(kBoxWidth - 20, kBoxHeight - 10));
  contentInput_->setInputMode(pf::EditBoxInputMode::Any);
  contentInput_->setPlaceHolder(kPlaceHolder);
  contentInput_->setPlaceholderFontSize(kPlaceHolderFontSize);
  contentInput_->setFontSize(kFontSize);
  contentInput_->setFontColor(kTextColor);
  contentInput_->setPosition(boxAt);
  contentInput_->registerEventHandler([this](const std::string& eventName, pf::EditBox& box) { onEditEvent(eventName, box); });
  root->addChild(contentInput_, 2);

  confirmButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kConfirmTitle);
  if (confirmButton_) {
    confirmButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    confirmButton_->setPosition(kWidth / 2, kButtonY);
    confirmButton_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
    root->addChild(confirmButton_, 2);
  }
}

void ApplicationAlertLayer::onEditEvent(const std::string&, pf::EditBox& box) {
  // The size counts bytes, not characters: 40 Chinese characters of 3 bytes in UTF-8 make exactly
  // 120 and pass, one more letter is refused. acceptedText_ starts empty, so a first paste that is
  // too long leaves an empty box.
  if (box.getText().size() > kMaxBytes) {
    box.setText(acceptedText_);
    return;
  }
  acceptedText_ = box.getText();
}

// A blank goes only for an empty box: typed text is never replaced.
void ApplicationAlertLayer::confirmOnClicked() {
  // Holds the layer until the method returns, even if the target drops it during the call.
  const auto keepAlive = shared_from_this();
  const std::string text = contentInput_ ? contentInput_->getText() : std::string();
  if (auto target = target_.as<ApplicationTarget>()) {
    // With a target the dialog does not hide itself; closing it is left to the target. Typed
    // spaces go as they are, since only a text of length 0 is replaced.
    return target->applicationAlertLayerConfirm(*this, text.empty() ? std::string(kBlankMessage) : text);
  }
  hide(true);
}

void ApplicationAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
