/*
 * Draws textured and flat quads into a 100 by 50 offscreen output and checks the pixels read back.
 * The first tests compare single pixels with values worked out by hand, for placement, blending,
 * clipping, masks and viewports. The later ones make each draw twice, through the renderer and
 * through SDL's software renderer, and require equal pixels. World points count y upwards while
 * picture rows count downwards, so the helpers flip y on the way in or out. Every frame is begun
 * before it is drawn to, and each clip or layer opened is closed again before the result is read.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"

namespace pf {
namespace {

// A w×h rectangle at (x, y) in world points (y up) with texture coordinates over the whole picture.
void quad(RenderVertex (&q)[4], float x, float y, float w, float h, Image::Pixel c = {255, 255, 255, 255}) {
  // Corners run bottom-left, bottom-right, top-right, top-left: quad(q, 10, 0, 20, 10) gives
  // (10,0), (30,0), (30,10), (10,10). The v coordinate is 1 at the bottom because the picture's
  // first row belongs at the top.
  const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) q[i] = {xs[i], ys[i], us[i], vs[i], c.r, c.g, c.b, c.a};
}

class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The height of 50 is built into at(), which reads row 49 - y: world y 0 is row 49, the lowest
    // one. Change both together.
    r_ = SdlRenderer::createOffscreen(100, 50);
    ASSERT_TRUE(r_);
    r_->beginFrame({0, 0, 0, 255});
  }
  // Pixel at world point (x, y).
  Image::Pixel at(int x, int y) { return r_->readPixels().pixel(x, 49 - y); }
  std::unique_ptr<SdlRenderer> r_;
};

TEST_F(SdlRendererTest, QuadsLandWhereTheWorldSaysWithYUp) {
  auto tex = Texture::create(Image(4, 4, {255, 0, 0, 255}));
  RenderVertex q[4];
  quad(q, 10, 0, 20, 10);  // bottom-left strip
  r_->drawQuad(tex, q, BlendMode::Alpha, false);
  EXPECT_EQ(at(15, 5), (Image::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(15, 45), (Image::Pixel{0, 0, 0, 255}));
  EXPECT_EQ(at(5, 5), (Image::Pixel{0, 0, 0, 255}));

  // Tinted, half transparent, through triangles (not axis aligned: rotated 90 degrees).
  RenderVertex rot[4];
  quad(rot, 60, 20, 20, 20, {0, 0, 255, 255});
  // Starting the list one corner later makes the first edge vertical instead of horizontal. Each
  // position keeps its own texture coordinates, so the square covered is still x 60-80, y 20-40.
  const RenderVertex turned[4] = {rot[1], rot[2], rot[3], rot[0]};
  r_->drawQuad(tex, turned, BlendMode::Alpha, false);
  EXPECT_EQ(at(70, 30), (Image::Pixel{0, 0, 0, 255}));  // red × blue tint = black
  EXPECT_EQ(r_->drawCalls(), 2);
}

TEST_F(SdlRendererTest, BlendModesGreyAndFlatColour) {
  // Despite its name the texture is not white: its three unequal channels let the additive sum and
  // the grey value be told apart.
  auto white = Texture::create(Image(2, 2, {200, 100, 50, 255}));
  RenderVertex q[4];
  quad(q, 0, 0, 100, 50, {0, 0, 100, 255});
  r_->drawQuad(nullptr, q, BlendMode::Alpha, false);  // flat blue background
  // The default white tint comes back here, so the next two draws show the texture's own colours.
  quad(q, 0, 0, 30, 50);
  r_->drawQuad(white, q, BlendMode::Additive, false);
  quad(q, 40, 0, 30, 50);
  r_->drawQuad(white, q, BlendMode::Alpha, true);
  const auto add = at(10, 10), grey = at(50, 10);
  EXPECT_EQ(add.r, 200);
  EXPECT_EQ(add.b, 150);  // 100 + 50
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  // 59800 + 58700 + 5700 is 124200, so the expected grey is 124. The tolerance of 1 leaves room
  // for a different rounding.
  EXPECT_NEAR(grey.r, (299 * 200 + 587 * 100 + 114 * 50) / 1000, 1);
}

TEST_F(SdlRendererTest, ClipRectsNestAndIntersect) {
  RenderVertex q[4];
  // The quad covers the whole output, so the clip alone decides which pixels turn green.
  quad(q, 0, 0, 100, 50, {0, 255, 0, 255});
  // Covers x 10-60, y 10-40. The probes below each break one rectangle: x 30 lies in this one but
  // not the next, while x 70 and y 45 lie in the next one but not here.
  r_->pushClipRect(10, 10, 50, 30);
  r_->pushClipRect(40, 0, 50, 50);  // intersection: x 40-60, y 10-40
  r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
  r_->popClipRect();
  r_->popClipRect();
  EXPECT_EQ(at(50, 20).g, 255);
  EXPECT_EQ(at(30, 20).g, 0);
  EXPECT_EQ(at(70, 20).g, 0);
  EXPECT_EQ(at(50, 45).g, 0);
  r_->pushClipRect(0, 0, 10, 10);
  r_->pushClipRect(50, 50, 10, 10);  // disjoint: nothing shows
  r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
  r_->popClipRect();
  r_->popClipRect();
  // This point is inside the first rectangle of the disjoint pair, so it would turn green if the
  // second replaced the first or were ignored. The earlier draw left it black, having touched x
  // 40-60 alone.
  EXPECT_EQ(at(5, 5).g, 0);
}

TEST_F(SdlRendererTest, StencilLayersComposeWhereTheMaskPasses) {
  struct Case {
    StencilMode mode;
    float threshold;
    bool inverted;
    bool leftShown, rightShown, outsideShown;
  } cases[] = {
      {StencilMode::Geometry, 1.0f, false, true, true, false},  // the whole stencil quad counts
      {StencilMode::Alpha, 0.5f, false, true, false, false},    // only its opaque half
      {StencilMode::Alpha, 0.5f, true, false, true, true},
  };
  Image half(64, 32);
  half.fillRect(0, 0, 32, 32, {255, 255, 255, 255});  // left half opaque, right half clear
  auto stencil = Texture::create(half);
  for (const auto& c : cases) {
    // Starts each case from black, otherwise red composed by the case before would count as shown.
    r_->beginFrame({0, 0, 0, 255});
    RenderVertex q[4];
    // The content goes into the first layer and the stencil into the second. composeMasked then
    // puts the content on the frame where the stencil lets it through.
    r_->beginLayer(StencilMode::Off);
    quad(q, 0, 0, 100, 50, {255, 0, 0, 255});
    r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
    r_->endLayer();
    r_->beginLayer(c.mode);
    // Spans x 20-60, y 10-40, so the picture's opaque and clear halves meet at x 40. The probe at
    // x 25 falls in the opaque half, x 55 in the clear half, and (90, 45) outside the stencil.
    quad(q, 20, 10, 40, 30);
    r_->drawQuad(stencil, q, BlendMode::Alpha, false);
    r_->endLayer();
    // With a threshold of 0.5 the opaque half passes and the clear half does not. Inverting swaps
    // this, and also shows the content outside the quad, where the stencil drew nothing.
    r_->composeMasked(c.threshold, c.inverted);
    EXPECT_EQ(at(25, 20).r == 255, c.leftShown) << static_cast<int>(c.mode) << c.inverted;
    EXPECT_EQ(at(55, 20).r == 255, c.rightShown) << static_cast<int>(c.mode) << c.inverted;
    EXPECT_EQ(at(90, 45).r == 255, c.outsideShown) << static_cast<int>(c.mode) << c.inverted;
  }
}

// Layer targets are reused from frame to frame and cleared only where they were drawn: a layer
// drawn at two far corners must not show, between them, what an earlier frame drew there.
TEST_F(SdlRendererTest, AReusedLayerShowsNothingOfItsEarlierUse) {
  RenderVertex q[4];
  // Draws one whole frame: the boxes in red as content, then a stencil over the full output.
  // Nothing is masked away, so any red between the boxes must come from the content layer itself.
  const auto maskedFrame = [&](const std::vector<std::array<float, 4>>& content) {
    r_->beginFrame({0, 0, 0, 255});
    r_->beginLayer(StencilMode::Off);
    for (const auto& box : content) {
      quad(q, box[0], box[1], box[2], box[3], {255, 0, 0, 255});
      r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
    }
    r_->endLayer();
    r_->beginLayer(StencilMode::Geometry);
    quad(q, 0, 0, 100, 50);
    r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
    r_->endLayer();
    r_->composeMasked(1.0f, false);
  };
  // Fills the content layer with red from edge to edge, which is what a later use could wrongly
  // show.
  maskedFrame({{0, 0, 100, 50}});
  EXPECT_EQ(at(50, 25).r, 255);
  for (int frame = 0; frame < 2; ++frame) {
    // The two boxes touch opposite corners, so the rectangle around both is the whole output
    // although little of it is drawn. The probes at (50, 25) and (10, 40) lie in the untouched
    // part.
    maskedFrame({{0, 0, 5, 5}, {95, 45, 5, 5}});
    EXPECT_EQ(at(2, 2).r, 255);
    EXPECT_EQ(at(97, 47).r, 255);
    EXPECT_EQ(at(50, 25).r, 0) << "frame " << frame;
    EXPECT_EQ(at(10, 40).r, 0) << "frame " << frame;
  }
}

TEST_F(SdlRendererTest, ScaleMapsDesignPointsToPixels) {
  // The arguments are the scale, then the origin in output pixels from the left and from the top,
  // so 50 is the bottom edge.
  r_->setViewport(2.0f, 0, 50);
  RenderVertex q[4];
  quad(q, 10, 0, 10, 10, {255, 255, 255, 255});
  r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
  // at() counts output pixels, not design points. The quad's x 10-20 becomes pixels 20-40, so 39
  // is lit while 41 and 19 are not.
  EXPECT_EQ(at(39, 5).r, 255);  // design x 19.5
  EXPECT_EQ(at(41, 5).r, 0);
  EXPECT_EQ(at(19, 5).r, 0);
  // A letter-boxed design area: the origin 10 pixels in from the left and 5 up from the bottom.
  r_->beginFrame({0, 0, 0, 255});
  // 45 rows down from the top is 5 up from the bottom of the 50 rows. The quad therefore covers x
  // 10-15, y 5-10, and the two dark probes lie just left of it and just below it.
  r_->setViewport(1.0f, 10, 45);
  quad(q, 0, 0, 5, 5, {255, 255, 255, 255});
  r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
  EXPECT_EQ(at(12, 7).r, 255);
  EXPECT_EQ(at(8, 7).r, 0);
  EXPECT_EQ(at(12, 3).r, 0);
}

TEST_F(SdlRendererTest, TextureChangesAreUploadedAgain) {
  auto tex = Texture::create(Image(2, 2, {255, 0, 0, 255}));
  RenderVertex q[4];
  quad(q, 0, 0, 100, 50);
  // This draw has to come before the update, so that the renderer has already used the old pixels
  // when they change.
  r_->drawQuad(tex, q, BlendMode::Alpha, false);
  EXPECT_EQ(at(50, 25).r, 255);
  // The size changes along with the colour, so the second draw cannot rely on the old dimensions
  // either.
  tex->update(Image(4, 4, {0, 255, 0, 255}));
  r_->drawQuad(tex, q, BlendMode::Alpha, false);
  EXPECT_EQ(at(50, 25), (Image::Pixel{0, 255, 0, 255}));
}

// SDL's own software renderer drawing the same pictures on the same background: the reference
// that the renderer's own blits must match to the bit.
class SdlReference {
 public:
  SdlReference(const Image& background)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, background.width(), background.height(), 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    // Copies the background without blending, so the surface starts with exactly its bytes, alpha
    // included.
    copy(background, {0, 0, background.width(), background.height()},
         {0, 0, static_cast<float>(background.width()), static_cast<float>(background.height())}, {255, 255, 255, 255},
         SDL_BLENDMODE_NONE);
  }
  ~SdlReference() {
    // Textures go first, since destroying the renderer would free them too, and the surface goes
    // last because the renderer draws into it.
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void copy(const Image& picture, SDL_Rect src, SDL_FRect dst, SDL_Color tint, SDL_BlendMode mode,
            const SDL_Rect* clip = nullptr) {
    // Every call makes a texture of its own, which the destructor releases.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width(),
                                       picture.height());
    textures_.push_back(t);
    SDL_UpdateTexture(t, nullptr, picture.data(), picture.width() * 4);
    SDL_SetTextureBlendMode(t, mode);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    // The clip is in output pixels from the top-left, and null means none. It is lifted again
    // after the copy so that it does not carry over to the next one.
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_RenderCopyF(renderer_, t, &src, &dst);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  Image pixels() const {
    Image img(surface_->w, surface_->h);
    // Copies row by row because the surface's pitch may be larger than its width times 4.
    for (int y = 0; y < surface_->h; ++y)
      std::memcpy(img.data() + static_cast<std::size_t>(y) * surface_->w * 4,
                  static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch,
                  static_cast<std::size_t>(surface_->w) * 4);
    return img;
  }

 private:
  // Must stay declared before renderer_: members are initialised in this order, and the renderer
  // is created on the surface.
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> textures_;
};

Image noise(int w, int h, std::mt19937& rng, bool opaque) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto byte = [&] { return static_cast<std::uint8_t>(rng() & 0xff); };
      // Some fully clear and fully opaque pixels, as glow pictures have.
      const unsigned pick = rng() % 4;
      // Of the four picks, 0 gives an opaque pixel, 1 a clear one, and 2 and 3 a random alpha.
      // With opaque set, every pixel gets 255.
      const std::uint8_t a = opaque || pick == 0 ? 255 : pick == 1 ? 0 : byte();
      // Values in braces are evaluated from left to right, so the channels take their bytes from
      // the generator in a fixed order.
      img.setPixel(x, y, {byte(), byte(), byte(), a});
    }
  return img;
}

// Adding 500 rounds to the nearest whole value: the tint (255, 200, 100) sums to 205045, and
// 205545 / 1000 gives 205.
std::uint8_t luminance(SDL_Color c) { return static_cast<std::uint8_t>((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000); }

// Scaled, tinted, blended pictures (the particles of the glitter effects) come out exactly as SDL
// draws them in the whole-pixel box the renderer places them in: inside the output, at its edges,
// across a clip, unscaled, grey, from part of a picture.
class SdlRendererSameAsSdlTest : public ::testing::Test {
 protected:
  static constexpr int kW = 100, kH = 50;
  // One draw as SDL would describe it, with y counted downwards. draw() turns it into world points
  // for the renderer.
  struct Draw {
    SDL_Rect src;
    SDL_FRect dst;  // pixels from the top-left
    SDL_Color tint;
    BlendMode blend;
    bool grey = false;
    std::optional<SDL_Rect> clip{};
    bool opaquePicture = false;
  };
  void SetUp() override { start(); }
  // A fresh output with the background drawn, on both sides.
  void start() {
    // Each start takes fresh noise from rng_, so the pictures and background differ from one call
    // to the next.
    picture_ = Texture::create(noise(16, 16, rng_, false));
    opaque_ = Texture::create(noise(16, 16, rng_, true));
    background_ = Texture::create(noise(kW, kH, rng_, true));
    r_ = SdlRenderer::createOffscreen(kW, kH);
    ASSERT_TRUE(r_);
    r_->beginFrame({0, 0, 0, 255});
    RenderVertex q[4];
    quad(q, 0, 0, kW, kH);
    // Alpha blending an opaque background leaves its own pixels, which matches the plain copy that
    // the reference starts from.
    r_->drawQuad(background_, q, BlendMode::Alpha, false);
    reference_ = std::make_unique<SdlReference>(background_->image());
  }
  void draw(const Draw& d) {
    // The size of both noise pictures made in start(), needed to turn src into texture
    // coordinates. The three have to agree.
    const float tw = 16, th = 16;
    // Flips the box to y up: a top of 30 and a height of 7 put its lower edge at 50 - 30 - 7 = 13.
    const float x = d.dst.x, y = kH - d.dst.y - d.dst.h;
    // A source of {4, 2, 8, 10} gives u from 0.25 to 0.75 and v from 0.125 to 0.75.
    const float u0 = d.src.x / tw, u1 = (d.src.x + d.src.w) / tw, v0 = d.src.y / th, v1 = (d.src.y + d.src.h) / th;
    const Image::Pixel c{d.tint.r, d.tint.g, d.tint.b, d.tint.a};
    const RenderVertex q[4] = {{x, y, u0, v1, c.r, c.g, c.b, c.a},
                               {x + d.dst.w, y, u1, v1, c.r, c.g, c.b, c.a},
                               {x + d.dst.w, y + d.dst.h, u1, v0, c.r, c.g, c.b, c.a},
                               {x, y + d.dst.h, u0, v0, c.r, c.g, c.b, c.a}};
    // The clip is flipped like the box: {0, 15, 20, 20} has its lower edge at 50 - 15 - 20 = 15.
    if (d.clip)
      r_->pushClipRect(static_cast<float>(d.clip->x), static_cast<float>(kH - d.clip->y - d.clip->h),
                       static_cast<float>(d.clip->w), static_cast<float>(d.clip->h));
    const TexturePtr& picture = d.opaquePicture ? opaque_ : picture_;
    r_->drawQuad(picture, q, d.blend, d.grey);
    if (d.clip) r_->popClipRect();
    const std::uint8_t g = luminance(d.tint);
    const SDL_BlendMode mode = d.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                               : d.blend == BlendMode::Copy   ? SDL_BLENDMODE_NONE
                                                              : SDL_BLENDMODE_BLEND;
    // The renderer places a picture's edges on whole pixels, each rounded on its own.
    const float x0 = std::round(d.dst.x), y0 = std::round(d.dst.y);
    // The size comes from the rounded edges, not from rounding the size. With x 10.5 and width
    // 9.75 the edges land on 11 and 20, which is 9 pixels, while the width alone would round to
    // 10.
    const SDL_FRect placed{x0, y0, std::round(d.dst.x + d.dst.w) - x0, std::round(d.dst.y + d.dst.h) - y0};
    // For a grey draw the renderer gets the coloured picture, the coloured tint and a flag. SDL
    // has no such flag, so it gets the grey picture and the tint's luminance instead.
    reference_->copy(d.grey ? picture->greyImage() : picture->image(), d.src, placed,
                     d.grey ? SDL_Color{g, g, g, d.tint.a} : d.tint, mode, d.clip ? &*d.clip : nullptr);
  }
  // The first differing pixel, or nothing.
  std::string difference() {
    // Both pictures have their first row at the top, so they are compared without a flip, and the
    // coordinates reported count from the top-left.
    const Image ours = r_->readPixels(), sdl = reference_->pixels();
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Image::Pixel a = ours.pixel(x, y), b = sdl.pixel(x, y);
        if (a == b) continue;
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(a.r) + "," +
               std::to_string(a.g) + "," + std::to_string(a.b) + "," + std::to_string(a.a) + " instead of " +
               std::to_string(b.r) + "," + std::to_string(b.g) + "," + std::to_string(b.b) + "," + std::to_string(b.a);
      }
    return "";
  }
  // A fixed seed, and a new fixture for each test, make every test begin with the same sequence of
  // noise.
  std::mt19937 rng_{7};
  TexturePtr picture_, opaque_, background_;
  std::unique_ptr<SdlRenderer> r_;
  std::unique_ptr<SdlReference> reference_;
};

TEST_F(SdlRendererSameAsSdlTest, EachKindOfPicture) {
  const SDL_Rect whole{0, 0, 16, 16};
  const Draw cases[] = {
      {whole, {10.5f, 7.25f, 9.75f, 9.5f}, {255, 255, 255, 255}, BlendMode::Alpha},  // shrunk, between pixels
      {whole, {30, 3, 37.5f, 23}, {200, 120, 40, 180}, BlendMode::Alpha},            // grown, tinted, faded
      {whole, {5, 20, 30, 30}, {255, 255, 255, 128}, BlendMode::Additive},
      {whole, {70.125f, 30.5f, 6, 11}, {90, 255, 160, 255}, BlendMode::Additive},
      {{4, 2, 8, 10}, {50, 30, 13, 7}, {255, 255, 255, 255}, BlendMode::Alpha},  // an atlas frame
      {whole, {80, 5, 20, 20}, {255, 200, 100, 200}, BlendMode::Alpha, true},  // grey
      {whole, {-3.5f, 40, 12, 12}, {255, 255, 255, 255}, BlendMode::Alpha},    // off the output's edges
      {whole, {92, -4, 12, 12}, {255, 255, 255, 255}, BlendMode::Additive},
      {whole, {40, 10, 20, 20}, {255, 255, 255, 230}, BlendMode::Alpha, false, SDL_Rect{45, 0, 30, 50}},  // clipped
      {whole, {60, 20, 18, 18}, {255, 255, 255, 255}, BlendMode::Alpha, false, SDL_Rect{50, 10, 40, 40}},  // inside a clip
      {whole, {20, 30, 16, 16}, {255, 255, 255, 255}, BlendMode::Alpha},  // unscaled
      {whole, {20, 30, 16, 16}, {255, 0, 255, 100}, BlendMode::Alpha},
      {whole, {1, 1, 0.75f, 8}, {255, 255, 255, 255}, BlendMode::Alpha},  // under a pixel wide
      // Opaque pictures, which blend to their own pixels, and copies.
      {.src = whole, .dst = {12, 4, 41.5f, 27}, .tint = {255, 255, 255, 255}, .blend = BlendMode::Alpha, .opaquePicture = true},
      {.src = whole, .dst = {60, 8, 11, 9.5f}, .tint = {120, 255, 30, 255}, .blend = BlendMode::Alpha, .opaquePicture = true},
      {.src = whole, .dst = {50, 20, 23, 23}, .tint = {255, 255, 255, 140}, .blend = BlendMode::Alpha, .opaquePicture = true},
      {.src = {2, 3, 11, 9}, .dst = {30, 18, 33, 20}, .tint = {200, 90, 255, 170}, .blend = BlendMode::Copy},
      {.src = whole, .dst = {5, 5, 19, 13}, .tint = {255, 255, 255, 255}, .blend = BlendMode::Copy},
      // Across the output's edges: faded, tinted, opaque, copied, and inside a clip.
      {.src = whole, .dst = {-6.5f, -3, 20, 17}, .tint = {255, 255, 255, 150}, .blend = BlendMode::Alpha},
      {.src = whole, .dst = {85, 38.25f, 31, 29}, .tint = {80, 200, 255, 255}, .blend = BlendMode::Alpha},
      {.src = whole, .dst = {-10, 20, 44, 12}, .tint = {255, 255, 255, 255}, .blend = BlendMode::Alpha, .opaquePicture = true},
      {.src = whole, .dst = {70, -5, 35, 21}, .tint = {255, 255, 255, 90}, .blend = BlendMode::Copy},
      {.src = whole, .dst = {-4, 10, 30, 30}, .tint = {255, 100, 100, 200}, .blend = BlendMode::Additive, .clip = SDL_Rect{0, 15, 20, 20}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // A new output for each case keeps one mismatch from showing up in the cases after it.
    start();
    draw(cases[i]);
    EXPECT_EQ(difference(), "") << "case " << i;
  }
}

TEST_F(SdlRendererSameAsSdlTest, HundredsOfRandomGlitterDots) {
  // The positions begin below zero and reach the output's width, and y is halved below to suit the
  // height, so some dots cross the edges.
  std::uniform_real_distribution<float> pos(-8, kW), size(0.5f, 40);
  // There is no start() between the dots: each one blends onto the result of those before it, and
  // the comparison comes once at the end.
  for (int i = 0; i < 400; ++i) {
    const auto byte = [&] { return static_cast<std::uint8_t>(rng_() & 0xff); };
    // Eighths are exact in a float, so adding position and size brings in no error before the
    // edges are rounded. For example 12.3 becomes 98 / 8 = 12.25.
    const float side = std::round(size(rng_) * 8) / 8;
    // The height is 0.5 to 1.375 times the width, in steps of an eighth, then rounded to eighths
    // again. About a third of the dots are additive and the rest split evenly between alpha and
    // copy, while one in four uses the opaque picture.
    draw({{0, 0, 16, 16},
          {std::round(pos(rng_) * 8) / 8, std::round(pos(rng_) / 2 * 8) / 8, side, std::round(side * (0.5f + (rng_() % 8) / 8.0f) * 8) / 8},
          {byte(), byte(), byte(), byte()},
          rng_() % 3 == 0 ? BlendMode::Additive : rng_() % 2 ? BlendMode::Alpha : BlendMode::Copy,
          false,
          std::nullopt,
          rng_() % 4 == 0});
  }
  EXPECT_EQ(difference(), "");
}

TEST(NullRendererTest, CountsWhatIsDrawn) {
  NullRenderer r;
  r.beginFrame({});
  RenderVertex q[4];
  quad(q, 0, 0, 1, 1);
  r.drawQuad(nullptr, q, BlendMode::Alpha, false);
  r.drawQuad(nullptr, q, BlendMode::Alpha, false);
  EXPECT_EQ(r.drawCalls(), 2);
  // Each quad counts as two triangles, so two draws make four.
  EXPECT_EQ(r.trianglesDrawn(), 4);
  // Nothing is rasterised, so an empty picture is the expected answer here.
  EXPECT_TRUE(r.readPixels().empty());
}

}  // namespace
}  // namespace pf
