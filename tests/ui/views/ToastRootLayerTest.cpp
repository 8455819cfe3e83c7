/*
 * Follows toasts by their place on the screen. The toasts are children of one stack node; a new
 * one is put below the others and the stack moves up to bring it onto the centre line, so a
 * toast's screen position depends on both nodes. A toast slides for 0.3 s, starts fading when its
 * show time is over, 1 s by default, and is removed 0.3 s later. Once the stack is empty it
 * returns to the centre.
 */
#include "ui/views/ToastRootLayer.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/toast/ToastManager.h"
#include "ui/uikit/ToastNode.h"
#include "ui/views/MarqueeFixture.h"

namespace {

class ToastRootLayerTest : public testsupport::MarqueeFixture {
 protected:
  void SetUp() override {
    MarqueeFixture::SetUp();
    root = mj::ToastRootLayer::create();
    scene_->addChild(root, 400);
  }
  void TearDown() override {
    root.reset();
    MarqueeFixture::TearDown();
  }
  const pf::Vec2 centre{569, 320};
  std::size_t toasts() const { return root->getStackNode()->getChildrenCount(); }
  // Index 0 is the oldest toast still standing, so the indexes shift down when that one is
  // removed.
  mj::ToastNode& toast(std::size_t i) const {
    return static_cast<mj::ToastNode&>(*root->getStackNode()->getChildren().at(i));
  }
  // The toast's bottom edge on the screen.
  float bottomOnScreen(std::size_t i) const {
    const mj::ToastNode& t = toast(i);
    // Adds the stack's and the toast's own offset and takes off the part below the anchor: a stack
    // at 360 with a toast at -20, anchor 0.5 and height 40 gives 360 - 20 - 20 = 320.
    return root->getStackNode()->getPositionY() + t.getPositionY() - t.getAnchorPoint().y * t.getContentSize().height;
  }

  std::shared_ptr<mj::ToastRootLayer> root;
};

TEST_F(ToastRootLayerTest, OneToastSlidesOntoTheCentreLineFadesFromOneSecondAndIsGoneAt1Point3) {
  root->addToast("一条提示");
  ASSERT_EQ(toasts(), 1u);
  const float height = toast(0).getContentSize().height;
  EXPECT_EQ(toast(0).getPositionX(), 0);
  EXPECT_NEAR(bottomOnScreen(0), centre.y - height, 0.01f);
  step(0.15f);
  EXPECT_NEAR(bottomOnScreen(0), centre.y - height / 2, 0.5f);
  step(0.15f);
  EXPECT_NEAR(bottomOnScreen(0), centre.y, 0.01f);
  EXPECT_FLOAT_EQ(root->getStackNode()->getPositionX(), centre.x);
  step(0.68f);
  EXPECT_EQ(toast(0).getLabel()->getOpacity(), 255);
  step(0.17f);
  EXPECT_LT(toast(0).getLabel()->getOpacity(), 255);
  EXPECT_GT(toast(0).getLabel()->getOpacity(), 0);
  step(0.14f);
  EXPECT_EQ(toasts(), 1u);
  step(0.03f);
  EXPECT_EQ(toasts(), 0u);
  EXPECT_EQ(root->getStackNode()->getPosition(), centre);
  EXPECT_EQ(root->getEndPoint(), centre);
}

TEST_F(ToastRootLayerTest, ThreeToastsStandNewestLowestAndEachGoesOnItsOwnSchedule) {
  root->addToast("第一");
  step(0.1f);
  root->addToast("第二条提示");
  step(0.1f);
  root->addToast("第三", 2);
  // The third arrived at 0.2 s, so 0.5 s is when its slide ends and all three stand still.
  step(0.3f);
  ASSERT_EQ(toasts(), 3u);
  EXPECT_NEAR(bottomOnScreen(2), centre.y, 0.01f);
  EXPECT_NEAR(bottomOnScreen(1), centre.y + toast(2).getContentSize().height, 0.01f);
  EXPECT_NEAR(bottomOnScreen(0), bottomOnScreen(1) + toast(1).getContentSize().height, 0.01f);
  step(0.83f);  // 1.33 s after the first
  EXPECT_EQ(toasts(), 2u);
  step(0.1f);  // the second too; the third stays on the centre line
  ASSERT_EQ(toasts(), 1u);
  EXPECT_NEAR(bottomOnScreen(0), centre.y, 0.01f);
  EXPECT_NE(root->getStackNode()->getPosition(), centre);
  step(1.1f);  // the third: 2.3 s after its arrival
  EXPECT_EQ(toasts(), 0u);
  EXPECT_EQ(root->getStackNode()->getPosition(), centre);
}

TEST_F(ToastRootLayerTest, ANewToastLandsOnTheCentreLineAfterOthersHaveGone) {
  root->addToast("短", 0.2f);
  root->addToast("长久的提示", 5);
  // The short toast ends at 0.2 + 0.3 = 0.5 s, while the long one stays until 5.3 s.
  step(0.6f);
  ASSERT_EQ(toasts(), 1u);  // the short one has gone and left its gap
  root->addToast("新的");
  step(0.3f);
  ASSERT_EQ(toasts(), 2u);
  EXPECT_NEAR(bottomOnScreen(1), centre.y, 0.01f);
  EXPECT_NEAR(bottomOnScreen(0), centre.y + toast(1).getContentSize().height, 0.01f);

  step(5);
  ASSERT_EQ(toasts(), 0u);
  EXPECT_EQ(root->getStackNode()->getPosition(), centre);
  root->addToast("再来");  // starts again from the centre
  // The end point is where the stack is heading, one toast height above the centre, while the
  // toast itself still starts a height below the line.
  EXPECT_EQ(root->getEndPoint(), centre + pf::Vec2(0, toast(0).getContentSize().height));
  EXPECT_NEAR(bottomOnScreen(0), centre.y - toast(0).getContentSize().height, 0.01f);
  step(0.3f);
  EXPECT_NEAR(bottomOnScreen(0), centre.y, 0.01f);
}

TEST_F(ToastRootLayerTest, AnEmptyTextOrAnUnknownIdShowsNothing) {
  root->addToast("");
  root->addToastByConfigId(-12345);
  EXPECT_EQ(toasts(), 0u);
  EXPECT_EQ(root->getEndPoint(), centre);
}

TEST_F(ToastRootLayerTest, AToastIdShowsItsRowsTextWithTheValuesFilledInForItsShowTime) {
  const std::string text = "#name#送你#count#个";
  mj::gMgr().getToastManager()->setToastDataDict(
      {{2, {{"id", 2}, {"content", text}, {"tmpContent", text}, {"showTime", 2.5}}}});
  root->addToastByConfigId(2, {{"name", "小明"}, {"count", 3}});
  ASSERT_EQ(toasts(), 1u);
  EXPECT_EQ(toast(0).getLabel()->getString(), "小明送你3个");
  // The row's show time of 2.5 s and the fade put the end at 2.8 s; the steps stop at 2.7 s and
  // 2.85 s.
  step(2.7f);
  EXPECT_EQ(toasts(), 1u);
  step(0.15f);
  EXPECT_EQ(toasts(), 0u);
}

}  // namespace
