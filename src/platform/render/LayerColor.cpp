/*
 * Draws a plain rectangle as a single quad without a texture, coloured by the node's own colour
 * and opacity.
 */
#include "platform/render/LayerColor.h"

#include "platform/engine/Director.h"

namespace pf {

// The window size is read once, here; a later change of it does not resize the layer.
LayerColor::LayerColor() { setContentSize(Director::getInstance().getWinSize()); }

LayerColorPtr LayerColor::create() { return std::make_shared<LayerColor>(); }

LayerColorPtr LayerColor::create(const Color4B& color) {
  auto layer = create();
  layer->setColor(Color3B(color.r, color.g, color.b));
  // Color3B carries no alpha, so it goes into the opacity: (255, 0, 0, 128) becomes red at opacity
  // 128.
  layer->setOpacity(color.a);
  return layer;
}

LayerColorPtr LayerColor::create(const Color4B& color, float width, float height) {
  auto layer = create(color);
  layer->setContentSize(Size(width, height));
  return layer;
}

void LayerColor::draw(Renderer& renderer, const Mat& transform) {
  const Size& s = getContentSize();
  const Color4B c = tint();
  // Texture coordinates stay 0 because there is no picture to sample.
  const RenderVertex corners[4] = {vertex(transform, 0, 0, 0, 0, c), vertex(transform, s.width, 0, 0, 0, c),
                                   vertex(transform, s.width, s.height, 0, 0, c),
                                   vertex(transform, 0, s.height, 0, 0, c)};
  renderer.drawQuad(nullptr, corners, getBlendMode(), isGreyShaded());
}

}  // namespace pf
