/*
 * Gives small value types for points, sizes, rectangles, colours and 2D transforms. A Rect is made
 * of a Vec2 and a Size, and its hit and overlap tests compare the bounds that its edge getters
 * derive. A Mat moves points with apply, chains with other transforms by multiplication and maps
 * results back through its inverse. The defaults carry meaning: geometry starts at zero, colours
 * start white and opaque, and a Mat starts as the identity.
 */
#pragma once
#include <cstdint>

namespace pf {

// Coordinates are in design points with the origin at the bottom left and y growing upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  // Compares exactly, with no tolerance, so two results that were rounded differently can count as
  // unequal.
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  float length() const;
  float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

// Nothing normalises the size. With a negative width getMaxX falls below getMinX, and
// containsPoint is then false for every point.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float getMinX() const { return origin.x; }
  float getMinY() const { return origin.y; }
  float getMaxX() const { return origin.x + size.width; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMidY() const { return origin.y + size.height / 2; }
  // Edges count as inside.
  bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Looks for a gap on either axis and negates the answer. Touching edges count as overlap: (0, 0,
  // 10, 10) and (10, 0, 5, 5) intersect at x = 10.
  bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb) : r(pr), g(pg), b(pb) {}
  bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }

  // Only declared here, because Color3B is still incomplete inside its own body; the definitions
  // are in the .cpp.
  static const Color3B WHITE;
  static const Color3B BLACK;
};

struct Color4B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
      : r(pr), g(pg), b(pb), a(pa) {}
  constexpr Color4B(const Color3B& c, std::uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
  bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Mat {
  // (a, b) is where the unit vector along x goes and (c, d) where the one along y goes; tx and ty
  // are added last.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Mat identity() { return {}; }
  static Mat translation(float x, float y);
  // Positive degrees turn clockwise on screen, as node rotation does.
  static Mat rotation(float degrees);
  static Mat scale(float sx, float sy);

  // (*this * o) applies o first, then this.
  Mat operator*(const Mat& o) const;
  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // A singular transform has no inverse; identity is returned then.
  Mat inverse() const;
  Rect applyToRect(const Rect& r) const;
};

}  // namespace pf
