// The bag's item pictures from the local hall server: the pictures its tables name, drawn by the
// hall server's generator into its folder, are downloaded by the client and drawn in the cells; a
// name no table gives is not served and leaves the default icon.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/hall/HallPictures.h"
#include "platform/render/TextureCache.h"
#include "services/network/BuildConfig.h"
#include "services/network/DownloadManager.h"
#include "support/PollUntil.h"
#include "support/ScreenBox.h"
#include "support/TempDir.h"
#include "ui/views/bag/BagScreenFixture.h"

namespace mj::fixture {
namespace {

class BagHallPicturesTest : public BagScreenFixture {
 protected:
  // Draws the hall server's pictures into the folder and points the client's icon addresses at them.
  void serve(const HallPictures& pictures, const testsupport::TempDir& folder) {
    ASSERT_EQ(pictures.write(folder.path()), std::vector<std::string>{});
    server->servePictures(folder.path());
    buildConfig().IconBaseUrl = "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/qymj/res/";
    DownloadManager::reset();
  }
  void pump() {
    server->poll(1);
    pf::TextureCache::getInstance().waitForAsyncLoads();
    frame(1.0f / 64);
  }
  // The drawn picture is the served one: a square of the generator's size, not the default's frame.
  static bool servedShown(const NetImage& image) {
    const auto& sprite = image.getSprite();
    return sprite && sprite->isVisible() && sprite->getContentSize() == pf::Size(130, 130);
  }
};

// The pixels of a screenshot inside a box that pass a test, and how many of them touch a pixel of
// the colour (within one pixel).
struct Ink {
  int drawn = 0;
  int touching = 0;
};

bool near(const pf::Image::Pixel& p, const pf::Color3B& c, int tolerance) {
  return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

template <typename Test>
Ink inkTouching(const pf::Image& shot, const pf::Rect& box, const pf::Color3B& colour, Test isInk) {
  Ink ink;
  auto at = [&](int x, int y) { return shot.pixel(x, shot.height() - 1 - y); };
  for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
    for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
      if (!isInk(at(x, y))) continue;
      ++ink.drawn;
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) touches = touches || near(at(x + dx, y + dy), colour, 24);
      ink.touching += touches;
    }
  }
  return ink;
}

TEST_F(BagHallPicturesTest, TheHallServersPicturesOfTheItemTableAreDownloadedAndDrawnInTheCells) {
  testsupport::TempDir folder;
  const HallPictures pictures;
  ASSERT_NO_FATAL_FAILURE(serve(pictures, folder));
  // An item of a row that names a picture no table of the server names.
  extraRows = pf::Table::array({{{"id", 3190}, {"type", 30}, {"qa", 1}, {"level", 1}, {"name", "手"}, {"ver", 1},
                                 {"icon", "icon_item_unnamed.png"}}});
  for (int id : {3001, 7001, 3190}) script->setCount(kOwn, id, 2);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());

  struct Case {
    int itemId;
    std::string picture;
    bool served;
  };
  const std::vector<Case> cases = {
      {3001, "icon_item_3001.png", true},
      {7001, "icon_item_7001.png", true},
      {3190, "icon_item_unnamed.png", false},
  };
  auto pump = [&] { this->pump(); };
  auto asked = [&](const std::string& name) {
    const auto& names = server->picturesAsked();
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  ASSERT_TRUE(testsupport::pollUntil(
      [&] { return std::all_of(cases.begin(), cases.end(), [&](const Case& c) { return asked(c.picture); }); }, pump))
      << testing::PrintToString(server->picturesAsked()) << testing::PrintToString(gridIds());
  auto defaultShown = [](const NetImage& image) {
    const auto& sprite = image.getSprite();
    const auto frame = image.getDefaultSpriteFrame();
    return sprite && frame && sprite->getTexture() == frame->getTexture() && sprite->getSpriteFrame()->getRect() == frame->getRect();
  };
  ASSERT_TRUE(testsupport::pollUntil([&] { return servedShown(*cellOf(3001)->getItemNode()->getIconImage()); }, pump));
  for (int i = 0; i < 30; ++i) pump();  // every answer has long arrived
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    const BagItemCellPtr cell = cellOf(c.itemId);
    ASSERT_NE(cell, nullptr);
    const NetImage& image = *cell->getItemNode()->getIconImage();
    EXPECT_EQ(image.getUrl(), "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/qymj/res/icon_img/" + c.picture);
    EXPECT_EQ(pictures.entries().contains(c.picture), c.served);
    EXPECT_EQ(servedShown(image), c.served);
    EXPECT_EQ(defaultShown(image), !c.served);
  }
  testsupport::screenshot("bag_hall_pictures");
}

// The fragment's square: its name along the top and its count in the corner stand inside the quality
// frame, neither running under it.
TEST_F(BagHallPicturesTest, AFragmentsNameAndCountStandInsideItsSquaresFrame) {
  testsupport::TempDir folder;
  const HallPictures pictures;
  ASSERT_NO_FATAL_FAILURE(serve(pictures, folder));
  constexpr int kFragment = 5003;  // 纤细的手(碎片), the longest name of the catalogue's fragments
  script->setCount(kOwn, kFragment, 5);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  ASSERT_NE(cellOf(kFragment), nullptr);
  const ItemNode& icon = *cellOf(kFragment)->getItemNode();
  ASSERT_TRUE(testsupport::pollUntil([&] { return servedShown(*icon.getIconImage()); }, [&] { pump(); }));
  for (int i = 0; i < 10; ++i) pump();
  const pf::Image shot = testsupport::screenshot("bag_fragment_square");
  ASSERT_TRUE(icon.getFrameSprite()->isVisible());
  const pf::Color3B frameColour = icon.getFrameSprite()->getColor();
  const pf::Rect square = testsupport::screenBox(icon);
  // From the middle up to just under the frame's top corners.
  const pf::Rect nameBand(square.getMinX(), square.getMidY() + square.size.height * 0.15f, square.size.width,
                          square.size.height * 0.27f);
  const Ink name = inkTouching(shot, nameBand, frameColour, [](const pf::Image::Pixel& p) { return near(p, {96, 40, 10}, 40); });
  const Ink count = inkTouching(shot, testsupport::screenBox(*icon.getCountLabel()), frameColour,
                                [](const pf::Image::Pixel& p) { return p.r > 235 && p.g > 235 && p.b > 235; });
  EXPECT_GT(name.drawn, 30) << "the name is drawn";
  EXPECT_EQ(name.touching, 0) << "the name runs under the frame";
  EXPECT_GT(count.drawn, 10) << "the count is drawn";
  EXPECT_EQ(count.touching, 0) << "the count runs under the frame";
}

}  // namespace
}  // namespace mj::fixture
