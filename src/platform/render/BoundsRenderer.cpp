#include "platform/render/BoundsRenderer.h"

#include <algorithm>
#include <cmath>

namespace pf {

void BoundsRenderer::drawTriangles(const TexturePtr&, const RenderVertex* v, int count, BlendMode, bool) {
  if (count < 3) return;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < count; ++i) {
    x0 = std::min(x0, pixelX(v[i].x)), x1 = std::max(x1, pixelX(v[i].x));
    y0 = std::min(y0, pixelY(v[i].y)), y1 = std::max(y1, pixelY(v[i].y));
  }
  // Widened by a pixel for rounding, as the drawing back ends note it.
  const auto lo = [](float f) { return static_cast<int>(std::max(-1e6f, std::floor(f))) - 1; };
  const auto hi = [](float f) { return static_cast<int>(std::min(1e6f, std::ceil(f))) + 1; };
  const PixelBox within = clips_.empty() ? PixelBox{0, 0, width_, height_} : clips_.back();
  addCoverage(PixelBox{lo(x0), lo(y0), hi(x1), hi(y1)}.intersection(within));
  countDraw(count / 3);
}

// The pixels a clip lets through, as the drawing back end rounds them.
void BoundsRenderer::pushClipRect(float x, float y, float width, float height) {
  PixelBox box{static_cast<int>(std::floor(pixelX(x))), static_cast<int>(std::floor(pixelY(y + height))),
               static_cast<int>(std::ceil(pixelX(x + width))), static_cast<int>(std::ceil(pixelY(y)))};
  box = box.intersection(clips_.empty() ? PixelBox{0, 0, width_, height_} : clips_.back());
  clips_.push_back(box);
}

void BoundsRenderer::popClipRect() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace pf
