#include "services/utils/NodeHelpers.h"

#include <gtest/gtest.h>

#include "ui/uikit/extensions/RunningSceneFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "support/Tap.h"

namespace mj {
namespace {

using pf::TouchPhase;

class NodeHelpersTest : public testsupport::RunningSceneFixture {
 protected:
  static pf::NodePtr named(const std::string& name, const pf::NodePtr& parent) {
    auto n = pf::Node::create();
    n->setName(name);
    parent->addChild(n);
    return n;
  }
  void step(float dt) { pf::Director::getInstance().mainLoopStep(dt); }
};

bool greyed(const pf::Node& n) { return dynamic_cast<const pf::DrawableNode&>(n).isGreyShaded(); }

TEST_F(NodeHelpersTest, GreyReachesOnlyTheLeaves) {
  auto sprite = pf::Sprite::create();
  auto holder = pf::Node::create();
  auto label = pf::Label::create();
  sprite->addChild(holder);
  holder->addChild(label);
  NodeHelpers::setGray(*sprite, true);
  EXPECT_TRUE(greyed(*label));
  EXPECT_FALSE(greyed(*sprite));  // a sprite with parts keeps its shader
  EXPECT_EQ(NodeHelpers::isGray(*sprite), true);
  EXPECT_EQ(label->getShaderProgram(), NodeHelpers::grayProgram());

  // The same flag again does nothing, even for parts added in between.
  auto late = pf::Sprite::create();
  sprite->addChild(late);
  NodeHelpers::setGray(*sprite, true);
  EXPECT_FALSE(greyed(*late));
  NodeHelpers::setGray(*sprite, false);
  EXPECT_FALSE(greyed(*label));
  EXPECT_EQ(label->getShaderProgram(), pf::ShaderProgram::standard());
}

TEST_F(NodeHelpersTest, FirstUngreyOfANeverGreyedNodeStillSetsTheStandardShader) {
  auto leaf = pf::Sprite::create();
  EXPECT_FALSE(NodeHelpers::isGray(*leaf).has_value());
  leaf->setShaderProgram(pf::ShaderProgram::create("custom", pf::ShaderProgram::Effect::Grey));
  NodeHelpers::setGray(*leaf, false);
  EXPECT_EQ(leaf->getShaderProgram()->getName(), pf::ShaderProgram::kPositionTextureColorNoMvp);
  EXPECT_EQ(NodeHelpers::isGray(*leaf), false);
}

TEST_F(NodeHelpersTest, ColourAndOpacityCoverTheSubtreeAtOnceOrOverTime) {
  auto root = named("root", scene_);
  auto child = named("child", root);
  auto grandchild = named("grandchild", child);
  NodeHelpers::setChildrenColor(*root, pf::Color3B(10, 20, 30));
  NodeHelpers::setChildrenOpacity(*root, 40);
  for (auto* n : {root.get(), child.get(), grandchild.get()}) {
    EXPECT_EQ(n->getColor(), pf::Color3B(10, 20, 30));
    EXPECT_EQ(n->getOpacity(), 40);
  }
  NodeHelpers::tintChildrenToColor(*root, 0.5f, 200, 100, 0);
  NodeHelpers::fadeChildrenToOpacity(*root, 0.5f, 240);
  step(0.25f);
  EXPECT_GT(grandchild->getColor().r, 10);
  EXPECT_LT(grandchild->getColor().r, 200);
  step(0.3f);
  for (auto* n : {root.get(), child.get(), grandchild.get()}) {
    EXPECT_EQ(n->getColor(), pf::Color3B(200, 100, 0));
    EXPECT_EQ(n->getOpacity(), 240);
  }
}

TEST_F(NodeHelpersTest, HitTestsIncludeTheEdgesAndVisibilityLooksUp) {
  auto n = named("n", scene_);
  n->setContentSize(pf::Size(100, 50));
  n->setPosition(10, 10);
  const std::pair<pf::Vec2, bool> local[] = {{{0, 0}, true},     {{100, 50}, true}, {{100, 0}, true},
                                             {{100.01f, 0}, false}, {{-0.01f, 10}, false}, {{50, 50.5f}, false}};
  for (const auto& [p, inside] : local) EXPECT_EQ(NodeHelpers::containsLocationPoint(*n, p), inside) << p.x << "," << p.y;
  EXPECT_TRUE(NodeHelpers::containsWorldPoint(*n, {110, 60}));
  EXPECT_FALSE(NodeHelpers::containsWorldPoint(*n, {5, 5}));

  auto inner = named("inner", n);
  EXPECT_TRUE(NodeHelpers::isRealVisible(*inner));
  n->setVisible(false);
  EXPECT_FALSE(NodeHelpers::isRealVisible(*inner));
  EXPECT_TRUE(inner->isVisible());
}

// A screen root that offers a controller, as scenes do.
struct ControlledScene : pf::Node {
  std::shared_ptr<int> controller = std::make_shared<int>(7);
  std::shared_ptr<int> getController() const { return controller; }
};

TEST_F(NodeHelpersTest, SceneControllerComesFromTheNearestOwner) {
  auto owner = std::make_shared<ControlledScene>();
  scene_->addChild(owner);
  auto deep = named("deep", named("mid", owner));
  EXPECT_EQ(NodeHelpers::getSceneController<ControlledScene>(*deep), owner->controller);
  EXPECT_EQ(NodeHelpers::getSceneController<ControlledScene>(*scene_), nullptr);
}

TEST_F(NodeHelpersTest, BlockedNodeSwallowsTouchesInsideWhileReallyVisible) {
  auto below = pf::LayerColor::create(pf::Color4B(), 400, 400);
  scene_->addChild(below);
  int belowHeard = 0;
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](const pf::Touch&) {
    ++belowHeard;
    return false;
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, below.get());
  auto parent = named("panelParent", scene_);
  auto panel = named("panel", parent);
  panel->setContentSize(pf::Size(100, 100));
  panel->setPosition(50, 50);
  NodeHelpers::setBlock(*panel, true);
  NodeHelpers::setBlock(*panel, true);  // a second block is not added

  struct Case {
    const char* what;
    bool panelVisible, parentVisible;
    pf::Vec2 at;
    bool reachesBelow;
  } cases[] = {
      {"inside", true, true, {100, 100}, false},
      {"on the edge", true, true, {150, 150}, false},
      {"outside", true, true, {200, 200}, true},
      {"hidden", false, true, {100, 100}, true},
      {"parent hidden", true, false, {100, 100}, true},
  };
  for (const auto& c : cases) {
    panel->setVisible(c.panelVisible);
    parent->setVisible(c.parentVisible);
    const int before = belowHeard;
    testsupport::tapAt(c.at);
    EXPECT_EQ(belowHeard > before, c.reachesBelow) << c.what;
  }
  panel->setVisible(true);
  parent->setVisible(true);
  NodeHelpers::setBlock(*panel, false);
  NodeHelpers::setBlock(*panel, false);  // no block: nothing happens
  const int before = belowHeard;
  pf::Director::getInstance().getEventDispatcher().dispatchTouch(TouchPhase::Began, 1, {100, 100});
  EXPECT_EQ(belowHeard, before + 1);
}

TEST_F(NodeHelpersTest, FindViewByNameTakesTheShallowestAndCachesIt) {
  // root ─ a ─ a1 ─ target(deep)
  //      └ b ─ target(shallow) ; b ─ c ─ x
  //      └ d ─ x
  auto root = named("root", scene_);
  auto a = named("a", root);
  auto deep = named("target", named("a1", a));
  auto b = named("b", root);
  auto shallow = named("target", b);
  auto firstX = named("x", named("c", b));
  auto d = named("d", root);
  auto secondX = named("x", named("e", d));
  EXPECT_EQ(NodeHelpers::findViewByName(*root, "target"), shallow);
  EXPECT_EQ(NodeHelpers::findViewByName(*root, "x"), firstX);  // equal depth: breadth-first order
  EXPECT_EQ(NodeHelpers::findViewByName(*root, "b"), b);

  shallow->setName("renamed");
  EXPECT_EQ(NodeHelpers::findViewByName(*root, "target"), shallow);  // from the cache
  EXPECT_EQ(NodeHelpers::getChildInSubNodes(root->getChildren(), "target"), deep);
  EXPECT_EQ(NodeHelpers::getChildInSubNodes({}, "target"), nullptr);

  testsupport::LogCapture log;
  EXPECT_EQ(NodeHelpers::findViewByName(*root, "nothing"), nullptr);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"can not find : nothing"}));
}

TEST_F(NodeHelpersTest, DelayedCallRunsOnceAndStopsWithTheNode) {
  auto n = named("n", scene_);
  int calls = 0;
  NodeHelpers::performWithDelay(*n, [&] { ++calls; }, 0.5f);
  auto stopped = NodeHelpers::performWithDelay(*n, [&] { calls += 100; }, 0.5f);
  n->stopAction(stopped);
  step(0.3f);
  EXPECT_EQ(calls, 0);
  step(0.3f);
  EXPECT_EQ(calls, 1);
  step(1.0f);
  EXPECT_EQ(calls, 1);

  NodeHelpers::performWithDelay(*n, [&] { ++calls; }, 0.5f);
  n->removeFromParent();  // cleaned up: the call is dropped
  step(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(NodeHelpersTest, DumpWritesOneLinePerNodeWithItsDepth) {
  auto root = named("root", scene_);
  named("leaf", named("mid", root));
  testsupport::LogCapture log;
  NodeHelpers::dumpNode(*root);
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0].rfind("-0x", 0), 0u);
  EXPECT_NE(log.lines[0].find("\"root\" pf::Node"), std::string::npos);
  EXPECT_EQ(log.lines[2].rfind("---0x", 0), 0u);
}

}  // namespace
}  // namespace mj
