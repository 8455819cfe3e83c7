/*
 * Puts up a dialog with a text box and two buttons and hands what the user does to its target. The
 * two button listeners and the frame's close end in methods that look the target up as a
 * FeedbackAlertTarget at the moment of the press. When the lookup succeeds, the dialog does not
 * hide itself here, so dismissing it is left to the target; when it fails, the dialog hides
 * itself.
 */
#include "ui/views/system/FeedbackAlertLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/system/FeedbackAlertTarget.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "services/utils/VKTime.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {
namespace {

constexpr float kBoxWidth = 600;
constexpr float kBoxHeight = 240;
constexpr float kButtonY = 60;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};  // the dialogs' dark brown ink
constexpr const char* kBoxFrame = "res/image/alert/alert_frame_10.png";

}  // namespace

FeedbackAlertLayer::FeedbackAlertLayer(const pf::Table& params) : AlertLayerBase(params) {}

std::shared_ptr<FeedbackAlertLayer> FeedbackAlertLayer::create() {
  auto layer = LayerBase::create<FeedbackAlertLayer>(pf::Table::object());
  // Layout is a separate step because it calls shared_from_this, which works only once a
  // shared_ptr owns the layer, so not in the constructor.
  layer->initLayout();
  return layer;
}

void FeedbackAlertLayer::registerView() {
  AlertViewRegistry::registerView("FeedbackAlertLayer", [](const AlertViewArgs&) -> AlertLayerBasePtr { return create(); });
}

void FeedbackAlertLayer::initLayout() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto frame = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  // The frame reports its close button to this layer, which receives it in
  // frameNodeDidClickedClose.
  frame->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame, 0);

  // This gives (350, 250), 30 above the middle of the dialog, to make room for the button row at
  // height 60. The edit box takes the same position but is 20 smaller each way.
  const pf::Vec2 boxAt(kWidth / 2, kHeight / 2 + 30);
  if (auto back = CompatDisplay::newScale9Sprite(kBoxFrame, boxAt, pf::Size(kBoxWidth, kBoxHeight))) root->addChild(back, 1);
  editBox_ = pf::EditBox::create(pf::Size(kBoxWidth - 20, kBoxHeight - 20));
  editBox_->setMaxLength(kMaxLength);
  editBox_->setInputMode(pf::EditBoxInputMode::Any);
  editBox_->setPlaceHolder(kPlaceHolder);
  editBox_->setFontSize(24);
  editBox_->setFontColor(kTextColor);  // dark on the box's cream field
  editBox_->setPosition(boxAt);
  root->addChild(editBox_, 2);

  service_ = ButtonHelper::createButtonWithType(kA2GreenButton, "客服热线");
  submit_ = ButtonHelper::createButtonWithType(kA2YellowButton, "提  交");
  if (service_) {
    service_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The buttons mirror each other about the middle at 350: this one stands at 195, the other at
    // 505.
    service_->setPosition(kWidth / 4 + 20, kButtonY);
    // The listener holds a bare this: the layer owns the button, so a shared_ptr captured here
    // would form a cycle and neither would be freed.
    service_->setClickedListener([this](VKButton&, bool) { callServiceOnClicked(); });
    root->addChild(service_, 2);
  }
  if (submit_) {
    submit_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    submit_->setPosition(kWidth * 3 / 4 - 20, kButtonY);
    submit_->setClickedListener([this](VKButton&, bool) { submitOnClicked(); });
    root->addChild(submit_, 2);
  }
  show();
}

void FeedbackAlertLayer::submitOnClicked() {
  // The target may drop its last reference to the dialog during the call; this local one keeps the
  // object alive until the method returns.
  const auto keepAlive = shared_from_this();
  const std::string text = editBox_->getText();
  // The dialog stays open after the toast so that the user can type. Without a host or a toast
  // layer the press has no visible effect.
  if (text.empty()) {
    const auto host = target_.as<RootLayerHost>();
    if (host && host->getToastRootLayer()) host->getToastRootLayer()->addToastByConfigId(ToastId::kInputFeedback);
    return;
  }
  if (auto feedback = target_.as<FeedbackAlertTarget>()) feedback->feedbackAlertDidClickedSend(*this, text);
  else hide(true);
}

void FeedbackAlertLayer::callServiceOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto feedback = target_.as<FeedbackAlertTarget>()) feedback->feedbackAlertDidClickedCallService(*this);
  else hide(true);
}

void FeedbackAlertLayer::close(pf::Node* /*sender*/) {
  const auto keepAlive = shared_from_this();
  if (auto feedback = target_.as<FeedbackAlertTarget>()) feedback->feedbackAlertDidClickedClose(*this);
  else hide(true);
}

void FeedbackAlertLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) { close(); }

void FeedbackAlertLayer::onExit() {
  // The time is taken from stTime_ and reported before the base class handles the exit; without a
  // manager the report is skipped.
  if (STManager* st = gVKSTMgr()) st->stAlertDuration(kTitle, VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExit();
}

}  // namespace mj
