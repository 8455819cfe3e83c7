#pragma once
#include "platform/render/Renderer.h"

namespace pf {

// A back end without pixels: it counts what is drawn, for tests that only need the node tree and
// for machines without a display.
class NullRenderer : public Renderer {
 public:
  NullRenderer(int width = 1138, int height = 640) : width_(width), height_(height) {}

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  void beginFrame(Image::Pixel) override { resetCounters(); }
  void endFrame() override {}
  void drawTriangles(const TexturePtr&, const RenderVertex*, int count, BlendMode, bool) override {
    countDraw(count / 3);
  }
  void pushClipRect(float, float, float, float) override { ++clipDepth_; }
  void popClipRect() override { --clipDepth_; }
  void beginLayer(StencilMode) override { ++layerDepth_; }
  void endLayer() override { --layerDepth_; }
  void composeMasked(float, bool) override {}
  Image readPixels() override { return {}; }

  int clipDepth() const { return clipDepth_; }
  int layerDepth() const { return layerDepth_; }

 private:
  int width_;
  int height_;
  int clipDepth_ = 0;
  int layerDepth_ = 0;
};

}  // namespace pf
