/*
 * Builds, combines, inverts and applies the affine transforms. The factory methods start from a
 * default Mat, which is the identity, and set only the fields that differ. applyToRect sends a
 * rectangle's corners through apply and boxes the results.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Mat Mat::translation(float x, float y) {
  Mat m;
  m.tx = x;
  m.ty = y;
  return m;
}

Mat Mat::rotation(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(r);
  const float sn = std::sin(r);
  Mat m;
  // With y upwards, 90 degrees takes (1, 0) to about (0, -1), which is clockwise.
  m.a = cs;
  m.b = -sn;
  m.c = sn;
  m.d = cs;
  return m;
}

Mat Mat::scale(float sx, float sy) {
  Mat m;
  m.a = sx;
  m.d = sy;
  return m;
}

Mat Mat::operator*(const Mat& o) const {
  Mat m;
  m.a = a * o.a + c * o.b;
  m.b = b * o.a + d * o.b;
  m.c = a * o.c + c * o.d;
  m.d = b * o.c + d * o.d;
  // The offset of o goes through this linear part before tx is added: translation(10, 0) *
  // scale(2, 2) takes x = 3 to 16, the reverse order to 26.
  m.tx = a * o.tx + c * o.ty + tx;
  m.ty = b * o.tx + d * o.ty + ty;
  return m;
}

Mat Mat::inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return identity();
  Mat m;
  m.a = d / det;
  m.b = -b / det;
  m.c = -c / det;
  m.d = a / det;
  m.tx = (c * ty - d * tx) / det;
  m.ty = (b * tx - a * ty) / det;
  return m;
}

// The result stays upright, so it can outgrow the shape: a 2 by 2 square turned 45 degrees gives a
// box about 2.83 wide.
Rect Mat::applyToRect(const Rect& r) const {
  const Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                           apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace pf
