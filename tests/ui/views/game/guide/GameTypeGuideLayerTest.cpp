/*
 * Opens the guide layer for configured game types and for a hand-made row, pages it through its
 * button handler, and watches the loaded pictures, the visible button and what the target hears.
 * Pictures load as pages are reached, and the handler that turns pages also finishes the guide on
 * the last one. A separate suite needs no scene: it decodes the page pictures from the source tree
 * and judges them by counting pixels.
 */
#include "ui/views/game/guide/GameTypeGuideLayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/GameTypeGuideConfig.h"
#include "services/models/guide/GuideManager.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "support/Screenshot.h"
#include "support/SourceTree.h"
#include "platform/render/Image.h"
#include "platform/render/TileFace.h"

namespace mj {
namespace {

struct GuideTarget : GameTypeGuideTarget {
  void guideFinishedOnClicked(int gameType) override { finished.push_back(gameType); }
  std::vector<int> finished;
};

class GameTypeGuideLayerTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    GameTypeGuideConfig().reload();
  }
  std::shared_ptr<GameTypeGuideLayer> guide(const pf::Table& row) {
    auto node = GameTypeGuideLayer::create(row);
    node->setTarget(target);
    scene_->addChild(node, 5);
    return node;
  }
  std::shared_ptr<GameTypeGuideLayer> guideOf(int gameType) {
    // A missing row is recorded as a failure, but EXPECT does not stop the test, so an empty table
    // goes on in its place.
    auto row = gMgr().getGuideManager()->getGameTypeGuideConfigById(gameType);
    EXPECT_TRUE(row) << gameType;
    return guide(row.value_or(pf::Table::object()));
  }
  // The pages that hold a picture so far.
  static int loadedPages(const GameTypeGuideLayer& node) {
    int loaded = 0;
    // A page exists before its picture does; the child with the picture tag is what marks it as
    // loaded.
    for (const auto& page : node.getPageView()->getPages()) loaded += page->getChildByTag(GameTypeGuideLayer::kPictureTag) ? 1 : 0;
    return loaded;
  }
  // Shared by the guides of a case, so finished gathers the ids of them all until it is cleared.
  std::shared_ptr<GuideTarget> target = std::make_shared<GuideTarget>();
};

TEST_F(GameTypeGuideLayerTest, EachVariantPagesThroughItsPicturesAndEndsOnTheLastButton) {
  struct Case {
    int gameType;
    // Numbers from the file names, not page indices: page 3 of game type 4 expects
    // scene_bg_xssm_08.jpg.
    std::vector<int> pictures;
  };
  const Case cases[] = {{5, {1, 2, 3, 4}}, {3, {5, 6, 7}}, {4, {5, 6, 8}}, {6, {5, 6, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    target->finished.clear();
    auto node = guideOf(c.gameType);
    const int total = static_cast<int>(c.pictures.size());
    ASSERT_EQ(node->getTotal(), total);
    ASSERT_EQ(node->getPageView()->getPages().size(), c.pictures.size());
    EXPECT_EQ(loadedPages(*node), 1) << "opening loads one picture";
    for (int page = 1; page <= total; ++page) {
      EXPECT_EQ(node->getPageNumLabel()->getString(), std::to_string(page) + "/" + std::to_string(total));
      char name[64];
      std::snprintf(name, sizeof name, "res/image/scene_bg/scene_bg_xssm_%02d.jpg", c.pictures[page - 1]);
      EXPECT_EQ(node->pictureName(node->getCurIndex(page)), name);
      const bool last = page == total;
      EXPECT_EQ(node->getContinuedBtn()->isVisible(), !last);
      if (last) {
        EXPECT_TRUE(node->getFinishedBtn()->isVisible());
      }
      if (!last) node->continuedBtnOnClicked();
      step(0.5f);
      // The page view counts from 0. With four pages, continuing from page 1 gives index 1, and on
      // page 4, where nothing is pressed, the index stays 3.
      EXPECT_EQ(node->getPageView()->getCurrentPageIndex(), static_cast<std::size_t>(last ? page - 1 : page));
    }
    EXPECT_EQ(loadedPages(*node), total);
    EXPECT_TRUE(target->finished.empty());
    node->continuedBtnOnClicked();
    EXPECT_EQ(target->finished, std::vector<int>{c.gameType});
    step(0.05f);
    EXPECT_EQ(node->getParent(), nullptr) << "the guide removes itself";
  }
}

TEST_F(GameTypeGuideLayerTest, OutsideTapsDoNothingAndASinglePageEndsAtOneTap) {
  // Built by hand to get a guide of one page; the target must receive this row's id, 9, at the
  // end.
  auto node = guide(pf::Table{{"id", 9}, {"msg", "res/image/scene_bg/scene_bg_xssm_%02d.jpg"}, {"privateStart", 4}, {"privateLength", 1}});
  step(0.5f);
  tap(pf::Vec2(10, 10));
  tap(pf::Vec2(1130, 630));
  step(0.1f);
  EXPECT_NE(node->getParent(), nullptr);
  EXPECT_EQ(node->getCurPage(), 1);
  ASSERT_TRUE(node->getContinuedBtn());
  EXPECT_TRUE(node->getContinuedBtn()->isVisible()) << "a single page shows the continue button";
  node->continuedBtnOnClicked();
  EXPECT_EQ(target->finished, std::vector<int>{9});
}

TEST_F(GameTypeGuideLayerTest, Screenshot) {
  auto node = guideOf(5);
  node->continuedBtnOnClicked();
  step(0.5f);
  pf::Image image = testsupport::screenshot("guide_page_guiyang_2");
  EXPECT_EQ(image.width(), 1138);
  // Removed first so that the second screenshot holds one guide.
  node->removeFromParent();
  guideOf(3);
  step(0.5f);
  testsupport::screenshot("guide_page_blood_river_1");
}

// Each page teaches its rule: under its title it shows tiles and says the rule in lines of text,
// not a title card. Tiles are found by their ivory faces in the picture band, lines as bands of
// dark rows under it.
TEST(GameTypeGuidePages, EveryPageShowsTilesAndSaysItsRuleInLines) {
  const pf::Image face = pf::TileFace::create(1);
  // The reference colour is read from a generated tile near its left edge at half height, so it
  // follows the tile drawing.
  const pf::Image::Pixel ivory = face.pixel(4, face.height() / 2);
  for (int number = 1; number <= 9; ++number) {
    SCOPED_TRACE(number);
    char name[64];
    std::snprintf(name, sizeof name, "/res/image/scene_bg/scene_bg_xssm_%02d.jpg", number);
    std::ifstream in(MJ_SOURCE_DIR + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const auto page = pf::Image::decode(bytes.str());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->width(), 940);
    ASSERT_EQ(page->height(), 520);
    const auto near = [](pf::Image::Pixel a, pf::Image::Pixel b) {
      // Sums the differences of the three channels: 7 off in each gives 21 and matches, 8 off in
      // each gives 24 and does not.
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
    };
    int ivoryPixels = 0;
    for (int y = 110; y < 320; ++y)
      for (int x = 0; x < page->width(); ++x) ivoryPixels += near(page->pixel(x, y), ivory);
    EXPECT_GT(ivoryPixels, 40 * 60) << "at least one tile's face";
    int lines = 0;
    bool inLine = false;
    for (int y = 320; y < page->height() - 8; ++y) {
      int dark = 0;
      for (int x = 20; x < page->width() - 20; ++x) {
        const auto p = page->pixel(x, y);
        // Dark means a channel average below 120.
        dark += p.r + p.g + p.b < 360;
      }
      if (dark >= 8 && !inLine) ++lines;
      // Two thresholds keep a thin row from splitting a line: 8 or more dark pixels open it, fewer
      // than 2 close it, and 2 to 7 leave it as it is. Rows with 12, 5, 9, 0 and 10 dark pixels
      // count as two lines, not three.
      inLine = dark >= 8 ? true : dark < 2 ? false : inLine;
    }
    EXPECT_GE(lines, 2) << "lines of text under the picture";
  }
}

}  // namespace
}  // namespace mj
