/*
 * Follows the scene root layer through its marquee start, its getters and the hand-over of the
 * player's record to the top bar. A screen with a strip waits one second; then the first such
 * screen queues the default text and asks the server, while a later one starts its strip if a text
 * is waiting. The first-time flag and the queue are shared between screens, so the order in which
 * a case enters and removes them decides the outcome.
 */
#include "ui/views/SceneRootLayer.h"

#include <gtest/gtest.h>

#include "services/configs/CustomConfig.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/MarqueeBox.h"
#include "ui/views/MarqueeFixture.h"
#include "ui/views/ProfileBarView.h"

namespace {

// The top bar as the root layer sees it: keeps every record it is handed.
class RecordingProfileBar : public pf::Node, public mj::ProfileBarView {
 public:
  void resetData(const std::shared_ptr<mj::UserData>& data) override { shown.push_back(data); }
  std::vector<std::shared_ptr<mj::UserData>> shown;
};

class SceneRootLayerTest : public testsupport::MarqueeFixture {
 protected:
  // A screen root as the lobby screens lay theirs out: with a strip, entered on the running scene.
  std::shared_ptr<mj::SceneRootLayer> enterScreen(bool withStrip = true) {
    auto layer = mj::SceneRootLayer::create<mj::SceneRootLayer>();
    if (withStrip) layer->addMarqueeBox(0, 600, 5);
    scene_->addChild(layer);
    return layer;
  }
  int announcements() const { return announced_; }
  void SetUp() override {
    MarqueeFixture::SetUp();
    // Registered after the base SetUp, which resets the message bus and would drop the handler.
    // The handler captures this, so TearDown takes it off before the fixture goes.
    mj::regMsg(this, [this](const std::string&, const mj::BusPayload&) { ++announced_; },
               mj::MarqueeManager::kSetMarqueeInfoEvent);
  }
  void TearDown() override {
    mj::unregAllMsg(this);
    MarqueeFixture::TearDown();
  }

 private:
  int announced_ = 0;
};

TEST_F(SceneRootLayerTest, WithoutAControllerTheRootLayerGettersGiveNothing) {
  auto layer = mj::SceneRootLayer::create<mj::SceneRootLayer>();
  EXPECT_EQ(layer->getController(), nullptr);
  EXPECT_EQ(layer->getAlertRootLayer(), nullptr);
  EXPECT_EQ(layer->getGuideRootLayer(), nullptr);
  EXPECT_EQ(layer->getLoadingRootLayer(), nullptr);
  EXPECT_EQ(layer->getToastRootLayer(), nullptr);
  EXPECT_EQ(layer->getMarqueeBox(), nullptr);
  layer->scrollShowMarquee();  // no strip: nothing
  layer->clearShowMarquee();
  layer->reloadProfile();
}

TEST_F(SceneRootLayerTest, TheFirstScreenWithAStripQueuesTheDefaultTextOnceAndAsksTheServerAfterOneSecond) {
  auto plain = enterScreen(false);
  step(2);
  EXPECT_EQ(marquee().getMessageCount(), 0);  // a screen without a strip does not use the flag

  auto first = enterScreen();
  EXPECT_EQ(first->getMarqueeBox()->getPosition(), pf::Vec2(0, 600));
  EXPECT_EQ(first->getMarqueeBox()->getLocalZOrder(), 5);
  step(0.98f);
  EXPECT_EQ(marquee().getMessageCount(), 0);
  EXPECT_EQ(marquee().infoRequests, 0);
  step(0.04f);
  EXPECT_EQ(marquee().getMessageCount(), 1);
  EXPECT_EQ(marquee().infoRequests, 1);
  EXPECT_EQ(announcements(), 1);
  // Reading the text also takes it off the queue, which is why the second screen below finds
  // nothing waiting.
  EXPECT_EQ(marquee().getMessage(), "感谢您使用雀悦麻将产品，祝您游戏愉快～");
  EXPECT_FALSE(first->getMarqueeBox()->isShowing());  // the controller starts it on the event

  first->removeFromParent();
  auto second = enterScreen();
  step(1.02f);
  EXPECT_EQ(announcements(), 1);
  EXPECT_EQ(marquee().infoRequests, 1);
  EXPECT_FALSE(second->getMarqueeBox()->isShowing());  // nothing waits

  second->removeFromParent();
  // The first-time flag is used up by now, so this text takes the other path: after the same
  // second the layer starts the strip itself.
  marquee().addInfo("一二三");
  auto third = enterScreen();
  step(0.98f);
  EXPECT_FALSE(third->getMarqueeBox()->isShowing());
  step(0.04f);
  EXPECT_TRUE(third->getMarqueeBox()->isShowing());
}

TEST_F(SceneRootLayerTest, LeavingWithinTheSecondNeitherQueuesNorStarts) {
  auto first = enterScreen();
  step(0.5f);
  auto strip = first->getMarqueeBox();
  first->removeFromParent();
  EXPECT_EQ(first->getMarqueeBox(), nullptr);
  step(2);
  EXPECT_EQ(marquee().getMessageCount(), 0);
  EXPECT_EQ(marquee().infoRequests, 0);

  // The flag is still set for the next screen.
  auto next = enterScreen();
  // The default text arrives now, so the flag is spent when the second has passed and not on
  // entering; the screen that left after 0.5 s did not use it up.
  step(1.02f);
  EXPECT_EQ(marquee().getMessageCount(), 1);

  marquee().addInfo("一二三");
  auto leaving = enterScreen();
  step(0.5f);
  // Held here because the layer gives up its strip on removal, and the strip itself must be asked
  // afterwards.
  auto leavingStrip = leaving->getMarqueeBox();
  leaving->removeFromParent();
  step(1);
  EXPECT_FALSE(leavingStrip->isShowing());
}

TEST_F(SceneRootLayerTest, ClearShowMarqueeStartsAnIdleStripAndEmptiesAShowingOneWithoutRestart) {
  auto layer = enterScreen();
  auto strip = layer->getMarqueeBox();
  marquee().addInfo("一二三四五");
  layer->clearShowMarquee();
  EXPECT_TRUE(strip->isShowing());
  step(0.5f);
  ASSERT_EQ(strip->getContentNode()->getChildrenCount(), 1u);
  ASSERT_LT(strip->getContentNode()->getPositionX(), 853);

  // On a showing strip the call drops the texts and puts the content back to its start at x 853,
  // yet the strip still counts as showing.
  layer->clearShowMarquee();
  EXPECT_TRUE(strip->isShowing());
  EXPECT_EQ(strip->getContentNode()->getChildrenCount(), 0u);
  EXPECT_FLOAT_EQ(strip->getContentNode()->getPositionX(), 853);

  strip->stopScroll();
  layer->scrollShowMarquee();
  EXPECT_TRUE(strip->isShowing());
}

TEST_F(SceneRootLayerTest, ReloadingTheProfileHandsTheTopBarThePlayersCurrentRecord) {
  auto layer = mj::SceneRootLayer::create<mj::SceneRootLayer>();
  layer->reloadProfile();  // no bar: nothing
  layer->setProfileNode(pf::Node::create());
  layer->reloadProfile();  // a node that shows no record: nothing

  auto bar = std::make_shared<RecordingProfileBar>();
  layer->setProfileNode(bar);
  layer->reloadProfile();
  auto record = std::make_shared<mj::UserData>();
  mj::gMgr().getUserManager()->setUserData(record);
  layer->reloadProfile();
  // Two entries for four reloads: the calls without a bar and with a plain node left nothing, the
  // third came before a player record was set and gave null, the fourth gave the record.
  EXPECT_EQ(bar->shown, (std::vector<std::shared_ptr<mj::UserData>>{nullptr, record}));
}

}  // namespace
