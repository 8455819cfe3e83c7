#pragma once
#include <cstddef>
#include <vector>

#include "platform/base/PixelBox.h"

namespace pf {

// The boxes a partial frame redraws, kept apart from one another: a pixel in two boxes would be
// drawn twice in one frame.
class RedrawBoxes {
 public:
  // Joins overlapping boxes into one, then the pair whose joined box adds the fewest pixels until
  // at most `most` are left. Empty boxes are dropped.
  static void join(std::vector<PixelBox>& boxes, std::size_t most);
  // The pixels of all the boxes.
  static long area(const std::vector<PixelBox>& boxes);
};

}  // namespace pf
