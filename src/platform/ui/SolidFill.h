#pragma once
#include "platform/base/Geometry.h"

namespace pf {

class Renderer;

// Flat-coloured rectangles in a node's own coordinates (panel backgrounds, QR modules).
class SolidFill {
 public:
  static void draw(Renderer& renderer, const Mat& transform, const Rect& rect, const Color4B& color);
};

}  // namespace pf
