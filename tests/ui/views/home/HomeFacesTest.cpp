/*
 * Checks the home screen's button faces and the room cell: the text they build from their data,
 * the parts they show or hide, and the timing of the glow. Apart from the last test, each builds
 * its object directly, feeds it data and reads its labels and children with no scene running. The
 * last one puts a face on a running scene, because the glow moves only as frames are stepped. The
 * home atlas is loaded before each test, and the Director is reset after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/views/chooseMjMode/HomeRoomCell.h"
#include "ui/views/home/HomeMjHallNode.h"
#include "ui/views/home/HomeQuickStartNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

class HomeFacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::useSourceResources();
    // Needed before a face is built or retitled, since a title changes only to a frame that is
    // already loaded.
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture/home.plist");
  }
  void TearDown() override { pf::Director::reset(); }

  static HallData hall() {
    return HallData::fromTable({{"id", 203}, {"name", "血流成河"}, {"btnBg", "home_btn_xlch.png"},
                                {"particleFile", "home_btn_xlch_fire.plist"}});
  }
  // A max of -1 means no upper limit. An empty baseImg hides the group with the base score, so
  // base matters only together with an image.
  static RoomData room(long long min, long long max, const std::string& baseImg = "", long long base = 0) {
    return RoomData::fromTable({{"roomId", 2031}, {"min", min}, {"max", max}, {"base", base}, {"baseImg", baseImg}});
  }
};

TEST_F(HomeFacesTest, AmountsAreShortenedToWanAndQian) {
  // From 10000 up the amount is divided by 10000, from 1000 up by 1000, and below that it stays
  // plain. Decimals are kept, not rounded: 9999 gives 9.999 and 123456789 gives 12345.6789.
  const std::pair<long long, const char*> cases[] = {{25000, "2.5万"}, {300000, "30万"}, {1500, "1.5千"},
                                                     {10000, "1万"},   {999, "999"},     {9999, "9.999千"},
                                                     {1000, "1千"},    {0, "0"},         {123456789, "12345.6789万"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(HomeRoomCell::tranferValue(value), text) << value;
}

TEST_F(HomeFacesTest, ARoomCellShowsItsRangeBehindTheGoldIcon) {
  struct Case {
    long long min, max;
    const char* range;
  };
  // Each end of the range is shortened by itself, so 1000 and 50000 get different units. Without
  // an upper limit only the lower end is written, followed by 以上.
  const Case cases[] = {{25000, -1, "2.5万以上"}, {1000, 50000, "1千-5万"}, {0, 999, "0-999"}};
  for (const Case& c : cases) {
    HomeRoomCell cell;
    EXPECT_EQ(cell.getRangeLabel()->getString(), std::optional<std::string>("25000-300000金币")) << "before any data";
    cell.setCellData(room(c.min, c.max));
    EXPECT_EQ(cell.getRangeLabel()->getString(),
              "<img src='res/image/icon/icon_small_gold.png' scale=0.6 /> " + std::string(c.range));
    EXPECT_FALSE(cell.getTopGroup()->isVisible()) << "no base image, no logo";
  }
}

TEST_F(HomeFacesTest, TheBaseScoreIsWrittenDigitByDigitAndAnEmptyCellHidesItsParts) {
  HomeRoomCell cell;
  cell.setCellData(room(1000, 50000, "home_difen.png", 300));
  EXPECT_TRUE(cell.getTopGroup()->isVisible());
  // One image per decimal digit, from left to right: 300 becomes the pictures 3, 0 and 0.
  EXPECT_EQ(cell.getBaseDigits()->getString(),
            "<img src='#home_difen_num_3.png'/><img src='#home_difen_num_0.png'/><img src='#home_difen_num_0.png'/>");
  // Emptying the cell hides the label and the group but keeps them, so they can still be asked
  // for.
  cell.resetData(std::nullopt);
  EXPECT_FALSE(cell.getData());
  EXPECT_FALSE(cell.getRangeLabel()->isVisible());
  EXPECT_FALSE(cell.getTopGroup()->isVisible());
}

TEST_F(HomeFacesTest, TheBigFaceWritesTheCountOnATagSixteenPointsWider) {
  // The second argument picks the big face, which writes the count as a text label on a tag. The
  // normal face builds it from digit pictures, so each has only one of the two.
  HomeMjHallNode big(hall(), true);
  big.setOnlinePlayerCount(1234);
  ASSERT_TRUE(big.getOnlineLabel());
  EXPECT_EQ(big.getOnlineLabel()->getString(), "1234人在线");
  EXPECT_FLOAT_EQ(big.getOnlineTag()->getContentSize().width,
                  big.getOnlineLabel()->getContentSize().width + HomeMjHallNode::kTagPadding);
  EXPECT_FALSE(big.getOnlineDigits());

  HomeMjHallNode normal(hall(), false);
  normal.setOnlinePlayerCount(1234);
  EXPECT_EQ(normal.getOnlineCountText(), "1234");
  ASSERT_TRUE(normal.getOnlineDigits());
  EXPECT_EQ(normal.getOnlineDigits()->getElementCount(), 4u) << "one image per digit";
  EXPECT_EQ(normal.getContentSize().width, 340) << "the face's own size";
}

TEST_F(HomeFacesTest, TheCornerFlagIsAddedOnceAndTheGlowsStopTakesOnlyItsStar) {
  HomeMjHallNode face(hall(), false);
  face.showZCWFlag();
  face.showZCWFlag();
  // Counts by identity: a child matches only if it is the very node the getter returns.
  auto count = [&face](const pf::NodePtr& part) {
    int n = 0;
    for (const auto& child : face.getChildren()) n += child == part;
    return n;
  };
  EXPECT_EQ(count(face.getZCWFlag()), 1);
  EXPECT_EQ(count(face.getZCWStar()), 1);
  // A second flag left beside the first would not match the getter's node, so the number of
  // children is compared as well.
  const std::size_t children = face.getChildren().size();
  face.showZCWFlag();
  EXPECT_EQ(face.getChildren().size(), children) << "a third call adds nothing";

  face.playHotHallAnim();
  EXPECT_TRUE(face.isPlayingHotHallAnim());
  // The star came from showZCWFlag, not from the glow, yet stopping the glow removes it. The flag
  // itself is untouched, so the next showZCWFlag has only the star to put back.
  face.stopHotHallAnim();
  EXPECT_FALSE(face.isPlayingHotHallAnim());
  EXPECT_FALSE(face.getZCWStar()) << "the star goes with the glow";
  EXPECT_TRUE(face.isZCWFlagShown()) << "the flag stays";
  EXPECT_EQ(face.getActionByTag(HomeMjHallNode::kHotAnimTag), nullptr);
  face.showZCWFlag();
  EXPECT_TRUE(face.getZCWStar()) << "back with the next showZCWFlag";
  face.hideZCWFlag();
  EXPECT_FALSE(face.isZCWFlagShown());
  EXPECT_FALSE(face.getZCWStar());
}

TEST_F(HomeFacesTest, TheQuickStartTitleChangesOnlyToLoadedFramesOnTheDefaultFace) {
  HomeQuickStartNode face;
  EXPECT_EQ(face.getHallId(), 0);
  EXPECT_EQ(face.getHallTitle(), HomeQuickStartNode::kFirstTitle);
  face.setHallTitle("home_btn_fonts_xlch.png");
  EXPECT_EQ(face.getHallTitle(), "home_btn_fonts_xlch.png");
  face.setHallTitle("no_such_frame.png");
  EXPECT_EQ(face.getHallTitle(), "home_btn_fonts_xlch.png") << "an unloaded frame leaves the title";

  // A face made from a picture of its own has no title sprite, so setting a title changes nothing
  // and the title reads empty, even though this frame is loaded.
  HomeQuickStartNode big("#big_home_btn_ksks.png");
  big.setHallTitle("home_btn_fonts_xlch.png");
  EXPECT_FALSE(big.getTitleSprite());
  EXPECT_EQ(big.getHallTitle(), "");
}

// The faces on a running scene, stepped frame by frame.
TEST_F(HomeFacesTest, TheGlowsMasksShowOnlyWhileTheyMoveAndTheCycleRepeats) {
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  auto face = std::make_shared<HomeMjHallNode>(hall(), false);
  scene->addChild(face);
  director.runWithScene(scene);
  // A step of zero length runs a frame of the new scene without using up time, so the times below
  // count from the start of the glow.
  director.mainLoopStep(0);
  face->playHotHallAnim();
  auto run = [&](float seconds) {
    // The small margin absorbs float rounding: ten additions of 0.01 may end just under 0.1 and
    // would otherwise run an eleventh frame.
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) director.mainLoopStep(0.01f);
  };
  // The parents of the two glows are the masks, and it is their visibility that is read.
  const pf::Node& line = *face->getGlowLine()->getParent();
  const pf::Node& sweep = *face->getSweepGlow()->getParent();
  run(0.1f);
  EXPECT_TRUE(line.isVisible()) << "the line runs along the upper edge";
  EXPECT_FALSE(sweep.isVisible());
  run(0.6f);
  EXPECT_FALSE(line.isVisible()) << "the line left at 0.6 s";
  EXPECT_TRUE(sweep.isVisible()) << "the sweep crosses from 0.6 s";
  run(1.1f);
  EXPECT_FALSE(sweep.isVisible()) << "and is gone after 1 s";
  // 0.1 + 0.6 + 1.1 + 3 makes 4.8 s, which is 0.2 s into the second cycle, when the line runs
  // again.
  run(3);  // the rest, then the next cycle
  EXPECT_TRUE(line.isVisible()) << "the cycle starts again after 4.6 s";
}

}  // namespace
}  // namespace mj
