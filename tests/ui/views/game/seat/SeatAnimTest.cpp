/*
 * Checks the life of the short seat effects: each is hung on a target node, runs through its
 * timeline and then detaches itself. Time moves only through step, so the checks can sit just
 * before and just after the expected end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui/views/game/seat/SeatFangPaoAnim.h"
#include "ui/views/game/seat/SeatHuPaiAnim.h"
#include "ui/views/game/seat/SeatShangPaiAnim.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "platform/ui/LayoutReader.h"

namespace mj {
namespace {

class SeatAnimTest : public testsupport::SeatViewFixture {};

// Each effect plays its file's one timeline once and leaves its target when the timeline ends.
TEST_F(SeatAnimTest, EachEffectRemovesItselfWhenItsTimelineEnds) {
  struct Case {
    const char* file;
    std::function<std::shared_ptr<SeatAnimBase>()> make;
    float seconds;
  };
  const std::vector<Case> cases = {
      {SeatShangPaiAnim::RESOURCE_FILENAME, [] { return SeatShangPaiAnim::create(); }, 0.5f},  // 30 frames
      {SeatHuPaiAnim::RESOURCE_FILENAME, [] { return SeatHuPaiAnim::create(); }, 40 / 60.0f},
      {SeatFangPaoAnim::RESOURCE_FILENAME, [] { return SeatFangPaoAnim::create(); }, 40 / 60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto timeline = pf::LayoutReader::createTimeline(c.file);
    ASSERT_TRUE(timeline);
    // Durations are in frames at 60 a second, so 40 frames are about 0.667 seconds.
    EXPECT_FLOAT_EQ(timeline->getDuration() / 60.0f, c.seconds);
    auto target = pf::Node::create();
    scene_->addChild(target);
    auto effect = c.make();
    ASSERT_TRUE(effect->getResourceNode());
    target->addChild(effect, 100);
    // For 0.5 seconds the two checks fall at 0.48 and 0.52. The local pointer keeps the effect
    // alive, so its parent can still be read after it has left.
    step(c.seconds - 0.02f);
    EXPECT_EQ(effect->getParent(), target.get());
    step(0.04f);
    EXPECT_EQ(effect->getParent(), nullptr);
  }
}

TEST_F(SeatAnimTest, TwoEffectsOnOneTargetEachLiveTheirOwnLife) {
  auto target = pf::Node::create();
  scene_->addChild(target);
  target->addChild(SeatShangPaiAnim::create());
  step(0.25f);
  target->addChild(SeatShangPaiAnim::create());
  // At 0.52 the first effect, due at 0.5, is gone and the second is 0.27 old; the next step takes
  // that one to 0.52 as well.
  step(0.27f);
  EXPECT_EQ(target->getChildrenCount(), 1u);
  step(0.25f);
  EXPECT_EQ(target->getChildrenCount(), 0u);
}

// An effect of a given file, made the way the three effects are.
class FileAnim : public SeatAnimBase {
 public:
  // Takes any file name, and make passes on the result of ctor, so a failed load can be seen
  // directly.
  explicit FileAnim(std::string file) : SeatAnimBase(std::move(file)) {}
  bool make() { return ctor(); }
};

TEST_F(SeatAnimTest, AMissingLayoutMakesNoEffect) {
  EXPECT_FALSE(std::make_shared<FileAnim>("res/ccs/app/anims/node_table_none.csb")->make());
}

}  // namespace
}  // namespace mj
