#pragma once
#include <cstdint>

#include "platform/base/PixelBox.h"
#include "platform/render/Image.h"

namespace pf {

// Tinted, blended, nearest-pixel blits of a rectangle of a picture into 32-bit RGBA pixels, with
// the arithmetic of SDL's scaling software blitter, so that a picture drawn here is the same to the
// bit as one drawn through SDL. Unturned scaled pictures (particles, glitter, stretched panels) take it: per draw it
// costs one loop over four pixels at a time instead of SDL's command, clip and blit set-up, and it
// allocates nothing.
class PixelBlitter {
 public:
  struct Target {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;  // bytes per row
  };
  struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
  };
  // Blend: the tinted colour over the destination; Add: the tinted colour times its alpha added
  // to it; Copy: the tinted pixel replaces it, alpha included.
  enum class Mode { Blend, Add, Copy };

  // `from` lies inside the picture and `to` inside the target; both are pixels from the top-left.
  // Only the pixels of `to` inside `clip` are written, each as the whole blit writes it.
  static void blitScaled(const Image& picture, const PixelBox& from, const Target& target, const PixelBox& to,
                         const PixelBox& clip, Tint tint, Mode mode);
};

}  // namespace pf
