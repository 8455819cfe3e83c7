#pragma once
#include <memory>
#include <vector>

#include "platform/render/DrawableNode.h"

namespace pf {

// A colour with four channels from 0 to 1, as drawing parameters give them.
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color4F&) const = default;
};

class DrawNode;
using DrawNodePtr = std::shared_ptr<DrawNode>;

// Shapes kept as a list and drawn every frame: filled polygons with an optional border, dots and
// thick segments. Polygons are filled as convex fans (the shapes drawn here are convex).
class DrawNode : public DrawableNode {
 public:
  enum class Kind { Polygon, Dot, Segment };
  struct Shape {
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon corners; a dot's centre; a segment's two ends
    Color4F fill;
    float borderWidth = 0;  // polygon border, drawn this far to each side of the edge
    Color4F border;
    float radius = 0;  // dots and segments
  };

  static DrawNodePtr create();

  void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                   const Color4F& borderColor);
  void drawDot(const Vec2& centre, float radius, const Color4F& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void clear() {
    shapes_.clear();
    markChanged();
  }
  const std::vector<Shape>& getShapes() const { return shapes_; }

  void draw(Renderer& renderer, const Mat& transform) override;

 private:
  void fan(std::vector<RenderVertex>& out, const Mat& t, const std::vector<Vec2>& pts, const Color4F& c) const;
  void border(std::vector<RenderVertex>& out, const Mat& t, const Shape& s) const;

  std::vector<Shape> shapes_;
};

}  // namespace pf
