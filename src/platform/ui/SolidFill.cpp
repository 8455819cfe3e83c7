/*
 * Turns a rectangle into four vertices of one colour, moved through the transform here, and sends
 * them to the renderer as one quad without a texture.
 */
#include "platform/ui/SolidFill.h"

#include "platform/render/Renderer.h"

namespace pf {

void SolidFill::draw(Renderer& renderer, const Mat& transform, const Rect& rect, const Color4B& color) {
  // Each corner is transformed by itself, so a rotated or slanted node gets a rotated or slanted
  // rectangle.
  auto corner = [&](float x, float y) {
    const Vec2 p = transform.apply(Vec2(x, y));
    RenderVertex v;
    v.x = p.x;
    v.y = p.y;
    v.r = color.r;
    v.g = color.g;
    v.b = color.b;
    v.a = color.a;
    return v;
  };
  const RenderVertex corners[4] = {corner(rect.getMinX(), rect.getMinY()), corner(rect.getMaxX(), rect.getMinY()),
                                   corner(rect.getMaxX(), rect.getMaxY()), corner(rect.getMinX(), rect.getMaxY())};
  renderer.drawQuad(nullptr, corners, BlendMode::Alpha, false);
}

}  // namespace pf
