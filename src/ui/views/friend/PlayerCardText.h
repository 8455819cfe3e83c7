#pragma once
#include <string>

#include "platform/render/Label.h"

namespace mj::PlayerCardText {

// The player cards' text styles: brown row names with a shadow of their own colour, white values,
// the region in orange.
inline const pf::Color4B kLabelColor(144, 93, 56, 255);
inline const pf::Color4B kRegionColor(255, 110, 0, 255);
inline const pf::Color4B kWhite(255, 255, 255, 255);

inline pf::LabelPtr label(const std::string& text, float size, const pf::Color4B& colour) {
  auto node = pf::Label::createWithSystemFont(text, "", size);
  node->setTextColor(colour);
  return node;
}

// The rows' names, and "未装备" in their style.
inline pf::LabelPtr brownLabel(const std::string& text) {
  auto node = label(text, 22, kLabelColor);
  node->enableShadow(kLabelColor, pf::Size(1, -1));
  return node;
}

}  // namespace mj::PlayerCardText
