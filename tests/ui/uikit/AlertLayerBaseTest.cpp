/*
 * These tests follow a dialog from show through hide to its removal from the scene, stepping a
 * virtual clock to look between the stages. Showing pops the body in and may hold input for a
 * moment; hiding reports to the stack at once, shrinks the body and removes the dialog a little
 * later. The showing and hiding flags decide whether the back key, outside taps and further show
 * calls have an effect. fresh() gives a case a new dialog and an empty recording stack.
 */
#include "ui/uikit/AlertLayerBase.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "services/utils/VKTime.h"

namespace mj {
namespace {

// The dialog stack as a dialog sees it: records each closing report with the dialog's state then.
class RecordingStack : public AlertCloseListener {
 public:
  struct Report {
    AlertLayerBase* alert;
    bool attached;
    double at;
  };
  void didCloseAlertLayer(AlertLayerBase& alert) override {
    reports.push_back({&alert, alert.getParent() != nullptr, pf::Director::getInstance().getScheduler().getTime()});
  }
  std::vector<Report> reports;
};

// A dialog of the base alone with a 200 × 100 body in the middle of the screen.
class PlainAlert : public AlertLayerBase {
 public:
  using AlertLayerBase::AlertLayerBase;
  std::int64_t openedAt() const { return stTime_; }
};

class AlertLayerBaseTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    // The clock is fixed before fresh() builds a dialog, so the opening time it notes can be
    // compared exactly.
    VKTime::setDeviceClock([] { return std::int64_t{1700000000}; });
    fresh();
  }
  // A new dialog on the scene, its closing reported to a new stack.
  void fresh() {
    alert = LayerBase::create<PlainAlert>();
    auto body = pf::Node::create();
    body->setContentSize(pf::Size(200, 100));
    body->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    body->setPosition(569, 320);
    // Order 1 puts the body above the block layer, which sits at 0.
    alert->addChild(body, 1);
    // Being a child is not enough: show and hide animate the node named here.
    alert->setRootNode(body);
    alert->addBlockLayer();
    stack = std::make_shared<RecordingStack>();
    // The dialog does not keep its target alive. The fixture's stack member does, and resetting
    // that member is how a test makes the stack go away.
    alert->setAlertTarget(stack);
    scene_->addChild(alert);
  }
  void TearDown() override {
    VKTime::setDeviceClock(nullptr);
    KitFixture::TearDown();
  }
  std::uint8_t dimOpacity() const { return alert->getBlockLayer()->getColorLayer()->getOpacity(); }

  std::shared_ptr<PlainAlert> alert;
  std::shared_ptr<RecordingStack> stack;
};

TEST_F(AlertLayerBaseTest, TheBlockLayerSitsBelowEverythingAndTargetsTheDialog) {
  const BlockLayerPtr& block = alert->getBlockLayer();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->getParent(), alert.get());
  EXPECT_EQ(block->getLocalZOrder(), 0);
  // The target is held as a ViewTarget, so the dialog's address is converted to that base before
  // the two are compared.
  EXPECT_EQ(block->getTarget().get(), static_cast<ViewTarget*>(alert.get()));
  EXPECT_EQ(block->getColorLayer()->getColor(), pf::Color3B(0, 0, 0));
  EXPECT_TRUE(alert->getEnableBackKeyToClose());
  EXPECT_FALSE(alert->getEnableOutside());
  EXPECT_EQ(alert->openedAt(), 1700000000);

  alert->setCanBlockLayerLongClick(true);
  EXPECT_TRUE(block->getIsCanLongClick());
  auto bare = LayerBase::create<AlertLayerBase>();
  bare->setCanBlockLayerLongClick(true);  // no block layer: nothing happens
  EXPECT_EQ(bare->getBlockLayer(), nullptr);
}

TEST_F(AlertLayerBaseTest, ShowPopsTheBodyInAfterTheDelayAndHoldsInputFor0_2SecondsFromTheCall) {
  alert->show(true, 0.5f);
  const pf::NodePtr& body = alert->getRootNode();
  EXPECT_TRUE(alert->getShowing());
  EXPECT_FALSE(body->isVisible());
  EXPECT_FLOAT_EQ(body->getScale(), 0);
  // At 0.25 seconds the hold of 0.2 has run out, while the body waits for its delay of 0.5.
  step(0.25f);
  EXPECT_FALSE(alert->getShowing()) << "the delay is not added to the held time";
  EXPECT_FALSE(body->isVisible());
  // Now 0.6 seconds after the call, 0.1 into the pop-in, so the scale is strictly between 0 and 1.
  // The next step reaches 0.8, when the pop-in is over.
  step(0.35f);
  EXPECT_TRUE(body->isVisible());
  EXPECT_GT(body->getScale(), 0);
  EXPECT_LT(body->getScale(), 1);
  step(0.2f);
  EXPECT_FLOAT_EQ(body->getScale(), 1);
  EXPECT_EQ(dimOpacity(), 204) << "whatever the shade's own alpha";

  // Without the hold the animations still run, but input is not held back.
  alert->show(false);
  EXPECT_FALSE(alert->getShowing());
  EXPECT_TRUE(body->isVisible());
  // The body stood at full scale before this call, so a repeated show starts the pop-in again from
  // 0.
  EXPECT_FLOAT_EQ(body->getScale(), 0);
  step(0.3f);
  EXPECT_FLOAT_EQ(body->getScale(), 1);
}

TEST_F(AlertLayerBaseTest, TheStackHearsOfTheClosingBeforeTheShrinkAndTheDialogGoesAfterIt) {
  struct Case {
    bool animated;
    float removedAfter;
  } cases[] = {{true, 0.1f}, {false, 0.01f}};
  for (const Case& c : cases) {
    fresh();
    alert->show(true);
    // Shorter than the hold of 0.2 seconds, so hide is called while the dialog still counts as
    // showing and the clearing of that flag can be seen.
    step(0.1f);
    const double start = now();
    alert->hide(c.animated);
    ASSERT_EQ(stack->reports.size(), 1u);
    EXPECT_EQ(stack->reports[0].alert, alert.get());
    EXPECT_TRUE(stack->reports[0].attached) << "told first, while the dialog is still on screen";
    EXPECT_EQ(stack->reports[0].at, start);
    EXPECT_FALSE(alert->getShowing()) << "hide clears the pop-in's hold";
    EXPECT_TRUE(alert->getHiding());
    if (c.animated) {
      // Half of the 0.1 second shrink.
      step(0.05f);
      EXPECT_GT(alert->getRootNode()->getScale(), 0) << "shrinking";
      EXPECT_LT(alert->getRootNode()->getScale(), 1);
      EXPECT_LT(dimOpacity(), 204);
    } else {
      // Without animation the end values are set within the hide call itself, yet the removal
      // still waits for a later frame.
      EXPECT_FLOAT_EQ(alert->getRootNode()->getScale(), 0);
      EXPECT_EQ(dimOpacity(), 0);
    }
    while (alert->getParent() && now() - start < 1) step(1.0f / 60);
    EXPECT_EQ(alert->getParent(), nullptr) << c.animated;
    // Removal falls on the first frame past the delay, so it may be up to one frame late: a delay
    // of 0.01 is noticed at 1/60, about 0.0167.
    EXPECT_NEAR(now() - start, c.removedAfter, 1.0 / 60 + 1e-6) << c.animated;
  }
}

TEST_F(AlertLayerBaseTest, AHidingDialogIgnoresShowAndReportsEachHide) {
  alert->show(false);
  alert->hide(true);
  // Ignored because the dialog is already hiding; otherwise the hold would be set again and
  // showing would be true.
  alert->show(true);
  EXPECT_FALSE(alert->getShowing());
  EXPECT_TRUE(alert->getHiding());
  alert->hide(true);
  EXPECT_EQ(stack->reports.size(), 2u) << "a dialog hidden twice reports twice";
  step(0.2f);
  EXPECT_EQ(alert->getParent(), nullptr);

  // A stack that has gone, or one without the report, hears nothing and the dialog still goes.
  const auto plain = std::make_shared<ViewTarget>();
  for (bool gone : {false, true}) {
    fresh();
    // The two rounds differ in the target: first a live one that is no AlertCloseListener, then a
    // listener that has been destroyed.
    if (gone) stack.reset();
    else alert->setAlertTarget(plain);
    alert->hide(false);
    step(0.05f);
    EXPECT_EQ(alert->getParent(), nullptr) << gone;
  }
}

TEST_F(AlertLayerBaseTest, TheBackKeyClosesOnlyAnOpenDialogThatAllowsIt) {
  struct Case {
    bool showing, hiding, enabled;
    bool closes;
  } cases[] = {
      {false, false, true, true},
      {true, false, true, false},
      {false, true, true, false},
      {false, false, false, false},
  };
  for (const Case& c : cases) {
    fresh();
    // The flags are set directly because show and hide would start animations, and hide would add
    // a report of its own to the count below.
    alert->setShowing(c.showing);
    alert->setHiding(c.hiding);
    alert->setEnableBackKeyToClose(c.enabled);
    EXPECT_EQ(alert->backKeyOnClicked(), c.closes) << c.showing << c.hiding << c.enabled;
    EXPECT_EQ(stack->reports.size(), c.closes ? 1u : 0u);
  }
}

TEST_F(AlertLayerBaseTest, ATapOnTheDimAreaClosesWhenOutsideTapsMayAndInputIsNotHeld) {
  // The body covers x 469 to 669 and y 270 to 370, so this point lies on the dim area.
  const pf::Vec2 outside(50, 50);
  alert->show(true);
  // Outside taps are allowed from the start, so the hold is the one thing that can stop the first
  // tap.
  alert->setEnableOutside(true);
  tap(outside);
  EXPECT_TRUE(stack->reports.empty()) << "held during the pop-in";
  // Past the hold of 0.2 seconds, which leaves the outside switch alone to decide the next two
  // taps.
  step(0.25f);
  alert->setEnableOutside(false);
  tap(outside);
  EXPECT_TRUE(stack->reports.empty()) << "outside taps not allowed";
  alert->setEnableOutside(true);
  tap(outside);
  EXPECT_EQ(stack->reports.size(), 1u);
  EXPECT_TRUE(alert->getHiding());
}

TEST_F(AlertLayerBaseTest, TheDelayedRemovalStopsWhenTheSceneStartsToLeave) {
  alert->hide(true);
  // Called by hand while the removal is pending. The step after it goes well past the 0.1 seconds
  // at which the dialog would have been removed.
  alert->onExitTransitionStart();
  step(0.3f);
  EXPECT_EQ(alert->getParent(), scene_.get()) << "the dialog goes with its screen instead";
}

TEST_F(AlertLayerBaseTest, TheKitBuildsTheDialogBaseByItsName) {
  UiKit::load();
  const pf::NodePtr made = UiKit::create("AlertLayerBase");
  auto* base = dynamic_cast<AlertLayerBase*>(made.get());
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->getId(), std::nullopt);
  EXPECT_EQ(base->getRootNode(), nullptr);
  // This dialog has no body and was never added to a scene, so show and hide must cope with both
  // being absent. The hiding flag is set all the same.
  base->show(true);  // nothing to animate: no failure
  base->hide(false);
  EXPECT_TRUE(base->getHiding());
}

}  // namespace
}  // namespace mj
