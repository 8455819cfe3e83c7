/*
 * Lays a bar of the screen's full width along its top edge, with an optional centred title and a
 * return button at the left. A click on the button goes to the target if that can handle going
 * back, and is dropped otherwise.
 */
#include "ui/views/room/RoomMenuNode.h"

#include "ui/uikit/ButtonHelper.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"

namespace mj {

RoomMenuNode::RoomMenuNode(const std::string& titleImage) {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  setContentSize(pf::Size(visible.width, kBarHeight));
  setPosition(0, visible.height - kBarHeight);
  if (!titleImage.empty()) {
    title_ = pf::Sprite::create(titleImage);
    title_->setPosition(visible.width / 2, kBarHeight / 2);
    addChild(title_);
  }
  backButton_ = ButtonHelper::createScaleButton(pf::Sprite::create("#room_btn_back.png"), kPressScale);
  backButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Half the bar's height in both directions puts the button's centre equally far from the left
  // and bottom edges.
  backButton_->setPosition(kBarHeight / 2, kBarHeight / 2);
  backButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<SceneMenuBackTarget>()) target->sceneMenuDidClickedBack(*this);
  });
  addChild(backButton_);
}

}  // namespace mj
