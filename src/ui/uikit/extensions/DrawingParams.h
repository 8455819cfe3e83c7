#pragma once
#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/render/DrawNode.h"
#include "platform/render/TextLayout.h"

namespace mj {

// How shapes are drawn: missing values take these defaults.
struct DrawingParams {
  pf::Color4F fillColor{1, 1, 1, 1};
  float borderWidth = 0;
  pf::Color4F borderColor{0, 0, 0, 1};
};

// The cut widths of newRectNode's eight corner edges (0 when missing), which also carry the
// drawing parameters.
struct RectCuts : DrawingParams {
  float width1 = 0, width2 = 0, width3 = 0, width4 = 0, width5 = 0, width6 = 0, width7 = 0, width8 = 0;
};

// A label colour; one given without alpha is opaque.
struct LabelColor {
  pf::Color4B value;
  LabelColor(const pf::Color4B& c) : value(c) {}  // NOLINT: either form converts
  LabelColor(const pf::Color3B& c) : value(c, 255) {}  // NOLINT
};

// The standard text label's parameters; missing ones take the engine's defaults.
struct LabelParams {
  static constexpr float kDefaultFontSize = 32;
  static constexpr const char* kDefaultFont = "Arial";

  std::string text;
  std::string font = kDefaultFont;  // a font file, or a system font name
  float size = kDefaultFontSize;
  std::optional<LabelColor> color;  // white when missing
  pf::TextHAlignment align = pf::TextHAlignment::Left;
  pf::TextVAlignment valign = pf::TextVAlignment::Top;
  pf::Size dimensions;  // 0 by 0: no box
  std::optional<pf::Vec2> position;  // applied only when given
};

}  // namespace mj
