#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;

namespace pf {

// The SDL back end: SDL's software renderer into a picture, shown in a desktop window or kept for
// headless runs, benchmarks and screenshots. Textures are uploaded on first use and when their version changes.
class SdlRenderer : public Renderer {
 public:
  // Nothing (and one log line) when no window can be opened.
  static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, int width, int height);
  // Needs no display; nothing only when SDL cannot allocate the picture.
  static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  void beginFrame(Image::Pixel clear) override;
  void endFrame() override;
  void drawTriangles(const TexturePtr& texture, const RenderVertex* vertices, int count, BlendMode blend,
                     bool grey) override;
  void drawQuad(const TexturePtr& texture, const RenderVertex (&corners)[4], BlendMode blend, bool grey) override;
  void pushClipRect(float x, float y, float width, float height) override;
  void popClipRect() override;
  void beginLayer(StencilMode mode) override;
  void endLayer() override;
  void composeMasked(float alphaThreshold, bool inverted) override;
  Image readPixels() override;
  // The shown picture keeps what earlier frames presented: partial frames redraw only what changed.
  bool keepsShownPicture() const override { return true; }
  void presentArea(const std::vector<PixelBox>& boxes) override;
  // What presenting has shown so far (off screen; the window shows it on the display).
  Image readShownPixels() const;

  // The keys of the stand-ins for missing pictures drawn since the frame began, so a check can tell
  // that a screen showed all of its art.
  const std::set<std::string>& placeholdersDrawn() const { return placeholders_; }

  bool isWindow() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }

 private:
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1/y1 exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  struct Layer {
    SDL_Texture* target = nullptr;
    StencilMode mode = StencilMode::Off;
    Box drawn;  // the pixels touched, so composing reads only those
    bool touched = false;  // something was drawn: `drawn` holds the union of the points so far
  };
  // A layer target waiting for reuse, with the pixels drawn on it since it was last cleared: only
  // those need clearing again (a full-screen clear per layer would cost more than the layer's draws).
  struct FreeTarget {
    SDL_Texture* texture = nullptr;
    Box dirty;
  };
  struct Uploaded {
    std::weak_ptr<Texture> owner;
    SDL_Texture* texture = nullptr;
    std::uint32_t version = 0;
  };

  SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, int width, int height);
  SDL_Texture* upload(const TexturePtr& texture, bool grey);
  bool blitDirect(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint, BlendMode blend,
                  bool grey);
  void purgeUploads();
  void applyTarget();
  void applyClip();
  void setClip(const PixelBox& clip);
  PixelBox innermostClip() const;
  template <class Draw>
  void drawInArea(const PixelBox& touched, bool exactWhenClipped, Draw&& draw);
  void noteDrawn(float px, float py);
  void notePlaceholder(const TexturePtr& texture);
  PixelBox cover(float x0, float y0, float x1, float y1);
  StencilMode stencilMode() const { return layers_.empty() ? StencilMode::Off : layers_.back().mode; }
  FreeTarget takeTarget();
  void releaseTarget(const Layer& layer);
  Image readRect(SDL_Texture* target, const Box& box);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  SDL_Surface* shown_ = nullptr;  // off screen: what presenting has shown
  std::vector<SDL_Vertex> vertices_;  // reused by every triangle draw
  int width_;
  int height_;
  std::unordered_map<std::uint64_t, Uploaded> uploads_;
  std::vector<Box> clips_;
  std::vector<Layer> layers_;
  std::vector<Layer> finished_;
  std::vector<FreeTarget> freeTargets_;
  std::set<std::string> placeholders_;
  int frames_ = 0;
};

}  // namespace pf
