/*
 * Checks the bar with the cancel button that lies below the table until show() brings it to the
 * bottom edge. The fixture adds one bar to the scene with a HostTarget attached, and the tests
 * move it with show() and hide(), tap at scene positions and read where it stands and what the
 * target heard. Both moves take effect at once, so no time has to pass before a check.
 */
#include <gtest/gtest.h>

#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/SeatHostNode.h"

namespace mj {
namespace {

struct HostTarget : SeatHostNodeCallback {
  void hostNodeDidClickedCancel(SeatHostNode& bar) override {
    ++cancels;
    // Read inside the callback, to show that the bar was still up when the tap was reported.
    shownWhenTapped = bar.getIsShown();
  }
  int cancels = 0;
  bool shownWhenTapped = false;
};

class SeatHostNodeTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    bar = SeatHostNode::create();
    bar->setTarget(target);
    scene_->addChild(bar);
  }
  float bottom() const { return bar->convertToWorldSpace(pf::Vec2(0, 0)).y; }

  std::shared_ptr<SeatHostNode> bar;
  std::shared_ptr<HostTarget> target = std::make_shared<HostTarget>();
};

TEST_F(SeatHostNodeTest, BarMovesBetweenBelowTheTableAndTheBottomEdgeAtOnce) {
  EXPECT_FALSE(bar->getIsShown());
  // One and a half times 138, that is 207 points below the edge.
  EXPECT_FLOAT_EQ(bottom(), -1.5f * 138);
  bar->hide();
  EXPECT_FLOAT_EQ(bottom(), -1.5f * 138);
  bar->show();
  // A repeated call must leave the bar where the first one put it.
  bar->show();
  EXPECT_TRUE(bar->getIsShown());
  EXPECT_FLOAT_EQ(bottom(), 0);
  EXPECT_FLOAT_EQ(bar->convertToWorldSpace(pf::Vec2(0, 0)).x, 0);
  EXPECT_FLOAT_EQ(bar->getContentSize().width, 1138);
  bar->hide();
  EXPECT_FALSE(bar->getIsShown());
  EXPECT_FLOAT_EQ(bottom(), -1.5f * 138);
}

TEST_F(SeatHostNodeTest, CancelTellsTheTargetAndTheBarStays) {
  bar->show();
  const auto& button = bar->getCancelButton();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->getTitleForState(kNormalButtonState), "取消托管");
  const auto centre = button->convertToWorldSpace(
      pf::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
  EXPECT_NEAR(centre.x, 569, 1);
  tap(centre);
  EXPECT_EQ(target->cancels, 1);
  EXPECT_TRUE(target->shownWhenTapped);
  EXPECT_TRUE(bar->getIsShown());
}

TEST_F(SeatHostNodeTest, ATouchOnTheBarIsKeptFromTheHandBelow) {
  bar->show();
  int heard = 0;
  auto below = pf::Node::create();
  scene_->addChild(below, -1);
  auto listener = pf::EventListenerTouchOneByOne::create();
  // Counts the touches that get past the bar; the listener sits on a node with a lower order, so
  // the bar is asked first.
  listener->onTouchBegan = [&](const pf::Touch&) { return ++heard > 0; };
  touches().addEventListenerWithSceneGraphPriority(listener, below.get());
  tap(pf::Vec2(60, 20));
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(target->cancels, 0);
  // The same tap gets through once the bar is down, which proves that the listener worked all
  // along.
  bar->hide();
  tap(pf::Vec2(60, 20));
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace mj
