/*
 * Builds the avatar choice and hands a click on either button to the target as a
 * CameraChoiceTarget. The dialog neither picks a picture nor hides after a choice; both are left
 * to the target, while the frame's close button hides it directly.
 */
#include "ui/views/detail/CameraChoiceAlertLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/render/Label.h"

namespace mj {
namespace {

constexpr float kWidth = 578;
constexpr float kHeight = 414;
const pf::Color4B kText{0x71, 0x38, 0x15, 255};

}  // namespace

std::shared_ptr<CameraChoiceAlertLayer> CameraChoiceAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<CameraChoiceAlertLayer>(args.params);
  layer->setId(args.id);
  // Needs the finished shared pointer, because build takes shared_from_this for the frame's target
  // and the button listeners.
  layer->build();
  return layer;
}

void CameraChoiceAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

void CameraChoiceAlertLayer::build() {
  setEnableOutside(false);
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frame_ = AlertFrameNode::create(pf::Table{{"title", "更换头像"}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_, 0);
  auto text = pf::Label::createWithSystemFont("快上传一张美美哒照片，让大家都来关注你吧", "", 22);
  text->setTextColor(kText);
  text->setPosition(kWidth / 2, kHeight - 90);
  root->addChild(text, 1);
  head_ = DetailedInfoHeadNode::create(160, false);
  head_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head_->setPosition(kWidth / 2, kHeight / 2 + 10);
  root->addChild(head_, 1);
  auto caption = pf::Label::createWithSystemFont("当前头像", "", 20);
  caption->setTextColor(kText);
  caption->setPosition(kWidth / 2, kHeight / 2 - 84);
  root->addChild(caption, 1);
  // The layer owns the buttons and they own their listeners, so a shared pointer captured there
  // would form a cycle and the layer would never be freed.
  std::weak_ptr<CameraChoiceAlertLayer> weak = std::static_pointer_cast<CameraChoiceAlertLayer>(shared_from_this());
  // Both buttons stand 130 from the middle: 578 / 2 = 289 gives x 159 for the album and 419 for
  // the camera.
  for (const auto& [tag, title, x] : {std::tuple{kAlbum, "本地上传", kWidth / 2 - 130}, std::tuple{kCamera, "拍照上传", kWidth / 2 + 130}}) {
    VKButtonPtr button = ButtonHelper::createButtonWithType(kNewYellowButton, title);
    // The two buttons share one listener body, so the tag is what tells the target which was
    // pressed.
    button->setTag(tag);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(x, 56);
    button->setClickedListener([weak](VKButton& pressed, bool) {
      // The locked pointer holds the layer through the call, even if the target closes it. With
      // the layer gone or a target lacking the interface, the click does nothing.
      auto self = weak.lock();
      if (auto target = self ? self->target_.as<CameraChoiceTarget>() : nullptr) target->cameraChoiceAlertLayerOnClicked(pressed);
    });
    root->addChild(button, 2);
    (tag == kAlbum ? album_ : camera_) = button;
  }
}

}  // namespace mj
