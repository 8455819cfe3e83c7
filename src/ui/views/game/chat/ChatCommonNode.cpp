/*
 * Shows one chat text in a bubble that is sized to the text on each play. build makes the hidden
 * background and label once; playAnim then sets the text, fits the background around it, and
 * starts two actions side by side, one growing the bubble and one ending it. The node must be
 * owned by a shared pointer, as create arranges, because playAnim calls shared_from_this.
 */
#include "ui/views/game/chat/ChatCommonNode.h"

#include <cmath>

#include "ui/uikit/extensions/CompatDisplay.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

ChatCommonNode::ChatCommonNode(const pf::Rect& capInsets, float rotation) : capInsets_(capInsets), rotation_(rotation) {}

std::shared_ptr<ChatCommonNode> ChatCommonNode::create(const pf::Rect& capInsets, float rotation) {
  auto node = std::make_shared<ChatCommonNode>(capInsets, rotation);
  node->build();
  return node;
}

void ChatCommonNode::build() {
  // This size is only a start; playAnim replaces it once the text has been measured.
  background_ = CompatDisplay::newScale9Sprite(kBackground, std::nullopt, pf::Size(kTextWidth, kFontSize), capInsets_);
  background_->setRotation(rotation_);
  addChild(background_);
  // A plain label: chat text is shown as typed, never read as markup.
  LabelParams params;
  params.size = kFontSize;
  params.color = pf::Color4B(0, 0, 0, 255);
  label_ = CompatDisplay::newTTFLabel(params);
  label_->setWidth(kTextWidth);
  label_->setAlignment(pf::TextHAlignment::Left, pf::TextVAlignment::Top);
  label_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(label_, 1);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  setVisible(false);
}

void ChatCommonNode::playAnim(const std::string& text, std::function<void()> done) {
  label_->setString(text);
  const pf::Size textSize = label_->getContentSize();
  const pf::Size size(textSize.width + 2 * kPadding, textSize.height + 2 * kPadding);
  setContentSize(size);
  // A background on its side needs width and height swapped to cover the node. Text of 160 by 40
  // gives a node of 184 by 64, so at 90 or 270 degrees the background is set to 64 by 184.
  const bool turned = std::fmod(std::fabs(rotation_), 180.0f) == 90.0f;
  background_->setContentSize(turned ? pf::Size(size.height, size.width) : size);
  background_->setPosition(size.width / 2, size.height / 2);
  // The label leans towards the bubble's open side.
  const float shift = rotation_ == 90 ? kOpenSideShift : (rotation_ == 270 ? -kOpenSideShift : 0);
  label_->setPosition(size.width / 2 + shift, size.height / 2);

  // Grows to the scale its seat gave it.
  const float scale = getScaleY();
  // The scale is read from Y because X is zeroed on each play and may still be growing from the
  // last one; Y keeps the seat's value.
  setScaleX(0);
  setVisible(true);
  runAction(pf::ScaleTo::create(kGrowTime, scale, scale));
  // The node holds this action, so a strong pointer in the callback would keep the node alive
  // through itself.
  std::weak_ptr<ChatCommonNode> self = std::static_pointer_cast<ChatCommonNode>(shared_from_this());
  runAction(pf::Sequence::create({pf::DelayTime::create(kLifeTime), pf::CallFunc::create([self, done] {
                                    // A given call replaces the hiding, so the bubble stays
                                    // visible unless that call hides or removes it.
                                    if (done) return done();
                                    if (auto node = self.lock()) node->setVisible(false);
                                  })}));
}

// Hides only; an end already scheduled by playAnim is not stopped here.
void ChatCommonNode::clear() { setVisible(false); }

}  // namespace mj
