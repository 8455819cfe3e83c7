/*
 * Draws small node trees into pictures and compares single pixels with colours worked out from the
 * geometry. Most tests build a tree, pass its root to captureNode and read the result through a
 * helper that flips y, because nodes count upwards while image rows run from the top down. Sample
 * points are mostly kept away from edges, so that smoothing does not decide the result. The last
 * test instead steps the director through a scene change and takes screenshots of it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ActionInterval.h"
#include "platform/engine/Scene.h"
#include "platform/base/LogCapture.h"
#include "platform/render/AtlasFixture.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/ClippingRectangleNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"

namespace pf {
namespace {

using NodeDrawingTest = testsupport::RenderFixture;

// Opaque black is also what a capture holds where nothing was drawn, so kBlack stands for "not
// covered" in the tests below.
constexpr Image::Pixel kRed{255, 0, 0, 255};
constexpr Image::Pixel kBlack{0, 0, 0, 255};

// Pixel at a world point of a picture captured with captureNode (y up).
Image::Pixel at(const Image& img, int x, int y) { return img.pixel(x, img.height() - 1 - y); }

// The position is the square's lower left corner: x 20, y 0 and size 10 cover x 20 to 30 and y 0
// to 10.
NodePtr square(Color4B c, float x, float y, float size) {
  auto layer = LayerColor::create(c, size, size);
  layer->setPosition(x, y);
  return layer;
}

TEST_F(NodeDrawingTest, LabelsMeasureColourAndOutline) {
  auto label = Label::createWithSystemFont("中", "Arial", 30);
  const Size one = label->getContentSize();
  EXPECT_GT(one.width, 20);
  label->setString("中中中");
  // Sizes are compared with a tolerance of 3 because glyph measurements need not add up to exact
  // multiples.
  EXPECT_NEAR(label->getContentSize().width, 3 * one.width, 3);
  label->enableOutline(Color4B(0, 0, 255, 255), 3);
  // An outline of 3 is added on the left and on the right, hence 6.
  EXPECT_NEAR(label->getContentSize().width, 3 * one.width + 6, 3);
  label->setDimensions(200, 100);
  // Fixed dimensions replace the measured size. Setting them back to 0 below returns the label to
  // measuring its text before a wrapping width is given.
  EXPECT_EQ(label->getContentSize(), Size(200, 100));
  label->setDimensions(0, 0);
  label->setWidth(one.width * 1.5f);
  // One and a half characters of width hold a single character per line, so three characters take
  // three lines.
  EXPECT_EQ(label->getLineCount(), 3);

  auto red = Label::createWithTTF("国国", "", 40);
  red->setTextColor(Color4B(255, 0, 0, 255));
  red->setAnchorPoint(Vec2());
  const Image img = ScreenCapture::captureNode(*red, 100, 60);
  int redInk = 0, otherInk = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const auto p = img.pixel(x, y);
      // Smoothed edges over black are darker reds that count as neither kind. Green above 50 can
      // come from neither the red text nor the black ground, so it would mean that another colour
      // was drawn.
      if (p.r > 200 && p.g < 50) ++redInk;
      else if (p.g > 50) ++otherInk;
    }
  EXPECT_GT(redInk, 100);
  EXPECT_EQ(otherInk, 0);
}

// A label handed a huge text keeps it, but draws a bounded picture and says so once.
TEST_F(NodeDrawingTest, AHugeLabelDrawsABoundedPictureAndSaysItWasCut) {
  auto label = Label::createWithTTF(std::string(100000, 'a'), "", 24);
  EXPECT_EQ(label->getString().size(), 100000u);
  EXPECT_EQ(label->getContentSize().width, TextLayout::kMaxPictureSide);
  label->setAnchorPoint(Vec2());
  // The capture of the log begins after the label was created and measured, so the one line
  // expected below comes from the two drawings.
  testsupport::LogCapture log;
  const Image img = ScreenCapture::captureNode(*label, 200, 40);
  const Image again = ScreenCapture::captureNode(*label, 200, 40);
  ASSERT_EQ(log.lines.size(), 1u) << "logged when drawn, not at every frame";
  // Searching backwards from position 0 can match at the start alone, so this tests the prefix and
  // leaves the height open.
  EXPECT_EQ(log.lines[0].rfind("label text cut to a picture of 4096 x ", 0), 0u) << log.lines[0];
  int ink = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ink += img.pixel(x, y).r > 100;
  EXPECT_GT(ink, 100) << "drawn from its start";
  EXPECT_EQ(again.width(), img.width());
}

TEST_F(NodeDrawingTest, OpacityCascadesAndBlendingAndGreyApply) {
  auto root = Node::create();
  // Without the cascade the root's opacity would not reach the white square, which would then stay
  // at 255 instead of 128.
  root->setCascadeOpacityEnabled(true);
  root->setOpacity(128);
  root->addChild(square(Color4B(255, 255, 255, 255), 0, 0, 10));
  auto add = LayerColor::create(Color4B(0, 0, 200, 255), 10, 10);
  add->setPosition(20, 0);
  auto under = square(Color4B(100, 0, 0, 255), 20, 0, 10);
  auto top = Node::create();
  // The order matters: the additive layer needs the dark red one already beneath it. Adding gives
  // (100 + 0, 0, 0 + 200), while plain blending of the opaque blue would have hidden the red.
  top->addChild(under);
  top->addChild(add);
  add->setBlendMode(BlendMode::Additive);
  auto grey = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
  grey->setPosition(40, 0);
  grey->setShaderProgram(ShaderProgram::create("grey", ShaderProgram::Effect::Grey));
  top->addChild(grey);
  top->addChild(root);
  const Image img = ScreenCapture::captureNode(*top, 60, 10);
  EXPECT_NEAR(at(img, 5, 5).r, 128, 2);             // half of white over black
  EXPECT_EQ(at(img, 25, 5), (Image::Pixel{100, 0, 200, 255}));  // added light
  const auto g = at(img, 45, 5);
  EXPECT_EQ(g.r, g.g);
  EXPECT_NEAR(g.r, 76, 1);  // luminance of red
}

TEST_F(NodeDrawingTest, DrawNodeFillsPolygonsBordersAndDots) {
  auto draw = DrawNode::create();
  draw->drawPolygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}}, Color4F{1, 0, 0, 1}, 3, Color4F{0, 1, 0, 1});
  draw->drawDot({80, 30}, 10, Color4F{0, 0, 1, 1});
  draw->drawSegment({10, 80}, {90, 80}, 4, Color4F{1, 1, 1, 1});
  // The polygon's fill and border are kept as one shape, so three calls give three shapes.
  ASSERT_EQ(draw->getShapes().size(), 3u);
  EXPECT_EQ(draw->getShapes()[0].points.size(), 4u);
  const Image img = ScreenCapture::captureNode(*draw, 100, 100);
  EXPECT_EQ(at(img, 30, 30), kRed);
  EXPECT_EQ(at(img, 10, 30).g, 255);  // the border straddles the edge
  EXPECT_EQ(at(img, 8, 30).g, 255);
  EXPECT_EQ(at(img, 5, 30), kBlack);
  EXPECT_EQ(at(img, 80, 30).b, 255);
  // The dot has a radius of 10 around y 30, so it ends at 40 and a point at 42 is outside.
  EXPECT_EQ(at(img, 80, 42), kBlack);
  EXPECT_EQ(at(img, 50, 81).r, 255);
}

TEST_F(NodeDrawingTest, ClippingShowsChildrenOnlyInsideTheStencil) {
  // Inverting swaps the shown area: the square appears outside the circle and is missing at its
  // centre.
  struct Case {
    bool inverted;
    bool centreShown, cornerShown;
  } cases[] = {{false, true, false}, {true, false, true}};
  // A colour square is drawn as triangles, an upright picture takes the blitter; both are clipped.
  const auto picture = [] {
    auto sprite = Sprite::createWithTexture(Texture::create(Image(100, 100, kRed)));
    sprite->setAnchorPoint(Vec2(0, 0));
    return NodePtr(sprite);
  };
  for (const auto& c : cases) {
    const std::pair<const char*, NodePtr> children[] = {{"square", square(Color4B(255, 0, 0, 255), 0, 0, 100)},
                                                        {"picture", picture()}};
    for (const auto& [kind, child] : children) {
      SCOPED_TRACE(testing::Message() << kind << (c.inverted ? ", inverted" : ""));
      auto stencil = DrawNode::create();
      // The circle reaches from 20 to 80 on both axes. The point (50, 85) is 35 from the centre,
      // outside the circle but within the child, so it has to behave like the corner.
      stencil->drawDot({50, 50}, 30, Color4F{1, 1, 1, 1});
      auto clip = ClippingNode::create(stencil);
      clip->setInverted(c.inverted);
      clip->addChild(child);
      const Image img = ScreenCapture::captureNode(*clip, 100, 100);
      EXPECT_EQ(at(img, 50, 50) == kRed, c.centreShown);
      EXPECT_EQ(at(img, 5, 5) == kRed, c.cornerShown);
      EXPECT_EQ(at(img, 50, 85) == kRed, c.cornerShown);  // above the circle, inside the square
    }
  }

  // A stencil band reaching beyond the picture on both sides (every corner outside it) still clips.
  auto band = LayerColor::create(Color4B(0, 0, 0, 255), 300, 20);
  // The band covers x -100 to 200 and y 40 to 60. It is black, yet the child shows through it:
  // what counts is where the stencil draws, not how bright it is.
  band->setPosition(-100, 40);
  auto wide = ClippingNode::create(band);
  wide->addChild(square(Color4B(255, 0, 0, 255), 0, 0, 100));
  const Image banded = ScreenCapture::captureNode(*wide, 100, 100);
  EXPECT_EQ(at(banded, 50, 50), kRed);
  EXPECT_EQ(at(banded, 2, 50), kRed);
  EXPECT_NE(at(banded, 50, 20), kRed);

  // The clip rectangle is in the node's own coordinates, so the position of 30 moves it to x 40 to
  // 60 and y 10 to 30. The three samples lie inside it, left of it and above it.
  auto rect = ClippingRectangleNode::create(Rect(10, 10, 20, 20));
  rect->setPosition(30, 0);
  rect->addChild(square(Color4B(255, 0, 0, 255), 0, 0, 100));
  const Image img = ScreenCapture::captureNode(*rect, 100, 100);
  EXPECT_EQ(at(img, 45, 15), kRed);
  EXPECT_EQ(at(img, 35, 15), kBlack);
  EXPECT_EQ(at(img, 45, 35), kBlack);
}

TEST_F(NodeDrawingTest, RenderTextureSavesPngAndJpeg) {
  // The relative name given to saveToFile below is resolved against this writable path, while the
  // full path of the second file is used as it is.
  FileUtils::getInstance().setWritablePath(dir_.str());
  auto rt = RenderTexture::create(40, 20);
  rt->beginWithClear(Color4B(0, 0, 255, 255));
  auto red = square(Color4B(255, 0, 0, 255), 0, 0, 10);
  rt->drawNode(*red);
  rt->end();
  // The square covers y 0 to 10 from the bottom, which are rows 10 to 19 of the 20 in the image.
  EXPECT_EQ(rt->getTexture()->image().pixel(5, 15), kRed);  // bottom-left corner, rows top down
  EXPECT_EQ(rt->getTexture()->image().pixel(30, 5), (Image::Pixel{0, 0, 255, 255}));
  ASSERT_TRUE(rt->saveToFile("shot.png"));
  ASSERT_TRUE(rt->saveToFile((dir_.path() / "shot.jpg").string()));
  auto png = Image::decode(FileUtils::getInstance().getDataFromFile(dir_.str() + "shot.png"));
  auto jpg = Image::decode(FileUtils::getInstance().getDataFromFile(dir_.str() + "shot.jpg"));
  ASSERT_TRUE(png && jpg);
  EXPECT_EQ(png->pixel(5, 15), kRed);
  // JPEG is lossy, so the blue is checked against a bound and not for equality.
  EXPECT_GT(jpg->pixel(30, 5).b, 200);
  EXPECT_FALSE(rt->saveToFile("no/such/folder/x.png"));

  // The render texture shows its picture through its sprite.
  const Image shown = ScreenCapture::captureNode(*rt, 40, 20);
  EXPECT_EQ(at(shown, 5, 5), kRed);
}

TEST_F(NodeDrawingTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  Image pic(30, 30, {255, 0, 0, 255});
  pic.fillRect(10, 10, 10, 10, {0, 0, 255, 255});
  writeFile("panel.png", testsupport::pngBytes(pic, (dir_.path() / "s.png").string()));
  // The rectangle marks the middle slice, leaving caps of 10 on every side.
  auto panel = Scale9Sprite::create("panel.png", Rect(10, 10, 10, 10));
  EXPECT_EQ(panel->getContentSize(), Size(30, 30));
  panel->setPreferredSize(Size(100, 60));
  panel->setAnchorPoint(Vec2());
  const Image img = ScreenCapture::captureNode(*panel, 100, 60);
  EXPECT_EQ(at(img, 5, 5), kRed);
  EXPECT_EQ(at(img, 95, 55), kRed);
  EXPECT_EQ(at(img, 50, 5), kRed);  // bottom edge stretched along
  // At 100 × 60 the blue middle spans x 10 to 90. Had the whole picture been scaled instead, the
  // red border would be about 33 wide and would cover both x 15 and x 85.
  EXPECT_EQ(at(img, 15, 30).b, 255);
  EXPECT_EQ(at(img, 85, 30).b, 255);
  EXPECT_EQ(at(img, 50, 30).b, 255);
}

// Wherever its box falls between whole pixels, the slices of a stretched picture meet: no line of
// what lies beneath shows between them, at the picture's own size (caps of a third, 33.3 × 22.7
// points), stretched, or scaled with its parent.
TEST_F(NodeDrawingTest, NineSliceSlicesMeetWhereverTheBoxFalls) {
  writeFile("key.png", testsupport::pngBytes(Image(100, 68, kRed), (dir_.path() / "s.png").string()));
  const struct {
    Size size;
    float scale;
  } boxes[] = {{{100, 68}, 1}, {{150, 90}, 1}, {{100, 68}, 0.85f}, {{64, 200}, 1.3f}};
  for (const auto& box : boxes) {
    // The fractions shift the box within a pixel, so its edges and inner seams land at different
    // places between whole pixels.
    for (const float fraction : {0.0f, 0.25f, 0.5f, 0.67f, 0.9f}) {
      SCOPED_TRACE(testing::Message() << box.size.width << "×" << box.size.height << " scaled " << box.scale
                                      << " at +" << fraction);
      // Black beneath a wholly red picture makes a gap visible: even a partly covered pixel
      // differs from kRed.
      auto backdrop = LayerColor::create(Color4B(0, 0, 0, 255), 300, 300);
      auto holder = Node::create();
      holder->setScale(box.scale);
      holder->setPosition(10 + fraction, 20 + fraction);
      backdrop->addChild(holder);
      auto panel = Scale9Sprite::create("key.png");
      panel->setPreferredSize(box.size);
      panel->setAnchorPoint(Vec2());
      holder->addChild(panel);
      const Image img = ScreenCapture::captureNode(*backdrop, 300, 300);
      const Rect world = testsupport::screenBox(*panel);
      int beneath = 0;
      // The outermost pixels are skipped because the box may cover them in part. With a box of 100
      // × 68 at scale 1 and a fraction of 0.25, x runs from 10.25 to 110.25 and the loop visits 12
      // to 108.
      for (int y = static_cast<int>(std::ceil(world.getMinY())) + 1; y < static_cast<int>(world.getMaxY()) - 1; ++y)
        for (int x = static_cast<int>(std::ceil(world.getMinX())) + 1; x < static_cast<int>(world.getMaxX()) - 1; ++x)
          beneath += at(img, x, y) != kRed;
      EXPECT_EQ(beneath, 0) << "pixels of the backdrop inside the box";
    }
  }
}

// Missing art stretched over a large panel shows its frame and one plain fill, not a smeared name.
TEST_F(NodeDrawingTest, AStretchedPlaceholderKeepsItsFrameAndAPlainFill) {
  auto panel = Scale9Sprite::create("#no_such_panel.png");
  panel->setPreferredSize(Size(400, 200));
  panel->setAnchorPoint(Vec2());
  const Image img = ScreenCapture::captureNode(*panel, 400, 200);
  // The centre supplies the reference colour, so the test does not depend on which fill the
  // placeholder uses. The samples go as near as 10 to the bottom edge and 20 to the sides, which
  // also bounds how thick the frame may be.
  const Image::Pixel fill = at(img, 200, 100);
  for (const auto& [x, y] : {std::pair{100, 50}, {300, 150}, {20, 180}, {380, 20}, {200, 10}}) {
    EXPECT_EQ(at(img, x, y), fill) << x << "," << y;
  }
  EXPECT_NE(at(img, 0, 100), fill);
  EXPECT_NE(at(img, 200, 199), fill);
}

TEST_F(NodeDrawingTest, TurnedAndMirroredSpritesKeepTheirQuadrants) {
  // 40×40: top-left red, top-right green, bottom-left blue, bottom-right yellow.
  Image pic(40, 40);
  pic.fillRect(0, 0, 20, 20, {255, 0, 0, 255});
  pic.fillRect(20, 0, 20, 20, {0, 255, 0, 255});
  pic.fillRect(0, 20, 20, 20, {0, 0, 255, 255});
  pic.fillRect(20, 20, 20, 20, {255, 255, 0, 255});
  auto texture = Texture::create(pic);
  // The points are the quadrants' centres in the sprite's own space, where y runs upwards, so the
  // picture's top row of colours has y 30.
  const std::pair<Vec2, Image::Pixel> quadrants[] = {{{10, 30}, {255, 0, 0, 255}},
                                                     {{30, 30}, {0, 255, 0, 255}},
                                                     {{10, 10}, {0, 0, 255, 255}},
                                                     {{30, 10}, {255, 255, 0, 255}}};
  for (float rotation : {0.0f, 90.0f, 180.0f, 270.0f, 30.0f, -125.0f}) {
    for (float sx : {1.0f, -1.0f}) {
      // Stretching by 1.5 makes the half sizes 20 and 30, so a corner is at most about 36 from the
      // centre at (50, 50) and the sprite stays within the 100 × 100 capture at every angle.
      for (float sy : {1.0f, -1.5f}) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(50, 50);
        sprite->setRotation(rotation);
        sprite->setScaleX(sx);
        sprite->setScaleY(sy);
        const Image img = ScreenCapture::captureNode(*sprite, 100, 100);
        const Mat toWorld = sprite->nodeToWorldTransform();
        for (const auto& [local, colour] : quadrants) {
          // The expected place comes from the node's own transform, so drawing and transform must
          // agree. Mirrored in x without a turn, the red centre (10, 30) lies 10 left of the
          // middle and moves to 10 right of it, at (60, 60).
          const Vec2 w = toWorld.apply(local);
          EXPECT_EQ(at(img, static_cast<int>(w.x), static_cast<int>(w.y)), colour)
              << "rotation " << rotation << " scale " << sx << "," << sy << " at " << local.x << "," << local.y;
        }
      }
    }
  }
}

TEST_F(NodeDrawingTest, FadeTransitionDrawsTheVeil) {
  auto first = Scene::create();
  // Both scenes are plain white, so any darkening in the screenshots comes from the veil and not
  // from a change of scene.
  first->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
  auto second = Scene::create();
  second->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
  auto& director = Director::getInstance();
  director.runWithScene(first);
  director.mainLoopStep(0.016f);
  director.replaceScene(second, "FADE", 1.0f);
  // This short step lets the replacement begin before time is advanced in quarters of the one
  // second transition.
  director.mainLoopStep(0.016f);
  director.mainLoopStep(0.25f);
  const Image quarter = testsupport::screenshot("fade_quarter");
  director.mainLoopStep(0.25f);
  const Image half = testsupport::screenshot("fade_half");
  // After about a quarter of the time the veil is partly closed, so the white is dimmed to a
  // middle grey; the wide bounds allow for the extra short step. Near the halfway point it has to
  // be almost black.
  EXPECT_LT(quarter.pixel(500, 300).r, 200);
  EXPECT_GT(quarter.pixel(500, 300).r, 60);
  EXPECT_LT(half.pixel(500, 300).r, 30);
}

}  // namespace
}  // namespace pf
