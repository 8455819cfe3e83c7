/*
 * Checks the loading background (progress bar, version line, hand and tips) and a looping icon
 * layout on a running screen. Time is advanced by hand in steps of 0.01 s, so a case can stop a
 * moving bar or a half-done flip and read it. The tip-flip case replaces the global random source
 * with a script, which must be set before the tips node is made, and TearDown takes it out again.
 */
#include <gtest/gtest.h>

#include <deque>

#include "services/ManagerRegistry.h"
#include "services/models/tip/TipManager.h"
#include "ui/scenes/AuthorizeScene.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/Utils.h"
#include "ui/views/login/LoadingBackgroundMediator.h"
#include "ui/views/login/TipsLabelNode.h"
#include "platform/base/Random.h"
#include "platform/engine/AnimationCache.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "support/ResourcePaths.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

// Draws that follow a script: each `next` answers the next index (within the bounds).
class ScriptedRandom : public pf::Random {
 public:
  explicit ScriptedRandom(std::deque<int> answers) : answers_(std::move(answers)) {}
  int next(int lo, int hi) override {
    // With the script used up, the lower bound is the answer, so extra draws stay repeatable.
    const int answer = answers_.empty() ? lo : answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    // std::clamp is undefined when its low bound is above its high one, so the bounds are put in
    // order first: next(0, -1) clamps between -1 and 0. An answer outside is pulled in: 5 for
    // next(0, 1) gives 1.
    return std::clamp(answer, std::min(lo, hi), std::max(lo, hi));
  }

 private:
  std::deque<int> answers_;
};

class LoadingShellTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    gMgr().getUserDefaultManager();
    enterStore();
  }
  void TearDown() override {
    // The source is global and would reach later tests. TearDown also runs after a failed assert,
    // so the script is dropped in that case too.
    pf::setRandom(nullptr);
    ScreenFixture::TearDown();
  }
  // The login layout's background on the running screen.
  LoadingBackgroundMediator& background() {
    // Built on the first call and kept: later calls must return the same mediator with its
    // progress, not add a second layout to the scene.
    if (!mediator_) {
      auto layout = Utils::getCcsViewByName("ccs/app/login/scene_login");
      runningScene().addChild(layout);
      mediator_ = std::make_unique<LoadingBackgroundMediator>(pf::LayoutReader::findChild(*layout, "layer_loading_bg"));
    }
    return *mediator_;
  }
  static void run(float seconds) {
    // Rounded, not cut: 4.97f * 100 may land just under 497, and a plain cast would then lose a
    // frame.
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 100)); ++frame) step(0.01f);
  }
  // The cast is to a reference, so a node that is not a Text throws std::bad_cast instead of
  // passing as an empty string.
  static std::string textOf(const pf::NodePtr& node) { return dynamic_cast<pf::Text&>(*node).getString(); }
  std::shared_ptr<TipsLabelNode> tips(std::vector<std::string> texts) {
    auto node = std::make_shared<TipsLabelNode>(std::move(texts));
    runningScene().addChild(node);
    return node;
  }

  // Destroyed with the fixture object, which is after TearDown has run. The reference from
  // background() is valid until then.
  std::unique_ptr<LoadingBackgroundMediator> mediator_;
};

TEST_F(LoadingShellTest, TheBarMovesAtTheSpeedThatReachesItsClampedTargetAndJumpsBackAtOnce) {
  struct Case {
    const char* what;
    float from, target, seconds, after, shows;
  };
  // The speed comes from the clamped target: 0 to 120 in 2 s runs at 100 / 2 = 50 a second and
  // shows 50 after 1 s, where the raw target would give 60. From 40 to 95 in 13 s, half the time
  // covers half of 55: 40 + 27.5 = 67.5.
  const Case cases[] = {
      {"above 100 moves towards 100", 0, 120, 2, 1, 50},
      {"and stops there", 0, 120, 2, 3, 100},
      {"below 0 shows 0 at once", 50, -5, 2, 0, 0},
      {"no time shows at once", 0, 30, 0, 0, 30},
      {"from 40 to 95 in 13 s is linear", 40, 95, 13, 6.5f, 67.5f},
      {"and ends at 95", 40, 95, 13, 13.5f, 95},
      {"a lower target jumps back", 95, 20, 5, 0, 20},
  };
  LoadingBackgroundMediator& bar = background();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All rounds share one bar, so each sets its own starting value; otherwise it would start
    // where the last round ended.
    bar.updateProgress(c.from);
    bar.setProgress(c.target, c.seconds);
    run(c.after);
    // At 50 a second one frame moves the bar by 0.5, so with a tolerance of 0.2 a single frame too
    // many already fails the first case.
    EXPECT_NEAR(bar.getCurrentProgress(), c.shows, 0.2);
  }
}

TEST_F(LoadingShellTest, TheBarShowsTheWholePercentBesideTheMarkerAtTheEndOfTheFilledPart) {
  LoadingBackgroundMediator& bar = background();
  EXPECT_FALSE(bar.getProgressPanel()->isVisible()) << "hidden until a first value";
  bar.updateProgress(39.9f);
  EXPECT_TRUE(bar.getProgressPanel()->isVisible());
  EXPECT_EQ(textOf(bar.getPointText()), "39");
  // The bar keeps the fraction that the label drops: 800 * 0.399 = 319.2 points, beside a text of
  // 39 and not 40.
  const float width = 800 * 0.399f;
  EXPECT_FLOAT_EQ(bar.getProgressImage()->getContentSize().width, width);
  EXPECT_FLOAT_EQ(bar.getProgressImage()->getContentSize().height, 20);
  EXPECT_FLOAT_EQ(bar.getPointNode()->getPositionX(), width);
}

TEST_F(LoadingShellTest, TheBackgroundShowsTheVersionsTheLoopingHandAndATipAtTheBottom) {
  LoadingBackgroundMediator& bar = background();
  EXPECT_EQ(textOf(bar.getVersionText()),
            "版本号:" + gAppMiddleMgr().device_getVersion() + " 资源号:" + std::to_string(gAppMiddleMgr().getResVersion()));
  EXPECT_FLOAT_EQ(bar.getLogo()->getScale(), 0.7f) << "a screen lower than 852 points";
  EXPECT_EQ(bar.getHand()->getNumberOfRunningActions(), 0u) << "the hand starts on the next frame";
  step(0.02f);
  EXPECT_EQ(bar.getHand()->getNumberOfRunningActions(), 1u);
  EXPECT_NE(pf::AnimationCache::getInstance().getAnimation("loading_hand"), nullptr);
  ASSERT_NE(bar.getTipsNode(), nullptr);
  ASSERT_NE(bar.getTipsNode()->getLabelNode(), nullptr);
  // No script is set here and the tip is a random draw, so the test asks only that it is one of
  // the manager's texts.
  const std::vector<std::string> all = gMgr().getTipManager()->getAllTipString();
  EXPECT_EQ(all.size(), 20u);
  EXPECT_NE(std::find(all.begin(), all.end(), bar.getTipsNode()->getTipString()), all.end());
}

TEST_F(LoadingShellTest, TheAuthorizationBackgroundNeverShowsTheBar) {
  enter("AuthorizeScene", {{"mode", 1}});
  settle();
  auto* scene = running<AuthorizeScene>();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->getLoadingBackground(), nullptr);
  // The bar is hidden until a first value anyway. Checking after three seconds shows that nothing
  // in this scene gives it one.
  run(3);
  EXPECT_FALSE(scene->getLoadingBackground()->getProgressPanel()->isVisible());
  EXPECT_NE(scene->getLoadingBackground()->getTipsNode()->getLabelNode(), nullptr);
}

TEST_F(LoadingShellTest, TipsFlipEveryFiveSecondsOnlyToAnotherText) {
  // The draws: "b" first, then "b" again (no flip), then "a" (a flip).
  pf::setRandom(std::make_shared<ScriptedRandom>(std::deque<int>{1, 1, 0}));
  auto node = tips({"a", "b"});
  // A copy of the pointer: the flip gives the node another label, and the old one is still
  // examined after it has left the tree.
  const pf::NodePtr first = node->getLabelNode();
  EXPECT_EQ(node->getTipString(), "b");
  EXPECT_FLOAT_EQ(first->getScaleY(), 1) << "the first shows at once";
  run(5.05f);
  EXPECT_EQ(node->getLabelNode(), first) << "the same text stays without a flip";
  // 5.05 + 4.97 = 10.02 s, just past the second five-second mark. The new label exists by now, but
  // its flip has hardly begun.
  run(4.97f);  // the third draw has just come
  EXPECT_EQ(node->getTipString(), "a");
  const pf::NodePtr second = node->getLabelNode();
  EXPECT_NE(second, first);
  // About 0.25 s into the flip both lines stand at half height, so the old one folds while the new
  // one unfolds. The 0.3 s further down goes past the end of it.
  run(0.23f);
  EXPECT_NEAR(second->getScaleY(), 0.5f, 0.05f);
  EXPECT_NEAR(first->getScaleY(), 0.5f, 0.05f);
  EXPECT_EQ(first->getAnchorPoint(), pf::Vec2(0.5f, 1)) << "the old line folds into its top edge";
  run(0.3f);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_FLOAT_EQ(second->getScaleY(), 1);
}

TEST_F(LoadingShellTest, ASingleTipNeverFlipsAndNoTipsShowNothing) {
  auto one = tips({"只有一条"});
  const pf::NodePtr label = one->getLabelNode();
  // Passes four five-second marks. Comparing the label pointer also rules out a flip to the same
  // text.
  run(21);
  EXPECT_EQ(one->getLabelNode(), label);
  EXPECT_EQ(one->getChildrenCount(), 1u);
  auto none = tips({});
  // Goes past the first mark, so an empty list is tried both at the start and when a flip would be
  // due.
  run(6);
  EXPECT_EQ(none->getLabelNode(), nullptr);
  EXPECT_EQ(none->getChildrenCount(), 0u);
}

TEST_F(LoadingShellTest, TheTipLabelSitsOnADarkBackingFourPointsInAndTwoUp) {
  auto node = tips({"提示"});
  const pf::NodePtr& label = node->getLabelNode();
  ASSERT_EQ(label->getChildrenCount(), 2u);
  const pf::NodePtr& text = label->getChildren()[1];
  EXPECT_EQ(text->getPosition(), pf::Vec2(4, 2));
  // The margins count on both sides: 2 * 4 = 8 in width and 2 * 2 = 4 in height.
  EXPECT_EQ(label->getContentSize(),
            pf::Size(text->getContentSize().width + 8, text->getContentSize().height + 4));
  EXPECT_EQ(label->getAnchorPoint(), pf::Vec2(0.5f, 0));
}

TEST_F(LoadingShellTest, TheRedEnvelopeIconLayoutLoopsFromItsFirstFrame) {
  auto node = pf::LayoutReader::createNode("ccs/app/anims/node_package_csicon.csb");
  auto timeline = pf::LayoutReader::createTimeline("ccs/app/anims/node_package_csicon.csb");
  ASSERT_NE(node, nullptr);
  ASSERT_NE(timeline, nullptr);
  EXPECT_FALSE(pf::LayoutReader::findChild(*node, "Sprite_icon")->isVisible());
  runningScene().addChild(node);
  node->runAction(timeline);
  // The second argument turns looping on. Without it the timeline would stop at its last frame and
  // the isPlaying check would fail.
  timeline->gotoFrameAndPlay(0, true);
  run(1.5f);
  EXPECT_TRUE(timeline->isPlaying()) << "still playing after its 60 frames";
  EXPECT_LT(timeline->getCurrentFrame(), 60);
}

}  // namespace
}  // namespace mj
