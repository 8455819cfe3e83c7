/*
 * Lays out the share choices that are switched on and forwards each tap to the panel's target,
 * which does the sharing. The buttons are fixed at construction, so a changed switch needs a new
 * panel.
 */
#include "ui/views/friend/FriendSharePanel.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NetImage.h"
#include "ui/views/friend/FriendAtlas.h"

namespace mj {

FriendSharePanel::FriendSharePanel(bool wechat, bool qq) {
  KitAtlas::addPlist(kFriendAtlas);
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(CompatDisplay::newScale9Sprite("#friend_share_bg.png", pf::Vec2(kWidth / 2, kHeight / 2), pf::Size(kWidth, kHeight),
                                          pf::Rect(20, 20, 24, 24)));
  auto picture = std::make_shared<NetImage>(std::nullopt, std::string("image/scene/scene_bg_friends_01.jpg"));
  picture->setContentSize(pf::Size(kWidth, 300));
  picture->setAnchorPoint(pf::Vec2(0.5f, 1));
  picture->setPosition(kWidth / 2, kHeight);
  addChild(picture, 1);
  const float middle = kWidth / 2;
  if (wechat) {
    // Spreads the buttons by how many there are. With both apps the three stand at kSide, the
    // middle and kWidth - kSide; WeChat alone puts its two at kSide either side of the middle; QQ
    // alone is centred. With neither, only the background and picture remain.
    addWxShareButton(qq ? kSide : middle - kSide);
    addPyqShareButton(qq ? middle : middle + kSide);
  }
  if (qq) addQqShareButton(wechat ? kWidth - kSide : middle);
}

// The member pointer lets the three builders share one layout; kSide serves as the height of the
// button's centre too, with the caption 66 below it.
VKButtonPtr FriendSharePanel::addButton(const char* icon, const char* caption, float x, void (FriendSharePanel::*onClick)()) {
  auto picture = CompatDisplay::newSprite(icon);
  auto button = ButtonHelper::createScaleButton(picture, 1.06f, pf::Size(94, 94), false);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(x, kSide);
  button->setName(caption);
  // Holds a raw this, so a button must not be clicked after its panel is gone.
  button->setClickedListener([this, onClick](VKButton&, bool) { (this->*onClick)(); });
  addChild(button, 2);
  auto name = pf::Label::createWithSystemFont(caption, "", 24);
  name->setTextColor(pf::Color4B(120, 70, 30, 255));
  name->setPosition(x, kSide - 66);
  addChild(name, 2);
  buttons_.push_back(button);
  return button;
}

void FriendSharePanel::addWxShareButton(float x) { addButton("res/image/icon/icon_wx.png", "微信好友", x, &FriendSharePanel::wxShareOnClicked); }
void FriendSharePanel::addPyqShareButton(float x) { addButton("res/image/icon/icon_pyq.png", "微信朋友圈", x, &FriendSharePanel::pyqShareOnClicked); }
void FriendSharePanel::addQqShareButton(float x) { addButton("res/image/icon/icon_qq.png", "QQ好友", x, &FriendSharePanel::qqShareOnClicked); }

// Without a target of the right type the tap is ignored, here and in the two handlers below.
void FriendSharePanel::wxShareOnClicked() {
  if (auto target = target_.as<FriendSharePanelTarget>()) target->sharePanelWxShareOnClicked();
}
void FriendSharePanel::pyqShareOnClicked() {
  if (auto target = target_.as<FriendSharePanelTarget>()) target->sharePanelPyqShareOnClicked();
}
void FriendSharePanel::qqShareOnClicked() {
  if (auto target = target_.as<FriendSharePanelTarget>()) target->sharePanelQqShareOnClicked();
}

}  // namespace mj
