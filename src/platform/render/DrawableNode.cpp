/*
 * Gives drawing nodes their shader program, tint and world-space vertices.
 */
#include "platform/render/DrawableNode.h"

namespace pf {

DrawableNode::DrawableNode() : program_(ShaderProgram::standard()) {}

void DrawableNode::setShaderProgram(const ShaderProgramPtr& program) {
  // A null program selects the standard one, so program_ stays usable for isGreyShaded(), which
  // dereferences it without a check.
  program_ = program ? program : ShaderProgram::standard();
  markChanged();
}

Color4B DrawableNode::tint() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

RenderVertex DrawableNode::vertex(const Mat& transform, float x, float y, float u, float v, const Color4B& c) {
  const Vec2 p = transform.apply(Vec2(x, y));
  return RenderVertex{p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}

}  // namespace pf
