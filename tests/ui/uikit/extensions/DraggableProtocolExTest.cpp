/*
 * Tests dragging a node with one finger by sending touches through the director's event
 * dispatcher. The fixture attaches the component to a node on the running scene. Each drag is a
 * began, some moves and an end, after which the node's position and the text of the readout label
 * are compared. The component is reached both directly and through calls by name on the node,
 * which work once its methods have been exported.
 */
#include "ui/uikit/extensions/DraggableProtocolEx.h"

#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "ui/uikit/extensions/RunningSceneFixture.h"

namespace mj {
namespace {

using pf::TouchPhase;

// A 100 × 50 node at (200, 100) of the running scene, made draggable and driven by one finger.
class DraggableProtocolExTest : public testsupport::RunningSceneFixture {
 protected:
  // The base fixture goes first because it provides scene_. With its corner at (200, 100), the
  // node covers x 200 to 300 and y 100 to 150, the area the start points below are chosen around.
  void SetUp() override {
    RunningSceneFixture::SetUp();
    node_ = pf::Node::create();
    node_->setContentSize(pf::Size(100, 50));
    node_->setPosition(200, 100);
    scene_->addChild(node_);
    drag_ = DraggableProtocolEx::attachTo(*node_);
  }
  void touch(TouchPhase phase, float x, float y) {
    // The finger number is the same in each call, so began, moved and ended count as one touch.
    pf::Director::getInstance().getEventDispatcher().dispatchTouch(phase, 1, pf::Vec2(x, y));
  }
  // Begins at (x, y), moves by each step in turn, then ends.
  void dragFrom(float x, float y, const std::vector<pf::Vec2>& steps) {
    touch(TouchPhase::Began, x, y);
    // The additions update the running position inside the call, so each move starts where the
    // last one ended and the final touch lands on the last point.
    for (const pf::Vec2& s : steps) touch(TouchPhase::Moved, x += s.x, y += s.y);
    touch(TouchPhase::Ended, x, y);
  }
  std::string readout() const { return drag_->getPositionLabel()->getString(); }

  pf::NodePtr node_;
  std::shared_ptr<DraggableProtocolEx> drag_;
};

TEST_F(DraggableProtocolExTest, MovesByTheFingersMovementOnlyWhenTheTouchBeganInside) {
  struct Case {
    const char* what;
    pf::Vec2 start;
    pf::Vec2 end;
  } cases[] = {
      {"inside: 3, 3 and 30 right, 10 up", {210, 110}, {236, 110}},
      {"outside, then across the node", {190, 110}, {200, 100}},
      {"just above the content", {250, 151}, {200, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the node back, since the first case leaves it moved.
    node_->setPosition(200, 100);
    // The steps add up to 36 right and 10 up, so an inside start takes the node from (200, 100) to
    // (236, 110). The second start at x = 190 passes over the node but leaves it in place.
    dragFrom(c.start.x, c.start.y, {{3, 0}, {3, 0}, {30, 10}});
    EXPECT_FLOAT_EQ(node_->getPositionX(), c.end.x);
    EXPECT_FLOAT_EQ(node_->getPositionY(), c.end.y);
  }
}

TEST_F(DraggableProtocolExTest, TheReadoutShowsOneDecimalAndFollowsOnlyWhileVisible) {
  ASSERT_TRUE(drag_->getPositionLabel());  // exportMethods shows it
  EXPECT_EQ(readout(), "[200.0, 100.0]");
  EXPECT_EQ(drag_->getPositionLabel()->getParent(), node_.get());
  EXPECT_EQ(drag_->getPositionLabel()->getLocalZOrder(), 10);
  dragFrom(210, 110, {{3, 0}, {3, 0}});
  EXPECT_EQ(readout(), "[206.0, 100.0]");

  int updates = 0;
  pf::NodeComponent::call(*node_, "setUpdateCallback", DraggableProtocolEx::UpdateCallback([&] { ++updates; }));
  pf::NodeComponent::call(*node_, "hidePosition");
  // Two moves give two updates; the began and the end add none. The node goes to 206 + 1.5 = 207.5
  // and 100 + 2 = 102, but the hidden label keeps its old text until showPosition refreshes it.
  dragFrom(220, 110, {{1.5f, 0}, {0, 2}});
  EXPECT_EQ(updates, 2);  // drags still report while the readout is hidden
  EXPECT_FALSE(drag_->getPositionLabel()->isVisible());
  EXPECT_EQ(readout(), "[206.0, 100.0]");
  pf::NodeComponent::call(*node_, "showPosition");
  EXPECT_EQ(readout(), "[207.5, 102.0]");
}

TEST_F(DraggableProtocolExTest, ExportedOperationsChainAndSwitchDraggingOff) {
  auto plain = pf::Node::create();
  scene_->addChild(plain);
  // Attached by hand instead of through attachTo, so the export step has not happened and calls by
  // name find nothing.
  auto component = std::make_shared<DraggableProtocolEx>();
  pf::NodeComponent::attach(*plain, component);
  EXPECT_FALSE(pf::NodeComponent::canCall(*plain, "hidePosition"));  // nothing exported yet
  component->hidePosition();  // before any showPosition: no readout is made
  EXPECT_FALSE(component->getPositionLabel());

  EXPECT_EQ(pf::NodeComponent::findAs<DraggableProtocolEx>(*node_, DraggableProtocolEx::kName), drag_);
  const std::any back = pf::NodeComponent::call(*node_, "setDraggableEnable", false);
  // The cast needs the exact type pf::Node* and throws otherwise. Getting the node back is what
  // lets calls be chained.
  EXPECT_EQ(std::any_cast<pf::Node*>(back), node_.get());
  dragFrom(210, 110, {{3, 0}});
  EXPECT_FLOAT_EQ(node_->getPositionX(), 200);
  pf::NodeComponent::call(*node_, "setDraggableEnable", true);
  dragFrom(210, 110, {{3, 0}});
  EXPECT_FLOAT_EQ(node_->getPositionX(), 203);
}

TEST_F(DraggableProtocolExTest, UnderAScaledParentTheScreenDistanceCountsInTheParentsUnits) {
  auto parent = pf::Node::create();
  parent->setScale(0.5f);
  scene_->addChild(parent);
  auto child = pf::Node::create();
  child->setContentSize(pf::Size(100, 100));
  child->setPosition(100, 100);  // on screen from (50, 50) to (100, 100)
  parent->addChild(child);
  DraggableProtocolEx::attachTo(*child);
  // The start (75, 75) is the middle of the child on screen. The finger's 10 are added to the
  // position as they are, 100 + 10 = 110, which under scale 0.5 is 5 on the screen.
  dragFrom(75, 75, {{10, 0}});
  EXPECT_FLOAT_EQ(child->getPositionX(), 110);
}

}  // namespace
}  // namespace mj
