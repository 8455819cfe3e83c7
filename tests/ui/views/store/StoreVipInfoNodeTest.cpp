/*
 * Checks the texts, count, progress fill and badge that the store's VIP bar derives from two level
 * records, the current one with its points and the following one. Most tests call reloadView on a
 * bar of their own, without an open store; the last one taps the privilege button in a running
 * store. The bar also depends on the VIP manager's level table, so a test that checks the next
 * bonus level fills that table first.
 */
#include <gtest/gtest.h>

#include "platform/base/LogCapture.h"
#include "services/configs/AlertIdConfig.h"
#include "ui/views/store/StoreScreenFixture.h"
#include "ui/views/store/StoreVipInfoNode.h"

namespace mj {
namespace {

class StoreVipInfoNodeTest : public testsupport::StoreScreenFixture {
 protected:
  static VipDataPtr record(int level, long long maxIntegral, int bonus, long long points = 0) {
    auto made = std::make_shared<VipData>();
    made->setLevel(level);
    made->setMaxIntegral(maxIntegral);
    made->setShopGoldAddPer(bonus);
    made->setIntegral(points);
    // The picture number never falls below 1, so a record of level 0 would share the picture of
    // level 1.
    made->setIcon("vip_icon_" + std::to_string(std::max(level, 1)) + ".png");
    return made;
  }
};

TEST_F(StoreVipInfoNodeTest, BeforeTheVipInformationTheBarShowsItsFirstTexts) {
  StoreVipInfoNode bar;
  // A null current record stands for a standing not yet received. The tip then counts from 0
  // points: 30 points to go are shown as 3 yuan.
  bar.reloadView(nullptr, record(1, 30, 0));
  EXPECT_EQ(bar.getTipLabel()->getString(), "任意消费3元，可免费提升至VIP1");
  EXPECT_EQ(bar.getCurLabel()->getString(), "当前VIP0购买金币");
  EXPECT_EQ(bar.getNextLabel()->getString(), "升级到VIP0购买金币");
  EXPECT_EQ(bar.getCurBonusLabel()->getString(), "赠送0%");
  EXPECT_EQ(bar.getProgress()->getFillWidth(), 0);
}

TEST_F(StoreVipInfoNodeTest, TheTipCountAndLinesFollowTheStanding) {
  vipLevels(3, 10);  // levels 1 to 4; the store gold bonus from level 3
  // The tip turns the missing points into yuan at ten points each: 80 - 35 = 45 gives 4.5, and
  // 2000 - 600 = 1400 gives 140. A level 1 record with 12 of its 30 points still counts as no VIP
  // and greys the badge. The next line can skip the following level: at VIP 1 it names VIP 3,
  // where the table's bonus starts. VIP0 appears there when the following level brings no higher
  // bonus.
  struct Case {
    const char* what;
    VipDataPtr current, following;
    bool grey;
    std::string tip;
    long shown, goal;
    std::string curLine, nextLine;
  } cases[] = {
      {"no VIP level, 12 points", record(1, 30, 0, 12), record(1, 30, 0), true, "任意消费1.8元，可免费提升至VIP1", 12, 30,
       "当前非VIP购买金币", "升级到VIP3购买金币"},
      {"VIP 1 with 35 points", record(1, 30, 0, 35), record(2, 80, 0), false, "任意消费4.5元，可免费提升至VIP2", 35, 80,
       "当前VIP1购买金币", "升级到VIP3购买金币"},
      {"points at the goal", record(2, 80, 10, 120), record(3, 120, 20), false, StoreVipInfoNode::kFullTip, 120, 120,
       "当前VIP2购买金币", "升级到VIP3购买金币"},
      {"the next level keeps the bonus", record(3, 500, 10, 600), record(4, 2000, 10), false,
       "任意消费140元，可免费提升至VIP4", 600, 2000, "当前VIP3购买金币", "升级到VIP0购买金币"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new bar for each case keeps texts and positions of the previous one out of the checks.
    StoreVipInfoNode bar;
    bar.reloadView(c.current, c.following);
    EXPECT_EQ(bar.getBadgeIsGrey(), c.grey);
    EXPECT_EQ(bar.getTipLabel()->getString(), c.tip);
    EXPECT_EQ(bar.getCountLabel()->getLeftNumber(), c.shown);
    EXPECT_EQ(bar.getCountLabel()->getRightNumber(), c.goal);
    // The full bar is 300 wide, so 12 of 30 points fill 120 and 600 of 2000 fill 90.
    EXPECT_NEAR(bar.getProgress()->getFillWidth(), 300.f * c.shown / c.goal, 0.01);
    EXPECT_EQ(bar.getCurLabel()->getString(), c.curLine);
    EXPECT_EQ(bar.getNextLabel()->getString(), c.nextLine);
  }
  EXPECT_EQ(StoreVipInfoNode::yuanText(30), "3");
  EXPECT_EQ(StoreVipInfoNode::yuanText(45), "4.5");
}

TEST_F(StoreVipInfoNodeTest, AtTheTopLevelTheNextLineMovesOnceAndTheTipSaysTheLevelIsFull) {
  StoreVipInfoNode bar;
  // The position is taken before any reload. The same bar is then reloaded twice, so a shift added
  // on each reload would put the label at twice the distance on the second pass.
  const float x = bar.getNextLabel()->getPositionX();
  for (long long points : {5000, 4000}) {  // at the top threshold, then still below it
    // A null following record marks the top level. The full tip then shows whatever the points
    // are, even at 4000 of 5000.
    bar.reloadView(record(4, 5000, 20, points), nullptr);
    EXPECT_EQ(bar.getNextLabel()->getString(), StoreVipInfoNode::kTopBonusText);
    EXPECT_FALSE(bar.getNextBonusLabel()->isVisible());
    EXPECT_FALSE(bar.getNextBonusFrame()->isVisible());
    EXPECT_EQ(bar.getNextLabel()->getPositionX(), x + StoreVipInfoNode::kTopLineShift);
    EXPECT_EQ(bar.getTipLabel()->getString(), StoreVipInfoNode::kFullTip) << points;
  }
}

// The privilege button opens the VIP window over the store with every picture it names.
TEST_F(StoreVipInfoNodeTest, ThePrivilegeButtonOpensTheVipWindowWithEveryPicture) {
  gMgr().getVipManager()->setCurrentVip(2, 300);  // the shipped level table
  openStore();
  // Capturing starts once the store is open, so the lines checked below come from the tap and the
  // window it opens.
  testsupport::LogCapture log;
  testsupport::tap(*root().getVipInfoNode()->getPrivilegeButton());
  run(1.0f);
  ASSERT_TRUE(topDialog());
  EXPECT_EQ(topDialog()->getId(), AlertId::kVipAlertLayer);
  for (const auto& line : log.lines) EXPECT_EQ(line.find("image not"), std::string::npos) << line;
  testsupport::screenshot("store_vip_window");
}

}  // namespace
}  // namespace mj
