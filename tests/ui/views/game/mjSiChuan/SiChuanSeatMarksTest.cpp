// The Sichuan seat marks (topping up, given up, won and left) and the effects played in the middle
// of the table for kongs: each plays its timeline once, and the rain drops a ripple every frame.
#include <gtest/gtest.h>

#include "ui/views/game/table/SeatChargeStatusNode.h"
#include "ui/views/game/mjSiChuan/SeatGiveUpFlagNode.h"
#include "ui/views/game/mjSiChuan/SeatWinEndFlagNode.h"
#include "ui/views/game/mjSiChuan/SiChuanGuaFengAnim.h"
#include "ui/views/game/mjSiChuan/SiChuanXiaYuAnim.h"
#include "ui/views/game/mjSiChuan/SiChuanXiaYuShuiWenAnim.h"
#include "ui/views/game/mjSiChuan/SiChuanXueZhanDaoDiAnim.h"
#include "ui/views/game/table/TableFixture.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj::tabletest {
namespace {

// Marks and effects that are tested over time are added to middle_, which hangs in the scene. It
// is empty at the start of each test, so whatever is found under it was put there by that test.
class SiChuanSeatMarksTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    middle_ = pf::Node::create();
    scene_->addChild(middle_);
  }
  // Ripples hang under the child named Image_1, not under the rain itself. The lookup is used
  // without a null check, so this helper needs that child in place; the test that removes it walks
  // the children itself.
  static std::size_t ripplesIn(const SiChuanXiaYuAnim& rain) {
    std::size_t count = 0;
    for (const auto& child : rain.getResourceNode()->getChildByName("Image_1")->getChildren()) {
      count += std::dynamic_pointer_cast<SiChuanXiaYuShuiWenAnim>(child) != nullptr;
    }
    return count;
  }
  pf::NodePtr middle_;
};

TEST_F(SiChuanSeatMarksTest, TheWordsAreFramesOfTheLoadedAtlases) {
  auto charge = SeatChargeStatusNode::create();
  auto giveUp = SeatGiveUpFlagNode::create();
  auto winEnd = SeatWinEndFlagNode::create();
  for (const char* frame : {"table_word_czz.png", "table_word_renshu.png", "table_word_hupai.png",
                            "table_word_dian.png", "table_word_chz.png", "table_word_cdj.png"}) {
    EXPECT_NE(pf::SpriteFrameCache::getInstance().getSpriteFrameByName(frame), nullptr) << frame;
  }
  // The size is asserted before entry 3 is read. Entry 0 is the word and the entries after it are
  // its dots, which the next test shows one by one.
  ASSERT_EQ(charge->getWordNodeList().size(), 4u);
  EXPECT_FLOAT_EQ(charge->getWordNodeList()[3]->getPositionX(), 162);
}

TEST_F(SiChuanSeatMarksTest, TheToppingUpMarkShowsItsWordAndDotsUntilHidden) {
  auto charge = SeatChargeStatusNode::create();
  middle_->addChild(charge);
  charge->show();
  // Showing twice must not start a second dot cycle. A cycle that clear() missed would make a dot
  // appear again in the last check of this test.
  charge->show();
  EXPECT_TRUE(charge->getIsShow());
  EXPECT_TRUE(charge->getWordNodeList().front()->isVisible());
  frame(0.25f);
  EXPECT_TRUE(charge->getWordNodeList()[1]->isVisible()) << "the first dot has come";
  charge->clear();
  for (const auto& image : charge->getWordNodeList()) EXPECT_FALSE(image->isVisible());
  // Twice the time the first dot needed to appear, so a cycle still running would have shown at
  // least one dot by now.
  frame(0.5f);
  for (const auto& image : charge->getWordNodeList()) EXPECT_FALSE(image->isVisible()) << "no dot cycle runs on";
}

TEST_F(SiChuanSeatMarksTest, TheGiveUpMarkIsOneCentredWordShownAsAWhole) {
  auto giveUp = SeatGiveUpFlagNode::create();
  ASSERT_EQ(giveUp->getChildren().size(), 1u);
  EXPECT_EQ(giveUp->getChildren().front()->getPosition(), pf::Vec2(0, 0));
  EXPECT_EQ(giveUp->getChildren().front()->getAnchorPoint(), pf::Vec2(0.5f, 0.5f));
  giveUp->clear();
  EXPECT_FALSE(giveUp->isVisible());
}

// The times add up from each show: at 1.99 s the word is still invisible, at 2.10 s it is partly
// faded in, and at 2.30 s it is fully opaque.
TEST_F(SiChuanSeatMarksTest, TheWinEndMarkFadesInTwoSecondsAfterEachShow) {
  auto flag = SeatWinEndFlagNode::create();
  middle_->addChild(flag);
  // The second round proves that hide() clears the state: the next show starts again from opacity
  // 0 with the full wait.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    flag->show();
    // Fetched anew in each round, because hide() drops the word and the next show has to supply
    // one.
    const auto sprite = flag->getSprite();
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->getContentSize(), sprite->getContentSize());
    EXPECT_EQ(sprite->getAnchorPoint(), pf::Vec2(0, 0));
    EXPECT_EQ(sprite->getOpacity(), 0);
    frame(1.0f);
    // If this call restarted the wait, the fade would begin about 3 s after the first show, and
    // the opacity at 2.10 s would still be 0.
    flag->show();  // shown already: the wait is not restarted
    EXPECT_EQ(flag->getSprite(), sprite);
    frame(0.99f);
    EXPECT_EQ(sprite->getOpacity(), 0) << "still waiting";
    frame(0.11f);
    EXPECT_GT(sprite->getOpacity(), 0);
    EXPECT_LT(sprite->getOpacity(), 255) << "fading in";
    frame(0.2f);
    EXPECT_EQ(sprite->getOpacity(), 255);
    flag->hide();
    EXPECT_FALSE(flag->isVisible());
    EXPECT_EQ(sprite->getParent(), nullptr) << "the word is dropped";
  }
}

// Each effect must still be attached 0.05 s before its end and be gone just after it. For the rain
// that means attached at 1.45 s and detached by 1.511 s.
TEST_F(SiChuanSeatMarksTest, EachEffectPlaysItsTimelineOnceAndRemovesItself) {
  struct Case {
    const char* name;
    std::function<pf::NodePtr()> create;
    float seconds;  // the timeline's frames / 60
  };
  const Case cases[] = {
      {"wind", [] { return SiChuanGuaFengAnim::create(); }, 1.0f},
      {"rain", [] { return SiChuanXiaYuAnim::create(); }, 1.5f},
      {"ripple", [] { return SiChuanXiaYuShuiWenAnim::create(); }, 0.5f},
      {"blood battle", [] { return SiChuanXueZhanDaoDiAnim::create(); }, 1.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The local pointer keeps the effect alive after it has left its parent, so its parent can
    // still be asked for at the end.
    auto effect = c.create();
    ASSERT_NE(effect, nullptr);
    middle_->addChild(effect);
    frame(c.seconds - 0.05f);
    EXPECT_EQ(effect->getParent(), middle_.get());
    frame(0.06f);
    // One more tiny frame, so that a removal which takes effect only in the frame after the
    // timeline's end is also done.
    frame(0.001f);
    EXPECT_EQ(effect->getParent(), nullptr);
  }
}

TEST_F(SiChuanSeatMarksTest, RainDropsOneRipplePerFrameInsideItsArea) {
  auto rain = SiChuanXiaYuAnim::create();
  ASSERT_NE(rain, nullptr);
  middle_->addChild(rain);
  // Twenty frames are a third of a second. A ripple lives for half a second, so none has gone yet
  // and the count equals the number of frames.
  for (int i = 0; i < 20; ++i) frame(1.0f / 60);
  EXPECT_EQ(ripplesIn(*rain), 20u) << "one each frame; none has played its half second yet";
  for (const auto& child : rain->getResourceNode()->getChildByName("Image_1")->getChildren()) {
    // The area may hold children of its own, and the bounds below apply to ripples only.
    if (!std::dynamic_pointer_cast<SiChuanXiaYuShuiWenAnim>(child)) continue;
    EXPECT_GE(child->getPositionX(), 0);
    EXPECT_LE(child->getPositionX(), 762);
    EXPECT_GE(child->getPositionY(), 0);
    EXPECT_LE(child->getPositionY(), 340);
    EXPECT_EQ(child->getLocalZOrder(), 1);
  }
  // Sixty frames have now run, one second in all, which is still inside the rain's 1.5 s. A ripple
  // lasts 30 of them, so about 30 are alive; the tolerance of one allows for rounding in the
  // summed frame times.
  for (int i = 0; i < 40; ++i) frame(1.0f / 60);
  EXPECT_NEAR(static_cast<double>(ripplesIn(*rain)), 30, 1) << "past half a second one comes and one goes each frame";
}

TEST_F(SiChuanSeatMarksTest, RainWithoutItsAreaDropsNoRipple) {
  auto rain = SiChuanXiaYuAnim::create();
  ASSERT_NE(rain, nullptr);
  middle_->addChild(rain);
  // The area is held here so that its children can be examined after it is detached. The rain must
  // put ripples neither into the detached area nor, as a substitute, straight under its resource
  // node.
  auto area = rain->getResourceNode()->getChildByName("Image_1");
  area->removeFromParent();
  for (int i = 0; i < 10; ++i) frame(1.0f / 60);
  for (const auto& child : area->getChildren()) EXPECT_EQ(std::dynamic_pointer_cast<SiChuanXiaYuShuiWenAnim>(child), nullptr);
  for (const auto& child : rain->getResourceNode()->getChildren()) {
    EXPECT_EQ(std::dynamic_pointer_cast<SiChuanXiaYuShuiWenAnim>(child), nullptr);
  }
}

// The second rain starts at 0.8 s. Both are playing at 1.2 s, the first has ended by 1.55 s while
// the second is only 0.75 s in, and the second has ended by about 2.35 s.
TEST_F(SiChuanSeatMarksTest, TwoKongsInQuickSuccessionPlayTwoEffectsThatOverlap) {
  auto first = SiChuanXiaYuAnim::create();
  middle_->addChild(first, 10);
  frame(0.8f);
  auto second = SiChuanXiaYuAnim::create();
  middle_->addChild(second, 10);
  frame(0.4f);
  EXPECT_EQ(first->getParent(), middle_.get());
  EXPECT_EQ(second->getParent(), middle_.get());
  frame(0.35f);
  frame(0.001f);
  EXPECT_EQ(first->getParent(), nullptr) << "the first rain runs its full 1.5 s";
  EXPECT_EQ(second->getParent(), middle_.get()) << "the second is not cut short";
  frame(0.8f);
  frame(0.001f);
  EXPECT_EQ(second->getParent(), nullptr);
}

}  // namespace
}  // namespace mj::tabletest
