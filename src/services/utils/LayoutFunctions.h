#pragma once
#include <memory>
#include <optional>

#include "platform/base/Geometry.h"

namespace pf {
class BezierTo;
}

// Grid layout, seat directions and a curved move.
namespace mj {

struct RowsAndColumns {
  int rows = 0;
  int columns = 0;
  bool operator==(const RowsAndColumns&) const = default;
};

// Rows and columns for n items with at most m per row; the column count may pass m when n / m
// lies just above a whole number (20 per row, 41 items: 2 rows of 21).
RowsAndColumns BestRowAndColumn(int m, int n);

// The seat direction of a seat index: 0 and 2 at a table of 2, 0 to 3 at a table of 4; -1 for a
// missing or negative index.
int indexToDirection(std::optional<int> index, int seatCount = 4);

// A cubic Bézier move to `end` whose two control points sit `height` beside the midpoint of start
// and end (on the other side with `flip`); the duration defaults to 300 points per second.
std::shared_ptr<pf::BezierTo> getBezierAnimate(pf::Vec2 start, pf::Vec2 end, std::optional<float> duration = std::nullopt,
                                               bool flip = false, float height = 150);

}  // namespace mj
