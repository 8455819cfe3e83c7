#include "platform/render/RedrawBoxes.h"

#include <algorithm>

namespace pf {
namespace {

PixelBox joined(PixelBox a, const PixelBox& b) {
  a.unite(b);
  return a;
}

// Joins each overlapping pair until none is left; a joined box may reach boxes it did not touch.
void joinOverlapping(std::vector<PixelBox>& boxes) {
  for (std::size_t i = 0; i < boxes.size();) {
    bool grown = false;
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (!boxes[i].intersects(boxes[j])) continue;
      boxes[i].unite(boxes[j]);
      boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
      grown = true;
      break;
    }
    // A grown box is checked against all the others again, from the first.
    i = grown ? 0 : i + 1;
  }
}

}  // namespace

void RedrawBoxes::join(std::vector<PixelBox>& boxes, std::size_t most) {
  boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const PixelBox& b) { return b.empty(); }), boxes.end());
  joinOverlapping(boxes);
  while (boxes.size() > std::max<std::size_t>(most, 1)) {
    std::size_t bestI = 0, bestJ = 1;
    long bestGrowth = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const long growth = joined(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
        if (bestGrowth < 0 || growth < bestGrowth) bestI = i, bestJ = j, bestGrowth = growth;
      }
    boxes[bestI].unite(boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
    joinOverlapping(boxes);
  }
}

long RedrawBoxes::area(const std::vector<PixelBox>& boxes) {
  long area = 0;
  for (const PixelBox& box : boxes) area += box.area();
  return area;
}

}  // namespace pf
