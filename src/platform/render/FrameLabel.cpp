/*
 * Builds the text as a row of child sprites, and every change of text discards the row and lays it
 * out anew.
 */
#include "platform/render/FrameLabel.h"

#include <algorithm>

#include "platform/render/Sprite.h"

namespace pf {

FrameLabelPtr FrameLabel::create(const std::string& framePrefix, const std::string& text, ImageName imageName) {
  auto label = std::make_shared<FrameLabel>();
  // Only one leading '#' is dropped: with the default image names, "#num_" and "num_" both look up
  // "num_7.png" for '7'.
  label->prefix_ = !framePrefix.empty() && framePrefix[0] == '#' ? framePrefix.substr(1) : framePrefix;
  label->imageName_ = imageName ? std::move(imageName) : [](char c) { return std::string(1, c) + ".png"; };
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->setString(text);
  return label;
}

void FrameLabel::setString(const std::string& text) {
  text_ = text;
  removeAllChildren();
  float x = 0, height = 0;
  for (char c : text_) {
    const std::string name = imageName_(c);
    if (name.empty()) continue;
    auto glyph = Sprite::createWithSpriteFrameName(prefix_ + name);
    glyph->setAnchorPoint(Vec2());
    glyph->setPosition(x, 0);
    addChild(glyph);
    // Glyphs 10 and 12 wide stand at x = 0 and 10, giving a content width of 22.
    x += glyph->getContentSize().width;
    height = std::max(height, glyph->getContentSize().height);
  }
  setContentSize(Size(x, height));
}

}  // namespace pf
