#include <gtest/gtest.h>

#include <set>

#include "platform/base/LogCapture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/TileFace.h"
#include "platform/render/AtlasFixture.h"
#include "platform/render/RenderFixture.h"
#include "support/DrawnScreen.h"
#include "support/TempDir.h"
#include "support/TableScene.h"

namespace pf {
namespace {

using SceneScreenshotTest = testsupport::RenderFixture;

constexpr Color4B kFelt = testsupport::TableScene::kFelt;

// Pixels of the picture inside a world rectangle (y up) that differ from a colour.
int differingPixels(const Image& img, const Rect& world, const Color4B& c) {
  int n = 0;
  for (int y = static_cast<int>(world.getMinY()); y < static_cast<int>(world.getMaxY()); ++y)
    for (int x = static_cast<int>(world.getMinX()); x < static_cast<int>(world.getMaxX()); ++x) {
      const auto p = img.pixel(x, img.height() - 1 - y);
      if (p.r != c.r || p.g != c.g || p.b != c.b) ++n;
    }
  return n;
}

TEST_F(SceneScreenshotTest, TableSceneRendersHeadlessWithPlaceholderTextAndTiles) {
  testsupport::LogCapture log;
  testsupport::TableScene table;
  const auto& label = table.title;
  const auto& missing = table.banner;
  Director::getInstance().runWithScene(table.scene);
  Director::getInstance().mainLoopStep(1.0f / 60);

  // This scene draws missing pictures on purpose: its frame is kept without refusing them.
  testsupport::DrawnScreen drawn = testsupport::drawRunningScene();
  drawn.image.savePng((testsupport::testOutputDir() / "table_scene.png").string());
  const Image& shot = drawn.image;
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);

  std::set<std::uint32_t> colours;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x2 = 0; x2 < shot.width(); x2 += 3) {
      const auto p = shot.pixel(x2, y);
      colours.insert(p.r << 16 | p.g << 8 | p.b);
    }
  EXPECT_GT(colours.size(), 50u) << "the picture is blank";

  const Rect labelBox = label->getBoundingBox();
  EXPECT_GT(labelBox.size.width, 7 * 40);
  EXPECT_GT(differingPixels(shot, labelBox, kFelt), labelBox.size.width * labelBox.size.height / 10)
      << "nothing drawn under the label";
  EXPECT_GT(differingPixels(shot, missing->getBoundingBox(), kFelt), 1000) << "placeholder missing";
  EXPECT_EQ(missing->getContentSize().height, 64);
  EXPECT_TRUE(missing->getTexture()->isPlaceholder());

  // The tiles are faces drawn from the font, not generic placeholders.
  EXPECT_EQ(static_cast<int>(table.tiles.back()->getContentSize().width), TileFace::kDefaultWidth);
  const auto ivory = shot.pixel(static_cast<int>(testsupport::TableScene::kFirstTileX) - 25,
                                640 - static_cast<int>(testsupport::TableScene::kTileY));
  EXPECT_GT(ivory.r, 230);
  EXPECT_GT(ivory.g, 230);

  // One log line per missing picture, however often it is drawn.
  int banner = 0;
  for (const auto& line : log.lines) banner += line.find("bg_missing_banner") != std::string::npos;
  EXPECT_EQ(banner, 1);

  // The frame names the stand-ins it drew (the tiles' faces stand in for their missing atlas); the
  // label is none, and a hidden stand-in is not drawn.
  std::set<std::string> standIns;
  for (const auto& tile : table.tiles) standIns.insert(tile->getTexture()->key());
  EXPECT_EQ(standIns.size(), 13u) << "the hand holds one pair";
  missing->setVisible(false);
  EXPECT_EQ(testsupport::drawRunningScene().placeholders, standIns);
  missing->setVisible(true);
  standIns.insert(missing->getTexture()->key());
  EXPECT_EQ(testsupport::drawRunningScene().placeholders, standIns);
}

TEST_F(SceneScreenshotTest, FramesFollowTheScalePolicy) {
  struct Case {
    Size frame;
    ResolutionPolicy policy;
    int barRows;  // black rows above and below the design area
    Vec2 probe;   // a frame pixel (y down) that the design's top-right corner lands on
  } cases[] = {
      {{2276, 1280}, ResolutionPolicy::FixedWidth, 0, {2270, 5}},   // scale 2
      {{1280, 640}, ResolutionPolicy::FixedHeight, 0, {1275, 5}},   // wider: the width grows
      {{1138, 800}, ResolutionPolicy::ShowAll, 80, {1130, 85}},     // letter-boxed
  };
  for (const auto& c : cases) {
    Director::reset();
    auto& director = Director::getInstance();
    director.setFrameSize(c.frame);
    director.setDesignSize(Size(1138, 640), c.policy);
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(kFelt));
    director.runWithScene(scene);
    const Image shot = ScreenCapture::captureRunningScene();
    ASSERT_EQ(shot.width(), static_cast<int>(c.frame.width));
    ASSERT_EQ(shot.height(), static_cast<int>(c.frame.height));
    const auto p = shot.pixel(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y));
    EXPECT_EQ(p.g, kFelt.g) << static_cast<int>(c.policy);
    if (c.barRows > 0) {
      EXPECT_EQ(shot.pixel(500, c.barRows - 1).g, 0);
      EXPECT_EQ(shot.pixel(500, shot.height() - c.barRows).g, 0);
      EXPECT_EQ(shot.pixel(500, c.barRows).g, kFelt.g);
    }
  }
}

// The screenshot check refuses a stretched picture that shows a thin line of what lies beneath
// where two of its slices meet, across or down, however faint: here probe pictures, 100 × 68 with
// their slices meeting before rows 22 and 46 and columns 33 and 67, with such a line left out of
// their art. A line elsewhere in the picture, a band wider than a pixel, or a line drawn
// over the picture by another node is not a seam of its own.
TEST_F(SceneScreenshotTest, TheScreenshotCheckRefusesASeamBetweenSlices) {
  const Image::Pixel blue{40, 90, 200, 255};
  const struct {
    const char* what;
    int x, y, w, h;
    std::uint8_t alpha;  // of the line left in the art
    bool refused;
  } probes[] = {
      {"whole", 0, 0, 0, 0, 255, false},
      {"a clear line where the first slices meet", 0, 22, 100, 1, 0, true},
      {"a clear line where the last slices meet, a pixel off", 0, 47, 100, 1, 0, true},
      {"a clear line down a column edge", 33, 0, 1, 68, 0, true},
      {"a faint line", 0, 22, 100, 1, 200, true},
      {"a line in the middle of a slice", 0, 34, 100, 1, 0, false},
      {"a band two pixels high", 0, 22, 100, 2, 0, false},
      {"a line across a third of the picture", 0, 22, 30, 1, 0, false},
  };
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.what);
    if (&probe != probes) {  // a fresh engine for each
      TearDown();
      SetUp();
    }
    Image art(100, 68, blue);
    art.fillRect(probe.x, probe.y, probe.w, probe.h, {blue.r, blue.g, blue.b, probe.alpha});
    const std::string file = std::string("key") + std::to_string(&probe - probes) + ".png";
    writeFile(file, testsupport::pngBytes(art, (dir_.path() / "s.png").string()));
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(250, 244, 226, 255)));
    auto key = Scale9Sprite::create(file, Rect(33, 22, 34, 24));
    key->setAnchorPoint(Vec2());
    key->setPosition(300.5f, 200.4f);  // the slices meet between whole pixels
    scene->addChild(key);
    // A grid line drawn over it is the screen's own.
    auto grid = LayerColor::create(Color4B(250, 244, 226, 255), 100, 1);
    grid->setPosition(300.5f, 245);
    scene->addChild(grid);
    Director::getInstance().runWithScene(scene);
    Director::getInstance().mainLoopStep(1.0f / 60);
    const testsupport::DrawnScreen drawn = testsupport::drawRunningScene();
    drawn.image.savePng((testsupport::testOutputDir() / ("seam_probe_" + std::to_string(&probe - probes) + ".png")).string());
    EXPECT_EQ(drawn.seamedStretches, probe.refused ? std::set<std::string>{key->getSpriteFrame()->getTexture()->key()}
                                                   : std::set<std::string>{});
  }
}

// A stretched picture turned a quarter or a half turn (a speech bubble turned towards its head)
// covers its box whole: its slices meet on one pixel line, with no line of what lies beneath, at
// positions and sizes between whole pixels and at a head's scale.
TEST_F(SceneScreenshotTest, ATurnedStretchedPictureShowsNoSeam) {
  const Image::Pixel blue{40, 90, 200, 255};
  const struct {
    float rotation, scale;
    Size size;
  } cases[] = {
      {90, 1, {87, 184}}, {270, 1, {87, 184}}, {90, 0.85f, {72, 184}}, {270, 0.95f, {72, 185}}, {180, 0.85f, {151, 87}},
  };
  writeFile("plate.png", testsupport::pngBytes(Image(64, 48, blue), (dir_.path() / "s.png").string()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    SCOPED_TRACE(c.scale);
    if (&c != cases) {  // a fresh engine for each
      TearDown();
      SetUp();
      writeFile("plate.png", testsupport::pngBytes(Image(64, 48, blue), (dir_.path() / "s.png").string()));
    }
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(kFelt));
    auto plate = Scale9Sprite::create("plate.png", Rect(35, 20, 1, 1));
    plate->setContentSize(c.size);
    plate->setRotation(c.rotation);
    plate->setScale(c.scale);
    plate->setPosition(400.5f, 300.25f);
    scene->addChild(plate);
    Director::getInstance().runWithScene(scene);
    Director::getInstance().mainLoopStep(1.0f / 60);
    const Image shot = testsupport::drawRunningScene().image;
    Rect box = plate->getBoundingBox();
    box = Rect(box.getMinX() + 2, box.getMinY() + 2, box.size.width - 4, box.size.height - 4);
    EXPECT_EQ(differingPixels(shot, box, {blue.r, blue.g, blue.b, 255}), 0);
  }
}

}  // namespace
}  // namespace pf
