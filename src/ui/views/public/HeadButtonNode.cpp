/*
 * Assembles an avatar button from a network picture and the parts its virtual hooks return, and
 * lets callers change the default picture and the address. build() makes the picture that setSex
 * and setIconUrl write to, so both need a head that has already been built.
 */
#include "ui/views/public/HeadButtonNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "platform/render/ClippingNode.h"

namespace mj {

void HeadButtonNode::build() {
  const pf::Size size = getSize();
  const pf::Vec2 centre(size.width / 2, size.height / 2);
  auto root = std::make_shared<pf::Node>();
  root->setContentSize(size);
  root->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  image_ = std::make_shared<NetImage>();
  image_->setContentSize(size);
  image_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // With a stencil the clip node takes the centre and the picture stays at the clip's origin;
  // without one the picture itself moves to the centre.
  if (pf::NodePtr stencil = getMarkSprite()) {
    auto clip = pf::ClippingNode::create(stencil);
    clip->setPosition(centre);
    clip->addChild(image_);
    if (pf::NodePtr decoration = getClippingDecorateNode()) clip->addChild(decoration, 1);
    root->addChild(clip);
  } else {
    image_->setPosition(centre);
    root->addChild(image_);
  }
  if (pf::NodePtr frame = getFrameSprite()) {
    frame->setPosition(centre);
    root->addChild(frame, 2);
  }
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  root->setPosition(centre);
  addChild(root);
  // One node serves as both backgrounds, so the two states differ only by the scale.
  setNormalBackground(root);
  setOnBackground(root);
  setOnScale(kPressedScale);
}

HeadButtonNode& HeadButtonNode::setSex(int sex) {
  image_->setDefaultSpriteName(sex == kMale ? ImageResConfig::HEAD_MAN_JPG : ImageResConfig::HEAD_GIRL_JPG);
  return *this;
}

HeadButtonNode& HeadButtonNode::setIconUrl(const std::optional<std::string>& url,
                                           const std::optional<std::string>& defaultImage) {
  if (defaultImage) image_->setDefaultSpriteName(defaultImage);
  image_->setUrl(url);
  return *this;
}

}  // namespace mj
