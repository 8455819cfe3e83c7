#pragma once
#include "platform/engine/Node.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderProgram.h"

namespace pf {

// A node that draws pixels of its own (sprites, labels, colour layers, draw nodes): it takes a
// shader program and a blend mode, and tints what it draws with its displayed colour and opacity.
class DrawableNode : public Node {
 public:
  void setShaderProgram(const ShaderProgramPtr& program);
  const ShaderProgramPtr& getShaderProgram() const { return program_; }
  bool isGreyShaded() const { return program_->getEffect() == ShaderProgram::Effect::Grey; }
  void setBlendMode(BlendMode mode) {
    blend_ = mode;
    markChanged();
  }
  BlendMode getBlendMode() const { return blend_; }

 protected:
  DrawableNode();
  // The displayed colour and opacity, the tint of every vertex.
  Color4B tint() const;
  // A vertex at a local point, moved into the world.
  static RenderVertex vertex(const Mat& transform, float x, float y, float u, float v, const Color4B& c);

 private:
  ShaderProgramPtr program_;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace pf
