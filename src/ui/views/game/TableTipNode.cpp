/*
 * Builds one hint: a stretched frame, its text and a close button whose click goes to the layer
 * that shows it. The layer moves, scales and fades the node as a whole.
 */
#include "ui/views/game/TableTipNode.h"

#include <algorithm>

#include "ui/uikit/ButtonHelper.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

std::shared_ptr<TableTipNode> TableTipNode::create(const std::string& text) {
  auto node = NodeBase::create<TableTipNode>();
  node->initLayout(text);
  return node;
}

void TableTipNode::initLayout(const std::string& text) {
  // The centre anchor makes the layer's vertical scaling close and open the hint around its middle
  // line.
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Without this the layer's fade would not reach the frame, text and button.
  setCascadeOpacityEnabled(true);
  textLabel_ = pf::Label::createWithSystemFont(text, "", 26);
  const pf::Size frameSize = pf::Sprite::create(kFrameImage)->getContentSize();
  // A text narrower than the frame picture still gets the picture's width; a longer one widens the
  // hint.
  const float width = kTextLeft + std::max(textLabel_->getContentSize().width, frameSize.width) + 20 + 30;
  const pf::Size size(width, frameSize.height);
  setContentSize(size);

  auto frame = pf::Scale9Sprite::create(kFrameImage);
  frame->setContentSize(size);
  frame->setPosition(size.width / 2, size.height / 2);
  addChild(frame, 0);

  textLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  textLabel_->setPosition(kTextLeft, size.height / 2);
  addChild(textLabel_, 1);

  closeBtn_ = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close_2.png"), 1.02f, pf::Size(60, 60));
  closeBtn_->setAnchorPoint(pf::Vec2(1, 0.5f));
  closeBtn_->setPosition(size.width, size.height / 2);
  closeBtn_->setClickedListener([this](VKButton& button, bool) { onClickClose(button); });
  addChild(closeBtn_, 2);
}

void TableTipNode::enableCloseButton(bool enabled) { closeBtn_->setEnabled(enabled); }

void TableTipNode::onClickClose(VKButton& button) {
  // The layer drops its own reference while handling the click, so the node holds itself until the
  // call returns.
  const auto keepAlive = shared_from_this();
  if (auto layer = target_.as<TableTipNodeTarget>()) layer->onTipNodeClickClose(*this, button);
}

}  // namespace mj
