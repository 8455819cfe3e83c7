#pragma once

namespace mj {

// The design rectangle in points.
struct DisplayTable {
  double left, bottom, width, height, right, top, cx, cy;
};
inline constexpr DisplayTable displayTable{0, 0, 1138, 640, 1138, 640, 569, 320};

}  // namespace mj
