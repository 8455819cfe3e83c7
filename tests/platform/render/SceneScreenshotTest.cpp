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
#include "support/Screenshot.h"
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

// The screenshot check refuses a stretched picture through whose box a thin line of what lies
// beneath runs where two of its slices meet, across or down, however faint; a line elsewhere in the
// box, or a band wider than a pixel, is the picture's own.
TEST_F(SceneScreenshotTest, TheScreenshotCheckRefusesASeamBetweenSlices) {
  const Image::Pixel blue{40, 90, 200, 255};
  writeFile("key.png", testsupport::pngBytes(Image(100, 68, blue), (dir_.path() / "s.png").string()));
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(250, 244, 226, 255)));
  auto key = Scale9Sprite::create("key.png");
  key->setAnchorPoint(Vec2());
  key->setPosition(300.5f, 200.4f);  // the slices meet between whole pixels
  scene->addChild(key);
  Director::getInstance().runWithScene(scene);
  Director::getInstance().mainLoopStep(1.0f / 60);
  const Image shot = testsupport::screenshot("seam_probe_drawn");
  ASSERT_EQ(testsupport::seamedStretches(*scene, shot), std::vector<std::string>{}) << "drawn whole";

  // The box spans pixels 301..400 across and 372..439 down (y down); its slices meet near rows 394
  // and 417 and near columns 334 and 367.
  const std::vector<std::string> refused{key->getSpriteFrame()->getTexture()->key()};
  const struct {
    const char* what;
    int x, y, w, h;
    Image::Pixel colour;
    bool refused;
  } probes[] = {
      {"the backdrop across the first slice edge", 301, 394, 100, 1, {250, 244, 226, 255}, true},
      {"the backdrop across the second, a pixel off", 301, 418, 100, 1, {250, 244, 226, 255}, true},
      {"the backdrop down a column edge", 334, 372, 1, 68, {250, 244, 226, 255}, true},
      {"a faint line", 301, 394, 100, 1, {48, 98, 210, 255}, true},
      {"a line in the middle of a slice", 301, 405, 100, 1, {250, 244, 226, 255}, false},
      {"a band two pixels high", 301, 394, 100, 2, {250, 244, 226, 255}, false},
      {"a line across a third of the box", 301, 394, 30, 1, {250, 244, 226, 255}, false},
  };
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.what);
    Image painted = shot;
    painted.fillRect(probe.x, probe.y, probe.w, probe.h, probe.colour);
    painted.savePng((testsupport::testOutputDir() / "seam_probe_painted.png").string());
    EXPECT_EQ(testsupport::seamedStretches(*scene, painted), probe.refused ? refused : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace pf
