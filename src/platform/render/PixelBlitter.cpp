#include "platform/render/PixelBlitter.h"

#include <cstring>

namespace pf {
namespace {

// Two pixels at a time in 16-bit lanes; the compiler maps these onto the machine's vector unit.
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Words8 = std::uint16_t __attribute__((vector_size(16)));

// x / 255, exact for a product of two bytes.
inline Words8 div255(Words8 x) { return (x + 1 + (x >> 8)) >> 8; }

// SDL's arithmetic, per channel and in this order: the source tinted (c × tint / 255, alpha too),
// then copied, or multiplied by its alpha (c × a / 255) and added (min(255, dst + c), the
// destination's alpha kept) or blended over (c + (255 - a) × dst / 255, alpha likewise).
// `source` holds the two source pixels, the first in the low half.
template <PixelBlitter::Mode M>
inline void combineTwo(std::uint64_t source, std::uint8_t* dst, Words8 tint) {
  Bytes8 s, d;
  std::memcpy(&s, &source, sizeof s);
  std::memcpy(&d, dst, sizeof d);
  const Words8 tinted = div255(__builtin_convertvector(s, Words8) * tint);
  const Words8 alpha = __builtin_shufflevector(tinted, tinted, 3, 3, 3, 3, 7, 7, 7, 7);
  const Words8 colourLanes = {0xffff, 0xffff, 0xffff, 0, 0xffff, 0xffff, 0xffff, 0};
  const Words8 dest = __builtin_convertvector(d, Words8);
  Words8 out;
  if constexpr (M == PixelBlitter::Mode::Copy) {
    out = tinted;
  } else if constexpr (M == PixelBlitter::Mode::Add) {
    // The alpha lane is multiplied by 0: nothing is added to the destination's alpha.
    const Words8 sum = dest + div255(tinted * (alpha & colourLanes));
    out = sum > 255 ? Words8{} + 255 : sum;
  } else {
    // The alpha lane is multiplied by 255, which leaves it as it is.
    out = div255(tinted * ((alpha & colourLanes) | (~colourLanes & 255))) + div255((255 - alpha) * dest);
  }
  d = __builtin_convertvector(out, Bytes8);
  std::memcpy(dst, &d, sizeof d);
}

template <PixelBlitter::Mode M>
void blitRows(const Image& picture, const PixelBox& from, const PixelBlitter::Target& target, const PixelBox& to,
              const PixelBox& shown, PixelBlitter::Tint t) {
  const auto srcW = static_cast<std::uint32_t>(from.x1 - from.x0), srcH = static_cast<std::uint32_t>(from.y1 - from.y0);
  const auto dstW = static_cast<std::uint32_t>(to.x1 - to.x0), dstH = static_cast<std::uint32_t>(to.y1 - to.y0);
  // 16.16 steps through the source, starting half a step in.
  const std::uint32_t incX = (srcW << 16) / dstW, incY = (srcH << 16) / dstH;
  const Words8 tint = {t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a};
  const std::size_t srcPitch = static_cast<std::size_t>(picture.width()) * 4;
  const std::uint8_t* srcOrigin = picture.data() + from.y0 * srcPitch + static_cast<std::size_t>(from.x0) * 4;
  // The steps of the rows and columns clipped away are taken all at once.
  const int width = shown.x1 - shown.x0;
  const std::uint32_t firstX = incX / 2 + static_cast<std::uint32_t>(shown.x0 - to.x0) * incX;
  std::uint32_t posY = incY / 2 + static_cast<std::uint32_t>(shown.y0 - to.y0) * incY;
  for (int y = shown.y0; y < shown.y1; ++y, posY += incY) {
    const std::uint8_t* srcRow = srcOrigin + (posY >> 16) * srcPitch;
    std::uint8_t* d = target.pixels + static_cast<std::size_t>(y) * target.pitch + shown.x0 * 4;
    std::uint32_t posX = firstX;
    const auto sample = [&] {
      std::uint32_t p;
      std::memcpy(&p, srcRow + (posX >> 16) * 4, 4);
      posX += incX;
      return static_cast<std::uint64_t>(p);
    };
    int x = 0;
    for (; x + 2 <= width; x += 2, d += 8) {
      const std::uint64_t first = sample();
      const std::uint64_t two = first | sample() << 32;
      // Clear pixels add nothing and blend to what is there.
      if (M == PixelBlitter::Mode::Copy || (two & 0xff000000ff000000u) != 0) combineTwo<M>(two, d, tint);
    }
    if (x == width) continue;
    // The row's last pixel through a padded copy, so nothing past the row is touched.
    const std::uint64_t last = sample();
    if (M != PixelBlitter::Mode::Copy && (last & 0xff000000u) == 0) continue;
    std::uint8_t tail[8] = {};
    std::memcpy(tail, d, 4);
    combineTwo<M>(last, tail, tint);
    std::memcpy(d, tail, 4);
  }
}

}  // namespace

void PixelBlitter::blitScaled(const Image& picture, const PixelBox& from, const Target& target, const PixelBox& to,
                              const PixelBox& clip, Tint tint, Mode mode) {
  const PixelBox shown = to.intersection(clip);
  if (from.empty() || shown.empty() || !target.pixels) return;
  switch (mode) {
    case Mode::Copy: blitRows<Mode::Copy>(picture, from, target, to, shown, tint); break;
    // A clear tint leaves every pixel as it is.
    case Mode::Add: if (tint.a > 0) blitRows<Mode::Add>(picture, from, target, to, shown, tint); break;
    case Mode::Blend: if (tint.a > 0) blitRows<Mode::Blend>(picture, from, target, to, shown, tint); break;
  }
}

}  // namespace pf
