/*
 * Draws effects around a picture holding one opaque dot, so the places of the dot, its shadow and
 * its glow can be worked out by hand. margin() gives the border that apply() adds on each side,
 * and expected positions are the dot's own plus that margin. A negative vertical offset moves the
 * shadow down.
 */
#include "platform/render/TextEffects.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

// One opaque white dot in a 10 × 10 picture, at (5, 5) from the top left.
Image dot() {
  Image text(10, 10);
  text.setPixel(5, 5, {255, 255, 255, 255});
  return text;
}

TEST(TextEffectsTest, TheShadowFallsAtItsOffsetOutsideTheTextAndTheTextStaysOnTop) {
  TextEffects effects;
  effects.shadow = TextEffects::Shadow{{255, 0, 0, 255}, 3, -2, 0};  // right 3, down 2
  ASSERT_EQ(effects.margin(), 3);
  const Image out = effects.apply(dot());
  // The margin of 3 is added on both sides: 10 + 2 * 3 = 16. The dot moves to (8, 8) and its
  // shadow to (8 + 3, 8 + 2) = (11, 10).
  ASSERT_EQ(out.width(), 16);
  ASSERT_EQ(out.height(), 16);
  EXPECT_EQ(out.pixel(8, 8), (Image::Pixel{255, 255, 255, 255})) << "the text, moved by the margin";
  EXPECT_EQ(out.pixel(11, 10), (Image::Pixel{255, 0, 0, 255})) << "the shadow";
  EXPECT_EQ(out.pixel(5, 6).a, 0) << "nothing on the other side";

  // A blurred shadow spreads thinner over its radius.
  effects.shadow->blurRadius = 2;
  const Image blurred = effects.apply(dot());
  const int m = effects.margin();
  EXPECT_EQ(m, 5);
  // With m = 5 the shadow's centre is (13, 12); the last pixel tested, (15, 12), lies two columns
  // away, at the blur radius.
  const Image::Pixel centre = blurred.pixel(5 + m + 3, 5 + m + 2);
  EXPECT_GT(centre.a, 0);
  EXPECT_LT(centre.a, 255);
  EXPECT_GT(blurred.pixel(5 + m + 5, 5 + m + 2).a, 0);
}

TEST(TextEffectsTest, TheGlowIsAHaloOfItsColourAroundTheGlyphs) {
  TextEffects effects;
  effects.glow = Image::Pixel{0, 255, 0, 255};
  const int m = effects.margin();
  const Image out = effects.apply(dot());
  EXPECT_EQ(out.pixel(5 + m, 5 + m), (Image::Pixel{255, 255, 255, 255}));
  for (int d : {1, 2, 3}) {
    const Image::Pixel p = out.pixel(5 + m + d, 5 + m);
    EXPECT_GT(p.a, 0) << d;
    EXPECT_EQ(p.g, 255) << d;
    EXPECT_EQ(p.r, 0) << d;
  }
  EXPECT_EQ(out.pixel(0, 0).a, 0) << "the halo fades out before the margin ends";
  EXPECT_FALSE(TextEffects().any());
}

}  // namespace
}  // namespace pf
