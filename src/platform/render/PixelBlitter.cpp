#include "platform/render/PixelBlitter.h"

namespace pf {
namespace {

// Exact integer division, as SDL's blitter does it (not the faster shift approximations).
inline std::uint32_t mulDiv255(std::uint32_t a, std::uint32_t b) { return a * b / 255; }

template <bool Additive>
void blitRows(const Image& picture, const PixelBox& from, const PixelBlitter::Target& target, const PixelBox& to,
              PixelBlitter::Tint tint) {
  const auto srcW = static_cast<std::uint32_t>(from.x1 - from.x0), srcH = static_cast<std::uint32_t>(from.y1 - from.y0);
  const int dstW = to.x1 - to.x0, dstH = to.y1 - to.y0;
  // 16.16 steps through the source, starting half a step in.
  const std::uint32_t incX = (srcW << 16) / static_cast<std::uint32_t>(dstW);
  const std::uint32_t incY = (srcH << 16) / static_cast<std::uint32_t>(dstH);
  const std::size_t srcPitch = static_cast<std::size_t>(picture.width()) * 4;
  const std::uint8_t* srcOrigin = picture.data() + static_cast<std::size_t>(from.y0) * srcPitch + from.x0 * 4;
  std::uint32_t posY = incY / 2;
  for (int y = 0; y < dstH; ++y, posY += incY) {
    const std::uint8_t* srcRow = srcOrigin + (posY >> 16) * srcPitch;
    std::uint8_t* d = target.pixels + static_cast<std::size_t>(to.y0 + y) * target.pitch + to.x0 * 4;
    std::uint32_t posX = incX / 2;
    for (int x = 0; x < dstW; ++x, posX += incX, d += 4) {
      const std::uint8_t* s = srcRow + (posX >> 16) * 4;
      const std::uint32_t a = mulDiv255(s[3], tint.a);
      if (a == 0) continue;  // adds nothing and blends to the same pixel
      std::uint32_t r = mulDiv255(s[0], tint.r), g = mulDiv255(s[1], tint.g), b = mulDiv255(s[2], tint.b);
      if (a < 255) r = mulDiv255(r, a), g = mulDiv255(g, a), b = mulDiv255(b, a);
      if constexpr (Additive) {
        const auto add = [](std::uint32_t c, std::uint8_t dst) {
          const std::uint32_t sum = c + dst;
          return static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
        };
        d[0] = add(r, d[0]), d[1] = add(g, d[1]), d[2] = add(b, d[2]);
      } else {
        const std::uint32_t keep = 255 - a;
        d[0] = static_cast<std::uint8_t>(r + mulDiv255(keep, d[0]));
        d[1] = static_cast<std::uint8_t>(g + mulDiv255(keep, d[1]));
        d[2] = static_cast<std::uint8_t>(b + mulDiv255(keep, d[2]));
        d[3] = static_cast<std::uint8_t>(a + mulDiv255(keep, d[3]));
      }
    }
  }
}

}  // namespace

void PixelBlitter::blitScaled(const Image& picture, const PixelBox& from, const Target& target, const PixelBox& to,
                              Tint tint, bool additive) {
  if (from.empty() || to.empty() || !target.pixels) return;
  if (additive) blitRows<true>(picture, from, target, to, tint);
  else blitRows<false>(picture, from, target, to, tint);
}

}  // namespace pf
