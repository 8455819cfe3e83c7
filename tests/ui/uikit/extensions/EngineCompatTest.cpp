/*
 * Tests the EngineCompat functions that attach touch, frame and node event handlers to plain
 * nodes. Touches are sent through the director's shared dispatcher and frames by stepping its main
 * loop, while the handlers write into local vectors and counters that are compared afterwards. The
 * answer to began decides whether a handler hears the rest of a touch, and nodes added later to
 * the same parent are asked first. The last test covers the device identifier and a cipher round
 * trip.
 */
#include "ui/uikit/extensions/EngineCompat.h"

#include <gtest/gtest.h>

#include "ui/uikit/extensions/RunningSceneFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace mj {
namespace {

using pf::TouchPhase;

class EngineCompatTest : public testsupport::RunningSceneFixture {
 protected:
  pf::NodePtr addNode(const pf::NodePtr& parent) {
    auto node = pf::Node::create();
    parent->addChild(node);
    return node;
  }
  // Records every touch record a handler hears, answering "began" with `claim`.
  EngineCompat::Handler recorder(std::vector<TouchRecord>& out, bool claim) {
    // The vector is held by reference, so it must live as long as touches can still reach the
    // node.
    return [&out, claim](const TouchRecord& r) {
      out.push_back(r);
      return claim;
    };
  }
  void touch(TouchPhase phase, float x, float y) {
    pf::Director::getInstance().getEventDispatcher().dispatchTouch(phase, 1, pf::Vec2(x, y));
  }
};

TEST_F(EngineCompatTest, ClaimedTouchesReportRecordsWithThePreviousLocation) {
  struct Case {
    bool claim;
    TouchPhase last;
    std::vector<std::string> names;
  } cases[] = {
      {true, TouchPhase::Ended, {"began", "moved", "ended"}},
      {true, TouchPhase::Cancelled, {"began", "moved", "ended"}},  // a cancel ends too
      {false, TouchPhase::Ended, {"began"}},                       // refused: nothing more
  };
  for (const auto& c : cases) {
    auto node = addNode(scene_);
    std::vector<TouchRecord> got;
    EngineCompat::addNodeEventListener(*node, EngineCompat::kNodeTouchEvent, recorder(got, c.claim));
    touch(TouchPhase::Began, 10, 20);
    touch(TouchPhase::Moved, 15, 25);
    touch(c.last, 18, 30);
    std::vector<std::string> names;
    for (const auto& r : got) names.push_back(r.name);
    EXPECT_EQ(names, c.names);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].x, 10);
    EXPECT_EQ(got[0].prevX, 10);  // began: previous is the same point
    // A refused touch leaves a single record, so the later ones are looked at just when all three
    // arrived. Each previous location is the point of the record before it: the end at 18 has 15
    // from the move.
    if (got.size() == 3) {
      EXPECT_EQ(got[1].prevX, 10);
      EXPECT_EQ(got[1].prevY, 20);
      EXPECT_EQ(got[2].x, 18);
      EXPECT_EQ(got[2].prevX, 15);
    }
    // Takes the listener's node away before got goes out of scope, and keeps this case from
    // claiming the next one's touches.
    node->removeFromParent();
  }
}

TEST_F(EngineCompatTest, SwallowingAndTheNoOpTouchSwitches) {
  auto below = addNode(scene_);
  auto above = addNode(scene_);
  std::vector<TouchRecord> lower, upper;
  EngineCompat::addNodeEventListener(*below, EngineCompat::kNodeTouchEvent, recorder(lower, true));
  // The capture kind is heard like the normal touch kind: it gets both began and ended.
  EngineCompat::addNodeEventListener(*above, EngineCompat::kNodeTouchCaptureEvent, recorder(upper, true));
  EXPECT_EQ(&EngineCompat::setTouchEnabled(*above, false), above.get());  // plain nodes ignore it
  // On a plain node this changes nothing, so the touch is still swallowed and lower stays empty.
  // Swallowing is chosen by the last argument when the listener is added, as done for open below.
  EngineCompat::setTouchSwallowEnabled(*above, false);
  touch(TouchPhase::Began, 1, 1);
  touch(TouchPhase::Ended, 1, 1);
  EXPECT_EQ(upper.size(), 2u);
  EXPECT_TRUE(lower.empty());  // swallowed by default

  auto open = addNode(scene_);
  std::vector<TouchRecord> top;
  EngineCompat::addNodeEventListener(*open, EngineCompat::kNodeTouchEvent, recorder(top, true), false);
  // open lies on top and lets the touch through, so above gets its third record after the two from
  // before.
  touch(TouchPhase::Began, 1, 1);
  EXPECT_EQ(top.size(), 1u);
  EXPECT_EQ(upper.size(), 3u);  // not swallowed by the topmost one
}

TEST_F(EngineCompatTest, DisabledSubtreeRefusesNewTouchesButFinishesClaimedOnes) {
  auto parent = addNode(scene_);
  auto child = addNode(parent);
  std::vector<TouchRecord> p, c;
  // Neither listener swallows, so parent and child both claim the same touch and can be counted
  // side by side.
  EngineCompat::addNodeEventListener(*parent, EngineCompat::kNodeTouchEvent, recorder(p, true), false);
  EngineCompat::addNodeEventListener(*child, EngineCompat::kNodeTouchEvent, recorder(c, true), false);
  touch(TouchPhase::Began, 5, 5);
  // Switched between began and ended on purpose: the flag on the parent also covers the child, but
  // it is consulted for new touches, not for one already claimed.
  EngineCompat::setChildrenDisableTouch(*parent, true);
  EXPECT_TRUE(EngineCompat::isTouchDisabled(*child));
  touch(TouchPhase::Ended, 5, 5);
  EXPECT_EQ(c.size(), 2u);  // the claimed touch still ends at its handler
  EXPECT_EQ(p.size(), 2u);
  touch(TouchPhase::Began, 5, 5);
  EXPECT_EQ(c.size(), 2u);
  EXPECT_EQ(p.size(), 2u);
  EngineCompat::setChildrenDisableTouch(*parent, false);
  // Allowing touches again is enough; the listeners were never removed, and the child's count goes
  // from 2 to 3.
  touch(TouchPhase::Began, 5, 5);
  EXPECT_EQ(c.size(), 3u);
}

TEST_F(EngineCompatTest, EnterFrameScheduleAndIgnoredKinds) {
  auto node = addNode(scene_);
  int frames = 0, ticks = 0;
  EngineCompat::addNodeEventListener(*node, EngineCompat::kNodeEnterFrameEvent, [&](const TouchRecord& r) {
    EXPECT_TRUE(r.name.empty());
    ++frames;
    return true;
  });
  // The returned action is kept because stopAction needs it to end the repetition.
  auto repeat = EngineCompat::schedule(*node, [&] { ++ticks; }, 0.5f);
  const auto listeners = pf::Director::getInstance().getEventDispatcher().getListenerCount();
  // These kinds are accepted without an error but must add no listener, hence the count taken just
  // before.
  for (int kind : {0, 4, 5, 6, 99}) EngineCompat::addNodeEventListener(*node, kind, [](const TouchRecord&) { return true; });
  EXPECT_EQ(pf::Director::getInstance().getEventDispatcher().getListenerCount(), listeners);
  // Ten steps of 0.1 make one second: 10 frame calls and, at an interval of 0.5, 2 ticks. After
  // the action is stopped, frames go on to 20 while ticks stay at 2.
  for (int i = 0; i < 10; ++i) pf::Director::getInstance().mainLoopStep(0.1f);
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(ticks, 2);
  node->stopAction(repeat);
  for (int i = 0; i < 10; ++i) pf::Director::getInstance().mainLoopStep(0.1f);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(frames, 20);
}

TEST_F(EngineCompatTest, NodeEventsReachTheHandlerOnlyWhileEnabled) {
  std::vector<pf::NodeEvent> seen;
  auto a = pf::Node::create();
  // Set before the node joins the scene, otherwise the two enter events would already be over.
  EngineCompat::setNodeEventEnabled(*a, true, [&](pf::NodeEvent e) { seen.push_back(e); });
  scene_->addChild(a);
  EXPECT_EQ(seen, (std::vector<pf::NodeEvent>{pf::NodeEvent::Enter, pf::NodeEvent::EnterTransitionDidFinish}));
  EngineCompat::setNodeEventEnabled(*a, false);
  // Leaving the scene would raise further node events; with the handler switched off the count
  // stays at 2.
  a->removeFromParent();
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EngineCompatTest, DeviceIdentifierAndCipher) {
  EXPECT_EQ(EngineCompat::getOpenUDID(), "39test_111111111");
  const auto sealed = EngineCompat::encryptXXTEA("牌局 data", "key");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(EngineCompat::decryptXXTEA(*sealed, "key"), std::optional<std::string>("牌局 data"));
  // A wrong key may give no value or some other text. Comparing for inequality accepts both.
  EXPECT_NE(EngineCompat::decryptXXTEA(*sealed, "other"), std::optional<std::string>("牌局 data"));
}

}  // namespace
}  // namespace mj
