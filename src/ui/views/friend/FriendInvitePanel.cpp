/*
 * Lays out the invite tab from the top down: picture, one button place, and on request the QR
 * block with its text. The three buttons lie on top of each other, and their titles double as
 * keys: buttonFor turns the share state into a title and showButton shows the button of that name.
 * Clicks are passed on to the panel's target.
 */
#include "ui/views/friend/FriendInvitePanel.h"

#include <string>

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NetImage.h"
#include "platform/ui/QrCodeNode.h"

namespace mj {

namespace {

constexpr float kQrSide = 130;
// White border on each side of the code: 130 - 2 * 6 leaves 118 for the code itself.
constexpr float kQrMargin = 6;

}  // namespace

FriendInvitePanel::FriendInvitePanel(float height, bool withQr, const std::string& link) {
  setContentSize(pf::Size(kWidth, height));
  const float middle = kWidth / 2;
  auto picture = std::make_shared<NetImage>(std::nullopt, std::string("image/scene/scene_bg_friends_02.jpg"));
  picture->setContentSize(pf::Size(372, 254));
  picture->setAnchorPoint(pf::Vec2(0.5f, 1));
  picture->setPosition(middle, height - 50);
  addChild(picture, 1);
  const float buttonY = height - 50 - 254 - 50;
  shareBtn_ = addButton(kA2GreenButton, kShare, buttonY, false);
  getFriendShareRewardBtn_ = addButton(kNewYellowButton, kGetReward, buttonY, true);
  friendShareBtn_ = addButton(kNewYellowButton, kShareForReward, buttonY, false);
  // Without the QR switch qrBlock_ stays null, and getQrBlock returns that null.
  if (!withQr) return;
  qrBlock_ = CompatDisplay::newColorLayer(pf::Color4B(255, 255, 255, 255));
  qrBlock_->setContentSize(pf::Size(kQrSide, kQrSide));
  qrBlock_->setPosition(40, buttonY - 60 - kQrSide);
  addChild(qrBlock_, 1);
  // If no code can be made from the link, the white square stays empty and the text is still
  // added.
  if (auto code = pf::QrCodeNode::create(link, kQrSide - 2 * kQrMargin)) {
    code->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    code->setPosition(kQrSide / 2, kQrSide / 2);
    qrBlock_->addChild(code);
  }
  auto text = pf::Label::createWithSystemFont("扫描二维码，\n立即下载畅玩", "", 24);
  text->setTextColor(pf::Color4B(255, 236, 190, 255));
  text->setAnchorPoint(pf::Vec2(0, 0.5f));
  text->setPosition(40 + kQrSide + 20, buttonY - 60 - kQrSide / 2);
  addChild(text, 1);
}

VKButtonPtr FriendInvitePanel::addButton(int type, const char* title, float y, bool reward) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(type, title);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(kWidth / 2, y);
  button->setName(title);
  button->setVisible(false);
  button->setClickedListener([this, reward](VKButton&, bool) {
    // Holds the panel until the handler returns, since the target may remove it during the call.
    auto keep = shared_from_this();
    auto target = target_.as<FriendInvitePanelTarget>();
    if (!target) return;
    if (reward) {
      target->getShareRewardOnClicked();
    } else {
      target->shareOnClicked();
    }
  });
  addChild(button, 2);
  return button;
}

const char* FriendInvitePanel::buttonFor(bool shared, bool claimed) {
  // An unshared day wins over claimed: (false, true) still gives kShareForReward, (true, false)
  // gives kGetReward and (true, true) gives kShare.
  if (!shared) return kShareForReward;
  return claimed ? kShare : kGetReward;
}

void FriendInvitePanel::showButton(const char* title) {
  for (const VKButtonPtr& button : {shareBtn_, getFriendShareRewardBtn_, friendShareBtn_}) {
    // A title that matches no button hides all three. A button that could not be created is null
    // and is skipped.
    if (button) button->setVisible(button->getName() == title);
  }
}

}  // namespace mj
