/*
 * Checks the display helpers against real files and pixels: atlas loading and unloading, drawn
 * shapes, labels, masked sprites and cached animations. The atlas tests write small images of one
 * colour and a plist into the fixture's folder, call the helper, then look in the frame and
 * texture caches, where the colour tells which file was loaded. The shape tests read back the
 * points of the drawn polygon. Since helpers and caches share state across calls, the fixture
 * resets the helpers after each test.
 */
#include "app/extensions/DisplayHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/LogCapture.h"
#include "platform/render/AtlasFixture.h"
#include "platform/render/Font.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

class DisplayHelpersTest : public testsupport::RenderFixture {
 protected:
  void TearDown() override {
    // Done while the render fixture is still up, as the base teardown comes last.
    DisplayHelpers::reset();
    RenderFixture::TearDown();
  }
  // An atlas image of one colour holding a 4×4 frame "f.png", written as PNG bytes under `name`.
  void writeAtlasImage(const std::string& name, pf::Image::Pixel colour) {
    // The content is PNG whatever the name says, so a .vk file written here has to load as PNG.
    // The scratch file serves only the encoding.
    writeFile(name, testsupport::pngBytes(pf::Image(8, 8, colour), (dir_.path() / "scratch.png").string()));
  }
  // The plist names an image that is not written, so an atlas can load only if the helper supplies
  // the image name itself.
  void writeAtlasPlist(const std::string& name, const std::string& frames) {
    writeFile(name, testsupport::atlasPlist(frames, 2, "unused.png"));
  }
  // Frames share the same rectangle, which is enough where a test tells them apart by name or
  // object.
  static std::string frame(const std::string& name) {
    return "<key>" + name + "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
  }
};

TEST_F(DisplayHelpersTest, AtlasImagePrefersTheVkFile) {
  // The four cases are: both files present, only the PNG, neither, and a folder whose name
  // contains "plist". With neither present the PNG name is still returned, so a result does not
  // prove that the file exists.
  struct Case {
    std::string plist;
    std::vector<std::string> present;
    std::string image;
  } cases[] = {
      {"res/texture/table_public.plist", {"res/texture/table_public.vk", "res/texture/table_public.png"},
       "res/texture/table_public.vk"},
      {"res/texture/hall.plist", {"res/texture/hall.png"}, "res/texture/hall.png"},
      {"res/texture/none.plist", {}, "res/texture/none.png"},
      {"res/plist_dir/a.plist", {"res/vk_dir/a.vk"}, "res/vk_dir/a.vk"},  // the folder's word too
  };
  for (const auto& c : cases) {
    // One letter is enough as content because choosing the name depends on which files exist, not
    // on what they hold.
    for (const auto& f : c.present) writeFile(f, "x");
    EXPECT_EQ(DisplayHelpers::atlasImageName(c.plist), c.image) << c.plist;
  }
}

TEST_F(DisplayHelpersTest, AtlasLoadsFramesFromTheVkImageAndUnloadsThem) {
  writeAtlasImage("res/texture/table_public.vk", {0, 255, 0, 255});
  writeAtlasImage("res/texture/table_public.png", {255, 0, 0, 255});
  writeAtlasPlist("res/texture/table_public.plist", frame("f.png"));
  DisplayHelpers::addPVRSpriteFrames("res/texture/table_public.plist");
  auto f = pf::SpriteFrameCache::getInstance().getSpriteFrameByName("f.png");
  ASSERT_TRUE(f);
  // Green is the .vk image and red the PNG beside it, so this pixel shows which one was taken.
  EXPECT_EQ(f->getTexture()->image().pixel(1, 1), (pf::Image::Pixel{0, 255, 0, 255}));

  DisplayHelpers::removePVRSpriteFrames("res/texture/table_public.plist");
  EXPECT_FALSE(pf::SpriteFrameCache::getInstance().getSpriteFrameByName("f.png"));
  // Unloading must also drop the texture, which is cached under the name of the image and not of
  // the plist.
  EXPECT_FALSE(pf::TextureCache::getInstance().getTextureForKey("res/texture/table_public.vk"));
}

TEST_F(DisplayHelpersTest, VkImageInAFrontFolderShadowsThePackagedOne) {
  testsupport::TempDir hotUpdate;
  const auto write = [](const testsupport::TempDir& d, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((d.path() / name).parent_path());
    pf::FileUtils::getInstance().writeDataToFile(bytes, (d.path() / name).string());
  };
  // The front folder gets a blue image and no plist, while the packaged folder has a green image
  // and the plist. The load therefore has to combine files from two folders.
  write(hotUpdate, "res/texture/t.vk",
        testsupport::pngBytes(pf::Image(8, 8, {0, 0, 255, 255}), (hotUpdate.path() / "s.png").string()));
  writeAtlasImage("res/texture/t.vk", {0, 255, 0, 255});
  writeAtlasPlist("res/texture/t.plist", frame("t.png"));
  pf::FileUtils::getInstance().addSearchPath(hotUpdate.str(), true);
  DisplayHelpers::addPVRSpriteFrames("res/texture/t.plist");
  auto f = pf::SpriteFrameCache::getInstance().getSpriteFrameByName("t.png");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->getTexture()->image().pixel(1, 1).b, 255);
}

TEST_F(DisplayHelpersTest, BackgroundAtlasLoadCallsTheHandlerWithBothNames) {
  writeAtlasImage("res/texture/bg.png", {9, 9, 9, 255});
  writeAtlasPlist("res/texture/bg.plist", frame("bg_f.png"));
  std::vector<std::string> got;
  DisplayHelpers::addPVRSpriteFrames("res/texture/bg.plist", [&](const std::string& plist, const std::string& image) {
    got = {plist, image};
  });
  // The handler must not run inside the call itself; a caller can rely on its own code after the
  // call coming first.
  EXPECT_TRUE(got.empty());
  // The wait finishes the background read, and the frame step then gives the main loop its turn to
  // deliver the result. The handler writes to a local by reference, so it has to run before the
  // test returns.
  pf::TextureCache::getInstance().waitForAsyncLoads();
  pf::Director::getInstance().mainLoopStep(1.0f / 60);
  EXPECT_EQ(got, (std::vector<std::string>{"res/texture/bg.plist", "res/texture/bg.png"}));
  EXPECT_TRUE(pf::SpriteFrameCache::getInstance().getSpriteFrameByName("bg_f.png"));
}

TEST_F(DisplayHelpersTest, ShapesHaveTheirPointCountsAndSizes) {
  auto circle = DisplayHelpers::newCircleNode(45);
  const auto& c = circle->getShapes().at(0).points;
  // Ninety points over a full turn are 4 degrees apart, so point 45 lies at 180 degrees, which is
  // x = -45.
  ASSERT_EQ(c.size(), 90u);
  EXPECT_NEAR(c[0].x, 45, 1e-4);
  EXPECT_NEAR(c[0].y, 0, 1e-4);
  EXPECT_GT(c[1].y, 0);  // counter-clockwise
  EXPECT_NEAR(c[45].x, -45, 1e-3);
  EXPECT_EQ(circle->getContentSize(), pf::Size());
  EXPECT_EQ(circle->getShapes()[0].fill, (pf::Color4F{1, 1, 1, 1}));
  EXPECT_EQ(circle->getShapes()[0].border, (pf::Color4F{0, 0, 0, 1}));

  auto round = DisplayHelpers::newRoundRectNode(pf::Rect(10, 20, 100, 50), 4);
  const auto& r = round->getShapes().at(0).points;
  // Four corner arcs of five points each. The first begins at the left edge, one radius below the
  // top: x = 10, y = 20 + 50 - 4 = 66, and ends at (14, 70). The second begins at x = 10 + 100 - 4
  // = 106, and the third at the right edge, x = 110.
  ASSERT_EQ(r.size(), 20u);
  EXPECT_EQ(round->getContentSize(), pf::Size(100, 50));
  EXPECT_NEAR(r[0].x, 10, 1e-4);  // left end of the upper left arc
  EXPECT_NEAR(r[0].y, 66, 1e-4);
  EXPECT_NEAR(r[4].x, 14, 1e-4);
  EXPECT_NEAR(r[4].y, 70, 1e-4);
  EXPECT_NEAR(r[5].x, 106, 1e-4);  // then clockwise along the top
  EXPECT_NEAR(r[10].x, 110, 1e-4);

  auto square = DisplayHelpers::newRoundRectNode(pf::Rect(0, 0, 10, 10), 0);
  const auto& s = square->getShapes().at(0).points;
  ASSERT_EQ(s.size(), 4u);
  // With radius 0 each arc shrinks to a single corner, and no coordinate may become NaN on the
  // way.
  for (const auto& p : s) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));

  auto plain = DisplayHelpers::newRectNode(pf::Rect(0, 0, 30, 20));
  const auto& p = plain->getShapes().at(0).points;
  ASSERT_EQ(p.size(), 8u);
  for (std::size_t i = 0; i < 8; i += 2) EXPECT_EQ(p[i], p[i + 1]) << i;  // each corner twice
  // The plain rectangle reports no content size, unlike the rounded one, so layout cannot rely on
  // it.
  EXPECT_EQ(plain->getContentSize(), pf::Size());

  RectCuts cuts;
  cuts.width1 = 3;
  cuts.width8 = 5;
  cuts.fillColor = {1, 0, 0, 1};
  auto cut = DisplayHelpers::newRectNode(pf::Rect(0, 0, 30, 20), cuts);
  // The two cuts meet at the upper left corner: width8 takes 5 off the left edge, giving y = 20 -
  // 5 = 15, and width1 takes 3 along the top, giving x = 3.
  EXPECT_EQ(cut->getShapes()[0].points[0], pf::Vec2(0, 15));
  EXPECT_EQ(cut->getShapes()[0].points[1], pf::Vec2(3, 20));
  EXPECT_EQ(cut->getShapes()[0].fill, (pf::Color4F{1, 0, 0, 1}));
}

TEST_F(DisplayHelpersTest, StandardLabelTakesItsParameters) {
  LabelParams three;
  three.text = "文";
  three.color = pf::Color3B(255, 0, 0);
  auto opaque = DisplayHelpers::newVKLable(three);
  // A colour given without alpha becomes fully opaque.
  EXPECT_EQ(opaque->getTextColor(), pf::Color4B(255, 0, 0, 255));
  EXPECT_EQ(opaque->getFontSize(), LabelParams::kDefaultFontSize);
  EXPECT_EQ(opaque->getPosition(), pf::Vec2());

  // A font that is a file: the colour tints the node instead.
  LabelParams ttf;
  ttf.text = "牌";
  ttf.font = pf::Font::defaultFontPath();
  ttf.size = 20;
  ttf.color = pf::Color4B(0, 0, 255, 128);
  ttf.align = pf::TextHAlignment::Center;
  ttf.dimensions = pf::Size(100, 40);
  ttf.position = pf::Vec2(3, 4);
  auto tinted = DisplayHelpers::newVKLable(ttf);
  EXPECT_EQ(tinted->getColor(), pf::Color3B(0, 0, 255));
  EXPECT_EQ(tinted->getOpacity(), 128);
  // The text colour stays white, so the tint is not applied twice; the alpha of 128 has gone to
  // the node's opacity.
  EXPECT_EQ(tinted->getTextColor(), pf::Color4B(255, 255, 255, 255));
  EXPECT_EQ(tinted->getContentSize(), pf::Size(100, 40));
  EXPECT_EQ(tinted->getHorizontalAlignment(), pf::TextHAlignment::Center);
  EXPECT_EQ(tinted->getPosition(), pf::Vec2(3, 4));
}

TEST_F(DisplayHelpersTest, MaskedSpriteKeepsPictureColoursWhereTheMaskIsOpaque) {
  pf::Image mask(20, 20, {0, 0, 0, 0});
  mask.fillRect(0, 0, 10, 20, {255, 255, 255, 255});  // left half opaque
  // Drawn second, so it also replaces the top of the opaque left half.
  mask.fillRect(0, 0, 20, 2, {255, 255, 255, 200});   // a top strip the picture does not reach
  writeFile("mask.png", testsupport::pngBytes(mask, (dir_.path() / "s.png").string()));
  writeFile("head.png", testsupport::pngBytes(pf::Image(20, 16, {200, 50, 0, 255}), (dir_.path() / "s.png").string()));
  auto sprite = DisplayHelpers::newMaskedSprite("mask.png", "head.png");
  const pf::Image& out = sprite->getTexture()->image();
  ASSERT_EQ(out.width(), 20);
  ASSERT_EQ(out.height(), 20);
  EXPECT_EQ(out.pixel(5, 10), (pf::Image::Pixel{200, 50, 0, 255}));
  EXPECT_EQ(out.pixel(15, 10).a, 0);
  // The picture is 16 high in a mask of 20 and sits at the bottom, so the top four rows get none
  // of it. There the mask's own white and its alpha of 200 remain.
  EXPECT_EQ(out.pixel(15, 1), (pf::Image::Pixel{255, 255, 255, 200}));  // bottom-aligned picture
}

TEST_F(DisplayHelpersTest, AnimationsAreBuiltOnceFromNumberedFrames) {
  std::string frames;
  for (int i = 1; i <= 9; ++i) frames += frame("anims_btn_grow_0" + std::to_string(i) + ".png");
  writeAtlasImage("anims.png", {1, 1, 1, 255});
  writeAtlasPlist("anims.plist", frames);
  pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("anims.plist", "anims.png");
  // Capturing starts after the atlas is loaded, so a line in the log could only come from the
  // animation calls.
  testsupport::LogCapture log;
  auto anim = DisplayHelpers::addAnimationCache("anims_btn_grow", "_%02d", 1, 9, 0.05f, true);
  ASSERT_EQ(anim->getFrames().size(), 9u);
  auto& frameCache = pf::SpriteFrameCache::getInstance();
  // The last argument reverses the order: frame 9 comes first and frame 1 last.
  EXPECT_EQ(anim->getFrames().front(), frameCache.getSpriteFrameByName("anims_btn_grow_09.png"));
  EXPECT_EQ(anim->getFrames().back(), frameCache.getSpriteFrameByName("anims_btn_grow_01.png"));
  EXPECT_FLOAT_EQ(anim->getDelayPerUnit(), 0.05f);
  // The name alone decides: a known name returns the stored animation and ignores the other
  // arguments, here a different pattern, an empty range from 3 to 2 and another delay.
  EXPECT_EQ(DisplayHelpers::addAnimationCache("anims_btn_grow", "_%d", 3, 2, 1.0f, false), anim);
  EXPECT_EQ(pf::AnimationCache::getInstance().getAnimation("anims_btn_grow"), anim);
  EXPECT_TRUE(log.lines.empty());

  const std::pair<const char*, const char*> patterns[] = {
      {"_%02d", "_07"}, {"_%d", "_7"}, {"-%3d", "-  7"}, {"_%s", "_%s"}, {"%%_%d_%d", "%_7_%d"}, {"", ""}};
  // Only the first %d is filled in, with its width and zero padding: "%%_%d_%d" gives "%_7_%d". A
  // %% becomes one percent sign, and a pattern with %s comes back unchanged.
  for (const auto& [pattern, name] : patterns) EXPECT_EQ(DisplayHelpers::formatFrameIndex(pattern, 7), name);
}

// Callers have to expect null here and do without the view.
TEST_F(DisplayHelpersTest, NoWebViewOnTheDesktop) { EXPECT_EQ(DisplayHelpers::newWebView(), nullptr); }

}  // namespace
}  // namespace mj
