#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "platform/render/Image.h"
#include "platform/render/Scale9Sprite.h"

namespace testsupport {

// How unlike two pixels are: their colour channels' differences added up.
inline int pixelDistance(const pf::Image::Pixel& a, const pf::Image::Pixel& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Whether a line of pixels is a seam: most of it stands out from the pixels on both sides of it
// while those two sides are alike, as where two pieces of one picture fail to meet and a thin line
// of what lies beneath shows between them. The line starts at (x, y), runs `length` pixels along
// (alongX, alongY), and its sides are one step across it; lines without both sides in the picture
// are none.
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

// The pictures of shown stretched pictures under the node (itself included) through whose box a
// seam runs on the screenshot, along one of the edges where its slices meet. Boxes that are turned
// or skewed on the screen are not looked at.
inline std::vector<std::string> seamedStretches(const pf::Node& node, const pf::Image& shot) {
  std::vector<std::string> faults;
  if (!node.isVisible()) return faults;
  const auto* stretched = dynamic_cast<const pf::Scale9Sprite*>(&node);
  const pf::Mat world = node.nodeToWorldTransform();
  if (stretched && stretched->getSpriteFrame() && world.b == 0 && world.c == 0) {
    const pf::Director& director = pf::Director::getInstance();
    const float scale = director.getFrameScale();
    const pf::Rect viewport = director.getViewport();
    const auto pixelX = [&](float x) { return viewport.getMinX() + world.apply({x, 0}).x * scale; };
    const auto pixelY = [&](float y) { return viewport.getMaxY() - world.apply({0, y}).y * scale; };
    const pf::Scale9Sprite::SliceEdges edges = stretched->getSliceEdges();
    const auto span = [](float a, float b) {
      return std::pair<int, int>(static_cast<int>(std::lround(std::min(a, b))), static_cast<int>(std::lround(std::max(a, b))));
    };
    const auto [left, right] = span(pixelX(edges.x[0]), pixelX(edges.x[3]));
    const auto [top, bottom] = span(pixelY(edges.y[0]), pixelY(edges.y[3]));
    bool seamed = false;
    // The lines next to each inner edge, a pixel either way for rounding; the box's own outer lines
    // have a side outside the picture.
    for (int i = 1; i <= 2 && !seamed; ++i) {
      const int row = static_cast<int>(std::lround(pixelY(edges.y[i])));
      for (int y = std::max(top + 1, row - 2); y <= std::min(bottom - 2, row + 1) && !seamed; ++y) {
        seamed = isSeam(shot, left + 1, y, 1, 0, right - left - 2);
      }
      const int column = static_cast<int>(std::lround(pixelX(edges.x[i])));
      for (int x = std::max(left + 1, column - 2); x <= std::min(right - 2, column + 1) && !seamed; ++x) {
        seamed = isSeam(shot, x, top + 1, 0, 1, bottom - top - 2);
      }
    }
    if (seamed) faults.push_back(stretched->getSpriteFrame()->getTexture()->key());
  }
  for (const auto& child : node.getChildren()) {
    for (std::string& key : seamedStretches(*child, shot)) faults.push_back(std::move(key));
  }
  return faults;
}

}  // namespace testsupport
