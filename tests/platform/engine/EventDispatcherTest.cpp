/*
 * Checks which listeners the event dispatcher calls, in what order, and for how long a listener
 * keeps a touch it has claimed. The tests drive the dispatcher by hand with touches, keys and
 * custom events, then compare what the handlers wrote down with an exact list, so a missing, extra
 * or misplaced call fails. Nodes hang under a scene that the fixture runs on the director, and
 * touch listeners write to the fixture's shared log. The director is shared between tests, so it
 * is reset before and after each one.
 */
#include "platform/engine/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Director.h"

namespace {

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first because the director is reached through one shared instance; listeners
    // left over from another test would write into this test's results.
    pf::Director::reset();
    scene = pf::Scene::create();
    // The scene must be running before any touch is sent, since nodes outside the running scene
    // get no events.
    director().runWithScene(scene);
  }
  void TearDown() override { pf::Director::reset(); }

  static pf::Director& director() { return pf::Director::getInstance(); }
  static pf::EventDispatcher& events() { return director().getEventDispatcher(); }

  // A 100 x 100 node at the origin under `parent`, with a touch listener that logs "name:phase".
  pf::TouchListenerPtr listen(const pf::NodePtr& node, const std::string& name, bool claims, bool swallow) {
    auto listener = pf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The name and the claim are copied because the handler runs long after this helper returns.
    // The returned value decides the touch: true brings the later phases to this listener, false
    // drops it out of the rest of that touch.
    listener->onTouchBegan = [this, name, claims](const pf::Touch&) {
      log.push_back(name + ":began");
      return claims;
    };
    listener->onTouchMoved = [this, name](const pf::Touch&) { log.push_back(name + ":moved"); };
    listener->onTouchEnded = [this, name](const pf::Touch&) { log.push_back(name + ":ended"); };
    // The listener is tied to the node, so its turn follows the node's place in the draw order and
    // not the time of registration.
    events().addEventListenerWithSceneGraphPriority(listener, node.get());
    return listener;
  }
  // The size matters: touches are matched against the node's area, and the points used in these
  // tests lie inside 100 x 100.
  pf::NodePtr box(const pf::NodePtr& parent, int z = 0) {
    auto node = pf::Node::create();
    node->setContentSize({100, 100});
    parent->addChild(node, z);
    return node;
  }
  // Sends one whole touch. The id ties the three phases together, so a test that needs a second,
  // separate touch must pass another id.
  void tap(int id = 1) {
    events().dispatchTouch(pf::TouchPhase::Began, id, {50, 50});
    events().dispatchTouch(pf::TouchPhase::Moved, id, {55, 55});
    events().dispatchTouch(pf::TouchPhase::Ended, id, {55, 55});
  }

  pf::ScenePtr scene;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(EventDispatcherTest, TopmostListenerGoesFirstAndSwallowingStopsThere) {
  struct Case {
    const char* what;
    bool topClaims, topSwallows, midClaims;
    std::vector<std::string> expected;
  };
  // Swallowing counts when the listener also claims: in "top refuses" top has swallowing on, yet
  // mid still gets the touch. In "top claims without swallowing" the touch goes on to mid, which
  // claims and swallows it, so low is not asked; from then on each phase goes to top and then mid.
  const Case cases[] = {
      {"top claims and swallows", true, true, true, {"top:began", "top:moved", "top:ended"}},
      {"top refuses", false, true, true, {"top:began", "mid:began", "mid:moved", "mid:ended"}},
      {"top claims without swallowing",
       true,
       false,
       true,
       {"top:began", "mid:began", "top:moved", "mid:moved", "top:ended", "mid:ended"}},
      {"nobody claims", false, false, false, {"top:began", "mid:began", "low:began"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    // The nodes of the previous case must go, or their listeners would answer this case's tap as
    // well.
    scene->removeAllChildren();
    // Draw order: low (z -1 on the scene), mid (child of a z 0 holder), top (z 5 on the scene).
    auto holder = box(scene, 0);
    // Mid has z 0 inside its holder, but what places it above low is the holder's z 0 against
    // low's -1 on the scene.
    auto low = box(scene, -1), mid = box(holder), top = box(scene, 5);
    // Registered as top, low, mid, which differs from the expected top, mid, low, so a dispatcher
    // that used registration order would fail.
    listen(top, "top", c.topClaims, c.topSwallows);
    listen(low, "low", false, true);
    listen(mid, "mid", c.midClaims, true);
    tap();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventDispatcherTest, ChildrenBelowZeroAreUnderTheirParent) {
  auto parent = box(scene);
  auto under = box(parent, -1);
  auto over = box(parent, 1);
  // Registration runs from the bottom up, the reverse of the expected order. All three refuse the
  // touch, so each one gets asked.
  listen(under, "under", false, false);
  listen(parent, "parent", false, false);
  listen(over, "over", false, false);
  events().dispatchTouch(pf::TouchPhase::Began, 1, {1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"over:began", "parent:began", "under:began"}));
}

// Negative fixed priorities run before the scene graph listeners and positive ones after them,
// lowest number first: -5, -1, the node, then 10.
TEST_F(EventDispatcherTest, FixedPrioritiesSurroundTheSceneGraph) {
  auto node = box(scene);
  listen(node, "node", false, false);
  auto make = [this](const std::string& name) {
    auto l = pf::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, name](const pf::Touch&) { log.push_back(name); return false; };
    return l;
  };
  // The listener expected last is added first, to show that the number decides and not the order
  // of adding.
  events().addEventListenerWithFixedPriority(make("after"), 10);
  events().addEventListenerWithFixedPriority(make("first"), -5);
  events().addEventListenerWithFixedPriority(make("second"), -1);
  events().dispatchTouch(pf::TouchPhase::Began, 1, {1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "node:began", "after"}));
}

TEST_F(EventDispatcherTest, ClaimedTouchKeepsItsListenerAfterTheNodeHides) {
  auto node = box(scene);
  listen(node, "n", true, true);
  events().dispatchTouch(pf::TouchPhase::Began, 1, {50, 50});
  // Visibility matters when a touch begins. Once the listener has claimed touch 1, its Moved and
  // Ended still arrive although the node is hidden, so a handler that started something on Began
  // gets the chance to finish it.
  node->setVisible(false);
  events().dispatchTouch(pf::TouchPhase::Moved, 1, {60, 60});
  events().dispatchTouch(pf::TouchPhase::Ended, 1, {60, 60});
  EXPECT_EQ(log, (std::vector<std::string>{"n:began", "n:moved", "n:ended"}));
}

TEST_F(EventDispatcherTest, DisabledSubtreeRefusesNewTouchesButFinishesClaimedOnes) {
  auto parent = box(scene);
  auto child = box(parent, 1);
  // Neither listener swallows, so both claim touch 1 and both are owed its end.
  listen(parent, "parent", true, false);
  listen(child, "child", true, false);
  events().dispatchTouch(pf::TouchPhase::Began, 1, {50, 50});
  // The true extends the pause to the child. Touch 1 was claimed before the pause, so its Ended is
  // delivered to both, while the tap with the new id 2 leaves no trace in the log.
  events().pauseEventListenersForTarget(parent.get(), true);
  events().dispatchTouch(pf::TouchPhase::Ended, 1, {50, 50});
  tap(2);
  EXPECT_EQ(log, (std::vector<std::string>{"child:began", "parent:began", "child:ended", "parent:ended"}));
  log.clear();
  events().resumeEventListenersForTarget(parent.get(), true);
  events().dispatchTouch(pf::TouchPhase::Began, 3, {50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"child:began", "parent:began"}));
}

TEST_F(EventDispatcherTest, CancelledTouchIsReportedAsEndedWithoutACancelHandler) {
  auto node = box(scene);
  auto listener = listen(node, "n", true, true);
  // The listener has no cancel handler at this point, so the cancellation of touch 1 reaches
  // onTouchEnded and logs "n:ended".
  events().dispatchTouch(pf::TouchPhase::Began, 1, {50, 50});
  events().dispatchTouch(pf::TouchPhase::Cancelled, 1, {50, 50});
  // The handler is set on a listener that is already registered and takes effect for touch 2
  // without registering it again.
  listener->onTouchCancelled = [this](const pf::Touch&) { log.push_back("n:cancelled"); };
  events().dispatchTouch(pf::TouchPhase::Began, 2, {50, 50});
  events().dispatchTouch(pf::TouchPhase::Cancelled, 2, {50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"n:began", "n:ended", "n:began", "n:cancelled"}));
}

TEST_F(EventDispatcherTest, NodesRemovedDuringDispatchHearNothingMore) {
  auto low = box(scene, 0);
  auto top = box(scene, 1);
  listen(low, "low", true, true);
  auto topListener = pf::EventListenerTouchOneByOne::create();
  // The captures are by reference so that the handler can reset the test's own pointers. With the
  // scene's hold gone too, the test keeps neither node alive while the dispatch is still under
  // way.
  topListener->onTouchBegan = [&](const pf::Touch&) {
    log.push_back("top:began");
    low->removeFromParent();  // the next candidate disappears
    low.reset();
    top->removeFromParent();  // and so does the listener's own node, while it claims
    top.reset();
    // The claim comes after the listener's node has left the scene, so it must not bring the Moved
    // and Ended of the same tap.
    return true;
  };
  topListener->onTouchMoved = [&](const pf::Touch&) { log.push_back("top:moved"); };
  events().addEventListenerWithSceneGraphPriority(topListener, top.get());
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"top:began"}));
  // The test still holds topListener, so it can ask for its state after the node has gone. A count
  // of zero shows that low's listener was dropped as well.
  EXPECT_FALSE(topListener->isRegistered());
  EXPECT_EQ(events().getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, OnlyNodesOfTheRunningSceneTakePart) {
  auto loose = pf::Node::create();
  loose->setContentSize({100, 100});
  listen(loose, "loose", true, true);
  auto otherScene = pf::Scene::create();
  // The box stays alive through otherScene, its parent. That scene is never run, so its listener
  // is silent for that reason and not because the node was destroyed.
  listen(box(otherScene), "other", true, true);
  tap();
  EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, BackKeyReachesKeyboardListenersOfRunningNodes) {
  std::vector<std::string> keys;
  auto node = box(scene);
  auto listener = pf::EventListenerKeyboard::create();
  listener->onKeyReleased = [&](pf::KeyCode key) { keys.push_back(key == pf::KeyCode::Back ? "back" : "other"); };
  events().addEventListenerWithSceneGraphPriority(listener, node.get());
  // The flag is true for a press and false for a release. Only a release handler is set, so the
  // pair adds a single "back".
  events().dispatchKey(pf::KeyCode::Back, true);
  events().dispatchKey(pf::KeyCode::Back, false);
  // Leaving the running scene is enough to silence the listener, even when the removal is made
  // without cleanup.
  node->removeFromParent(false);
  events().dispatchKey(pf::KeyCode::Back, false);
  EXPECT_EQ(keys, (std::vector<std::string>{"back"}));
}

TEST_F(EventDispatcherTest, CustomEventsCarryDataAndSurviveChangesDuringDispatch) {
  std::vector<std::string> heard;
  // Declared before the first listener because that handler captures it by reference; it is filled
  // in further down, before anything is dispatched.
  pf::CustomListenerPtr second;
  events().addCustomEventListener("score", [&](const pf::EventCustom& e) {
    // The cast throws unless the event carries exactly an int, which both "score" dispatches in
    // this test do.
    heard.push_back("first:" + std::to_string(std::any_cast<int>(e.data)));
    events().removeEventListener(second);  // removed before its turn
    // A listener added during a dispatch is not part of that dispatch, so "late" is not heard for
    // the value 8.
    events().addCustomEventListener("score", [&](const pf::EventCustom&) { heard.push_back("late"); });
  });
  second = events().addCustomEventListener("score", [&](const pf::EventCustom&) { heard.push_back("second"); });
  events().addCustomEventListener("other", [&](const pf::EventCustom&) { heard.push_back("other"); });
  events().dispatchCustomEvent("score", 8);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:8"}));
  heard.clear();
  // Removal by name takes both the first listener and the one added during the dispatch; a
  // survivor would add "first:1" or "late".
  events().removeCustomEventListeners("score");
  events().dispatchCustomEvent("score", 1);
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, BackgroundAndForegroundAreAnnouncedOncePerChange) {
  std::vector<std::string> heard;
  for (const char* name : {pf::Director::kEventComeToBackground, pf::Director::kEventComeToForeground}) {
    events().addCustomEventListener(name, [&heard](const pf::EventCustom& e) { heard.push_back(e.name); });
  }
  director().enterBackground();
  // The director is already in the background, so the second call announces nothing.
  director().enterBackground();
  director().enterForeground();
  EXPECT_EQ(heard, (std::vector<std::string>{"event_come_to_background", "event_come_to_foreground"}));
}

TEST_F(EventDispatcherTest, HandlerExceptionsGoToTheDirectorsErrorHandler) {
  std::vector<std::string> errors;
  director().setErrorHandler([&](const std::string& where, const std::string& what) { errors.push_back(where + ":" + what); });
  auto node = box(scene);
  auto listener = pf::EventListenerTouchOneByOne::create();
  // The return type has to be spelled out: a body that only throws would be deduced as void, which
  // cannot give the bool that claims a touch.
  listener->onTouchBegan = [](const pf::Touch&) -> bool { throw std::runtime_error("bad tap"); };
  events().addEventListenerWithSceneGraphPriority(listener, node.get());
  // The exception does not leave the dispatch. The error handler gets the place, "touch began",
  // and the exception's message.
  tap();
  EXPECT_EQ(errors, (std::vector<std::string>{"touch began:bad tap"}));
}
