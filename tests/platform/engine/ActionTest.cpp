/*
 * Runs actions on nodes of a live scene and checks positions, properties, callbacks and lifetimes
 * after a known number of frames. Time moves only when a test steps the director's main loop, so
 * results don't depend on the real clock. The director, its scheduler and its action manager are
 * shared by the whole process, which is why the fixture resets them around each test. Most tests
 * start an action, step some frames and then look at the node and at its count of running actions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Director.h"

namespace {

// Gives each test a fresh director that already runs an empty scene. Actions on a node outside the
// running scene stand still, so a test that expects movement needs its nodes in this scene.
class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Director::reset();
    scene = pf::Scene::create();
    director().runWithScene(scene);
  }
  void TearDown() override {
    pf::Director::reset();
    // The animation cache is a separate singleton that the director's reset isn't relied on to
    // empty. Without this line the "hu" animation could be found by a later test.
    pf::AnimationCache::reset();
  }
  static pf::Director& director() { return pf::Director::getInstance(); }
  pf::NodePtr addNode() {
    auto node = pf::Node::create();
    scene->addChild(node);
    return node;
  }
  // With the default step ten frames make one second, so a one-second action is half done after 5
  // frames. A test can pass a dt of 0 to apply an action without moving time on.
  void frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) director().mainLoopStep(dt);
  }

  pf::ScenePtr scene;
};

// The tolerance absorbs rounding: 0.1f isn't exactly a tenth, and the error grows as frames add
// up.
void expectNear(const pf::Vec2& actual, const pf::Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(ActionTest, MoveDelayCallLandsAtTheRightPlaceAndTime) {
  auto node = addNode();
  node->setPosition(0, 0);
  // A negative time means that the call hasn't happened yet, and the checkpoints test for that.
  double calledAt = -1;
  node->runAction(pf::Sequence::create({pf::MoveTo::create(1.0f, {100, 50}), pf::DelayTime::create(0.5f),
                                        pf::CallFunc::create([&] { calledAt = director().getScheduler().getTime(); })}));
  struct Checkpoint { int frame; pf::Vec2 position; bool called; };
  // Frame 2 is 0.2 s into the move, so 20% of (100, 50). The move ends at frame 10 and the delay
  // at frame 15. Frame 14 is there to catch a call that comes one frame early.
  const Checkpoint checkpoints[] = {
      {2, {20, 10}, false}, {5, {50, 25}, false}, {10, {100, 50}, false}, {14, {100, 50}, false}, {15, {100, 50}, true},
  };
  int frame = 0;
  for (const auto& c : checkpoints) {
    // Checkpoints hold absolute frame numbers, so only the difference is stepped, for example 5 -
    // 2 = 3 frames. They must stay in rising order.
    frames(c.frame - frame);
    frame = c.frame;
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    expectNear(node->getPosition(), c.position);
    EXPECT_EQ(calledAt >= 0, c.called);
  }
  EXPECT_NEAR(calledAt, 1.5, 1e-5);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// One frame is longer than the whole first move here. The sequence has to finish that move and
// hand the remaining time on; if it dropped the rest, y would still be 0.
TEST_F(ActionTest, LeftoverTimeCarriesIntoTheNextPart) {
  auto node = addNode();
  node->runAction(pf::Sequence::create({pf::MoveBy::create(0.25f, {10, 0}), pf::MoveBy::create(1.0f, {0, 100})}));
  frames(1, 0.5f);  // 0.25 s into the second move
  expectNear(node->getPosition(), {10, 25});
}

TEST_F(ActionTest, PropertyActionsAtHalfAndFullTime) {
  using Setup = std::function<void(pf::Node&)>;
  using Check = std::function<void(const pf::Node&)>;
  // The setup runs before the action is made and started, because relative actions work from the
  // state the node has then. Each action lasts at most one second, so the two checks fall at 0.5 s
  // and 1 s.
  struct Case {
    const char* what;
    Setup setup;
    std::function<pf::ActionPtr()> make;
    Check half, full;
  };
  // Some expected values need working out. Rotating from 350 to 10 adds 20 degrees and isn't
  // wrapped, so it passes 360 and ends at 370. Fading in gives 127.5 at half time, rounded to 128.
  // Tinting red 200 by 100 gives 250 and then 300, which is held at 255. The Catmull-Rom path is
  // midway between its second and third points at half time, where x is (-0 + 9 * 100 + 9 * 100 -
  // 0) / 16 = 112.5.
  const Case cases[] = {
      {"move to", [](pf::Node& n) { n.setPosition(10, 10); }, [] { return pf::MoveTo::create(1, {30, 50}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {20, 30}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {30, 50}); }},
      {"move by", [](pf::Node& n) { n.setPosition(10, 10); }, [] { return pf::MoveBy::create(1, {-10, 20}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {5, 20}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {0, 30}); }},
      {"scale to", [](pf::Node& n) { n.setScale(1); }, [] { return pf::ScaleTo::create(1, 3, 2); },
       [](const pf::Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 2); EXPECT_FLOAT_EQ(n.getScaleY(), 1.5f); },
       [](const pf::Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 3); EXPECT_FLOAT_EQ(n.getScaleY(), 2); }},
      {"scale by", [](pf::Node& n) { n.setScale(2); }, [] { return pf::ScaleBy::create(1, 2); },
       [](const pf::Node& n) { EXPECT_FLOAT_EQ(n.getScale(), 3); },
       [](const pf::Node& n) { EXPECT_FLOAT_EQ(n.getScale(), 4); }},
      {"rotate to goes the short way", [](pf::Node& n) { n.setRotation(350); }, [] { return pf::RotateTo::create(1, 10); },
       [](const pf::Node& n) { EXPECT_NEAR(n.getRotation(), 360, 1e-3); },
       [](const pf::Node& n) { EXPECT_NEAR(n.getRotation(), 370, 1e-3); }},
      {"rotate by", [](pf::Node& n) { n.setRotation(0); }, [] { return pf::RotateBy::create(1, 720); },
       [](const pf::Node& n) { EXPECT_NEAR(n.getRotation(), 360, 1e-3); },
       [](const pf::Node& n) { EXPECT_NEAR(n.getRotation(), 720, 1e-3); }},
      {"fade to", [](pf::Node& n) { n.setOpacity(255); }, [] { return pf::FadeTo::create(1, 55); },
       [](const pf::Node& n) { EXPECT_EQ(n.getOpacity(), 155); }, [](const pf::Node& n) { EXPECT_EQ(n.getOpacity(), 55); }},
      {"fade out", [](pf::Node& n) { n.setOpacity(200); }, [] { return pf::FadeOut::create(1); },
       [](const pf::Node& n) { EXPECT_EQ(n.getOpacity(), 100); }, [](const pf::Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
      {"fade in", [](pf::Node& n) { n.setOpacity(0); }, [] { return pf::FadeIn::create(1); },
       [](const pf::Node& n) { EXPECT_EQ(n.getOpacity(), 128); }, [](const pf::Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
      {"tint to", [](pf::Node& n) { n.setColor({255, 255, 255}); }, [] { return pf::TintTo::create(1, 55, 155, 255); },
       [](const pf::Node& n) { EXPECT_EQ(n.getColor(), pf::Color3B(155, 205, 255)); },
       [](const pf::Node& n) { EXPECT_EQ(n.getColor(), pf::Color3B(55, 155, 255)); }},
      {"tint by stays in range", [](pf::Node& n) { n.setColor({200, 100, 10}); },
       [] { return pf::TintBy::create(1, 100, -50, -100); },
       [](const pf::Node& n) { EXPECT_EQ(n.getColor(), pf::Color3B(250, 75, 0)); },
       [](const pf::Node& n) { EXPECT_EQ(n.getColor(), pf::Color3B(255, 50, 0)); }},
      {"bezier to", [](pf::Node& n) { n.setPosition(0, 0); },
       [] { return pf::BezierTo::create(1, {{0, 100}, {100, 100}, {100, 0}}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {50, 75}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {100, 0}); }},
      {"bezier by", [](pf::Node& n) { n.setPosition(10, 10); },
       [] { return pf::BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {60, 85}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {110, 10}); }},
      {"catmull-rom bends outside the straight lines", [](pf::Node& n) { n.setPosition(50, 50); },
       [] { return pf::CatmullRomTo::create(1, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {112.5f, 50}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {0, 100}); }},
      {"speed doubles", [](pf::Node& n) { n.setPosition(0, 0); },
       [] { return pf::Speed::create(pf::MoveBy::create(2, {100, 0}), 2); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {50, 0}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {100, 0}); }},
      {"spawn runs parts together", [](pf::Node& n) { n.setPosition(0, 0); n.setOpacity(255); },
       [] { return pf::Spawn::create({pf::MoveBy::create(1, {100, 0}), pf::FadeOut::create(0.5f)}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {50, 0}); EXPECT_EQ(n.getOpacity(), 0); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {100, 0}); }},
      {"repeat", [](pf::Node& n) { n.setPosition(0, 0); }, [] { return pf::Repeat::create(pf::MoveBy::create(0.25f, {10, 0}), 4); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {20, 0}); },
       [](const pf::Node& n) { expectNear(n.getPosition(), {40, 0}); }},
      {"hide after delay", [](pf::Node& n) { n.setVisible(true); },
       [] { return pf::Sequence::create({pf::DelayTime::create(0.7f), pf::Hide::create()}); },
       [](const pf::Node& n) { EXPECT_TRUE(n.isVisible()); }, [](const pf::Node& n) { EXPECT_FALSE(n.isVisible()); }},
      {"show", [](pf::Node& n) { n.setVisible(false); }, [] { return pf::Show::create(); },
       [](const pf::Node& n) { EXPECT_TRUE(n.isVisible()); }, [](const pf::Node& n) { EXPECT_TRUE(n.isVisible()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new node for each case keeps the opacity, colour or scale of one case out of the next.
    auto node = addNode();
    c.setup(*node);
    node->runAction(c.make());
    frames(5);
    c.half(*node);
    frames(5);
    c.full(*node);
    // An action that has reached its end must also leave the manager by itself, within the same
    // ten frames.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->removeFromParent();
  }
}

TEST_F(ActionTest, EasedActionsStartAndEndAtTheirEnds) {
  using Make = std::function<pf::ActionEasePtr(const pf::ActionIntervalPtr&)>;
  // The curves that take a further parameter are wrapped in lambdas, so that all of them can be
  // called with the inner action alone.
  const std::pair<const char*, Make> cases[] = {
      {"in", [](auto a) { return pf::EaseIn::create(a, 2); }},
      {"out", [](auto a) { return pf::EaseOut::create(a, 2); }},
      {"in-out", [](auto a) { return pf::EaseInOut::create(a, 3); }},
      {"sine in", pf::EaseSineIn::create}, {"sine out", pf::EaseSineOut::create},
      {"sine in-out", pf::EaseSineInOut::create}, {"exponential in", pf::EaseExponentialIn::create},
      {"exponential out", pf::EaseExponentialOut::create}, {"exponential in-out", pf::EaseExponentialInOut::create},
      {"back in", pf::EaseBackIn::create}, {"back out", pf::EaseBackOut::create},
      {"back in-out", pf::EaseBackInOut::create},
      {"elastic in", [](auto a) { return pf::EaseElasticIn::create(a); }},
      {"elastic out", [](auto a) { return pf::EaseElasticOut::create(a); }},
      {"elastic in-out", [](auto a) { return pf::EaseElasticInOut::create(a); }},
      {"bounce in", pf::EaseBounceIn::create}, {"bounce out", pf::EaseBounceOut::create},
      {"bounce in-out", pf::EaseBounceInOut::create},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    auto node = addNode();
    auto eased = make(pf::MoveTo::create(1, {100, 0}));
    EXPECT_FLOAT_EQ(eased->getDuration(), 1);
    node->runAction(eased);
    // A frame of zero length applies the curve at its very start. The tolerance of 0.2 on a
    // 100-point move lets a curve begin up to 0.002 away from zero.
    frames(1, 0);
    EXPECT_NEAR(node->getPositionX(), 0, 0.2f);
    frames(1, 0.5f);
    const float middle = node->getPositionX();
    // The bounds are wider than the 0 to 100 of the move because back and elastic curves overshoot
    // their ends on purpose.
    EXPECT_TRUE(middle > -20 && middle < 120) << middle;
    frames(1, 0.5f);
    // The end gets no such tolerance: whatever the curve, the node must land on the target.
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
  }
}

TEST_F(ActionTest, RepeatForeverCarriesTimeOverEachRun) {
  auto node = addNode();
  node->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::MoveTo::create(0.3f, {30, 0}), pf::MoveTo::create(0.3f, {0, 0})})));
  frames(7);  // 0.7 s: second run, 0.1 s in
  expectNear(node->getPosition(), {10, 0});
  // Another 100 s is about 167 runs of 0.6 s, and the action must still count as one running
  // action instead of ending or piling up.
  frames(1000);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
  auto node = addNode();
  // Both actions last 10 s and no frame is stepped in this test, so an action can only disappear
  // by being stopped.
  auto slow = pf::MoveBy::create(10, {100, 0});
  slow->setTag(7);
  node->runAction(slow);
  node->runAction(pf::RotateBy::create(10, 90));
  EXPECT_EQ(node->getActionByTag(7), slow);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(slow->getTarget(), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  // An action can run on one node at a time.
  auto shared = pf::MoveBy::create(1, {1, 1});
  node->runAction(shared);
  // The second start is refused and the first node keeps the action, as the unchanged target
  // shows.
  addNode()->runAction(shared);
  EXPECT_EQ(shared->getTarget(), node.get());
}

TEST_F(ActionTest, CallbacksMayRemoveNodesAndActionsWhileActionsStep) {
  auto doomed = addNode();
  auto other = addNode();
  auto third = addNode();
  // A weak pointer sees the node's end without delaying it. The callback below captures the handle
  // by reference for the same reason, since a copy would keep the node alive.
  std::weak_ptr<pf::Node> watch = doomed;
  bool afterRemoval = false;
  int otherCalls = 0;
  // The sequence removes its own node (the scene held the last reference) and then must stop.
  doomed->runAction(pf::Sequence::create({pf::CallFunc::create([&] { doomed.reset(); }), pf::RemoveSelf::create(),
                                          pf::CallFunc::create([&] { afterRemoval = true; })}));
  other->runAction(pf::CallFunc::create([&] {
    ++otherCalls;
    third->stopAllActions();       // a later target's actions vanish mid-frame
    third->removeFromParent();
    other->runAction(pf::MoveBy::create(1, {5, 0}));  // starts next frame
  }));
  // This is started after the action on the other node, so that callback removes it before its
  // first step. That is why the third node is still at 0 after the frame, where one step would
  // have moved it to 10.
  third->runAction(pf::MoveBy::create(1, {100, 0}));
  frames(1);
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(afterRemoval);
  EXPECT_EQ(otherCalls, 1);
  EXPECT_FLOAT_EQ(third->getPositionX(), 0);
  EXPECT_FLOAT_EQ(other->getPositionX(), 0);
  frames(1);
  // The move that was started inside the callback has had one step of 0.1 s by now: a tenth of 5
  // is 0.5.
  EXPECT_FLOAT_EQ(other->getPositionX(), 0.5f);
}

TEST_F(ActionTest, StoppingAllActionsInsideASequenceEndsIt) {
  auto node = addNode();
  int after = 0;
  node->runAction(pf::Sequence::create(
      {pf::CallFunc::create([&] { node->stopAllActions(); }), pf::CallFunc::create([&] { ++after; })}));
  // The second frame catches a sequence that only pauses after the stop and carries on with its
  // next part one frame later.
  frames(2);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionCapturingItsNodeIsReleasedOnCleanup) {
  std::weak_ptr<pf::Node> watch;
  {
    auto node = addNode();
    watch = node;
    // The action owns the node through its capture: only cleanup breaks this cycle.
    node->runAction(pf::RepeatForever::create(
        pf::Sequence::create({pf::DelayTime::create(0.1f), pf::CallFunc::create([node] { node->setTag(1); })})));
    // Two frames let the capturing callback run at least once, so the release is tested on an
    // action already in use.
    frames(2);
    node->removeFromParent();
  }
  // The local handle went at the end of the block and the scene's at the removal, so a node still
  // alive here would be held by its own action.
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsPauseOutsideTheRunningSceneAndWithTheDirector) {
  auto node = pf::Node::create();
  // Starting an action outside the scene is allowed; it waits and begins to move once the node is
  // added.
  node->runAction(pf::MoveBy::create(1, {100, 0}));
  frames(3);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);  // not in the scene
  scene->addChild(node);
  frames(3);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  // Passing false removes the node without cleanup, so the action is kept and continues from 30
  // later. The plain call used in the other tests drops the node's actions.
  node->removeFromParent(false);
  frames(3);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  scene->addChild(node);
  director().pause();
  frames(3);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  director().resume();
  frames(2);
  // Only frames spent in the scene with the director running count: 3 + 2 frames of 0.1 s at 100
  // points a second give 50.
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
}

namespace {

// Records the frames an animation shows.
class FrameNode : public pf::Node {
 public:
  // Repeated frames are recorded again, so the list shows the loops as well as the order.
  void setSpriteFrame(const pf::SpriteFramePtr& frame) override {
    current = frame;
    shown.push_back(frame);
  }
  pf::SpriteFramePtr getSpriteFrame() const override { return current; }
  // Public so that a test can set the starting frame directly, without adding an entry to the
  // recorded list.
  pf::SpriteFramePtr current;
  std::vector<pf::SpriteFramePtr> shown;
};

// Frames are opaque to the engine; distinct addresses are enough here.
pf::SpriteFramePtr frameHandle(int& token) {
  // Sharing with an empty owner gives a pointer that isn't null but owns nothing, so the int is
  // never deleted through it. The token must outlive the handle, and the pointer must not be
  // dereferenced.
  return pf::SpriteFramePtr(std::shared_ptr<void>(), reinterpret_cast<pf::SpriteFrame*>(&token));
}

}  // namespace

TEST_F(ActionTest, AnimateShowsCachedFramesInOrderAndRestoresTheFirst) {
  int tokens[4];
  const auto original = frameHandle(tokens[0]);
  const std::vector<pf::SpriteFramePtr> frames3 = {frameHandle(tokens[1]), frameHandle(tokens[2]), frameHandle(tokens[3])};
  // Three frames of 0.1 s shown twice take 0.6 s, the six frames stepped below. The list then has
  // seven entries, because the original is put back when the last loop ends.
  auto animation = pf::Animation::create(frames3, 0.1f, 2);
  animation->setRestoreOriginalFrame(true);
  pf::AnimationCache::getInstance().addAnimation(animation, "hu");
  auto node = std::make_shared<FrameNode>();
  node->current = original;
  scene->addChild(node);
  node->runAction(pf::Animate::create(pf::AnimationCache::getInstance().getAnimation("hu")));
  frames(6);
  EXPECT_EQ(node->shown, (std::vector<pf::SpriteFramePtr>{frames3[0], frames3[1], frames3[2], frames3[0], frames3[1],
                                                         frames3[2], original}));
  // A name missing from the cache leads to a null action, not to an animation without frames.
  EXPECT_EQ(pf::Animate::create(pf::AnimationCache::getInstance().getAnimation("missing")), nullptr);
}

TEST_F(ActionTest, RepeatedDelayAndCallFiresAtItsTimes) {
  struct Case {
    const char* what;
    std::function<pf::ActionPtr(std::function<void()>)> make;
    std::vector<int> expectedFrames;
  };
  auto wait = [](std::function<void()> call) {
    return pf::Sequence::create({pf::DelayTime::create(0.25f), pf::CallFunc::create(std::move(call))});
  };
  // The calls are due at 0.25, 0.5, 0.75 and 1.0 s and happen on the first frame at or after that
  // time: 3, 5, 8 and 10. If each run began afresh at the frame of the last call, they would come
  // at 3, 6 and 9.
  const Case cases[] = {
      {"repeat three times", [&](auto call) { return pf::Repeat::create(wait(call), 3); }, {3, 5, 8}},
      {"forever", [&](auto call) { return pf::RepeatForever::create(wait(call)); }, {3, 5, 8, 10}},
      {"once without delay", [](auto call) { return pf::CallFunc::create(call); }, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = addNode();
    std::vector<int> calledAt;
    int frame = 0;
    node->runAction(c.make([&] { calledAt.push_back(frame); }));
    // The loop counts with the outer variable, which the callback reads by reference, so each call
    // records the frame it happened in.
    for (frame = 1; frame <= 10; ++frame) director().mainLoopStep(0.1f);
    EXPECT_EQ(calledAt, c.expectedFrames);
    // The endless action refers to variables of this loop pass, so it has to be gone before they
    // are.
    node->removeFromParent();
  }
}

TEST_F(ActionTest, CatmullRomPathMeetsEveryPointOnItsShareOfTime) {
  struct Case { const char* what; std::vector<pf::Vec2> points; std::vector<pf::Vec2> atEachFrame; };
  // With two points the ends are doubled, and the share covered at t is (t + 3t² - 2t³) / 2. At a
  // third of the time that is 0.2963, so x is 26.67 where an even pace would give 30. With four
  // points there are three stretches of 0.1 s, one for each frame.
  const Case cases[] = {
      {"four points, a third of the time each", {{0, 0}, {-30, 30}, {0, 30}, {0, 0}},
       {{-30, 30}, {0, 30}, {0, 0}}},
      {"two points: a straight line, slow at both ends", {{0, 0}, {90, 30}},
       {{26.6667f, 8.8889f}, {63.3333f, 21.1111f}, {90, 30}}},
      {"one point is reached at once", {{7, 8}}, {{7, 8}, {7, 8}, {7, 8}}},
      {"no points leaves the node alone", {}, {{5, 5}, {5, 5}, {5, 5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = addNode();
    // The start isn't part of any path, so this shows that the first point replaces the node's
    // position and that an empty path leaves it as it was.
    node->setPosition(5, 5);
    node->runAction(pf::CatmullRomTo::create(0.3f, c.points));
    for (const auto& expected : c.atEachFrame) {
      frames(1);
      expectNear(node->getPosition(), expected);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->removeFromParent();
  }
}
