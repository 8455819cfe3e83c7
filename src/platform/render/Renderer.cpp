/*
 * Stores the viewport and splits quads for renderers that draw only triangles.
 */
#include "platform/render/Renderer.h"

namespace pf {

void Renderer::setViewport(float scale, float originX, float originY) {
  // Zero or negative scales fall back to 1.
  scale_ = scale > 0 ? scale : 1.0f;
  originX_ = originX;
  originY_ = originY;
}

void Renderer::drawQuad(const TexturePtr& texture, const RenderVertex (&c)[4], BlendMode blend, bool grey) {
  // Both triangles share the diagonal from corner 0 to corner 2.
  const RenderVertex tri[6] = {c[0], c[1], c[2], c[0], c[2], c[3]};
  drawTriangles(texture, tri, 6, blend, grey);
}

}  // namespace pf
