#pragma once
#include <vector>

#include "platform/render/Renderer.h"

namespace pf {

// A back end without pixels that only notes what draws would cover: the frame drawer measures
// where a changed subtree lands now. Clipping rectangles bound it as they bound drawing; stencils
// are ignored, so the box may be larger, never smaller.
class BoundsRenderer : public Renderer {
 public:
  BoundsRenderer(int width, int height) : width_(width), height_(height) {}

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  void beginFrame(Image::Pixel) override {}
  void endFrame() override {}
  void drawTriangles(const TexturePtr& texture, const RenderVertex* vertices, int count, BlendMode blend,
                     bool grey) override;
  void pushClipRect(float x, float y, float width, float height) override;
  void popClipRect() override;
  void beginLayer(StencilMode) override {}
  void endLayer() override {}
  void composeMasked(float, bool) override {}
  Image readPixels() override { return {}; }

 private:
  int width_;
  int height_;
  std::vector<PixelBox> clips_;  // in output pixels, each within the one before
};

}  // namespace pf
