/*
 * Checks the timing of the loading indicator: the delay before it appears, its pop-in, its
 * time-out and its removal, along with the touch block and the hint text. An indicator is created
 * from a parameter record, added to the running scene and driven by stepping the clock to just
 * before and just after a deadline. A later record passed to reset replaces the earlier settings
 * while the same layer lives on.
 */
#include "ui/views/public/LoadingLayer.h"

#include <gtest/gtest.h>

#include "ui/uikit/KitFixture.h"

namespace {

class LoadingLayerTest : public testsupport::KitFixture {
 protected:
  // The returned pointer keeps the layer alive after it leaves the scene, so a test can still ask
  // for its parent once it is hidden.
  mj::LoadingLayerPtr open(const mj::LoadingParams& params) {
    auto layer = mj::LoadingLayer::create(params);
    scene_->addChild(layer);
    return layer;
  }
};

TEST_F(LoadingLayerTest, TheSpinnerShowsAfterItsDelayTurnsOnceASecondWithTheHintUnderIt) {
  mj::LoadingParams params;
  params.text = "请稍候";
  params.delayShowTime = 0.5f;
  params.pos = pf::Vec2(300, 200);
  auto layer = open(params);
  const auto& body = layer->getRootNode();
  EXPECT_EQ(body->getPosition(), pf::Vec2(300, 200));
  EXPECT_EQ(layer->getHintLabel()->getString(), "请稍候");
  EXPECT_FLOAT_EQ(layer->getHintLabel()->getFontSize(), 26);
  // The bottom edge measured from the spinner's centre. The hint is anchored at its top, so it
  // starts 14 units below that edge.
  const float spinnerBottom = -layer->getSpinner()->getContentSize().height / 2;
  EXPECT_FLOAT_EQ(layer->getHintLabel()->getPositionY(), spinnerBottom - 14);
  EXPECT_EQ(layer->getHintLabel()->getAnchorPoint(), pf::Vec2(0.5f, 1));
  // 0.45 s is short of the 0.5 s delay; the next step reaches 0.55 s and passes it.
  step(0.45f);
  EXPECT_FALSE(body->isVisible());
  step(0.1f);
  EXPECT_TRUE(body->isVisible());
  step(0.2f);
  EXPECT_FLOAT_EQ(body->getScale(), 1);
  // The spinner turns during the hidden delay too: 0.45 + 0.1 + 0.2 = 0.75 s gives 0.75 * 2 * 360
  // = 540 degrees, where the visible time alone would give much less.
  EXPECT_NEAR(layer->getSpinner()->getRotation(), 540, 1);  // 0.75 s turning at two turns a second
}

TEST_F(LoadingLayerTest, ANewTimeOutDuringThePopInLeavesThePopInToFinish) {
  mj::LoadingParams first;
  first.delayShowTime = 0.2f;
  first.needBlock = true;
  auto layer = open(first);
  step(0.1f);
  mj::LoadingParams second;
  second.text = "更新";
  second.delayTime = 5;
  second.enableBackKeyToClose = true;
  // The reset comes 0.1 s into a 0.2 s delay. The start already under way must still complete,
  // while the block, the place and the back key follow the second record.
  layer->reset(second);
  step(0.4f);
  EXPECT_TRUE(layer->getRootNode()->isVisible());
  EXPECT_FLOAT_EQ(layer->getRootNode()->getScale(), 1);
  EXPECT_FALSE(layer->getShowing());
  EXPECT_FALSE(layer->getBlockLayer()->isVisible());  // the second record does not block
  EXPECT_EQ(layer->getRootNode()->getPosition(), pf::Vec2(569, 320));
  EXPECT_TRUE(layer->backKeyOnClicked());
}

TEST_F(LoadingLayerTest, TheTimeOutCallsTheCallbackWithTheIndicatorOrHidesIt) {
  mj::LoadingLayer* calledWith = nullptr;
  mj::LoadingParams withCallback;
  withCallback.delayTime = 3;
  // With a callback the time-out leaves the indicator on screen, so the owner decides when to hide
  // it; without one it hides itself. The two layers below differ in just this.
  withCallback.callBack = [&](mj::LoadingLayer& layer) { calledWith = &layer; };
  auto kept = open(withCallback);
  mj::LoadingParams plain;
  plain.delayTime = 3;
  auto hidden = open(plain);
  step(2.9f);
  EXPECT_EQ(calledWith, nullptr);
  EXPECT_FALSE(hidden->getHiding());
  step(0.2f);
  EXPECT_EQ(calledWith, kept.get());
  EXPECT_FALSE(kept->getHiding());
  EXPECT_TRUE(hidden->getHiding());
  // Hiding takes a moment: the flag is set at 3.1 s, and the layer is out of the scene after a
  // further 0.1 s.
  step(0.1f);
  EXPECT_EQ(hidden->getParent(), nullptr);
  EXPECT_NE(kept->getParent(), nullptr);
}

}  // namespace

namespace {

TEST_F(LoadingLayerTest, ABlockingIndicatorRemovedBeforeItsDelayNeverShowsButHoldsTouchesMeanwhile) {
  int below = 0;
  auto under = pf::EventListenerTouchOneByOne::create();
  under->onTouchBegan = [&](const pf::Touch&) { return ++below, true; };
  touches().addEventListenerWithFixedPriority(under, 1);
  mj::LoadingParams params;
  params.needBlock = true;
  params.delayShowTime = 0.2f;
  auto layer = open(params);
  step(0.05f);
  tap(pf::Vec2(100, 100));
  EXPECT_EQ(below, 0) << "the block holds from the start";
  step(0.05f);
  // Hidden at 0.1 s, before the 0.2 s delay is over, so the pending show has to be dropped as
  // well.
  layer->hide(false);
  bool everShown = false;
  // 30 frames of 1/60 s make 0.5 s, well past the moment the indicator would have appeared. A body
  // at scale 0 does not count as shown.
  for (int frame = 0; frame < 30; ++frame) {
    everShown = everShown || (layer->getRootNode()->isVisible() && layer->getRootNode()->getScale() > 0);
    step(1.0f / 60);
  }
  EXPECT_FALSE(everShown);
  EXPECT_EQ(layer->getParent(), nullptr);
  tap(pf::Vec2(100, 100));
  EXPECT_EQ(below, 1);
  touches().removeEventListener(under);

  mj::LoadingParams open2;
  open2.delayShowTime = 0.2f;
  auto passing = open(open2);
  tap(pf::Vec2(100, 100));
  EXPECT_EQ(below, 1) << "the listener went with the first";
  (void)passing;
}

TEST_F(LoadingLayerTest, WithoutATimeOutTheIndicatorStaysAndANewTimeOutReplacesThePendingOne) {
  auto endless = open(mj::LoadingParams{});
  // Ten minutes in one step, to show that a record without a time-out sets no hidden limit.
  step(600);
  EXPECT_NE(endless->getParent(), nullptr);
  EXPECT_FALSE(endless->getHiding());

  mj::LoadingParams first;
  first.delayTime = 3;
  auto layer = open(first);
  step(1);
  mj::LoadingParams second;
  second.delayTime = 5;
  layer->reset(second);
  // 1 + 2.5 = 3.5 s is past the first deadline of 3 s. The new one counts from the reset: 2.5 +
  // 2.6 = 5.1 s passes its 5 s.
  step(2.5f);
  EXPECT_FALSE(layer->getHiding()) << "the first time-out no longer fires";
  step(2.6f);
  EXPECT_TRUE(layer->getHiding());
}

TEST_F(LoadingLayerTest, TheHintAndThePlaceChangeOnTheirOwn) {
  auto layer = open(mj::LoadingParams{});
  layer->setString("加载中");
  EXPECT_EQ(layer->getHintLabel()->getString(), "加载中");
  // An absent text clears the hint, whereas an absent coordinate below keeps the current one: y
  // stays 320 when just x is given, and two absent values move nothing.
  layer->setString(std::nullopt);
  EXPECT_EQ(layer->getHintLabel()->getString(), "");
  layer->setCirclePosition(100, std::nullopt);
  EXPECT_EQ(layer->getRootNode()->getPosition(), pf::Vec2(100, 320));
  layer->setCirclePosition(std::nullopt, std::nullopt);
  EXPECT_EQ(layer->getRootNode()->getPosition(), pf::Vec2(100, 320));
  layer->setNeedBlock(true);
  EXPECT_TRUE(layer->getBlockLayer()->isVisible());
}

}  // namespace
