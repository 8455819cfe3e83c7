/*
 * Plays the action words over a table on a scene whose clock the tests step by hand. Each word is
 * a layout with a timeline that joins the word node as a child and takes itself off at the end, so
 * the child count tells how many are still playing. Timeline lengths are in frames and are divided
 * by 60 to get seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/SeatActionAnimateNode.h"
#include "ui/views/game/table/SeatAnGangAnim.h"
#include "platform/ui/LayoutReader.h"

namespace mj {
namespace {

class SeatActionAnimateNodeTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    words = SeatActionAnimateNode::create();
    words->setPosition(569, 200);
    scene_->addChild(words);
  }
  std::shared_ptr<SeatActionAnimateNode> words;
};

// Every word the overlays and the variants play is a layout of the app with a short timeline.
TEST_F(SeatActionAnimateNodeTest, EveryActionWordLoadsWithAShortTimeline) {
  for (const char* name : {"chi", "peng", "gang", "angang", "ting", "tianting", "jiabei", "hu", "zimo", "dianpao",
                           "repao", "dianrepao", "qianggh", "chongfengji"}) {
    const std::string file = std::string("res/ccs/app/anims/node_table_") + name + "_fonts.csb";
    SCOPED_TRACE(file);
    ASSERT_TRUE(pf::LayoutReader::createNode(file));
    auto timeline = pf::LayoutReader::createTimeline(file);
    ASSERT_TRUE(timeline);
    // The length must be above zero and at most 60 frames, which is one second at the rate used
    // below.
    EXPECT_GT(timeline->getDuration(), 0);
    EXPECT_LE(timeline->getDuration(), 60);
  }
}

TEST_F(SeatActionAnimateNodeTest, AWordCallsItsCompletionOnceWhenItsTimelineHasRunAndLeaves) {
  // A timeline of 30 frames would give 0.5 s. The steps below stop 0.05 s before the end and then
  // 0.05 s after it, so the completion must fall between them.
  const float seconds = pf::LayoutReader::createTimeline("res/ccs/app/anims/node_table_hu_fonts.csb")->getDuration() / 60.0f;
  int done = 0;
  words->playAnimWithCCS("node_table_hu_fonts", [&] { ++done; });
  ASSERT_EQ(words->getChildrenCount(), 1u);
  step(seconds - 0.05f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(words->getChildrenCount(), 1u);
  step(0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(words->getChildrenCount(), 0u);
  step(1);
  EXPECT_EQ(done, 1);
}

TEST_F(SeatActionAnimateNodeTest, WordsPlayingAtOnceEachRemoveOnlyThemselves) {
  words->playAnimWithCCS("node_table_peng_fonts");
  step(0.3f);
  words->playAnimWithCCS("node_table_hu_fonts");
  words->playAnimWithCCS("node_table_none_fonts");  // missing: plays nothing
  EXPECT_EQ(words->getChildrenCount(), 2u);
  // The first word is now 0.8 s old and gone, while the second, started 0.3 s later, is at 0.5 s
  // and still playing. The next 0.4 s finishes that one too.
  step(0.5f);
  EXPECT_EQ(words->getChildrenCount(), 1u);
  step(0.4f);
  EXPECT_EQ(words->getChildrenCount(), 0u);
}

TEST_F(SeatActionAnimateNodeTest, TheWordNodeRefusesToHide) {
  words->setVisible(false);
  EXPECT_TRUE(words->isVisible());
}

TEST_F(SeatActionAnimateNodeTest, ConcealedKongBurstPlaysBehindTheWordAndRemovesItself) {
  auto burst = SeatAnGangAnim::create();
  ASSERT_TRUE(burst);
  // The negative order draws the burst behind the word.
  words->addChild(burst, -1);
  words->playAnimWithCCS("node_table_angang_fonts");
  const float seconds = pf::LayoutReader::createTimeline(SeatAnGangAnim::RESOURCE_FILENAME)->getDuration() / 60.0f;
  step(seconds + 0.05f);
  // The test still holds the burst, so its removal shows in the missing parent and not in its
  // destruction.
  EXPECT_EQ(burst->getParent(), nullptr);
}

}  // namespace
}  // namespace mj
