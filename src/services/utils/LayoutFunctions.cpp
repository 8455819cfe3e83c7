#include "services/utils/LayoutFunctions.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ActionInterval.h"

namespace mj {

RowsAndColumns BestRowAndColumn(int m, int n) {
  m = std::max(m, 1);  // a row holds at least one item; zero would divide by zero
  if (n <= m) return {1, n};
  int rows = static_cast<int>(std::floor(static_cast<double>(n) / m - 0.1)) + 1;
  int columns = static_cast<int>(std::floor(static_cast<double>(n) / rows - 0.1)) + 1;
  return {rows, columns};
}

int indexToDirection(std::optional<int> index, int seatCount) {
  if (!index || *index < 0 || seatCount <= 0) return -1;
  int seat = *index % seatCount;
  return seatCount == 2 ? seat * 2 : seat;
}

std::shared_ptr<pf::BezierTo> getBezierAnimate(pf::Vec2 start, pf::Vec2 end, std::optional<float> duration,
                                               bool flip, float height) {
  const pf::Vec2 mid{(start.x + end.x) / 2, (start.y + end.y) / 2};
  const float dx = end.x - start.x;
  const float dy = end.y - start.y;
  // A move that goes nowhere has no direction; its curve bends as a level one.
  const float a = dx == 0 && dy == 0 ? 0.0f : std::atan(dy / dx);
  const float sign = flip ? -1.0f : 1.0f;
  const pf::Vec2 control{mid.x + sign * height * std::sin(a), mid.y - sign * height * std::cos(a)};
  const float time = duration.value_or(std::sqrt(dx * dx + dy * dy) / 300.0f);
  return pf::BezierTo::create(time, pf::BezierConfig{control, control, end});
}

}  // namespace mj
