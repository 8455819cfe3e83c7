// The tutorial's second line on the bag grid (steps 3 to 6) over the loopback bag script.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/ItemDetailLayer.h"
#include "ui/views/guide/GuideNode.h"

namespace mj::fixture {
namespace {

class BagGuideTest : public BagScreenFixture {
 protected:
  void SetUp() override {
    BagScreenFixture::SetUp();
    script->setCount(kOwn, 7101, 1);  // the level-2 package
    script->setCount(kOwn, 3001, 3);  // a hand the player may wear
    server->setAnswer(REQUEST_BAG_USE_ITEM, {{"code", 200}, {"items", pf::Table::array({{{"id", 101}, {"count", 500}}})}});
  }
  static GuideRootLayer& guides() { return *bagController()->getGuideRootLayer(); }
  static bool guideShown() { return guides().getGuideLayer() != nullptr; }
  static std::shared_ptr<GuideNode> bubble(const pf::NodePtr& node) {
    if (!node) return nullptr;
    if (auto found = std::dynamic_pointer_cast<GuideNode>(node)) return found;
    for (const auto& child : node->getChildren()) {
      if (auto found = bubble(child)) return found;
    }
    return nullptr;
  }
};

// Level 2 with the package: step 3 on its cell, step 4 over its detail, the award after the use,
// step 5 on the wearable hand once the award has closed, step 6 over its detail, and the install
// answer ends it.
TEST_F(BagGuideTest, TheLineLeadsFromThePackageToTheFirstOutfit) {
  ASSERT_NO_FATAL_FAILURE(logInAt(2));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  EXPECT_EQ(guides().getExecuteingGuideId(), 3);
  EXPECT_EQ(grid().getLevelPackage(), cellOf(7101));
  testsupport::screenshot("bag_guide_step3");

  grid().bagItemCellOnClicked(*cellOf(7101));
  frames(0.1);
  EXPECT_EQ(grid().getGuideId(), 4);
  EXPECT_EQ(guides().getExecuteingGuideId(), 4);
  auto detail = open<ItemDetailLayer>();
  ASSERT_NE(detail, nullptr);
  tapOn(*detail->getUseBtn(), 0.5);
  ASSERT_TRUE(framesUntil([] { return alerts().getAlertLayerWithId(AlertId::kGainAward) != nullptr; }));
  EXPECT_FALSE(guideShown()) << "the use answer ends step 4";
  EXPECT_TRUE(grid().getIsGainAwardAlert());

  alerts().getAlertLayerWithId(AlertId::kGainAward)->hide(false);
  frames(0.3);
  EXPECT_EQ(grid().getGuideId(), 5);
  EXPECT_EQ(guides().getExecuteingGuideId(), 5);
  EXPECT_EQ(grid().getEnableInstall(), cellOf(3001));

  grid().bagItemCellOnClicked(*cellOf(3001));
  frames(0.1);
  EXPECT_EQ(guides().getExecuteingGuideId(), 6);
  tapOn(*open<ItemDetailLayer>()->getInstallBtn(), 0.1);
  ASSERT_TRUE(framesUntil([] { return gMgr().getBagManager()->getEquipIdWithPartId(1) == 3001; }));
  frames(0.2);
  EXPECT_FALSE(guideShown());
}

TEST_F(BagGuideTest, SkippingAtStepThreeEndsTheLineForTheVisit) {
  ASSERT_NO_FATAL_FAILURE(logInAt(2));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto node = bubble(guides().getGuideLayer());
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->getSkipNode(), nullptr);
  ASSERT_TRUE(framesUntil([&] { return node->getSkipNode()->isVisible(); }));  // after the count-down
  tapOn(*node->getSkipNode());
  EXPECT_EQ(grid().getGuideId(), BagItemListView::kSkippedStep);
  grid().bagItemCellOnClicked(*cellOf(7101));
  frames(0.1);
  EXPECT_NE(open<ItemDetailLayer>(), nullptr);
  EXPECT_NE(guides().getExecuteingGuideId(), 4);
  EXPECT_FALSE(guideShown());
}

TEST_F(BagGuideTest, NoTutorialBelowLevelTwo) {
  ASSERT_NO_FATAL_FAILURE(logInAt(1));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  EXPECT_EQ(guides().getExecuteingGuideId(), 0);
  EXPECT_FALSE(guideShown());
}

}  // namespace
}  // namespace mj::fixture
