/*
 * Plays the level-up effect and steps time through it, checking the badge, the rays and when the
 * manager's old level catches up. The effect takes both levels from the VIP manager, so they are
 * set before play is called. The old level moves only when the effect reaches its end, so one
 * closed early starts from the same level next time.
 */
#include "ui/views/vip/VipUpLevelEffectLayer.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/vip/VipManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

class VipUpLevelEffectLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    enterStore();
  }
  // A rise from `from` to `to` that the player has not seen yet.
  static void risen(int from, int to) {
    auto vip = gMgr().getVipManager();
    vip->setOldVip(from, 0, 0);
    vip->setCurrentVip(to, 500);
  }
  // Returns without stepping time, so the steps in a test count from the start of the effect.
  static std::shared_ptr<VipUpLevelEffectLayer> play() {
    auto effect = VipUpLevelEffectLayer::create();
    runningScene().getController()->getAlertRootLayer()->pushAlertLayer(effect);
    return effect;
  }
  // The caller's pointer keeps the effect alive after it closes; a missing parent shows that it
  // has left the layer.
  static bool isOpen(const std::shared_ptr<VipUpLevelEffectLayer>& effect) { return effect->getParent() != nullptr; }
};

TEST_F(VipUpLevelEffectLayerTest, TheBadgeTurnsAtTheTurnAndTheOldLevelMovesAtTheEnd) {
  risen(2, 3);
  auto effect = play();
  const std::string oldBadge = "<img src='#vip_num_2.png' scale=1.12 />";
  const std::string newBadge = "<img src='#vip_num_3.png' scale=1.12 />";
  EXPECT_EQ(effect->getBadge()->getLevelMarkup(), oldBadge);
  EXPECT_EQ(effect->getBadge()->getCrownFrame(), "#vip_icon_01.png");
  step(0.4f);
  EXPECT_EQ(effect->getBadge()->getLevelMarkup(), oldBadge);
  EXPECT_FALSE(effect->getRays()->isVisible());
  // The badge has shrunk to under 0.3 just before its picture changes, between 0.4 and 0.5
  // seconds.
  EXPECT_LT(effect->getBadge()->getScale(), 0.3f);
  step(0.1f);
  EXPECT_EQ(effect->getBadge()->getLevelMarkup(), newBadge);
  EXPECT_EQ(effect->getBadge()->getCrownFrame(), "#vip_icon_02.png");
  EXPECT_TRUE(effect->getRays()->isVisible());
  EXPECT_TRUE(effect->getParticles()->isVisible());
  step(0.1f);
  testsupport::screenshot("vip_level_up_effect_0_6s");
  // This reaches 2.2 seconds; the old level moves by 2.3 and the effect is gone by 2.5.
  step(1.6f);
  EXPECT_EQ(gMgr().getVipManager()->getOldLevel(), 2) << "not before the end";
  step(0.1f);
  EXPECT_EQ(gMgr().getVipManager()->getOldLevel(), 3);
  step(0.2f);
  EXPECT_FALSE(isOpen(effect));
}

TEST_F(VipUpLevelEffectLayerTest, TheBackKeyClosesItAndTheNextEffectStartsFromTheSameLevel) {
  risen(2, 4);
  auto effect = play();
  step(1);
  pressBack();
  step(0.2f);
  EXPECT_FALSE(isOpen(effect));
  // The total is now 3.2 seconds, past the 2.3 at which a full run would have moved the old level.
  step(2);
  EXPECT_EQ(gMgr().getVipManager()->getOldLevel(), 2);
  auto again = play();
  EXPECT_EQ(again->getOldShownLevel(), 2);
  EXPECT_EQ(again->getNewShownLevel(), 4);
  EXPECT_FALSE(again->getBlockLayer() == nullptr);
}

TEST_F(VipUpLevelEffectLayerTest, AnUnknownStartCountsAsLevelOne) {
  auto vip = gMgr().getVipManager();
  // Neither a missing old level nor a current level of 0 has a badge to show, so both appear as 1.
  vip->setOldVip(std::nullopt, 0, 0);
  vip->setCurrentVip(0, 10);
  auto effect = play();
  EXPECT_EQ(effect->getOldShownLevel(), 1);
  EXPECT_EQ(effect->getNewShownLevel(), 1);
}

}  // namespace
}  // namespace mj
