/*
 * Builds a one-button notice on the search result dialog, whose frame, player node and cancel
 * handling it reuses. create runs initLayout and then shows the layer.
 */
#include "ui/views/private/CardFriendAddAlertLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kMargin = FrameNode::kMargin;
constexpr float kPlayerY = 180;
constexpr float kButtonY = 48;

}  // namespace

CardFriendAddAlertLayerPtr CardFriendAddAlertLayer::create() {
  auto layer = LayerBase::create<CardFriendAddAlertLayer>();
  layer->initLayout();
  layer->show(true);
  return layer;
}

CardFriendAddAlertLayer::CardFriendAddAlertLayer() : SearchResultAlertLayer(pf::Table::object()) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void CardFriendAddAlertLayer::initLayout() {
  initFrame(kTitle);
  // Positions in the body count from beyond the frame's margin, so kMargin is added to each x and
  // y.
  const float middle = kMargin + kWidth / 2;
  // No player record: the head shows the default picture.
  createPlayerNode(kPlayerName, body(), pf::Vec2(middle + 50, kMargin + kPlayerY), kMargin + kPlayerY, nullptr);
  okButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, kConfirmTitle);
  // Without a button the notice still opens, and the frame's close button remains.
  if (!okButton_) return;
  okButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  okButton_->setPosition(middle, kMargin + kButtonY);
  // The inherited cancel handler decides what the click does.
  okButton_->setClickedListener([this](VKButton&, bool) { cancelOnClicked(); });
  body().addChild(okButton_, 3);
}

}  // namespace mj
