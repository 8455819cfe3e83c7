#include "platform/render/SdlRenderer.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"

namespace pf {
namespace {

// A w×h rectangle at (x, y) in world points (y up) with texture coordinates over the whole picture.
void quad(RenderVertex (&q)[4], float x, float y, float w, float h, Image::Pixel c = {255, 255, 255, 255}) {
  const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) q[i] = {xs[i], ys[i], us[i], vs[i], c.r, c.g, c.b, c.a};
}

class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  const RenderVertex turned[4] = {rot[1], rot[2], rot[3], rot[0]};
  r_->drawQuad(tex, turned, BlendMode::Alpha, false);
  EXPECT_EQ(at(70, 30), (Image::Pixel{0, 0, 0, 255}));  // red × blue tint = black
  EXPECT_EQ(r_->drawCalls(), 2);
}

TEST_F(SdlRendererTest, BlendModesGreyAndFlatColour) {
  auto white = Texture::create(Image(2, 2, {200, 100, 50, 255}));
  RenderVertex q[4];
  quad(q, 0, 0, 100, 50, {0, 0, 100, 255});
  r_->drawQuad(nullptr, q, BlendMode::Alpha, false);  // flat blue background
  quad(q, 0, 0, 30, 50);
  r_->drawQuad(white, q, BlendMode::Additive, false);
  quad(q, 40, 0, 30, 50);
  r_->drawQuad(white, q, BlendMode::Alpha, true);
  const auto add = at(10, 10), grey = at(50, 10);
  EXPECT_EQ(add.r, 200);
  EXPECT_EQ(add.b, 150);  // 100 + 50
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_NEAR(grey.r, (299 * 200 + 587 * 100 + 114 * 50) / 1000, 1);
}

TEST_F(SdlRendererTest, ClipRectsNestAndIntersect) {
  RenderVertex q[4];
  quad(q, 0, 0, 100, 50, {0, 255, 0, 255});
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
    r_->beginFrame({0, 0, 0, 255});
    RenderVertex q[4];
    r_->beginLayer(StencilMode::Off);
    quad(q, 0, 0, 100, 50, {255, 0, 0, 255});
    r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
    r_->endLayer();
    r_->beginLayer(c.mode);
    quad(q, 20, 10, 40, 30);
    r_->drawQuad(stencil, q, BlendMode::Alpha, false);
    r_->endLayer();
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
  maskedFrame({{0, 0, 100, 50}});
  EXPECT_EQ(at(50, 25).r, 255);
  for (int frame = 0; frame < 2; ++frame) {
    maskedFrame({{0, 0, 5, 5}, {95, 45, 5, 5}});
    EXPECT_EQ(at(2, 2).r, 255);
    EXPECT_EQ(at(97, 47).r, 255);
    EXPECT_EQ(at(50, 25).r, 0) << "frame " << frame;
    EXPECT_EQ(at(10, 40).r, 0) << "frame " << frame;
  }
}

TEST_F(SdlRendererTest, ScaleMapsDesignPointsToPixels) {
  r_->setViewport(2.0f, 0, 50);
  RenderVertex q[4];
  quad(q, 10, 0, 10, 10, {255, 255, 255, 255});
  r_->drawQuad(nullptr, q, BlendMode::Alpha, false);
  EXPECT_EQ(at(39, 5).r, 255);  // design x 19.5
  EXPECT_EQ(at(41, 5).r, 0);
  EXPECT_EQ(at(19, 5).r, 0);
  // A letter-boxed design area: the origin 10 pixels in from the left and 5 up from the bottom.
  r_->beginFrame({0, 0, 0, 255});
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
  r_->drawQuad(tex, q, BlendMode::Alpha, false);
  EXPECT_EQ(at(50, 25).r, 255);
  tex->update(Image(4, 4, {0, 255, 0, 255}));
  r_->drawQuad(tex, q, BlendMode::Alpha, false);
  EXPECT_EQ(at(50, 25), (Image::Pixel{0, 255, 0, 255}));
}

TEST(NullRendererTest, CountsWhatIsDrawn) {
  NullRenderer r;
  r.beginFrame({});
  RenderVertex q[4];
  quad(q, 0, 0, 1, 1);
  r.drawQuad(nullptr, q, BlendMode::Alpha, false);
  r.drawQuad(nullptr, q, BlendMode::Alpha, false);
  EXPECT_EQ(r.drawCalls(), 2);
  EXPECT_EQ(r.trianglesDrawn(), 4);
  EXPECT_TRUE(r.readPixels().empty());
}

}  // namespace
}  // namespace pf
