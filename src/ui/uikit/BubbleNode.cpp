/*
 * Shows a short text on a stretched background whose width follows the text. The constructor
 * creates the label and background together or not at all, so the other methods test one of them
 * before use. The alignment is fixed at construction and decides the anchor, the flip and the side
 * the text is laid out from.
 */
#include "ui/uikit/BubbleNode.h"

namespace mj {
namespace {

constexpr float kFontSize = 20;
constexpr float kMargin = 10;
constexpr float kHeight = 32;

}  // namespace

BubbleNode::BubbleNode(const pf::Table& content, const pf::Vec2& align) {
  if (!content.is_null()) {
    mirrored_ = align == kRightMiddle;
    label_ = pf::Label::createWithSystemFont(textOf(content), "", kFontSize);
    label_->setTextColor(pf::Color4B(255, 255, 255, 255));
    label_->enableShadow(pf::Color4B(255, 255, 255, 255), pf::Size(1, 0));
    label_->setAnchorPoint(mirrored_ ? kRightMiddle : kLeftMiddle);
    background_ = pf::Scale9Sprite::create("#icon_new_b.png", pf::Rect(17, 17, 1, 1));
    // Anchored at the centre so that the flip below mirrors the picture in place instead of
    // swinging it out of the bubble.
    background_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // Mirrored, the tail points the other way.
    if (mirrored_) background_->setScaleX(-1);
    addChild(background_);
    addChild(label_);
    fitToText();
    setAnchorPoint(mirrored_ ? kRightMiddle : kLeftMiddle);
  }
  hide();
}

std::string BubbleNode::textOf(const pf::Table& content) {
  // Compared as a double: 99 stays "99", while 99.5 and 100 both read "99+".
  if (content.is_number()) return content.get<double>() > 99 ? "99+" : content.dump();
  if (content.is_string()) return content.get<std::string>();
  return content.is_null() ? "" : content.dump();
}

void BubbleNode::setContent(const pf::Table& content) {
  if (!label_) return;
  label_->setString(textOf(content));
  // The new text has another width, so the background, node size and label position must follow
  // it.
  fitToText();
}

void BubbleNode::fitToText() {
  // A 30-point text gives a 50 by 32 bubble, with the label's left edge at x 10 or, mirrored, its
  // right edge at x 40.
  const pf::Size size(kMargin + label_->getContentSize().width + kMargin, kHeight);
  background_->setPreferredSize(size);
  background_->setPosition(pf::Vec2(size.width / 2, size.height / 2));
  setContentSize(size);
  label_->setPosition(pf::Vec2(mirrored_ ? size.width - kMargin : kMargin, size.height / 2));
}

void BubbleNode::show() {
  if (background_) {
    background_->stopAllActions();
    background_->setVisible(true);
  }
  // Switched even without a background, so the node's own visibility follows show and hide either
  // way.
  setVisible(true);
}

void BubbleNode::hide() {
  if (background_) {
    background_->stopAllActions();
    background_->setVisible(false);
  }
  setVisible(false);
}

}  // namespace mj
