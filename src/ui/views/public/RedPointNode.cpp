/*
 * Draws a badge that is either a plain dot or a text bubble, the form being fixed in the
 * constructor by whether `content` is present and not null. label_ exists only in the bubble form
 * and serves as the sign of it. Each change of the text goes through contentText and then
 * layoutBubble, which fits the badge to the label.
 */
#include "ui/views/public/RedPointNode.h"

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"

namespace mj {

RedPointNode::RedPointNode(const pf::Table& params) : NodeBase(params) {
  if (params.is_object() && params.contains("align") && params["align"].is_string()) {
    const std::string align = params["align"].get<std::string>();
    if (align == "left") align_ = Align::kCenterLeft;
    if (align == "right") align_ = Align::kCenterRight;
  }
  // Set after align_ is read, since anchor() depends on it. Node, image and label all use the same
  // anchor.
  setAnchorPoint(anchor());
  const bool bubble = params.is_object() && params.contains("content") && !params["content"].is_null();
  if (bubble) {
    auto image = CompatDisplay::newScale9Sprite("#icon_new_b.png", pf::Vec2(), pf::Size(kMinInnerWidth + 2, kBubbleHeight),
                                                pf::Rect(17, 17, 1, 1));
    image_ = image;
    LabelParams text;
    text.text = contentText(params["content"]);
    text.size = 22;
    label_ = DisplayHelpers::newVKLable(text);
  } else {
    image_ = CompatDisplay::newSprite(std::string("#") + ImageResConfig::ICON_NEW_PNG);
  }
  image_->setAnchorPoint(anchor());
  addChild(image_);
  if (label_) {
    label_->setAnchorPoint(anchor());
    addChild(label_, 1);
    layoutBubble();
  } else {
    setContentSize(image_->getContentSize());
  }
  setVisible(false);
}

// 99 gives "99" and 100 gives "99+"; a negative number keeps its sign. Values that are neither
// number nor text give an empty string.
std::string RedPointNode::contentText(const pf::Table& content) {
  if (content.is_number()) {
    const long long value = content.get<long long>();
    return value > 99 ? "99+" : std::to_string(value);
  }
  return content.is_string() ? content.get<std::string>() : "";
}

pf::Vec2 RedPointNode::anchor() const {
  switch (align_) {
    case Align::kCenterLeft: return pf::Vec2(0, 0.5f);
    case Align::kCenterRight: return pf::Vec2(1, 0.5f);
    default: return pf::Vec2(0.5f, 0.5f);
  }
}

void RedPointNode::layoutBubble() {
  const float labelWidth = label_->getContentSize().width;
  float inner = labelWidth + kPadding + kPadding;
  float padding = kPadding;
  // A short text gets the minimum width and a larger padding: a label 8 wide needs 28, so padding
  // becomes 34 - 28 + 10 = 16 and the bubble is 36 wide. A label 30 wide keeps padding 10 and
  // gives 30 + 20 + 2 = 52.
  if (inner < kMinInnerWidth) {
    padding = kMinInnerWidth - (labelWidth + 2 * kPadding) + kPadding;
    inner = kMinInnerWidth;
  }
  const pf::Size size(inner + 2, kBubbleHeight);
  image_->setContentSize(size);
  setContentSize(size);
  // Image and label share the badge's alignment point, the label kept `padding` in from that side.
  const pf::Vec2 point(size.width * anchor().x, size.height * anchor().y);
  image_->setPosition(point);
  // Right-aligned in a bubble 52 wide, the label's right edge lies at 52 - 10 = 42. Centred, the
  // padding has no effect.
  const float x = align_ == Align::kCenterLeft ? padding : align_ == Align::kCenterRight ? -padding : 0;
  label_->setPosition(point.x + x, point.y);
}

void RedPointNode::setContent(const pf::Table& content) {
  if (!label_) return;
  label_->setString(contentText(content));
  layoutBubble();
}

// Sets both the image and the node, because hide switches off both. Actions running on the image
// are stopped first, so none goes on changing it.
void RedPointNode::show() {
  image_->stopAllActions();
  image_->setVisible(true);
  setVisible(true);
}

void RedPointNode::hide() {
  image_->stopAllActions();
  image_->setVisible(false);
  setVisible(false);
}

}  // namespace mj
