/*
 * Runs the frame and texture caches on small atlases that the tests write themselves, so that each
 * expected rectangle, pixel and log line is known. The usual path is a PNG and a property list on
 * disk, a load into the frame cache, then a lookup by name, and in the drawing tests a sprite
 * captured into an image. Both caches are reached through shared instances, so tests that load the
 * same names repeatedly reset the frame cache in between. Failure tests count log lines as well as
 * results, and background loads are driven by stepping the director by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/render/AtlasFixture.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TileFace.h"

namespace pf {
namespace {

class FrameCacheTest : public testsupport::RenderFixture {
 protected:
  // A 64×32 atlas: an upright 20×10 picture (left half red, right half blue) at (0, 0), and the same
  // picture stored a quarter turn clockwise (10 wide, 20 tall) at (30, 0).
  void writeAtlas(const std::string& name) {
    Image atlas(64, 32);
    atlas.fillRect(0, 0, 10, 10, {255, 0, 0, 255});
    atlas.fillRect(10, 0, 10, 10, {0, 0, 255, 255});
    atlas.fillRect(30, 0, 10, 10, {255, 0, 0, 255});   // upright left half: top of the stored column
    atlas.fillRect(30, 10, 10, 10, {0, 0, 255, 255});  // upright right half: bottom
    // The scratch file only serves the PNG encoding; the atlas that the cache loads is the one
    // written under the given name.
    writeFile(name, testsupport::pngBytes(atlas, (dir_.path() / "scratch.png").string()));
  }
};

// Each format spells the same facts with its own keys, so one loop can compare them all against
// the same getters. The loop leaves the format 3 atlas loaded, and the checks after it rely on
// that.
TEST_F(FrameCacheTest, ReadsEveryAtlasFormat) {
  writeAtlas("atlas.png");
  struct Case {
    int format;
    std::string frame;
    // The size is that of the upright picture, even for a turned frame: format 2 gives 20×10 at
    // (30, 0), while the atlas stores those pixels 10 wide and 20 tall.
    Rect rect;
    bool rotated;
    Vec2 offset;
    // Format 0 may carry a negative original size, and the sign is dropped: originalHeight -6 is
    // expected as 6.
    Size original;
  } cases[] = {
      {0,
       "<key>a.png</key><dict><key>x</key><real>1</real><key>y</key><real>2</real><key>width</key><real>3</real>"
       "<key>height</key><real>4</real><key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>"
       "<key>originalWidth</key><real>5</real><key>originalHeight</key><real>-6</real></dict>",
       Rect(1, 2, 3, 4), false, Vec2(0.5f, -1), Size(5, 6)},
      {1,
       "<key>a.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string><key>offset</key><string>{0,0}</string>"
       "<key>sourceSize</key><string>{3,4}</string></dict>",
       Rect(1, 2, 3, 4), false, Vec2(), Size(3, 4)},
      {2,
       "<key>a.png</key><dict><key>frame</key><string>{{30,0},{20,10}}</string><key>rotated</key><true/>"
       "<key>offset</key><string>{1,-2}</string><key>sourceSize</key><string>{24,16}</string></dict>",
       Rect(30, 0, 20, 10), true, Vec2(1, -2), Size(24, 16)},
      {3,
       "<key>a.png</key><dict><key>textureRect</key><string>{{0,0},{20,10}}</string><key>textureRotated</key>"
       "<false/><key>spriteOffset</key><string>{0,0}</string><key>spriteSourceSize</key><string>{20,10}</string>"
       "<key>aliases</key><array><string>alias.png</string></array></dict>",
       Rect(0, 0, 20, 10), false, Vec2(), Size(20, 10)},
  };
  for (const auto& c : cases) {
    // Every pass reuses the names atlas.plist and a.png, so the frames of the previous format must
    // go first, or a lookup could be answered by an old one.
    SpriteFrameCache::reset();
    writeFile("atlas.plist", testsupport::atlasPlist(c.frame, c.format, "atlas.png"));
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("atlas.plist")) << c.format;
    auto f = SpriteFrameCache::getInstance().getSpriteFrameByName("a.png");
    ASSERT_TRUE(f) << c.format;
    EXPECT_EQ(f->getRect(), c.rect) << c.format;
    EXPECT_EQ(f->isRotated(), c.rotated) << c.format;
    EXPECT_EQ(f->getOffset(), c.offset) << c.format;
    EXPECT_EQ(f->getOriginalSize(), c.original) << c.format;
    EXPECT_FALSE(f->isPlaceholder());
    // The frame refers to the whole 64-wide atlas texture and not to a cut-out copy; the rectangle
    // alone selects its part.
    EXPECT_EQ(f->getTexture()->width(), 64);
  }
  // An alias is a second name for the same record, so it must be found after the load and vanish
  // together with a.png when the atlas is removed.
  EXPECT_TRUE(SpriteFrameCache::getInstance().getSpriteFrameByName("alias.png"));
  EXPECT_TRUE(SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("atlas.plist"));
  SpriteFrameCache::getInstance().removeSpriteFramesFromFile("atlas.plist");
  EXPECT_FALSE(SpriteFrameCache::getInstance().getSpriteFrameByName("a.png"));
  EXPECT_FALSE(SpriteFrameCache::getInstance().getSpriteFrameByName("alias.png"));
  EXPECT_FALSE(SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("atlas.plist"));
}

// Two screens' atlases that both define "shared.png" (a at x 0, b at x 30, c at x 40): unloading one
// leaves the name to the atlas still loaded, the latest loaded first; the other names go with their atlas.
TEST_F(FrameCacheTest, UnloadingAnAtlasKeepsTheNamesAnotherLoadedAtlasDefines) {
  writeAtlas("atlas.png");
  // Gives both names of an atlas the same rectangle, so the x of a frame tells which atlas it came
  // from: atlasAt(30, "b_own.png") places shared.png at {{30,0},{10,10}}.
  const auto atlasAt = [](int x, const std::string& own) {
    const std::string rect = "<string>{{" + std::to_string(x) + ",0},{10,10}}</string>";
    return testsupport::atlasPlist("<key>shared.png</key><dict><key>frame</key>" + rect + "</dict><key>" + own +
                                       "</key><dict><key>frame</key>" + rect + "</dict>",
                                   2, "atlas.png");
  };
  writeFile("a.plist", atlasAt(0, "a_own.png"));
  writeFile("b.plist", atlasAt(30, "b_own.png"));
  writeFile("c.plist", atlasAt(40, "c_own.png"));
  struct Case {
    const char* what;
    // Both lists are worked through in order. With a, b, c loaded, shared.png shows x 40; removing
    // c uncovers b's 30, and removing a afterwards changes nothing. Loading a twice still counts
    // as one load, so a single removal leaves no frame.
    std::vector<std::string> loaded, removed;
    float sharedX;  // the x of the frame that "shared.png" shows, or -1 for none
  } cases[] = {
      {"the later loaded is removed", {"a", "b"}, {"b"}, 0},
      {"the earlier loaded is removed", {"a", "b"}, {"a"}, 30},
      {"the middle one of three is removed", {"a", "b", "c"}, {"b"}, 40},
      {"the latest goes, then the earliest", {"a", "b", "c"}, {"c", "a"}, 30},
      {"all are removed", {"a", "b"}, {"a", "b"}, -1},
      {"one atlas loaded twice, removed once", {"a", "a"}, {"a"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteFrameCache::reset();
    auto& cache = SpriteFrameCache::getInstance();
    for (const auto& name : c.loaded) ASSERT_TRUE(cache.addSpriteFramesWithFile(name + ".plist"));
    for (const auto& name : c.removed) cache.removeSpriteFramesFromFile(name + ".plist");
    const SpriteFramePtr shared = cache.getSpriteFrameByName("shared.png");
    if (c.sharedX < 0) {
      EXPECT_FALSE(shared);
    } else {
      ASSERT_TRUE(shared);
      EXPECT_EQ(shared->getRect().origin.x, c.sharedX);
    }
    // A name that only one atlas defines has nothing to fall back on, so it must be missing
    // exactly when its atlas was removed.
    for (const auto& name : c.loaded) {
      const bool gone = std::find(c.removed.begin(), c.removed.end(), name) != c.removed.end();
      EXPECT_EQ(cache.getSpriteFrameByName(name + "_own.png") == nullptr, gone) << name;
    }
  }

  // A frame a caller put under the name since stays when the atlas goes.
  SpriteFrameCache::reset();
  auto& cache = SpriteFrameCache::getInstance();
  ASSERT_TRUE(cache.addSpriteFramesWithFile("a.plist"));
  // This frame comes from no property list. Removing a.plist must therefore compare the frame now
  // held under shared.png with the one the atlas supplied; erasing by name alone would lose the
  // caller's frame.
  const SpriteFramePtr own = SpriteFrame::create(TextureCache::getInstance().addImage("atlas.png"), Rect(1, 1, 2, 2));
  cache.addSpriteFrame(own, "shared.png");
  cache.removeSpriteFramesFromFile("a.plist");
  EXPECT_EQ(cache.getSpriteFrameByName("shared.png"), own);
}

// The same picture is drawn from its upright and its turned copy, and both must give the same
// pixels. The flipped turned case shows that mirroring applies to the upright picture: mirroring
// the stored column from side to side would change nothing, because its red lies above its blue.
TEST_F(FrameCacheTest, TurnedFramesDrawUprightAndFlip) {
  writeAtlas("atlas.png");
  writeFile("atlas.plist",
            testsupport::atlasPlist("<key>up.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string>"
                                    "<key>rotated</key><false/></dict>"
                                    "<key>turned.png</key><dict><key>frame</key><string>{{30,0},{20,10}}</string>"
                                    "<key>rotated</key><true/></dict>",
                                    2, "atlas.png"));
  ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("atlas.plist"));
  struct Case {
    const char* frame;
    bool flipX;
    Image::Pixel left, right;
  } cases[] = {
      {"up.png", false, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"turned.png", false, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"turned.png", true, {0, 0, 255, 255}, {255, 0, 0, 255}},
      {"up.png", true, {0, 0, 255, 255}, {255, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    // The leading # makes the sprite look up a cached frame by name instead of loading an image
    // file.
    auto sprite = Sprite::create(std::string("#") + c.frame);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setFlippedX(c.flipX);
    // At scale 2 the 20×10 sprite covers the whole 40×20 capture when centred at (20, 10). The
    // colours then meet at x 20, and the samples at x 8 and 32 lie well inside each half, where
    // blending at the edge cannot reach them.
    sprite->setScale(2);
    sprite->setPosition(20, 10);
    const Image img = ScreenCapture::captureNode(*sprite, 40, 20);
    EXPECT_EQ(img.pixel(8, 10), c.left) << c.frame << c.flipX;
    EXPECT_EQ(img.pixel(32, 10), c.right) << c.frame << c.flipX;
  }
}

// The content size is the untrimmed 30×20, so layout is the same as if nothing had been trimmed.
// The box centre is x 15, the offset moves the square's centre to 20, and half its width on either
// side gives 15 to 25.
TEST_F(FrameCacheTest, TrimmedFramesKeepTheirUntrimmedBox) {
  writeAtlas("atlas.png");
  // The red 10×10 square, trimmed out of a 30×20 picture and lying 5 points right of its centre.
  writeFile("atlas.plist",
            testsupport::atlasPlist("<key>t.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string>"
                                    "<key>offset</key><string>{5,0}</string><key>sourceSize</key>"
                                    "<string>{30,20}</string></dict>",
                                    2, "atlas.png"));
  ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("atlas.plist"));
  auto sprite = Sprite::create("#t.png");
  EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
  // With the anchor at the corner, the box fills the capture exactly and pixel x equals box x. Row
  // 10 is the middle of the box, so it crosses the square whichever way y runs.
  sprite->setAnchorPoint(Vec2());
  const Image img = ScreenCapture::captureNode(*sprite, 30, 20);
  EXPECT_EQ(img.pixel(19, 10).r, 255);  // x 15..25 holds the square
  EXPECT_EQ(img.pixel(12, 10).r, 0);
  EXPECT_EQ(img.pixel(26, 10).r, 0);
}

TEST_F(FrameCacheTest, MissingOrBrokenAtlasesFailWithOneLine) {
  // Lines add up over the whole test, so each later count includes the earlier failures.
  testsupport::LogCapture log;
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("none.plist"));
  writeFile("bad.plist", "<plist><dict><key>frames</key>");
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("bad.plist"));
  // Well-formed, unlike the file before it, but without a frames entry, which is a failure too and
  // not an empty atlas.
  writeFile("noframes.plist", "<plist><dict/></plist>");
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("noframes.plist"));
  EXPECT_EQ(log.lines.size(), 3u);

  // Without its image an atlas adds no frames: each one shows its own stand-in, tiles their faces.
  writeFile("tiles.plist", testsupport::atlasPlist("<key>majiang_1_5wan.png</key><dict><key>frame</key>"
                                                   "<string>{{0,0},{60,84}}</string></dict>",
                                                   2, "tiles_missing.png"));
  // The property list itself is valid here; the missing image alone makes the load fail, and no
  // frame may stay behind pointing at a texture that does not exist.
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("tiles.plist"));
  EXPECT_FALSE(SpriteFrameCache::getInstance().getSpriteFrameByName("majiang_1_5wan.png"));
  EXPECT_EQ(log.lines.size(), 4u);  // the image
}

TEST_F(FrameCacheTest, MissingFramesBecomePlaceholdersOrTileFacesLoggedOnce) {
  testsupport::LogCapture log;
  auto& cache = SpriteFrameCache::getInstance();
  auto a = cache.getSpriteFrameOrPlaceholder("btn_close.png");
  auto b = cache.getSpriteFrameOrPlaceholder("btn_close.png");
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a->isPlaceholder());
  EXPECT_FALSE(cache.getSpriteFrameByName("btn_close.png"));  // a stand-in is no real frame
  // A tile's name gets a drawn face instead of the plain placeholder, in the default tile size
  // because no atlas gives one.
  auto tile = cache.getSpriteFrameOrPlaceholder("majiang_2_zhong.png");
  EXPECT_EQ(tile->getOriginalSize(), Size(TileFace::kDefaultWidth, TileFace::kDefaultHeight));
  EXPECT_EQ(tile->getTexture()->image().pixel(30, 42).r > 150, true);  // the red 中
  // One line for each missing name: the repeated request and the plain lookup of btn_close.png add
  // none.
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(FrameCacheTest, TexturesAreSharedAndMissingFilesGiveOnePlaceholder) {
  testsupport::LogCapture log;
  writeFile("img/a.png", testsupport::pngBytes(Image(4, 4, {1, 2, 3, 255}), (dir_.path() / "s.png").string()));
  auto& cache = TextureCache::getInstance();
  auto a = cache.addImage("img/a.png");
  EXPECT_EQ(a, cache.addImage("img/a.png"));
  EXPECT_EQ(a->width(), 4);
  EXPECT_FALSE(a->isPlaceholder());
  EXPECT_EQ(cache.getTextureForKey("img/a.png"), a);

  writeFile("img/broken.png", "not a png");
  EXPECT_TRUE(cache.addImage("img/broken.png")->isPlaceholder());
  auto missing = cache.addImage("img/none.png");
  EXPECT_TRUE(missing->isPlaceholder());
  EXPECT_EQ(missing, cache.addImage("img/none.png"));
  // One line for the unreadable file and one for the absent file; the second request for
  // img/none.png is answered from the cache in silence.
  EXPECT_EQ(log.lines.size(), 2u);

  // The test's own pointers have to go first, since a texture held outside the cache is still in
  // use. After that the cache is the sole holder, and placeholders are released like real
  // textures.
  a.reset();
  missing.reset();
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.count(), 0u);
}

TEST_F(FrameCacheTest, BackgroundLoadsCompleteOnTheMainThreadInALaterFrame) {
  writeFile("big.png", testsupport::pngBytes(Image(256, 256, {9, 9, 9, 255}), (dir_.path() / "s.png").string()));
  auto& cache = TextureCache::getInstance();
  // The callbacks fill this from inside mainLoopStep, on the test's own thread, so it needs no
  // lock.
  std::vector<TexturePtr> got;
  cache.addImageAsync("big.png", [&](const TexturePtr& t) { got.push_back(t); });
  cache.addImageAsync("big.png", [&](const TexturePtr& t) { got.push_back(t); });  // joins the same load
  cache.addImageAsync("none.png", [&](const TexturePtr& t) { got.push_back(t); });
  EXPECT_TRUE(got.empty());
  // Waits until the background work is done but delivers nothing; the callbacks run only in the
  // next step of the main loop.
  cache.waitForAsyncLoads();
  EXPECT_TRUE(got.empty());  // still waiting for the frame
  Director::getInstance().mainLoopStep(1.0f / 60);
  // Three requests give three answers, though two of them shared one load. The answers come in
  // request order, so the placeholder for none.png is last.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0]->width(), 256);
  EXPECT_EQ(got[0], got[1]);
  // A direct load afterwards returns the same texture, so the background result went into the
  // cache.
  EXPECT_EQ(got[0], cache.addImage("big.png"));
  EXPECT_TRUE(got[2]->isPlaceholder());

  // A texture already cached still answers in a later frame, not inside the call.
  bool answered = false;
  // Callers can thus rely on the callback never running before addImageAsync has returned, whether
  // or not the texture was cached.
  cache.addImageAsync("big.png", [&](const TexturePtr&) { answered = true; });
  EXPECT_FALSE(answered);
  Director::getInstance().mainLoopStep(1.0f / 60);
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace pf
