/*
 * Drives the drag sprite's trail by hand and through the running scene. Each update adds its time
 * to a counter, and once that holds a full update time, one faded copy goes into the sprite's
 * parent and the rest carries over. The copies are siblings of the sprite, so the tests count the
 * scene's children, the sprite included.
 */
#include "ui/uikit/DragEffect.h"

#include <gtest/gtest.h>

#include "ui/uikit/KitFixture.h"

namespace {

class DragEffectTest : public testsupport::KitFixture {};

TEST_F(DragEffectTest, ALongFrameMakesOneCopyAndTheCarriedTimeOneMoreAnUpdate) {
  auto drag = mj::DragEffect::create("image/drag.png", 100, 50);
  scene_->addChild(drag, 3);
  // With the schedule off, only the direct calls below feed the counter, and the later step can
  // fade copies without adding new ones.
  drag->unscheduleUpdate();
  drag->setOpacity(200);
  drag->setScaleX(2);
  drag->setScaleY(0.5f);
  drag->setRotation(30);
  const std::pair<float, std::size_t> updates[] = {{0.35f, 1}, {0, 2}, {0, 3}, {0, 3}};  // carried: 0.25, 0.15, 0.05
  for (const auto& [dt, copies] : updates) {
    drag->updateNode__(dt);
    EXPECT_EQ(scene_->getChildrenCount(), 1 + copies);
  }
  EXPECT_NEAR(drag->getCountedTime(), 0.05f, 1e-6);
  // A copy sits one z-order below the sprite, 2 under 3, so it sorts to the front of the list.
  const auto& copy = scene_->getChildren().front();
  EXPECT_EQ(copy->getLocalZOrder(), 2);
  EXPECT_EQ(copy->getOpacity(), 200);
  EXPECT_EQ(copy->getPosition(), pf::Vec2(100, 50));
  EXPECT_FLOAT_EQ(copy->getScaleX(), 2);
  EXPECT_FLOAT_EQ(copy->getScaleY(), 0.5f);
  EXPECT_FLOAT_EQ(copy->getRotation(), 30);
  EXPECT_EQ(copy->getSpriteFrame(), drag->getSpriteFrame());
  // Each copy fades out over fadeSheep and removes itself.
  step(0.35f);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(DragEffectTest, WithoutAParentOrWithoutUpdateTimeNoCopyIsMade) {
  auto loose = mj::DragEffect::create("image/drag.png", 0, 0);
  loose->updateNode__(0.15f);
  EXPECT_NEAR(loose->getCountedTime(), 0.05f, 1e-6);  // the time still counts

  auto still = mj::DragEffect::create("image/drag.png", 0, 0, {{"updateTime", 0}});
  scene_->addChild(still);
  still->updateNode__(1);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  EXPECT_EQ(still->getCountedTime(), 0);
}

TEST_F(DragEffectTest, ItTrailsEveryUpdateTimeFromItsEntryUntilItsExit) {
  auto drag = mj::DragEffect::create("image/drag.png", 0, 0, {{"updateTime", 0.25}, {"fadeSheep", 10}});
  scene_->addChild(drag);
  step(1);
  // One second at 0.25 gives four copies beside the sprite, or three if the last falls just past
  // the final frame; none has faded after 10 s.
  EXPECT_GE(scene_->getChildrenCount(), 4u);
  EXPECT_LE(scene_->getChildrenCount(), 5u);
  const std::size_t before = scene_->getChildrenCount();
  drag->removeFromParent(false);
  auto holder = pf::Node::create();
  holder->addChild(drag);  // a parent off the screen: its exit stopped the trail
  drag->updateNode__(0);
  step(1);
  EXPECT_EQ(holder->getChildrenCount(), 1u);
  EXPECT_EQ(scene_->getChildrenCount(), before - 1);
}

}  // namespace
