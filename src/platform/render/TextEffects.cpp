/*
 * Draws a label's shadow and glow behind a picture of its text. apply() enlarges the canvas by
 * margin(), takes the text's alpha as a mask, widens or blurs that mask with filter() and has
 * paint() colour it. The order is shadow, glow, text, so each covers the one before.
 */
#include "platform/render/TextEffects.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pf {
namespace {

// The alpha of every pixel, on a canvas grown by `margin` on each side.
std::vector<int> alphaOf(const Image& text, int margin, int width, int height) {
  std::vector<int> alpha(static_cast<std::size_t>(width * height), 0);
  for (int y = 0; y < text.height(); ++y)
    for (int x = 0; x < text.width(); ++x)
      alpha[static_cast<std::size_t>((y + margin) * width + x + margin)] = text.pixel(x, y).a;
  return alpha;
}

// Box blur (or, with `spread`, the largest value) over a square of the radius, in two passes.
std::vector<int> filter(const std::vector<int>& in, int width, int height, int radius, bool spread) {
  if (radius <= 0) return in;
  auto pass = [&](const std::vector<int>& src, int dx, int dy) {
    std::vector<int> out(src.size(), 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        int sum = 0, best = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = x + k * dx, sy = y + k * dy;
          if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
          const int v = src[static_cast<std::size_t>(sy * width + sx)];
          sum += v;
          best = std::max(best, v);
        }
        // The divisor stays the full window even at the canvas edge, so pixels outside count as
        // transparent. With radius 1, the values 0, 0, 255 give 85.
        out[static_cast<std::size_t>(y * width + x)] = spread ? best : sum / (2 * radius + 1);
      }
    return out;
  };
  // A row pass followed by a column pass covers the whole square with far fewer reads: 14 instead
  // of 49 per pixel at radius 3.
  return pass(pass(in, 1, 0), 0, 1);
}

void paint(Image& canvas, const std::vector<int>& alpha, Image::Pixel color, int shiftX, int shiftY) {
  Image layer(canvas.width(), canvas.height());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const int sx = x - shiftX, sy = y - shiftY;
      if (sx < 0 || sy < 0 || sx >= canvas.width() || sy >= canvas.height()) continue;
      // The mask scales the colour's own alpha: 128 with a colour alpha of 128 gives 64.
      const int a = alpha[static_cast<std::size_t>(sy * canvas.width() + sx)] * color.a / 255;
      if (a > 0) layer.setPixel(x, y, {color.r, color.g, color.b, static_cast<std::uint8_t>(a)});
    }
  // Blending a separate layer, rather than setting canvas pixels, keeps what was painted earlier
  // visible through soft edges.
  canvas.blendFrom(layer, 0, 0);
}

}  // namespace

int TextEffects::margin() const {
  // The glow is spread by the radius and then blurred by it again, so it reaches 6 pixels out.
  int m = glow ? 2 * kGlowRadius : 0;
  // Offsets of 4 and -5 with a blur of 3 need 5 + 3 = 8 pixels, on all sides alike.
  if (shadow) m = std::max(m, std::max(std::abs(shadow->offsetX), std::abs(shadow->offsetY)) + shadow->blurRadius);
  return m;
}

Image TextEffects::apply(const Image& text) const {
  const int m = margin();
  const int width = text.width() + 2 * m, height = text.height() + 2 * m;
  Image canvas(width, height);
  if (text.empty()) return canvas;
  const std::vector<int> alpha = alphaOf(text, m, width, height);
  // offsetY points up but image rows run down, hence the minus sign.
  if (shadow) paint(canvas, filter(alpha, width, height, shadow->blurRadius, false), shadow->color, shadow->offsetX, -shadow->offsetY);
  if (glow) paint(canvas, filter(filter(alpha, width, height, kGlowRadius, true), width, height, kGlowRadius, false), *glow, 0, 0);
  canvas.blendFrom(text, m, m);
  return canvas;
}

}  // namespace pf
