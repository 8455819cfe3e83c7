/*
 * Checks the VIP part of the pay dialogs: the line announcing points, the progress bar, the level
 * badge, and the animation that carries a gain from the old points to the new. The VIP model is
 * the shared state. A test installs the levels with vipLevels, sets the old and current values,
 * sends a matching profile where the current level counts, and only then places a node, which
 * takes its numbers from there. The animations are then followed on a virtual clock at chosen
 * moments.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteFrameCache.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/views/pay/PayVipInfoNode.h"
#include "ui/views/pay/VipExpProgressNode.h"
#include "ui/views/public/VipIconNode.h"
#include "PayDialogFixture.h"

namespace mj {
namespace {

class VipGainNodeTest : public testsupport::PayDialogFixture {
 protected:
  // The profile as the server sends it: the level with the points the VIP model holds (a profile
  // hands both to the model).
  static void setUserVipLevel(int level) {
    // Reads the points back from the model, so setCurrentVip has to come first. After
    // setCurrentVip(1, 250) the profile carries 250; a model without current data gives 0.
    const VipDataPtr current = gMgr().getVipManager()->getCurrentVipData();
    const long long points = current ? current->getIntegral() : 0;
    gMgr().getUserManager()->setUserData(
        std::make_shared<UserData>(pf::Table{{"uid", 78}, {"vipLevel", level}, {"vipPoint", points}}));
  }
  // With payState 0 the node shows the present points, with 1 the old ones from before the gain.
  std::shared_ptr<PayVipInfoNode> place(double yuan, int payState) {
    auto node = std::make_shared<PayVipInfoNode>(goodsOf(yuan, {2}), payState);
    controller().addChild(node, 500);
    return node;
  }
  // Runs the virtual clock in small steps.
  static void run(float seconds) {
    // The small margin keeps rounding in the summed time from adding a step: 0.25 s is 25 steps,
    // not 26.
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) step(0.01f);
  }
  static pf::SpriteFramePtr glowFrame(int index) {
    char name[32];
    // The number is padded to two digits, so index 1 gives vip_glow_01.png.
    std::snprintf(name, sizeof(name), "vip_glow_%02d.png", index);
    return pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
  }
};

TEST_F(VipGainNodeTest, TheLineAnnouncesTenPointsAYuan) {
  vipLevels();
  for (const auto& [yuan, points] : std::vector<std::pair<double, const char*>>{{6, "60"}, {30, "300"}}) {
    auto node = place(yuan, 0);
    const std::string line = node->getPointsLine()->getString().value_or("");
    EXPECT_EQ(line, std::string("全额购买成功后赠送<div fontColor='cc0e00'>") + points + "VIP</div>积分");
  }
}

// The full bar is 370 wide. Half the points give 185; 5 of 100 would give 18.5 and 9 of 100 would
// give 33.3, and both are raised to 35. No points hide the fill, while a threshold of 0 shows it
// full.
TEST_F(VipGainNodeTest, TheBarCutsPointsAtTheThresholdAndKeepsASmallFillVisible) {
  struct Case {
    const char* name;
    long long points, threshold;
    long shownLeft, shownRight;
    float fill;  // 0: hidden
  } cases[] = {
      {"over the threshold", 150, 100, 100, 100, 370},
      {"half", 50, 100, 50, 100, 185},
      {"a small share", 5, 100, 5, 100, 35},
      {"just below the least fill", 9, 100, 9, 100, 35},
      {"none", 0, 100, 0, 100, 0},
      {"a level without points", 0, 0, 0, 0, 370},
  };
  vipLevels();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These values count because the node below is placed with payState 1.
    gMgr().getVipManager()->setOldVip(1, c.points, c.threshold);
    auto node = place(6, 1);
    const auto& bar = *node->getVipExpProgressNode();
    EXPECT_EQ(bar.getExpLabel()->getLeftNumber(), c.shownLeft);
    EXPECT_EQ(bar.getExpLabel()->getRightNumber(), c.shownRight);
    EXPECT_EQ(bar.getFill()->isVisible(), c.fill > 0);
    if (c.fill > 0) {
      EXPECT_FLOAT_EQ(bar.getFill()->getContentSize().width, c.fill);
    }
    node->removeFromParent();
  }
}

TEST_F(VipGainNodeTest, BeforeAPaymentTheBarShowsThePresentPointsTowardTheNextLevel) {
  auto vip = vipLevels();
  // Set before the profile is sent, since setUserVipLevel copies the points from here.
  vip->setCurrentVip(1, 250);
  setUserVipLevel(1);
  auto node = place(6, 0);
  EXPECT_EQ(node->getVipExpProgressNode()->getExpLabel()->getLeftNumber(), 250);
  EXPECT_EQ(node->getVipExpProgressNode()->getExpLabel()->getRightNumber(), 500);  // level 2's threshold
  // At the top level the level's own threshold serves.
  vip->setCurrentVip(3, 900);
  setUserVipLevel(3);
  auto top = place(6, 0);
  EXPECT_EQ(top->getVipExpProgressNode()->getExpLabel()->getRightNumber(), 2000);
}

// A missing old level and level 0 look the same, badge one in grey; level 2 shows its own badge in
// colour.
TEST_F(VipGainNodeTest, WithoutAnOldLevelTheLevelOneBadgeShowsInGrey) {
  auto vip = vipLevels();
  for (const auto& [oldLevel, shown, grey] : std::vector<std::tuple<std::optional<int>, int, bool>>{
           {std::nullopt, 1, true}, {0, 1, true}, {2, 2, false}}) {
    SCOPED_TRACE(shown);
    vip->setOldVip(oldLevel, 0, 100);
    auto node = place(6, 1);
    EXPECT_NE(node->getVipIcon()->getLevelMarkup().find("vip_num_" + std::to_string(shown) + ".png"), std::string::npos);
    EXPECT_EQ(NodeHelpers::isGray(*node->getVipIcon()).value_or(false), grey);
  }
}

// The old 20 of 500 would be 14.8 wide and starts at the least width of 35; the new 250 of 500
// ends at 185. The checks fall at 0.25 s with the meteor in flight, at 0.35 s with the label
// changed and the fill still growing, and at 1.55 s with the fill at rest.
TEST_F(VipGainNodeTest, TheGainMovesTheFillToTheNewPointsAndThenGlows) {
  auto vip = vipLevels();
  vip->setOldVip(1, 20, 500);
  vip->setCurrentVip(1, 250);
  setUserVipLevel(1);
  auto node = place(6, 1);
  auto& bar = *node->getVipExpProgressNode();
  const float before = bar.getFill()->getContentSize().width;
  EXPECT_FLOAT_EQ(before, 35);
  node->playAddExpAnim();
  run(0.25f);
  EXPECT_NE(bar.getMeteor(), nullptr);  // still flying
  EXPECT_EQ(bar.getExpLabel()->getLeftNumber(), 20);
  run(0.1f);
  EXPECT_EQ(bar.getExpLabel()->getLeftNumber(), 250);  // the label at once
  EXPECT_LT(bar.getFill()->getContentSize().width, 185);
  run(1.2f);
  EXPECT_FLOAT_EQ(bar.getFill()->getContentSize().width, 185);
  EXPECT_EQ(bar.getLight(), nullptr);
  EXPECT_NE(node->getGlow(), nullptr);
}

// The old threshold of 100 differs from the 500 of level 2, so the right number shows that the
// whole label changed while the fill stayed as it was.
TEST_F(VipGainNodeTest, AGainToNoPointsChangesTheLabelOnly) {
  auto vip = vipLevels();
  vip->setOldVip(1, 40, 100);
  vip->setCurrentVip(1, 0);
  setUserVipLevel(1);
  auto node = place(6, 1);
  auto& bar = *node->getVipExpProgressNode();
  const float before = bar.getFill()->getContentSize().width;
  node->playAddExpAnim();
  run(2.0f);
  EXPECT_EQ(bar.getExpLabel()->getLeftNumber(), 0);
  EXPECT_EQ(bar.getExpLabel()->getRightNumber(), 500);
  EXPECT_FLOAT_EQ(bar.getFill()->getContentSize().width, before);
  EXPECT_EQ(node->getGlow(), nullptr);
}

TEST_F(VipGainNodeTest, TheGlowLoopsItsFramesAndALevelUpFlipsTheBadgeOnce) {
  struct Case {
    const char* name;
    bool levelUp;
    std::vector<int> frames;  // at 0.45, 0.55, 0.65 s
    float lastSeen, goneBy;
    bool squash;
  } cases[] = {
      {"level-up", true, {1, 2, 3}, 2.35f, 2.45f, false},
      {"the next dialog", false, {6, 6, 6}, 2.05f, 2.15f, true},
  };
  auto vip = vipLevels();
  vip->setOldVip(1, 80, 100);
  vip->setCurrentVip(2, 120);
  setUserVipLevel(2);
  // The order of the cases matters: the second one relies on the first having cleared the flag.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level-up's glow clears the flag, so the dialog after it glows without a flip.
    if (c.levelUp) vip->setCanLevelUp(true);
    auto node = place(6, 1);
    node->playActionParent();
    ASSERT_NE(node->getGlow(), nullptr);
    run(0.25f);  // count 3: squashed in a plain gain
    // The badge rests at a scale of 0.7; the squash brings its height to 0.63.
    EXPECT_FLOAT_EQ(node->getVipIcon()->getScaleY(), c.squash ? 0.7f * 0.9f : 0.7f);
    run(0.1f);
    EXPECT_EQ(node->getGlow()->getOpacity(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
      run(0.1f);
      EXPECT_EQ(node->getGlow()->getOpacity(), 255);
      for (int frame = 1; frame <= 11; ++frame) {
        // Frames are compared by identity with those in the cache. A frame that matches none adds
        // nothing, and the list then comes out too short.
        if (node->getGlow()->getSpriteFrame() == glowFrame(frame)) seen.push_back(frame);
      }
    }
    EXPECT_EQ(seen, c.frames);
    // 0.65 s have passed by now, so the level-up runs another 1.7 s to 2.35 s. The glow then has
    // to end within the next tenth.
    run(c.lastSeen - 0.65f);
    EXPECT_NE(node->getGlow(), nullptr);
    run(c.goneBy - c.lastSeen);
    EXPECT_EQ(node->getGlow(), nullptr);
    EXPECT_FALSE(vip->getCanLevelUp());
    // Without the flag the badge stays at the old level 1, although the current level is 2.
    const std::string level = c.levelUp ? "vip_num_2.png" : "vip_num_1.png";
    EXPECT_NE(node->getVipIcon()->getLevelMarkup().find(level), std::string::npos);
    EXPECT_TRUE(node->getVipIcon()->isVisible());
  }
}

}  // namespace
}  // namespace mj
