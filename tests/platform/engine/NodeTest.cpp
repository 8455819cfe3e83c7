/*
 * Checks the node tree: child order, parent links, lifecycle events, conversion between coordinate
 * spaces, hit tests, cascading colour and opacity, and timers owned by nodes. The geometry and
 * ordering tests work on loose nodes, while the lifecycle tests and most timer tests need a scene
 * running on the director, because entering and leaving that scene is what starts and stops a
 * node. The director is shared, so the fixture resets it around each test.
 */
#include "platform/engine/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace {

class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override { pf::Director::reset(); }
  void TearDown() override { pf::Director::reset(); }
};

// Records lifecycle moments of named nodes into one shared log.
pf::NodePtr recordingNode(const std::string& name, std::vector<std::string>& log) {
  // The callback keeps a reference to the log, so the log must outlive every event the node can
  // still send. The name is copied.
  auto node = pf::Node::create();
  node->setName(name);
  node->setNodeEventCallback([&log, name](pf::NodeEvent e) {
    // The enum value is the index, so this list must keep the order of NodeEvent: 0 gives "enter"
    // and 4 gives "cleanup". An event added to the enum needs an entry here, or the lookup gives a
    // wrong name or runs past the end.
    static const char* names[] = {"enter", "exit", "enterDone", "exitStart", "cleanup"};
    log.push_back(name + "." + names[static_cast<int>(e)]);
  });
  return node;
}

// The tolerance is needed because a rotation goes through float trigonometry, and a quarter turn
// does not land exactly on whole numbers.
void expectNear(const pf::Vec2& actual, const pf::Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndFindByTagAndName) {
  auto parent = pf::Node::create();
  auto a = pf::Node::create(), b = pf::Node::create(), c = pf::Node::create(), d = pf::Node::create();
  parent->addChild(a, 1, 10);
  parent->addChild(b, -1, "b");
  parent->addChild(c, 1, 30);
  parent->addChild(d, 0);
  // Both a and c have z 1, and a stays in front of c in the list because it was added first.
  EXPECT_EQ(parent->getChildren(), (std::vector<pf::NodePtr>{b, d, a, c}));
  a->setLocalZOrder(1);  // unchanged z keeps its place
  EXPECT_EQ(parent->getChildren(), (std::vector<pf::NodePtr>{b, d, a, c}));
  d->setLocalZOrder(1);  // a new z counts as a new arrival
  EXPECT_EQ(parent->getChildren(), (std::vector<pf::NodePtr>{b, a, c, d}));
  EXPECT_EQ(parent->getChildByTag(30), c);
  EXPECT_EQ(parent->getChildByName("b"), b);
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
  EXPECT_EQ(a->getParent(), parent.get());
}

TEST_F(NodeTest, RejectsSecondParentAndCycles) {
  auto parent = pf::Node::create(), other = pf::Node::create(), child = pf::Node::create();
  parent->addChild(child);
  // Adding a child that already has a parent is refused; it is not moved to the new one.
  other->addChild(child);
  EXPECT_EQ(child->getParent(), parent.get());
  // This would make the parent a child of its own child. It is refused, so the parent still has no
  // parent. The null child that follows is ignored too, which leaves the count at 1.
  child->addChild(parent);
  EXPECT_EQ(parent->getParent(), nullptr);
  parent->addChild(nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, LifecycleFollowsTheRunningScene) {
  std::vector<std::string> log;
  auto scene = pf::Scene::create();
  auto parent = recordingNode("p", log);
  auto child = recordingNode("c", log);
  parent->addChild(child);
  scene->addChild(parent);
  EXPECT_TRUE(log.empty());  // not in a running scene yet
  pf::Director::getInstance().runWithScene(scene);
  // Entering takes two passes over the tree, each with children before their parent: first "enter"
  // for all nodes, then "enterDone".
  EXPECT_EQ(log, (std::vector<std::string>{"c.enter", "p.enter", "c.enterDone", "p.enterDone"}));
  EXPECT_TRUE(child->isRunning());

  log.clear();
  auto late = recordingNode("late", log);
  // The parent is already running, so the new child gets both events during addChild.
  parent->addChild(late);
  EXPECT_EQ(log, (std::vector<std::string>{"late.enter", "late.enterDone"}));

  log.clear();
  parent->removeFromParent();
  // Leaving takes three passes, children first in each, so no node is cleaned up before the whole
  // subtree has exited.
  EXPECT_EQ(log, (std::vector<std::string>{"c.exitStart", "late.exitStart", "p.exitStart", "c.exit", "late.exit",
                                           "p.exit", "c.cleanup", "late.cleanup", "p.cleanup"}));
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(parent->getParent(), nullptr);
}

TEST_F(NodeTest, ChildRemovingItsParentDuringExitDoesNotCrash) {
  auto scene = pf::Scene::create();
  auto parent = pf::Node::create();
  auto child = pf::Node::create();
  auto sibling = pf::Node::create();
  parent->addChild(child);
  parent->addChild(sibling);
  scene->addChild(parent);
  pf::Director::getInstance().runWithScene(scene);
  child->setNodeEventCallback([&](pf::NodeEvent e) {
    // The child takes its sibling out of the parent's list while the exit pass is going through
    // that list. The pass must survive the change, and the removal must hold: only the child is
    // left.
    if (e == pf::NodeEvent::Exit) sibling->removeFromParent();
  });
  parent->removeFromParent();
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(sibling->getParent(), nullptr);
}

TEST_F(NodeTest, TransformsConvertBetweenSpaces) {
  struct Case {
    const char* what;
    pf::Vec2 position, anchor;
    float scale, rotation;
    pf::Vec2 local, world;
  };
  // The parent sits at (100, 50) with no anchor offset; the child's content is 40 x 20.
  const Case cases[] = {
      {"plain offset", {10, 10}, {0, 0}, 1, 0, {0, 0}, {110, 60}},
      {"centred anchor", {10, 10}, {0.5f, 0.5f}, 1, 0, {20, 10}, {110, 60}},
      {"double scale", {0, 0}, {0, 0}, 2, 0, {40, 20}, {180, 90}},
      {"quarter turn clockwise", {0, 0}, {0, 0}, 1, 90, {10, 0}, {100, 40}},
  };
  for (const auto& c : cases) {
    auto parent = pf::Node::create();
    parent->setPosition(100, 50);
    auto child = pf::Node::create();
    child->setContentSize({40, 20});
    child->setPosition(c.position);
    child->setAnchorPoint(c.anchor);
    child->setScale(c.scale);
    child->setRotation(c.rotation);
    parent->addChild(child);
    SCOPED_TRACE(c.what);
    expectNear(child->convertToWorldSpace(c.local), c.world);
    // The same pair of points is used backwards, so the two conversions must be inverses of each
    // other.
    expectNear(child->convertToNodeSpace(c.world), c.local);
  }
}

TEST_F(NodeTest, BoundingBoxAndHitTestIncludeEdges) {
  auto parent = pf::Node::create();
  parent->setPosition(100, 100);
  auto node = pf::Node::create();
  node->setContentSize({40, 20});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(0, 0);
  parent->addChild(node);
  // The box is in the parent's space: the anchor moves the corner back by half the size, 0 - 20
  // and 0 - 10.
  EXPECT_EQ(node->getBoundingBox(), pf::Rect(-20, -10, 40, 20));
  struct Case { pf::Vec2 world; bool inside; };
  // In world space the node covers x 80 to 120 and y 90 to 110. Both corners count as inside, and
  // one unit beyond an edge is outside.
  const Case cases[] = {{{100, 100}, true}, {{80, 90}, true}, {{120, 110}, true}, {{121, 100}, false}, {{100, 89}, false}};
  for (const auto& c : cases) EXPECT_EQ(node->hitTest(c.world), c.inside) << c.world.x << "," << c.world.y;
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
  auto parent = pf::Node::create();
  auto child = pf::Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor({255, 0, 100});
  // Full opacity and white are neutral, so once cascading is on the child shows exactly the
  // parent's values.
  child->setOpacity(255);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  EXPECT_EQ(child->getDisplayedColor(), pf::Color3B::WHITE);
  // The parent's values were set earlier; switching cascading on must bring them to the child
  // without setting them again.
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  EXPECT_EQ(child->getDisplayedColor(), pf::Color3B(255, 0, 100));
}

TEST_F(NodeTest, NodeTimersRunOnlyInTheRunningSceneAndStopOnCleanup) {
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  auto node = pf::Node::create();
  int ticks = 0;
  // The timer is made before the node is in any scene, so it must wait, not fire and not get lost.
  node->schedule([&](float) { ++ticks; }, 0);
  director.runWithScene(scene);
  director.mainLoopStep(0.1f);
  EXPECT_EQ(ticks, 0);  // not in the scene yet
  scene->addChild(node);
  director.mainLoopStep(0.1f);
  EXPECT_EQ(ticks, 1);
  // Without cleanup the timer is kept and goes on when the node returns. The later removal without
  // an argument does clean up, so adding the node again does not bring the timer back.
  node->removeFromParent(false);
  director.mainLoopStep(0.1f);
  EXPECT_EQ(ticks, 1);  // paused outside the scene
  scene->addChild(node);
  director.mainLoopStep(0.1f);
  EXPECT_EQ(ticks, 2);
  node->removeFromParent();
  scene->addChild(node);
  director.mainLoopStep(0.1f);
  EXPECT_EQ(ticks, 2);  // cleanup dropped it for good
}

TEST_F(NodeTest, DestroyedNodeLeavesNoTimers) {
  auto& scheduler = pf::Director::getInstance().getScheduler();
  {
    // The inner scope holds the sole reference to the node, so the node is destroyed at its end
    // and must take its two timers out of the director's scheduler.
    auto node = pf::Node::create();
    node->scheduleOnce([] {}, 1);
    node->scheduleUpdate();
    EXPECT_EQ(scheduler.getTimerCount(), 2u);
  }
  EXPECT_EQ(scheduler.getTimerCount(), 0u);
}
