/*
 * Checks the friend portrait: for which VIP levels its badge is visible, which digits and crown
 * the badge takes, and that greying or restoring reaches the picture as well as the badge. The two
 * helpers of the fixture walk down a node's tree and ask its leaves for their grey state, so a
 * single part left behind is noticed.
 */
#include "ui/views/friend/FriendHeadNode.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "services/utils/NodeHelpers.h"
#include "support/DrawnScreen.h"
#include "ui/uikit/KitFixture.h"
#include "ui/uikit/VKButton.h"

namespace mj {
namespace {

class FriendHeadNodeTest : public testsupport::KitFixture {
 protected:
  // Whether every leaf under the node is greyed.
  static bool allLeavesGray(const pf::Node& node) {
    // A node without children is its own leaf. Where isGray has no answer the leaf counts as not
    // grey, so it fails this check but passes anyLeafGray.
    if (node.getChildrenCount() == 0) return NodeHelpers::isGray(node).value_or(false);
    for (const auto& part : node.getChildren()) {
      if (!allLeavesGray(*part)) return false;
    }
    return true;
  }
  // Not the opposite of allLeavesGray: with one grey and one plain leaf this is true and the other
  // false. The restored head is checked with this one, since a single leaf left grey must fail.
  static bool anyLeafGray(const pf::Node& node) {
    if (node.getChildrenCount() == 0) return NodeHelpers::isGray(node).value_or(false);
    for (const auto& part : node.getChildren()) {
      if (anyLeafGray(*part)) return true;
    }
    return false;
  }
};

TEST_F(FriendHeadNodeTest, TheBadgeShowsOnlyAboveLevelZeroWithTheLevelsDigitsAndCrown) {
  struct Case {
    int level;
    bool shown;
  };
  // One head goes through the levels in this order, so 0 has to hide the badge that 5 showed, and
  // 12 has to bring it back after -1.
  const Case cases[] = {{5, true}, {0, false}, {-1, false}, {12, true}};
  auto head = FriendHeadNode::create();
  EXPECT_EQ(head->getContentSize(), pf::Size(98, 98));
  EXPECT_FALSE(head->getEnabled()) << "the cell takes the touches";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    head->setVipInfo(c.level, "vip_icon_" + std::to_string(c.level) + ".png");
    EXPECT_EQ(head->getVipIconNode()->isVisible(), c.shown);
    if (c.shown) {
      // A two-digit level is still one image: 12 asks for vip_num_12.png. The crown is the file
      // name that was passed in, with a '#' put before it.
      EXPECT_EQ(head->getVipIconNode()->getLevelMarkup(),
                "<img src='#vip_num_" + std::to_string(c.level) + ".png' scale=1.12 />");
      EXPECT_EQ(head->getVipIconNode()->getCrownFrame(), "#vip_icon_" + std::to_string(c.level) + ".png");
    }
  }
  head->setVipIconVisible(true);
  EXPECT_TRUE(head->getVipIconNode()->isVisible());
}

// Cells are reused: a head greyed for an offline friend may be handed a VIP level afterwards, and
// a head restored for an online one must lose every trace of the grey.
TEST_F(FriendHeadNodeTest, GreyingCoversThePictureAndTheBadgeAlsoWhenTheBadgeIsFilledLater) {
  auto head = FriendHeadNode::create();
  head->setSex(kMale);
  head->setIconUrl(std::nullopt);
  head->setGrayIcon(true);
  head->setVipInfo(7, "vip_icon_7.png");
  EXPECT_TRUE(allLeavesGray(*head->getNetImage()));
  EXPECT_TRUE(allLeavesGray(*head->getVipIconNode())) << "the digits made after the greying are grey too";

  head->setGrayIcon(false);
  head->setVipInfo(3, "vip_icon_3.png");
  EXPECT_FALSE(anyLeafGray(*head->getNetImage()));
  EXPECT_FALSE(anyLeafGray(*head->getVipIconNode()));
}

TEST_F(FriendHeadNodeTest, ScreenshotOfAnOnlineAndAnOfflineVipFriend) {
  const struct {
    float x;
    bool gray;
  } heads[] = {{480, false}, {660, true}};
  for (const auto& h : heads) {
    auto head = FriendHeadNode::create();
    head->setSex(kFemale);
    head->setIconUrl(std::nullopt);
    head->setVipInfo(3, "vip_icon_03.png");
    // Here the badge is filled first and greyed afterwards, the reverse of the order in the reuse
    // test.
    head->setGrayIcon(h.gray);
    head->setPosition(h.x, 320);
    scene_->addChild(head);
  }
  step(0);
  testsupport::screenshotWithAllArt("friend_heads");
}

}  // namespace
}  // namespace mj
