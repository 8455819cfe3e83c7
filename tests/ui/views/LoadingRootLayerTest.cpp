/*
 * Drives the loading layer on a running scene by stepping simulated time and reading three things:
 * the indicator that is up, the indicator children still attached, and the global kRestoreLoading
 * flag. The first two disagree for a moment after a hide, because getLoadingLayer() gives null at
 * once while the child leaves in a later step. Time-outs are checked from both sides, with one
 * step ending just before the limit and the next just past it.
 */
#include "ui/views/LoadingRootLayer.h"

#include <gtest/gtest.h>

#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/MarqueeFixture.h"

namespace {

// A controller as far as the loading layer sees it.
class Host : public mj::RootLayerHost {
 public:
  std::shared_ptr<mj::AlertRootLayer> getAlertRootLayer() const override { return alerts; }
  std::shared_ptr<mj::GuideRootLayer> getGuideRootLayer() const override { return nullptr; }
  std::shared_ptr<mj::LoadingRootLayer> getLoadingRootLayer() const override { return nullptr; }
  std::shared_ptr<mj::ToastRootLayer> getToastRootLayer() const override { return nullptr; }
  std::shared_ptr<mj::AlertRootLayer> alerts = mj::LayerBase::create<mj::AlertRootLayer>();
};

class LoadingRootLayerTest : public testsupport::MarqueeFixture {
 protected:
  void SetUp() override {
    MarqueeFixture::SetUp();
    // The flag is global and outlives the layer, so it is cleared on both sides of a case and
    // cannot carry over to the next.
    mj::kRestoreLoading = false;
    root = mj::LayerBase::create<mj::LoadingRootLayer>();
    scene_->addChild(root);
  }
  void TearDown() override {
    root.reset();
    mj::kRestoreLoading = false;
    MarqueeFixture::TearDown();
  }
  // The indicators on the layer, going ones included.
  int indicators() const {
    int count = 0;
    for (const auto& child : root->getChildren()) count += dynamic_cast<mj::LoadingLayer*>(child.get()) ? 1 : 0;
    return count;
  }
  std::string hint() const { return root->getLoadingLayer()->getHintLabel()->getString(); }

  std::shared_ptr<mj::LoadingRootLayer> root;
};

TEST_F(LoadingRootLayerTest, ASecondPresetUpdatesTheOneIndicatorAndWithoutTimeOutKeepsTheFirst) {
  root->showRestoreLoading();
  step(1);
  root->showGetingActivityInfoLoading();
  EXPECT_EQ(indicators(), 1);
  EXPECT_EQ(hint(), "正在获取活动信息中...");
  EXPECT_FALSE(root->getLoadingLayer()->getBlockLayer()->isVisible());  // the second record does not block
  // 29.9 s since the first preset. The second brought no time-out of its own, so the first one's
  // 30 s are still running.
  step(28.9f);
  ASSERT_NE(root->getLoadingLayer(), nullptr);
  EXPECT_TRUE(mj::kRestoreLoading);
  step(0.2f);  // 30 s after the first: its callback clears the flag and hides
  EXPECT_EQ(root->getLoadingLayer(), nullptr);
  EXPECT_FALSE(mj::kRestoreLoading);
  step(0.1f);
  EXPECT_EQ(indicators(), 0);
}

TEST_F(LoadingRootLayerTest, ASecondPresetWithATimeOutReplacesTheFirst) {
  root->showPayLoading();  // 2 s
  step(1);
  root->showArenaOnlookingLoading();  // 30 s from now
  EXPECT_EQ(hint(), "正在加载围观数据...");
  // 3 s since the pay preset, past its 2 s: the indicator survives because the second preset's
  // time-out took the place of the first.
  step(2);
  ASSERT_NE(root->getLoadingLayer(), nullptr);
  step(27.9f);
  EXPECT_NE(root->getLoadingLayer(), nullptr);
  step(0.2f);
  EXPECT_EQ(root->getLoadingLayer(), nullptr);
}

TEST_F(LoadingRootLayerTest, PresetsShowTheirTextsAndEndAfterTheirTimeOuts) {
  struct Case {
    const char* what;
    std::function<void(mj::LoadingRootLayer&)> show;
    const char* text;
    bool blocks;
    float timeOut;
  };
  // The network row passes 3 and still ends after 10 s, so that argument is not the time-out in
  // seconds.
  const Case cases[] = {
      {"pay", [](auto& r) { r.showPayLoading(); }, "正在支付...", true, 2},
      {"restore", [](auto& r) { r.showRestoreLoading(); }, "正在回到牌局...", true, 30},
      {"check version", [](auto& r) { r.showCheckVersionLoading(); }, "正在检查版本更新...", true, 15},
      {"arena onlooking", [](auto& r) { r.showArenaOnlookingLoading(); }, "正在加载围观数据...", true, 30},
      {"network", [](auto& r) { r.showNetworkLoading("正在请求牌局数据...", 3); }, "正在请求牌局数据...", true, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.show(*root);
    EXPECT_EQ(indicators(), 1);
    EXPECT_EQ(hint(), c.text);
    EXPECT_EQ(root->getLoadingLayer()->getBlockLayer()->isVisible(), c.blocks);
    // For pay this is 1.9 s, with the indicator still up, and the next step reaches 2.1 s. The
    // last 0.1 s lets the child leave, so the following row starts with a count of 0.
    step(c.timeOut - 0.1f);
    EXPECT_NE(root->getLoadingLayer(), nullptr);
    step(0.2f);
    EXPECT_EQ(root->getLoadingLayer(), nullptr);
    step(0.1f);
    EXPECT_EQ(indicators(), 0);
  }
}

TEST_F(LoadingRootLayerTest, TheRestoreFlagIsClearedByEveryHideEvenWithoutAnIndicator) {
  root->showRestoreLoading();
  EXPECT_TRUE(mj::kRestoreLoading);
  root->hideLoading();
  EXPECT_FALSE(mj::kRestoreLoading);
  EXPECT_EQ(root->getLoadingLayer(), nullptr);

  mj::kRestoreLoading = true;
  root->hideLoading();
  EXPECT_FALSE(mj::kRestoreLoading);
}

TEST_F(LoadingRootLayerTest, ThePayIndicatorWaitsLongerOnTheAppStoreBuild) {
  // The bridge is in place before the preset is shown, and the fixture's TearDown takes it out
  // again. With it the pay limit is 15 s instead of 2 s.
  mj::setAppMiddleMgr(std::make_unique<testsupport::AppStoreBridge>());
  root->showPayLoading();
  step(14.9f);
  EXPECT_NE(root->getLoadingLayer(), nullptr);
  step(0.2f);
  EXPECT_EQ(root->getLoadingLayer(), nullptr);
}

TEST_F(LoadingRootLayerTest, TheBackKeyStopsAtAnIndicatorWhichClosesOnlyWhenItsRecordAllows) {
  EXPECT_FALSE(root->backKeyOnClicked());
  root->showGetingActivityInfoLoading();
  step(0.5f);
  // True means the key was taken, and that is separate from closing: this record does not allow
  // closing, so the indicator stays.
  EXPECT_TRUE(root->backKeyOnClicked());
  EXPECT_NE(root->getLoadingLayer(), nullptr);

  mj::LoadingParams closable;
  closable.text = "可关闭";
  closable.enableBackKeyToClose = true;
  root->showLoading(closable);
  EXPECT_TRUE(root->backKeyOnClicked());
  EXPECT_EQ(root->getLoadingLayer(), nullptr);
  EXPECT_FALSE(root->backKeyOnClicked());
}

TEST_F(LoadingRootLayerTest, AGoingIndicatorsTimeOutLeavesTheNextIndicatorAlone) {
  root->showNetworkLoading("正在请求牌局数据...", 3);  // its time-out hides the indicator that is up
  // The 10 s limit falls 0.05 s from here, in the middle of the 0.1 s shrink started next. If the
  // old callback still ran its hide, it would take down the new indicator.
  step(9.95f);
  root->hideLoading(true);  // shrinking away while its 10 s pass
  root->showGetingActivityInfoLoading();
  step(0.3f);
  ASSERT_NE(root->getLoadingLayer(), nullptr);
  EXPECT_EQ(hint(), "正在获取活动信息中...");
  EXPECT_EQ(indicators(), 1);
}

TEST_F(LoadingRootLayerTest, AnAnimatedHideShrinksTheIndicatorAwayIn0Point1Seconds) {
  root->showPayLoading();
  step(0.5f);
  auto indicator = root->getLoadingLayer();
  root->hideLoading(true);
  EXPECT_EQ(root->getLoadingLayer(), nullptr);
  step(0.05f);
  EXPECT_EQ(indicators(), 1);
  EXPECT_GT(indicator->getRootNode()->getScale(), 0);
  step(0.1f);
  EXPECT_EQ(indicators(), 0);
}

// The network error it ends in is shown on a running screen (HomeControllerTest).
TEST_F(LoadingRootLayerTest, TheLoginIndicatorShowsAfterAFifthOfASecondAndEndsAfter15) {
  auto host = std::make_shared<Host>();
  root->setController(host);
  root->showLoginAgain();
  EXPECT_EQ(hint(), "正在登录...");
  // 0.15 s is short of the 0.2 s delay: the indicator exists and already has its text, but its
  // root node is hidden until the delay is over.
  step(0.15f);
  EXPECT_FALSE(root->getLoadingLayer()->getRootNode()->isVisible());
  step(0.1f);
  EXPECT_TRUE(root->getLoadingLayer()->getRootNode()->isVisible());
  // Brings the total to 14.85 s; the step after the check reaches 15.05 s, so the 15 s count from
  // the call and not from the moment the indicator appears.
  step(14.6f);
  EXPECT_NE(root->getLoadingLayer(), nullptr);
  step(0.2f);
  EXPECT_EQ(root->getLoadingLayer(), nullptr);

  // Without a dialog root, the indicator still hides.
  root->setController(nullptr);
  root->showLoginAgain();
  step(15.1f);
  EXPECT_EQ(root->getLoadingLayer(), nullptr);
}

}  // namespace
