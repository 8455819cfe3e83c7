#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "platform/render/Image.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/SdlRenderer.h"

namespace testsupport {

// How unlike two pixels are: their colour channels' differences added up.
inline int pixelDistance(const pf::Image::Pixel& a, const pf::Image::Pixel& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Whether a line of pixels is a seam: most of it stands out from the pixels on both sides of it
// while those two sides are alike, as where two pieces of one picture fail to meet and a thin line
// of what lies beneath shows between them. The line starts at (x, y) and runs `length` pixels along
// (alongX, alongY); its sides are one step across it.
inline bool isSeam(const pf::Image& shot, int x, int y, int alongX, int alongY, int length) {
  constexpr int kAlike = 8, kStandsOut = 12;
  const int acrossX = alongY, acrossY = alongX;
  int odd = 0, looked = 0;
  for (int i = 0; i < length; ++i) {
    const int px = x + i * alongX, py = y + i * alongY;
    const int bx = px - acrossX, by = py - acrossY, ax = px + acrossX, ay = py + acrossY;
    if (bx < 0 || by < 0 || ax >= shot.width() || ay >= shot.height() || px >= shot.width() || py >= shot.height()) {
      continue;
    }
    ++looked;
    const pf::Image::Pixel before = shot.pixel(bx, by), on = shot.pixel(px, py), after = shot.pixel(ax, ay);
    odd += pixelDistance(before, after) <= kAlike && pixelDistance(on, before) >= kStandsOut &&
           pixelDistance(on, after) >= kStandsOut;
  }
  return looked >= 4 && 2 * odd >= looked;
}

// Whether the stretched picture, drawn alone at its place on the screen (to the fraction of a pixel)
// onto a backdrop of one colour, shows a seam along one of the edges where its slices meet. Alone,
// so that what lies over or under it (its title, a grid drawn across it) is not taken for one.
inline bool showsSeam(pf::Scale9Sprite& stretched, const pf::Mat& world) {
  const pf::Director& director = pf::Director::getInstance();
  const float scale = director.getFrameScale();
  const pf::Rect viewport = director.getViewport();
  const auto pixelX = [&](float x) { return viewport.getMinX() + world.apply({x, 0}).x * scale; };
  const auto pixelY = [&](float y) { return viewport.getMaxY() - world.apply({0, y}).y * scale; };
  const pf::Scale9Sprite::SliceEdges edges = stretched.getSliceEdges();
  const auto span = [](float a, float b) {
    return std::pair(static_cast<int>(std::floor(std::min(a, b))), static_cast<int>(std::ceil(std::max(a, b))));
  };
  const auto [left, right] = span(pixelX(edges.x[0]), pixelX(edges.x[3]));
  const auto [top, bottom] = span(pixelY(edges.y[0]), pixelY(edges.y[3]));
  if (right - left < 3 || bottom - top < 3) return false;
  // The box on a picture of its own, a pixel of backdrop round it, each pixel where the screen has it.
  auto renderer = pf::SdlRenderer::createOffscreen(right - left + 2, bottom - top + 2);
  if (!renderer) return false;
  renderer->setViewport(scale, viewport.getMinX() - static_cast<float>(left - 1), viewport.getMaxY() - static_cast<float>(top - 1));
  renderer->beginFrame({255, 0, 255, 255});
  stretched.draw(*renderer, world);
  const pf::Image alone = renderer->readPixels();
  // The lines next to each inner edge, a pixel either way for rounding.
  for (int i = 1; i <= 2; ++i) {
    const int row = static_cast<int>(std::lround(pixelY(edges.y[i]))) - (top - 1);
    for (int y = std::max(2, row - 2); y <= std::min(alone.height() - 3, row + 1); ++y) {
      if (isSeam(alone, 2, y, 1, 0, alone.width() - 4)) return true;
    }
    const int column = static_cast<int>(std::lround(pixelX(edges.x[i]))) - (left - 1);
    for (int x = std::max(2, column - 2); x <= std::min(alone.width() - 3, column + 1); ++x) {
      if (isSeam(alone, x, 2, 0, 1, alone.height() - 4)) return true;
    }
  }
  return false;
}

// The pictures of the shown stretched pictures under the node (itself included) that show a seam
// between their slices where the screen draws them. Boxes turned or skewed on the screen are not
// looked at.
inline std::vector<std::string> seamedStretches(pf::Node& node) {
  std::vector<std::string> faults;
  if (!node.isVisible()) return faults;
  auto* stretched = dynamic_cast<pf::Scale9Sprite*>(&node);
  if (stretched && stretched->getSpriteFrame() && stretched->getSpriteFrame()->getTexture()) {
    const pf::Mat world = node.nodeToWorldTransform();
    if (world.b == 0 && world.c == 0 && showsSeam(*stretched, world)) {
      faults.push_back(stretched->getSpriteFrame()->getTexture()->key());
    }
  }
  for (const auto& child : node.getChildren()) {
    for (std::string& key : seamedStretches(*child)) faults.push_back(std::move(key));
  }
  return faults;
}

}  // namespace testsupport
