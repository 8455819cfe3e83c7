#pragma once
#include <optional>

#include "platform/render/Image.h"

namespace pf {

// The shadow and glow of a label, drawn around a picture of its text. Both grow the picture by a
// margin on every side, so nothing of them is cut off; the text itself stays where it was.
struct TextEffects {
  struct Shadow {
    Image::Pixel color;
    int offsetX = 0;  // right
    int offsetY = 0;  // up
    int blurRadius = 0;
  };
  static constexpr int kGlowRadius = 3;

  std::optional<Shadow> shadow;
  std::optional<Image::Pixel> glow;

  bool any() const { return shadow || glow; }
  // Pixels added on each side by apply().
  int margin() const;
  // The text picture with the glow and the shadow drawn behind it.
  Image apply(const Image& text) const;
};

}  // namespace pf
