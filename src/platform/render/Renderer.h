#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/PixelBox.h"

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace pf {

// How a drawn pixel combines with what is already there.
enum class BlendMode {
  Alpha,     // source over, the default
  Additive,  // light effects: destination + source × source alpha
  Copy,      // replaces the destination, alpha included
};

// One corner of a triangle: position in world (design) points with y up, texture coordinates in
// 0-1 with v down the picture, and the colour that tints it.
struct RenderVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// What a clipping stencil contributes to its mask.
enum class StencilMode {
  Off,       // ordinary drawing
  Geometry,  // every covered pixel counts, whatever its texture says
  Alpha,     // pixels count by their alpha (alpha-threshold clipping)
};

// The drawing surface that nodes draw themselves onto. Back ends: SDL (a window, or a software
// renderer into a picture for headless runs and screenshots) and a null one that only counts.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Pixels per design point (the boot's scale policy decides it) and the pixel where the design
  // origin, the bottom-left corner, lands (pixels from the top-left of the output). By default one
  // pixel per point with the origin at the bottom-left pixel.
  void setViewport(float scale, float originX, float originY);
  float getScale() const { return scale_; }
  // Output size in pixels.
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;

  virtual void beginFrame(Image::Pixel clear) = 0;
  virtual void endFrame() = 0;

  // count is a multiple of 3; texture null draws flat colour. grey draws the luminance of the
  // colours (the grey shader's effect).
  virtual void drawTriangles(const TexturePtr& texture, const RenderVertex* vertices, int count,
                             BlendMode blend, bool grey) = 0;
  // Corners in order bottom-left, bottom-right, top-right, top-left of the unrotated picture.
  virtual void drawQuad(const TexturePtr& texture, const RenderVertex (&corners)[4], BlendMode blend, bool grey);

  // Rectangle clipping in world points, nested clips intersect.
  virtual void pushClipRect(float x, float y, float width, float height) = 0;
  virtual void popClipRect() = 0;

  // Stencil clipping: draw the content into a layer, the stencil into a mask layer, then compose the
  // content where the mask passes (alpha above the threshold; inverted turns it round).
  virtual void beginLayer(StencilMode mode) = 0;
  virtual void endLayer() = 0;
  virtual void composeMasked(float alphaThreshold, bool inverted) = 0;

  // What has been drawn so far (empty for back ends without pixels).
  virtual Image readPixels() = 0;

  // --- partial frames ---
  // Back ends that keep the shown picture between frames can show a frame that redrew only part
  // of it: presentArea then shows those boxes and leaves the rest as it was.
  virtual bool keepsShownPicture() const { return false; }
  virtual void presentArea(const std::vector<PixelBox>& boxes) {
    (void)boxes;
    endFrame();
  }
  // Until changed, draw only subtrees that changed or that covered pixels of these boxes (apart
  // from one another) when last drawn; none draws everything.
  void setRedrawArea(std::vector<PixelBox> boxes) {
    redrawBoxes_ = std::move(boxes);
    redrawBounds_ = {};
    for (const PixelBox& box : redrawBoxes_) redrawBounds_.unite(box);
  }
  bool isPartialFrame() const { return !redrawBoxes_.empty(); }
  // Only the frame drawer's renderer keeps the nodes' change marks and covered pixels: drawing a
  // capture or a render texture leaves them alone.
  void setTracksChanges(bool tracks) { tracks_ = tracks; }
  bool tracksChanges() const { return tracks_; }
  // The same scale and origin as another renderer.
  void copyViewport(const Renderer& other) { setViewport(other.scale_, other.originX_, other.originY_); }
  bool sameViewport(const Renderer& other) const {
    return scale_ == other.scale_ && originX_ == other.originX_ && originY_ == other.originY_ &&
           pixelWidth() == other.pixelWidth() && pixelHeight() == other.pixelHeight();
  }
  const std::vector<PixelBox>& redrawBoxes() const { return redrawBoxes_; }
  // The box around them.
  const PixelBox& redrawBounds() const { return redrawBounds_; }
  // Whether a partial frame redraws any pixel of the box.
  bool redrawsAnyOf(const PixelBox& box) const {
    if (!box.intersects(redrawBounds_)) return false;
    for (const PixelBox& redrawn : redrawBoxes_)
      if (redrawn.intersects(box)) return true;
    return false;
  }
  bool wantsSubtree(const PixelBox& lastCovered, bool changed) const {
    return !isPartialFrame() || changed || redrawsAnyOf(lastCovered);
  }
  // The pixels that draws covered since the last take (within the clip in force); nodes keep
  // theirs to tell what a change has to redraw.
  PixelBox takeCoverage() { return std::exchange(coverage_, PixelBox{}); }
  void addCoverage(const PixelBox& box) { coverage_.unite(box); }

  // Counters for tests and benchmarks, reset by beginFrame.
  int drawCalls() const { return drawCalls_; }
  int trianglesDrawn() const { return triangles_; }

 protected:
  void countDraw(int triangles) {
    ++drawCalls_;
    triangles_ += triangles;
  }
  void resetCounters() { drawCalls_ = triangles_ = 0; }

  float pixelX(float x) const { return originX_ + x * scale_; }
  float pixelY(float y) const { return (originY_ < 0 ? static_cast<float>(pixelHeight()) : originY_) - y * scale_; }

  float scale_ = 1.0f;
  float originX_ = 0.0f;
  float originY_ = -1.0f;  // below zero: the output's bottom edge

 private:
  PixelBox coverage_;
  std::vector<PixelBox> redrawBoxes_;
  PixelBox redrawBounds_;
  bool tracks_ = false;
  int drawCalls_ = 0;
  int triangles_ = 0;
};

}  // namespace pf
