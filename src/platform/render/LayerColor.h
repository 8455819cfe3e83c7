#pragma once
#include <memory>

#include "platform/render/DrawableNode.h"

namespace pf {

class LayerColor;
using LayerColorPtr = std::shared_ptr<LayerColor>;

// A filled rectangle of its content size (the window by default), in its colour and opacity.
class LayerColor : public DrawableNode {
 public:
  static LayerColorPtr create();
  static LayerColorPtr create(const Color4B& color);
  static LayerColorPtr create(const Color4B& color, float width, float height);

  LayerColor();

  void draw(Renderer& renderer, const Mat& transform) override;
};

}  // namespace pf
