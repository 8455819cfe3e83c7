#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/base/PlatformLog.h"
#include "platform/render/PixelBlitter.h"
#include "platform/render/SdlSupport.h"

namespace pf {
namespace {

SDL_BlendMode sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Copy: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

std::uint8_t luma(const RenderVertex& v) {
  return static_cast<std::uint8_t>((299 * v.r + 587 * v.g + 114 * v.b + 500) / 1000);
}

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Without any display SDL falls back to its offscreen driver, whose window nobody sees: a client
// would run on unseen. That driver serves only when it was asked for by name.
bool isUnseenFallback() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    platformLog(LogLevel::Error, std::string("no display for the window: ") + SDL_GetError());
    return nullptr;
  }
  if (isUnseenFallback()) {
    platformLog(LogLevel::Error, "no display for the window: only the offscreen video driver is available");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_SHOWN);
  // Drawn by the software renderer into a picture of our own, as off screen, and shown through the
  // window's surface: a frame that changed a little sends only that part to the display.
  // The display's own shared-memory picture: a GL stand-in for it would copy the whole window
  // every frame, on a software rasteriser too. SDL_FRAMEBUFFER_ACCELERATION in the environment wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
  SDL_Surface* surface =
      shown ? SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    platformLog(LogLevel::Error, std::string("window not opened: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, renderer, surface, surface->w, surface->h));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    platformLog(LogLevel::Error, std::string("software renderer not created: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, renderer, surface, surface->w, surface->h));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, int width, int height)
    : window_(window), renderer_(renderer), surface_(surface), width_(width), height_(height) {
  // Presenting copies pixels as they are.
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
}

SdlRenderer::~SdlRenderer() {
  // Destroying the renderer frees every texture it made.
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (shown_) SDL_FreeSurface(shown_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void SdlRenderer::beginFrame(Image::Pixel clear) {
  resetCounters();
  placeholders_.clear();
  clips_.clear();
  for (auto& layer : layers_) releaseTarget(layer);
  for (auto& layer : finished_) releaseTarget(layer);
  layers_.clear();
  finished_.clear();
  applyTarget();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  if (isPartialFrame()) {
    // Only the redrawn boxes are shown; SDL's clear would ignore a clip.
    for (const PixelBox& a : redrawBoxes()) {
      const SDL_Rect r{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
      if (!a.empty()) SDL_RenderFillRect(renderer_, &r);
    }
  } else {
    SDL_RenderClear(renderer_);
  }
}

void SdlRenderer::endFrame() { presentArea({{0, 0, width_, height_}}); }

void SdlRenderer::presentArea(const std::vector<PixelBox>& boxes) {
  SDL_RenderFlush(renderer_);
  SDL_Surface* shown = nullptr;
  if (window_) {
    shown = SDL_GetWindowSurface(window_);
  } else {
    if (!shown_) shown_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    shown = shown_;
  }
  std::vector<SDL_Rect> rects;
  for (const PixelBox& area : boxes) {
    const PixelBox box = area.intersection({0, 0, width_, height_});
    if (box.empty() || !shown) continue;
    SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_Rect to = r;
    SDL_BlitSurface(surface_, &r, shown, &to);
    rects.push_back(r);
  }
  // The display takes all of the frame's boxes at once.
  if (window_ && !rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  if (++frames_ % 60 == 0) purgeUploads();
}

Image SdlRenderer::readShownPixels() const {
  if (!shown_) return {};
  Image img(width_, height_);
  for (int y = 0; y < height_; ++y)
    std::memcpy(img.data() + static_cast<std::size_t>(y) * width_ * 4,
                static_cast<const std::uint8_t*>(shown_->pixels) + static_cast<std::size_t>(y) * shown_->pitch,
                static_cast<std::size_t>(width_) * 4);
  return img;
}

// What a draw touches, in output pixels: the corners' box widened by a pixel for rounding, within
// the clip and the output. Nodes note it as what they cover.
PixelBox SdlRenderer::cover(float x0, float y0, float x1, float y1) {
  const auto lo = [](float v) { return static_cast<int>(std::max(-1e6f, std::floor(v))) - 1; };
  const auto hi = [](float v) { return static_cast<int>(std::min(1e6f, std::ceil(v))) + 1; };
  const PixelBox box = PixelBox{lo(x0), lo(y0), hi(x1), hi(y1)}.intersection(innermostClip());
  addCoverage(box);
  return box;
}

PixelBox SdlRenderer::innermostClip() const {
  const PixelBox output{0, 0, width_, height_};
  if (clips_.empty()) return output;
  const Box& c = clips_.back();
  return output.intersection({c.x0, c.y0, c.x1, c.y1});
}

// A partial frame clips a draw to each redrawn box it touches, where SDL's clipped result is exact
// (copies, flat colour), so that large pictures beneath small changes cost only those boxes; the
// pixels outside them are not shown. SDL's scaling, turning and textured-triangle paths round
// differently when clipped, so those draw once, unclipped by the boxes, as a whole frame draws them.
template <class Draw>
void SdlRenderer::drawInArea(const PixelBox& touched, bool exactWhenClipped, Draw&& draw) {
  const PixelBox clip = innermostClip();
  if (!isPartialFrame() || !exactWhenClipped) {
    setClip(clip);
    draw();
    return;
  }
  for (const PixelBox& box : redrawBoxes()) {
    if (!box.intersects(touched)) continue;
    const PixelBox part = clip.intersection(box);
    if (part.empty()) continue;
    setClip(part);
    draw();
  }
}

SDL_Texture* SdlRenderer::upload(const TexturePtr& texture, bool grey) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  const std::uint64_t key = texture->id() * 2 + (grey ? 1 : 0);
  Uploaded& up = uploads_[key];
  if (up.texture && up.version == texture->version()) return up.texture;
  const Image& pixels = grey ? texture->greyImage() : texture->image();
  int w = 0, h = 0;
  if (up.texture) SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
  if (up.texture && (w != pixels.width() || h != pixels.height())) {
    SDL_DestroyTexture(up.texture);
    up.texture = nullptr;
  }
  if (!up.texture)
    up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                   pixels.height());
  if (!up.texture) {
    uploads_.erase(key);
    return nullptr;
  }
  SDL_UpdateTexture(up.texture, nullptr, pixels.data(), pixels.width() * 4);
  up.owner = texture;
  up.version = texture->version();
  return up.texture;
}

// Drops the uploads of textures nobody holds any more.
void SdlRenderer::purgeUploads() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::noteDrawn(float px, float py) {
  if (layers_.empty()) return;
  Layer& layer = layers_.back();
  Box& b = layer.drawn;
  // Each end is held inside the target, so a point off one side still widens the box to that side
  // (a shape whose corners all lie off the target still covers it).
  const auto inside = [](float v, int limit) { return std::clamp(static_cast<int>(v), 0, limit); };
  const int x0 = inside(std::floor(px) - 1, width_), x1 = inside(std::ceil(px) + 1, width_);
  const int y0 = inside(std::floor(py) - 1, height_), y1 = inside(std::ceil(py) + 1, height_);
  if (!layer.touched) {
    layer.touched = true;
    b = {x0, y0, x1, y1};
    return;
  }
  b.x0 = std::min(b.x0, x0);
  b.y0 = std::min(b.y0, y0);
  b.x1 = std::max(b.x1, x1);
  b.y1 = std::max(b.y1, y1);
}

void SdlRenderer::notePlaceholder(const TexturePtr& texture) {
  if (texture && texture->isPlaceholder()) placeholders_.insert(texture->key());
}

void SdlRenderer::drawTriangles(const TexturePtr& texture, const RenderVertex* v, int count, BlendMode blend,
                                bool grey) {
  if (count < 3) return;
  notePlaceholder(texture);
  const StencilMode mode = stencilMode();
  SDL_Texture* tex = nullptr;
  if (texture && mode != StencilMode::Geometry) {
    tex = upload(texture, grey);
    if (!tex) return;
  }
  std::vector<SDL_Vertex>& out = vertices_;
  out.resize(static_cast<std::size_t>(count));
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < count; ++i) {
    SDL_Vertex& o = out[i];
    o.position = {pixelX(v[i].x), pixelY(v[i].y)};
    o.tex_coord = {v[i].u, v[i].v};
    const std::uint8_t g = grey ? luma(v[i]) : 0;
    o.color = grey ? SDL_Color{g, g, g, v[i].a} : SDL_Color{v[i].r, v[i].g, v[i].b, v[i].a};
    if (mode == StencilMode::Geometry) o.color = {255, 255, 255, 255};
    noteDrawn(o.position.x, o.position.y);
    x0 = std::min(x0, o.position.x), x1 = std::max(x1, o.position.x);
    y0 = std::min(y0, o.position.y), y1 = std::max(y1, o.position.y);
  }
  const PixelBox touched = cover(x0, y0, x1, y1);
  // Corners all on one line cover no pixel.
  if (x1 <= x0 || y1 <= y0) {
    countDraw(count / 3);
    return;
  }
  const SDL_BlendMode sdlMode = mode == StencilMode::Off ? sdlBlend(blend) : SDL_BLENDMODE_BLEND;
  if (tex) {
    SDL_SetTextureBlendMode(tex, sdlMode);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, sdlMode);
  }
  drawInArea(touched, tex == nullptr, [&] { SDL_RenderGeometry(renderer_, tex, out.data(), count, nullptr, 0); });
  countDraw(count / 3);
}

// Rectangular pictures in one colour (turned or not, mirrored or not) take the blitter, much faster
// than triangles in the software renderer; skewed ones and stencils go through triangles.
void SdlRenderer::drawQuad(const TexturePtr& texture, const RenderVertex (&c)[4], BlendMode blend, bool grey) {
  notePlaceholder(texture);
  const auto sameColour = [&](const RenderVertex& o) {
    return o.r == c[0].r && o.g == c[0].g && o.b == c[0].b && o.a == c[0].a;
  };
  const bool uvAligned = c[0].u == c[3].u && c[1].u == c[2].u && c[0].v == c[1].v && c[2].v == c[3].v;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = {pixelX(c[i].x), pixelY(c[i].y)};
  // The box's corners in pixels: origin, along its width, along its height. A mirrored box is read
  // from its other end, so that it turns the usual way.
  int o = 0, w = 1, h = 3;
  const float cross = (p[1].x - p[0].x) * (p[3].y - p[0].y) - (p[1].y - p[0].y) * (p[3].x - p[0].x);
  if (cross > 0) o = 1, w = 0, h = 2;
  const SDL_FPoint e1{p[w].x - p[o].x, p[w].y - p[o].y}, e3{p[h].x - p[o].x, p[h].y - p[o].y};
  const float len1 = std::hypot(e1.x, e1.y), len3 = std::hypot(e3.x, e3.y);
  const SDL_FPoint& across = p[o == 0 ? 2 : 3];
  const bool rectangular = len1 > 0 && len3 > 0 && std::fabs(e1.x * e3.x + e1.y * e3.y) < 0.01f * len1 * len3 &&
                           near(p[o].x + e1.x + e3.x, across.x) && near(p[o].y + e1.y + e3.y, across.y);
  if (!texture || stencilMode() != StencilMode::Off || !uvAligned || !rectangular || !sameColour(c[1]) ||
      !sameColour(c[2]) || !sameColour(c[3])) {
    Renderer::drawQuad(texture, c, blend, grey);
    return;
  }
  // A layer composes only the box drawn into it, so blitted pictures widen it like triangles do.
  for (const SDL_FPoint& corner : p) noteDrawn(corner.x, corner.y);
  const PixelBox touched =
      cover(std::min({p[0].x, p[1].x, p[2].x, p[3].x}), std::min({p[0].y, p[1].y, p[2].y, p[3].y}),
            std::max({p[0].x, p[1].x, p[2].x, p[3].x}), std::max({p[0].y, p[1].y, p[2].y, p[3].y}));
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  const float u0 = std::min(c[0].u, c[1].u), u1 = std::max(c[0].u, c[1].u);
  const float v0 = std::min(c[0].v, c[3].v), v1 = std::max(c[0].v, c[3].v);
  // Each edge rounds to a whole pixel on its own, in the picture and on the output: pictures that meet
  // at an edge (the slices of a stretched picture, pieces side by side) then meet on one pixel line,
  // with neither a gap nor an overlap. SDL would drop the fractions of an origin and a size apart,
  // which leaves a line of what lies beneath between two pieces.
  const auto pixel = [](float v) { return static_cast<int>(std::lround(v)); };
  const int sx0 = pixel(u0 * tw), sy0 = pixel(v0 * th);
  const SDL_Rect src{sx0, sy0, pixel(u1 * tw) - sx0, pixel(v1 * th) - sy0};
  if (src.w <= 0 || src.h <= 0) return;
  // The box turns by the direction of its width; its height then runs up the picture.
  const double angle = std::atan2(e1.y, e1.x) * 180.0 / 3.14159265358979323846;
  SDL_FRect dst{p[o].x + (e1.x + e3.x - len1) / 2, p[o].y + (e1.y + e3.y - len3) / 2, len1, len3};
  // Unturned and quarter-turned boxes cover their rounded outline, so that turned slices meet too.
  const double quarters = angle / 90.0;
  std::optional<SDL_FPoint> pivot;
  if (std::fabs(quarters - std::round(quarters)) < 1e-5) {
    const float x0 = std::round(std::min({p[0].x, p[1].x, p[2].x, p[3].x}));
    const float y0 = std::round(std::min({p[0].y, p[1].y, p[2].y, p[3].y}));
    const float w = std::round(std::max({p[0].x, p[1].x, p[2].x, p[3].x})) - x0;
    const float h = std::round(std::max({p[0].y, p[1].y, p[2].y, p[3].y})) - y0;
    const long turns = ((std::lround(quarters) % 4) + 4) % 4;
    const bool sideways = turns % 2 != 0;
    dst = {x0, y0, sideways ? h : w, sideways ? w : h};
    // Turned about this point from a whole-pixel origin, the box lands on its outline exactly: a
    // quarter turn about its centre would put a box of odd difference half a pixel off.
    if (turns == 1) pivot = {w / 2, w / 2};
    if (turns == 3) pivot = {h / 2, h / 2};
  }
  // Texture coordinates running against the box's width or height flip the picture.
  int flip = SDL_FLIP_NONE;
  if (c[w].u < c[o].u) flip |= SDL_FLIP_HORIZONTAL;
  if (c[o].v < c[h].v) flip |= SDL_FLIP_VERTICAL;
  const std::uint8_t g = grey ? luma(c[0]) : 0;
  const bool plain = flip == SDL_FLIP_NONE && std::fabs(angle) < 1e-3;
  if (plain && blitDirect(*texture, src, dst, grey ? SDL_Color{g, g, g, c[0].a} : SDL_Color{c[0].r, c[0].g, c[0].b, c[0].a},
                          blend, grey)) {
    countDraw(2);
    return;
  }
  SDL_Texture* tex = upload(texture, grey);
  if (!tex) return;
  // Blending a fully opaque picture gives its own pixels: copying them is the same and much faster.
  // Turned or flipped pictures go through a turned copy with transparent corners, so they blend.
  const bool opaque = plain && blend == BlendMode::Alpha && c[0].a == 255 &&
                      texture->isOpaque(src.x, src.y, src.w, src.h);
  SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : sdlBlend(blend));
  if (grey) SDL_SetTextureColorMod(tex, g, g, g);
  else SDL_SetTextureColorMod(tex, c[0].r, c[0].g, c[0].b);
  SDL_SetTextureAlphaMod(tex, c[0].a);
  // SDL places the picture at whole pixels by dropping the fractions; an unscaled one is copied.
  drawInArea(touched, plain && static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h, [&] {
    if (plain) SDL_RenderCopyF(renderer_, tex, &src, &dst);
    else SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, pivot ? &*pivot : nullptr, static_cast<SDL_RendererFlip>(flip));
  });
  countDraw(2);
}

// Scaled pictures straight onto the output, where SDL's result is the nearest-pixel blit of its
// scaling blitter: the same pixels without SDL's per-draw set-up, and clipped exactly to a partial
// frame's area. SDL scales a picture that reaches past the output into a copy first and blits that
// clipped, which is the same, except for plain blending, which it then does with other arithmetic.
// Anything else (a layer, a picture across a clip's edge, an unscaled one) is left to SDL.
bool SdlRenderer::blitDirect(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint,
                             BlendMode blend, bool grey) {
  if (!layers_.empty()) return false;
  // SDL places a picture at whole pixels by dropping the fractions.
  const PixelBox to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.x) + static_cast<int>(dst.w),
                    static_cast<int>(dst.y) + static_cast<int>(dst.h)};
  const PixelBox output{0, 0, width_, height_};
  const auto within = [&to](const PixelBox& b) { return to.x0 >= b.x0 && to.y0 >= b.y0 && to.x1 <= b.x1 && to.y1 <= b.y1; };
  const bool scaled = to.x1 - to.x0 != src.w || to.y1 - to.y0 != src.h;
  const bool inPicture = src.x >= 0 && src.y >= 0 && src.x + src.w <= texture.width() && src.y + src.h <= texture.height();
  if (to.empty() || !scaled || !inPicture) return false;
  // An opaque picture blends to its own pixels, which SDL copies.
  const bool copy = blend == BlendMode::Copy ||
                    (blend == BlendMode::Alpha && tint.a == 255 && texture.isOpaque(src.x, src.y, src.w, src.h));
  const PixelBlitter::Mode mode = copy ? PixelBlitter::Mode::Copy
                                  : blend == BlendMode::Additive ? PixelBlitter::Mode::Add
                                                                 : PixelBlitter::Mode::Blend;
  const bool plainBlend = mode == PixelBlitter::Mode::Blend && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const PixelBox clip = innermostClip();
  if (within(output) ? !within(clip) : plainBlend) return false;
  SDL_RenderFlush(renderer_);
  // Only the pixels of a partial frame's boxes are written, each as the whole picture would have it.
  const Image& picture = grey ? texture.greyImage() : texture.image();
  const PixelBox from{src.x, src.y, src.x + src.w, src.y + src.h};
  const PixelBlitter::Target target{static_cast<std::uint8_t*>(surface_->pixels), surface_->pitch};
  const PixelBlitter::Tint tinted{tint.r, tint.g, tint.b, tint.a};
  if (!isPartialFrame()) {
    PixelBlitter::blitScaled(picture, from, target, to, clip, tinted, mode);
    return true;
  }
  for (const PixelBox& box : redrawBoxes())
    if (box.intersects(to)) PixelBlitter::blitScaled(picture, from, target, to, clip.intersection(box), tinted, mode);
  return true;
}

void SdlRenderer::pushClipRect(float x, float y, float w, float h) {
  Box b{static_cast<int>(std::floor(pixelX(x))), static_cast<int>(std::floor(pixelY(y + h))),
        static_cast<int>(std::ceil(pixelX(x + w))), static_cast<int>(std::ceil(pixelY(y)))};
  if (!clips_.empty()) {
    const Box& outer = clips_.back();
    b = {std::max(b.x0, outer.x0), std::max(b.y0, outer.y0), std::min(b.x1, outer.x1), std::min(b.y1, outer.y1)};
  }
  if (b.empty()) b = {0, 0, 0, 0};
  clips_.push_back(b);
  applyTarget();
}

void SdlRenderer::popClipRect() {
  if (!clips_.empty()) clips_.pop_back();
  applyTarget();
}

// Points SDL at the innermost layer (or the output) and re-applies the clip, which SDL resets on a
// change of target.
void SdlRenderer::applyTarget() {
  SDL_SetRenderTarget(renderer_, layers_.empty() ? nullptr : layers_.back().target);
  applyClip();
}

void SdlRenderer::applyClip() { setClip(innermostClip()); }

void SdlRenderer::setClip(const PixelBox& clip) {
  if (clip == PixelBox{0, 0, width_, height_}) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // An empty clip is a 1x1 rectangle outside the output, so nothing shows.
  const SDL_Rect r = clip.empty() ? SDL_Rect{-10, -10, 1, 1} : SDL_Rect{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

SdlRenderer::FreeTarget SdlRenderer::takeTarget() {
  if (!freeTargets_.empty()) {
    const FreeTarget t = freeTargets_.back();
    freeTargets_.pop_back();
    return t;
  }
  // A new target is cleared whole once.
  return {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_),
          Box{0, 0, width_, height_}};
}

// Composing reads a layer only where it was drawn, and every other pixel of it is still clear.
void SdlRenderer::releaseTarget(const Layer& layer) {
  freeTargets_.push_back({layer.target, layer.touched ? layer.drawn : Box{}});
}

void SdlRenderer::beginLayer(StencilMode mode) {
  const FreeTarget target = takeTarget();
  Layer layer;
  layer.target = target.texture;
  layer.mode = mode;
  layers_.push_back(layer);
  applyTarget();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  const Box& d = target.dirty;
  const SDL_Rect r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
  if (!d.empty()) SDL_RenderFillRect(renderer_, &r);
  applyTarget();
}

void SdlRenderer::endLayer() {
  if (layers_.empty()) return;
  finished_.push_back(layers_.back());
  layers_.pop_back();
  applyTarget();
}

Image SdlRenderer::readRect(SDL_Texture* target, const Box& box) {
  Image img(box.x1 - box.x0, box.y1 - box.y0);
  SDL_SetRenderTarget(renderer_, target);
  const SDL_Rect r{box.x0, box.y0, img.width(), img.height()};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, img.data(), img.width() * 4);
  return img;
}

void SdlRenderer::composeMasked(float alphaThreshold, bool inverted) {
  if (finished_.size() < 2) return;
  const Layer mask = finished_.back();
  finished_.pop_back();
  const Layer content = finished_.back();
  finished_.pop_back();
  Box box = content.drawn;
  if (!inverted)
    box = {std::max(box.x0, mask.drawn.x0), std::max(box.y0, mask.drawn.y0), std::min(box.x1, mask.drawn.x1),
           std::min(box.y1, mask.drawn.y1)};
  // A partial frame shows nothing outside its boxes: the pixels there need no composing.
  if (isPartialFrame()) {
    const PixelBox& shown = redrawBounds();
    box = {std::max(box.x0, shown.x0), std::max(box.y0, shown.y0), std::min(box.x1, shown.x1), std::min(box.y1, shown.y1)};
  }
  if (!box.empty()) {
    Image pixels = readRect(content.target, box);
    const Image maskPixels = mask.drawn.empty() ? Image(pixels.width(), pixels.height()) : readRect(mask.target, box);
    const int limit = mask.mode == StencilMode::Alpha ? static_cast<int>(alphaThreshold * 255.0f) : 0;
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        const bool pass = (maskPixels.pixel(x, y).a > limit) != inverted;
        Image::Pixel p = pixels.pixel(x, y);
        if (!pass || p.a == 0) {
          pixels.setPixel(x, y, {});
          continue;
        }
        // The layer holds colours multiplied by alpha (blending onto transparent); undo that.
        auto un = [&](std::uint8_t c) { return static_cast<std::uint8_t>(std::min(255, (c * 255 + p.a / 2) / p.a)); };
        pixels.setPixel(x, y, {un(p.r), un(p.g), un(p.b), p.a});
      }
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                         pixels.height());
    applyTarget();
    if (tex) {
      SDL_UpdateTexture(tex, nullptr, pixels.data(), pixels.width() * 4);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      const SDL_Rect dst{box.x0, box.y0, pixels.width(), pixels.height()};
      drawInArea({box.x0, box.y0, box.x1, box.y1}, true, [&] { SDL_RenderCopy(renderer_, tex, nullptr, &dst); });
      SDL_DestroyTexture(tex);
      countDraw(2);
      if (!layers_.empty()) {
        noteDrawn(static_cast<float>(box.x0), static_cast<float>(box.y0));
        noteDrawn(static_cast<float>(box.x1), static_cast<float>(box.y1));
      }
    }
  }
  releaseTarget(content);
  releaseTarget(mask);
  applyTarget();
}

Image SdlRenderer::readPixels() {
  Image img(width_, height_);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), width_ * 4);
  return img;
}

}  // namespace pf
