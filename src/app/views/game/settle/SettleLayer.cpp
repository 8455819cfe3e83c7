/*
 * Builds the settlement screen and turns its buttons into calls on the target. Continue and back
 * each have one method that looks up the target and reports the click; without a target a click
 * does nothing. Neither method closes the screen itself.
 */
#include "app/views/game/settle/SettleLayer.h"

#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"

namespace mj {

std::shared_ptr<SettleLayer> SettleLayer::create(const pf::Table& params, SeatLocalSettleDataPtr settleData) {
  auto screen = LayerBase::create<SettleLayer>(params, std::move(settleData));
  // The order matters: the continue button is attached to the root node, so the layout runs first.
  screen->initLayout();
  screen->addContinueButton();
  return screen;
}

SettleLayer::SettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData)
    : StandInAlertLayer("SettleLayer", AlertViewArgs{std::nullopt, params, nullptr}), settleData_(std::move(settleData)) {
  setEnableBackKeyToClose(false);
}

void SettleLayer::addContinueButton() {
  auto plate = pf::LayerColor::create(pf::Color4B{214, 120, 30, 255}, kButtonWidth, kButtonHeight);
  auto title = pf::Label::createWithSystemFont("继续", "", 28);
  continueButton_ = VKButton::createWithNode(pf::Size(kButtonWidth, kButtonHeight), plate, nullptr, nullptr, nullptr, title);
  continueButton_->onButtonClicked([this](VKButton&, bool) { continueOnClicked(); });
  continueButton_->setPosition(kWidth / 2, kButtonHeight);
  getRootNode()->addChild(continueButton_, 2);
}

void SettleLayer::continueOnClicked() {
  if (auto target = target_.as<SettleLayerCallback>()) target->settleLayerDidClickedContinue(*this);
}

void SettleLayer::backOnClicked() {
  if (auto target = target_.as<SettleLayerCallback>()) target->settleLayerDidClickedBack(*this);
}

// The frame's close button reports back to the target and does not use a closing path of its own.
void SettleLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) { backOnClicked(); }

}  // namespace mj
