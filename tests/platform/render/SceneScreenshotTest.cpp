#include <gtest/gtest.h>

#include <set>

#include "platform/base/LogCapture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/render/TileFace.h"
#include "platform/render/RenderFixture.h"
#include "support/Screenshot.h"

namespace pf {
namespace {

using SceneScreenshotTest = testsupport::RenderFixture;

constexpr Color4B kFelt(30, 100, 60, 255);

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
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(kFelt));

  auto missing = Sprite::create("res/image/bg_missing_banner.png");
  missing->setPosition(200, 520);
  scene->addChild(missing);

  auto label = Label::createWithSystemFont("东南西北中发白", "Arial", 48);
  label->enableOutline(Color4B(0, 0, 0, 255), 2);
  label->setPosition(569, 420);
  scene->addChild(label);

  // A hand of tiles by their frame names, none of which is in any atlas.
  const char* hand[] = {"1wan", "2wan", "3wan", "5tiao", "6tiao", "7tiao", "9tong", "9tong",
                        "dong", "nan", "zhong", "fa", "baiban", "meihua"};
  float x = 569 - 7 * 62 + 31;
  for (const char* icon : hand) {
    auto tile = Sprite::create(std::string("#majiang_1_") + icon + ".png");
    tile->setPosition(x, 200);
    scene->addChild(tile);
    x += 62;
  }
  Director::getInstance().runWithScene(scene);
  Director::getInstance().mainLoopStep(1.0f / 60);

  const Image shot = testsupport::screenshot("table_scene");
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
  EXPECT_EQ(static_cast<int>(scene->getChildren().back()->getContentSize().width), TileFace::kDefaultWidth);
  const auto ivory = shot.pixel(569 - 7 * 62 + 31 - 25, 640 - 200);
  EXPECT_GT(ivory.r, 230);
  EXPECT_GT(ivory.g, 230);

  // One log line per missing picture, however often it is drawn.
  int banner = 0;
  for (const auto& line : log.lines) banner += line.find("bg_missing_banner") != std::string::npos;
  EXPECT_EQ(banner, 1);
}

}  // namespace
}  // namespace pf
