/*
 * Drives the treasure chest and the lucky package on a bare layer, with time moved on by explicit
 * steps. A progress answer closes or opens the chest, a tap on the open chest reports a claim to
 * the target, and then either rearmOpen or flyAward ends the claim. The tests play both parts
 * around the nodes: they feed the answers in and read the claims from the target's counters. The
 * step lengths are chosen around the animation times, so a change to those times moves the checks
 * too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/item/AwardData.h"
#include "services/models/package/PackageManager.h"
#include "services/models/treasure/TreasureManager.h"
#include "ui/uikit/NetImage.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/LuckyPackageNode.h"
#include "ui/views/game/table/TreasureChestNode.h"

namespace mj {
namespace {

// Counts the claims the chest asks for.
struct ClaimTarget : TreasureChestNodeTarget, LuckyPackageNodeTarget {
  void treasureChestNodeDidClicked(VKButton&) override { ++claims; }
  void luckyPackageNodeDidClicked(LuckyPackageNode&) override { ++packageTaps; }
  int claims = 0;
  int packageTaps = 0;
};

class TreasureChestNodeTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    target_ = std::make_shared<ClaimTarget>();
    layer_ = pf::Node::create();
    scene_->addChild(layer_);
    chest_ = std::make_shared<TreasureChestNode>();
    chest_->setTarget(target_);
    // The check reads connected_ when the chest calls it, so a test can cut or restore the
    // connection after SetUp.
    chest_->setNetworkCheck([this] { return connected_; });
    chest_->setPosition(80, 560);
    layer_->addChild(chest_);
  }
  // The fixture lets go of its nodes before the base tears down the scene, so these references do
  // not keep them alive beyond it.
  void TearDown() override {
    chest_.reset();
    layer_.reset();
    SeatViewFixture::TearDown();
  }
  void progress(int done) {
    // The manager lives just for this call; one call stands for one progress answer.
    TreasureManager treasure;
    treasure.setProgress(done);
    chest_->reloadProgress(treasure);
  }
  // The icons in flight: the network images the award put on the layer.
  std::vector<std::shared_ptr<NetImage>> flyingIcons() const {
    std::vector<std::shared_ptr<NetImage>> icons;
    // Looks at direct children alone, so an image nested inside the chest is not counted. The
    // order is that of the layer's children, which the award test relies on to match icons with
    // items.
    for (const auto& child : layer_->getChildren())
      if (auto icon = std::dynamic_pointer_cast<NetImage>(child)) icons.push_back(icon);
    return icons;
  }

  std::shared_ptr<ClaimTarget> target_;
  pf::NodePtr layer_;
  std::shared_ptr<TreasureChestNode> chest_;
  bool connected_ = true;
};

TEST_F(TreasureChestNodeTest, ClosedChestTellsTheGamesLeftForOneSecond) {
  chest_->onOpenBoxClicked();
  EXPECT_FALSE(chest_->getTipBubble()->isVisible()) << "no hint before the first progress answer";
  progress(4);
  EXPECT_FALSE(chest_->getIsDone());
  chest_->onOpenBoxClicked();
  EXPECT_TRUE(chest_->getTipBubble()->isVisible());
  EXPECT_EQ(chest_->getTipLabel()->getString(), "再打1局就可以开宝箱了");
  EXPECT_FLOAT_EQ(chest_->getTipBubble()->getContentSize().width, chest_->getTipLabel()->getContentSize().width + 30);
  // The first tap is at 0 s and the second at 0.6 s. At 1.1 s the hint must be gone; had the
  // second tap restarted its second, it would stay until 1.6 s.
  step(0.6f);
  chest_->onOpenBoxClicked();
  step(0.5f);
  EXPECT_FALSE(chest_->getTipBubble()->isVisible()) << "a tap while it shows does not lengthen it";
  EXPECT_EQ(target_->claims, 0);
}

TEST_F(TreasureChestNodeTest, FullProgressOpensTheChestOnce) {
  progress(5);
  ASSERT_TRUE(chest_->getIsDone());
  EXPECT_TRUE(chest_->getIsShaking());
  EXPECT_TRUE(chest_->getButton()->getEnabled());
  // Keeps the button itself, so that the comparison below notices if a repeated answer builds a
  // new one.
  const auto button = chest_->getButton();
  step(0.5f);
  EXPECT_EQ(chest_->getFrontGlow()->getOpacity(), 255);
  progress(5);
  EXPECT_EQ(chest_->getButton(), button) << "a later answer with 5 changes nothing";
}

TEST_F(TreasureChestNodeTest, TapOnTheOpenChestClaimsOnlyWhenConnected) {
  progress(5);
  connected_ = false;
  chest_->onOpenBoxClicked();
  EXPECT_EQ(target_->claims, 0);
  EXPECT_TRUE(chest_->getIsShaking() && chest_->getButton()->getEnabled()) << "stays open and shaking";
  EXPECT_FALSE(chest_->getLight()->isVisible());

  connected_ = true;
  chest_->onOpenBoxClicked();
  EXPECT_EQ(target_->claims, 1);
  // The disabled button marks a claim under way; it comes back through rearmOpen or at the end of
  // the award.
  EXPECT_FALSE(chest_->getButton()->getEnabled());
  EXPECT_FALSE(chest_->getIsShaking());
  EXPECT_TRUE(chest_->getLight()->isVisible());
  step(0.2f);
  EXPECT_EQ(chest_->getFrontGlow()->getOpacity(), 0);
}

TEST_F(TreasureChestNodeTest, FailedClaimLeavesTheChestOpenToClaimAgain) {
  progress(5);
  chest_->onOpenBoxClicked();
  ASSERT_EQ(target_->claims, 1);
  // No new progress answer is given here: the chest stays done, so the next tap claims again and
  // brings the total to 2.
  chest_->rearmOpen();
  EXPECT_TRUE(chest_->getIsDone());
  EXPECT_TRUE(chest_->getButton()->getEnabled());
  EXPECT_TRUE(chest_->getIsShaking());
  EXPECT_FALSE(chest_->getLight()->isVisible());
  chest_->onOpenBoxClicked();
  EXPECT_EQ(target_->claims, 2);
}

TEST_F(TreasureChestNodeTest, AwardItemsLeaveOneEveryOneAndAHalfSecondsAndTheLastReArmsTheChest) {
  progress(5);
  chest_->onOpenBoxClicked();
  auto award = AwardData::create(
      {{"items", {{{"id", 1}, {"count", 500}}, {{"id", 2}, {"count", 3}}, {{"id", 3}, {"count", 1}}}}});
  ASSERT_NE(award, nullptr);
  int landed = 0;
  const pf::Vec2 head(300, 60);
  chest_->flyAward(*award, *layer_, chest_->getPosition(), head, [&] { ++landed; });
  auto icons = flyingIcons();
  // The icons are all on the layer from the start; those whose turn has not come wait at scale
  // 0.1.
  ASSERT_EQ(icons.size(), 3u);
  // Each icon starts growing when its turn comes: at 0, 1.5 and 3 s.
  const double starts[] = {0, 1.5, 3};
  double elapsed = 0;
  for (int i = 0; i < 3; ++i) {
    // Stops 0.1 s after each start: the steps are 0.1, 1.5 and 1.5 s, which reach 0.1, 1.6 and 3.1
    // s.
    step(float(starts[i] - elapsed + 0.1));
    elapsed = starts[i] + 0.1;
    SCOPED_TRACE(i);
    EXPECT_GT(icons[i]->getScale(), 0.1f);
    for (int later = i + 1; later < 3; ++later) EXPECT_FLOAT_EQ(icons[later]->getScale(), 0.1f);
  }
  EXPECT_TRUE(chest_->getIsDone()) << "still claiming until the last item lands";
  // Now at 4.0 s, where the chest has been re-armed but the callback has not run. The next step
  // reaches 5.2 s, by which time it has run once for the whole award, not once per item.
  step(0.9f);
  EXPECT_FALSE(chest_->getIsDone());
  EXPECT_TRUE(chest_->getButton()->getEnabled());
  EXPECT_FALSE(chest_->getLight()->isVisible());
  EXPECT_EQ(landed, 0) << "the count label of the last item is still rising";
  step(1.2f);
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(flyingIcons().empty());
  chest_->onOpenBoxClicked();
  EXPECT_FALSE(chest_->getTipBubble()->isVisible()) << "no hint until the next progress answer";
}

TEST_F(TreasureChestNodeTest, EmptyAwardReArmsTheChestAtOnce) {
  progress(5);
  chest_->onOpenBoxClicked();
  // An entry in vipItems does not count as something to fly: with items empty, no icon appears and
  // the chest re-arms within the call, before any step. The empty callback is accepted here.
  auto award = AwardData::create({{"items", pf::Table::array()}, {"vipItems", {{{"id", 1}, {"count", 1}}}}});
  ASSERT_NE(award, nullptr);
  chest_->flyAward(*award, *layer_, chest_->getPosition(), pf::Vec2(), nullptr);
  EXPECT_FALSE(chest_->getIsDone());
  EXPECT_TRUE(chest_->getButton()->getEnabled());
  EXPECT_TRUE(flyingIcons().empty());
}

TEST_F(TreasureChestNodeTest, LuckyPackageShowsWhileTurnsOrPurchasesAreLeft) {
  auto node = std::make_shared<LuckyPackageNode>();
  node->setTarget(target_);
  layer_->addChild(node);
  // The node shows when the package is on offer and either turns are left or bought is below
  // limit; it glows when turns are left. With limit 2 and bought 1 it shows without glowing. An
  // empty optional stands for a value not yet answered.
  struct Case {
    const char* name;
    bool offer;
    std::optional<int> turns, limit, bought;
    bool shown, glowing;
  } cases[] = {
      {"no offer", false, 3, 5, 0, false, false},
      {"before the first answer", true, std::nullopt, std::nullopt, std::nullopt, false, false},
      {"no turns, limit reached", true, 0, 2, 2, false, false},
      {"purchases left", true, 0, 2, 1, true, false},
      {"one turn", true, 1, 2, 2, true, true},
      {"turns used up, limit reached", true, 0, 2, 2, false, false},
  };
  // The wheel's package is on offer only when the case says so (the shipped goods hold it).
  struct HeldWheel : PackageManager {
    bool offered = true;
    pf::Table getXingYunPackageAlertInfo() override { return offered ? PackageManager::getXingYunPackageAlertInfo() : pf::Table(); }
  };
  // The manager is new for each case but the node is kept, so the order matters: the last case
  // checks that a node which was shown and glowing goes back to hidden.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldWheel packages;
    packages.offered = c.offer;
    packages.setXingYunPackageState({c.offer ? pf::Table{{"gid", 9}} : pf::Table(), c.turns, c.limit, c.bought, 1});
    node->reloadState(packages);
    EXPECT_EQ(node->isVisible(), c.shown);
    EXPECT_EQ(node->getIsGlowing(), c.glowing);
  }
  // The last case leaves the node hidden, so the click listener is called directly instead of
  // through a tap on the screen.
  node->getButton()->getClickedListener()(*node->getButton(), false);
  EXPECT_EQ(target_->packageTaps, 1);
}

}  // namespace
}  // namespace mj
