/*
 * Records polygons, dots and segments as shapes in local coordinates and turns the whole list into
 * triangles on each draw. draw() sends every shape through fan(), which applies the transform and
 * the node's tint; border() builds its quads on fan() as well. All triangles go out in one
 * untextured call, so later shapes paint over earlier ones.
 */
#include "platform/render/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

constexpr int kDotSegments = 24;

std::vector<Vec2> circle(const Vec2& c, float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < kDotSegments; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / kDotSegments;
    pts.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
  }
  return pts;
}

// A zero vector stays zero instead of being divided by its length, so coinciding points give a
// zero normal.
Vec2 normalised(const Vec2& v) {
  const float len = v.length();
  return len > 0 ? Vec2(v.x / len, v.y / len) : Vec2();
}

// Left-hand normal of the edge from a to b.
Vec2 normalOf(const Vec2& a, const Vec2& b) {
  const Vec2 d = normalised(b - a);
  return {-d.y, d.x};
}

}  // namespace

DrawNodePtr DrawNode::create() { return std::make_shared<DrawNode>(); }

// The shape is only stored here; the point count and border width are checked when it is drawn.
void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
  markChanged();
  shapes_.push_back(Shape{Kind::Polygon, points, fill, borderWidth, borderColor, 0});
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
  markChanged();
  shapes_.push_back(Shape{Kind::Dot, {centre}, color, 0, Color4F{}, radius});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  markChanged();
  shapes_.push_back(Shape{Kind::Segment, {from, to}, color, 0, Color4F{}, radius});
}

void DrawNode::fan(std::vector<RenderVertex>& out, const Mat& t, const std::vector<Vec2>& pts,
                   const Color4F& f) const {
  const Color4B node = tint();
  // Clamps the channel to 0 to 1 and scales it by the node's tint: 0.5 under a tint of 255 gives
  // 128, under 100 gives 50.
  auto ch = [](float v, std::uint8_t m) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * m)); };
  const Color4B c(ch(f.r, node.r), ch(f.g, node.g), ch(f.b, node.b), ch(f.a, node.a));
  // Triangles share the first point, so n points give n - 2 triangles and fewer than three give
  // none.
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
    out.push_back(vertex(t, pts[0].x, pts[0].y, 0, 0, c));
    out.push_back(vertex(t, pts[i].x, pts[i].y, 0, 0, c));
    out.push_back(vertex(t, pts[i + 1].x, pts[i + 1].y, 0, 0, c));
  }
}

// The border as one quad per edge between the corners pushed in and out along their mitre.
void DrawNode::border(std::vector<RenderVertex>& out, const Mat& t, const Shape& s) const {
  const auto& p = s.points;
  const std::size_t n = p.size();
  std::vector<Vec2> inner(n), outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 n1 = normalOf(p[(i + n - 1) % n], p[i]);
    const Vec2 n2 = normalOf(p[i], p[(i + 1) % n]);
    // The sum of the unit normals divided by 1 plus their dot product moves both edges by exactly
    // the border width. At a right angle with normals (0, 1) and (-1, 0), d is 1 and the mitre
    // (-1, 1), so a width of 2 shifts the corner by (-2, 2). Where the outline nearly doubles
    // back, d nears 0 and the mitre would shoot far out, so one edge's normal is used instead.
    const float d = n1.x * n2.x + n1.y * n2.y + 1;
    const Vec2 mitre = d > 0.05f ? (n1 + n2) * (1 / d) : n2;
    inner[i] = p[i] - mitre * s.borderWidth;
    outer[i] = p[i] + mitre * s.borderWidth;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    fan(out, t, {inner[i], inner[j], outer[j], outer[i]}, s.border);
  }
}

void DrawNode::draw(Renderer& renderer, const Mat& transform) {
  std::vector<RenderVertex> tris;
  for (const Shape& s : shapes_) {
    switch (s.kind) {
      case Kind::Polygon:
        if (s.points.size() < 3) break;
        fan(tris, transform, s.points, s.fill);
        if (s.borderWidth > 0) border(tris, transform, s);
        break;
      case Kind::Dot:
        fan(tris, transform, circle(s.points[0], s.radius), s.fill);
        break;
      case Kind::Segment: {
        // The quad reaches one radius to each side of the line and the circles round its ends.
        // With equal ends the normal is zero, the quad collapses and only the circles show.
        const Vec2 nrm = normalOf(s.points[0], s.points[1]) * s.radius;
        fan(tris, transform, {s.points[0] - nrm, s.points[1] - nrm, s.points[1] + nrm, s.points[0] + nrm}, s.fill);
        fan(tris, transform, circle(s.points[0], s.radius), s.fill);
        fan(tris, transform, circle(s.points[1], s.radius), s.fill);
        break;
      }
    }
  }
  if (!tris.empty())
    renderer.drawTriangles(nullptr, tris.data(), static_cast<int>(tris.size()), getBlendMode(), isGreyShaded());
}

}  // namespace pf
