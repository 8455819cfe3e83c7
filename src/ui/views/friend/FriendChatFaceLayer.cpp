/*
 * Lays out the face table as a scrolling grid of buttons and reports the chosen one. create builds
 * the whole picker, since build needs a shared owner for the weak references its buttons hold. A
 * tap goes through faceOnClicked to the target, and then the layer hides itself.
 */
#include "ui/views/friend/FriendChatFaceLayer.h"

#include <algorithm>

#include "platform/engine/Director.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/configs/fromExcel/FaceConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

std::shared_ptr<FriendChatFaceLayer> FriendChatFaceLayer::create() {
  auto layer = LayerBase::create<FriendChatFaceLayer>();
  layer->build();
  return layer;
}

// Rounding the quotient would drop the last face of a table of 4n + 1 faces; every face needs a place.
int FriendChatFaceLayer::rowCount(std::size_t faces) {
  // Adding 3 before dividing by 4 rounds up: 9 faces give 12 / 4 = 3 rows, 8 give 11 / 4 = 2, and
  // none give 0.
  return static_cast<int>((faces + kFacesPerRow - 1) / kFacesPerRow);
}

void FriendChatFaceLayer::build() {
  KitAtlas::addPlist(kAtlas);
  KitAtlas::addPlist(PlistResConfig::ALERT_PLIST);
  setEnableOutside(true);
  setEnableBackKeyToClose(true);
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  setStartShowPos(pf::Vec2(root->getPosition().x, root->getPosition().y - kBelowCentre));
  frame_ = AlertFrameNode::create(pf::Table{{"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  root->addChild(frame_, 0);

  const auto& rows = FaceConfig().get().rows();
  const float cellWidth = kAreaWidth / kFacesPerRow;
  // Never lower than the visible area, so a short table still starts at the top. Four rows fill
  // the 360 exactly; the 17th face adds a fifth row and makes the content 450 high.
  const float total = std::max(kAreaHeight, kRowHeight * static_cast<float>(rowCount(rows.size())));
  area_ = pf::ScrollView::create();
  area_->setDirection(pf::ScrollDirection::Vertical);
  area_->setBounceEnabled(true);
  area_->setContentSize(pf::Size(kAreaWidth, kAreaHeight));
  area_->setPosition(pf::Vec2((kWidth - kAreaWidth) / 2, (kHeight - kAreaHeight) / 2));
  area_->setInnerContainerSize(pf::Size(kAreaWidth, total));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    VKButtonPtr button = newFaceButton(rows[i]);
    const int row = static_cast<int>(i) / kFacesPerRow, column = static_cast<int>(i) % kFacesPerRow;
    // Heights count from the bottom, so rows are taken off the total. Face 5 is row 1, column 1: x
    // = 137.5 * 1.5 = 206.25, y = total - 135.
    button->setPosition(cellWidth * (column + 0.5f), total - kRowHeight * (row + 0.5f));
    area_->addChild(button);
    buttons_.push_back(button);
  }
  area_->jumpToTop();
  root->addChild(area_, 1);
}

VKButtonPtr FriendChatFaceLayer::newFaceButton(const pf::Table& row) {
  pf::NodePtr picture = CompatDisplay::newSprite("#" + row.value("icon", std::string()));
  auto button = VKButton::createWithNode(picture->getContentSize(), picture);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setScale(kFaceScale);
  button->setOnScale(kPressedScale);
  button->setTag(row.value("id", 0));
  // The layer owns its buttons, so a strong reference here would keep both alive for good.
  std::weak_ptr<FriendChatFaceLayer> weak = std::static_pointer_cast<FriendChatFaceLayer>(shared_from_this());
  button->setClickedListener([weak](VKButton& pressed, bool) {
    if (auto self = weak.lock()) self->faceOnClicked(pressed);
  });
  return button;
}

void FriendChatFaceLayer::faceOnClicked(VKButton& button) {
  // A second tap during the hide animation must not send another face.
  if (getHiding()) return;
  if (auto target = target_.as<FriendChatFaceLayerTarget>()) target->friendChatFaceLayerOnClicked(*this, button);
  hide(true);
}

void FriendChatFaceLayer::setStartShowPos(const pf::Vec2& point) {
  const auto& root = getRootNode();
  if (!root) return;
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Size body = root->getContentSize();
  const pf::Vec2 centre(screen.width / 2, screen.height / 2 - kBelowCentre);
  root->setPosition(point);
  // The anchor moves by the same share of the body as the point lies off the resting centre. For a
  // point 60 to the right and a body 600 wide it is 0.6, so the left edge stays 300 left of the
  // centre.
  root->setAnchorPoint(pf::Vec2(0.5f + (point.x - centre.x) / body.width, 0.5f + (point.y - centre.y) / body.height));
}

}  // namespace mj
