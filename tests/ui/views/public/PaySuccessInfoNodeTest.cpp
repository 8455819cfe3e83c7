/*
 * Checks the panel that shows what a payment brought: one amount with a possible VIP extra, or a
 * row of items, above a bar of VIP points. A test first sets the player's VIP standing, then show
 * builds the node and puts it on screen, and run or step moves its animations on. That order
 * matters, because the node's layout depends on the standing. The VIP manager outlives the nodes,
 * so the standing carries over from one case to the next unless it is cleared.
 */
#include "ui/views/public/PaySuccessInfoNode.h"

#include <gtest/gtest.h>

#include <set>

#include "services/configs/AlertIdConfig.h"
#include "support/DrawnScreen.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/pay/PayIconFlight.h"
#include "ui/views/pay/PayOfferFixture.h"
#include "ui/views/pay/PayVipInfoNode.h"
#include "ui/views/public/VipIconNode.h"

namespace mj {
namespace {

using testsupport::PayOfferFixture;

class PaySuccessInfoNodeTest : public PayOfferFixture {
 protected:
  // The node of a goods of that item and an award, on screen in the middle.
  PaySuccessInfoNodePtr show(int itemId, const pf::Table& award, std::optional<int> configId = AlertId::kReferencBillingBuySuccess) {
    // The goods carries no items of its own, so the amounts shown must come from the award.
    auto node = std::make_shared<PaySuccessInfoNode>(configId, goods(itemId, pf::Table::array()), AwardData::create(award));
    node->initLayout();
    node->setPosition(569, 320);
    // The order of 50 puts the node above the dialog frame, which the screenshot test adds at 49.
    runningScene().addChild(node, 50);
    return node;
  }
  // A VIP player of that level; VIP 1 to 4 exist, with the store gold bonus from `bonusFrom`.
  static void vipPlayer(int level, int bonusFrom = 2, int bonusPercent = 5) {
    vipLevels(bonusFrom, bonusPercent)->setCurrentVip(level, 800);
    // The old level is one below the current one, so the points bar has a gain to play. At level 0
    // the old level stays 0 instead of becoming -1.
    gMgr().getVipManager()->setOldVip(std::max(level - 1, 0), 300, 500);
  }
  // A missing label gives a readable mismatch here instead of a null access.
  static std::string textOf(const pf::LabelPtr& label) { return label ? label->getString() : "(none)"; }
};

// What is shown beside the amount depends on the item, on the award's VIP lines and on the
// player's VIP standing.
TEST_F(PaySuccessInfoNodeTest, AmountAndExtraFollowTheItemTheAwardAndTheVipStanding) {
  struct Case {
    const char* what;
    int vipLevel;  // -1: no VIP record
    int itemId;
    pf::Table award;
    // The extra is the value the node reports, even where it is not shown: without a VIP record it
    // is still 500, but no caption appears.
    long long amount, extra;
    const char* caption;
    const char* extraCaption;  // "" when no extra is shown
    bool flies;
  };
  // With VIP lines, the extra comes from the line of the same item, so the 5 diamonds beside the
  // gold are passed over. Without them it is worked out: 5 percent of 10010 is 500.5, and 500 is
  // expected, so the fraction is dropped. Beans show no extra even when a VIP line for them
  // exists.
  const Case cases[] = {
      {"gold with its VIP line", 3, ItemId::kGold,
       {{"items", lines({{ItemId::kGold, 10000}})}, {"vipItems", lines({{ItemId::kDiamond, 5}, {ItemId::kGold, 500}})}},
       10000, 500, "获得金币", "额外赠送", true},
      {"gold without VIP lines shows what VIP 4 adds", 1, ItemId::kGold, {{"items", lines({{ItemId::kGold, 10010}})}},
       10010, 500, "获得金币", "成为vip4后可额外获得", false},
      {"diamonds with their VIP line at VIP 0", 0, ItemId::kDiamond,
       {{"items", lines({{ItemId::kDiamond, 60}})}, {"vipItems", lines({{ItemId::kDiamond, 6}})}},
       60, 6, "获得钻石", "成为vip4后可额外获得", false},
      {"beans get no extra", 3, ItemId::kBean,
       {{"items", lines({{ItemId::kBean, 3000}})}, {"vipItems", lines({{ItemId::kBean, 300}})}},
       3000, 0, "获得金豆", "", false},
      {"VIP lines of another item only", 3, ItemId::kGold,
       {{"items", lines({{ItemId::kGold, 10000}})}, {"vipItems", lines({{ItemId::kDiamond, 5}})}},
       10000, 0, "获得金币", "", false},
      {"another item counts 0 under the gold caption", 3, ItemId::kHeart, {{"items", lines({{ItemId::kHeart, 5}})}},
       0, 0, "获得金币", "", false},
      {"no VIP record shows no extra", -1, ItemId::kGold,
       {{"items", lines({{ItemId::kGold, 10000}})}, {"vipItems", lines({{ItemId::kGold, 500}})}},
       10000, 500, "获得金币", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record of the row before is wiped first. Otherwise the row with level -1 would still
    // find the VIP 3 player of its predecessor.
    gMgr().getVipManager()->clearOldLocalData();
    if (c.vipLevel >= 0) vipPlayer(c.vipLevel);
    const auto node = show(c.itemId, c.award);
    EXPECT_EQ(node->getAmount(), c.amount);
    EXPECT_EQ(node->getExtra(), c.extra);
    EXPECT_EQ(textOf(node->getCaptionLabel()), c.caption);
    EXPECT_EQ(textOf(node->getAmountLabel()), std::to_string(c.amount));
    EXPECT_EQ(node->getExtraFlies(), c.flies);
    // Level 0 still counts as a record, so the bar is there for a player without a VIP level.
    EXPECT_EQ(node->getVipInfoNode() != nullptr, c.vipLevel >= 0) << "the points bar needs a VIP record";
    // An empty caption in the table marks the rows where no extra may appear.
    if (*c.extraCaption) {
      ASSERT_NE(node->getExtraNode(), nullptr);
      EXPECT_EQ(textOf(node->getExtraCaption()), c.extraCaption);
      EXPECT_EQ(textOf(node->getExtraLabel()), "+" + std::to_string(c.extra));
      EXPECT_EQ(node->getVipBadge() != nullptr, c.flies) << "the badge goes with a flying extra";
      EXPECT_LT(node->getCaptionLabel()->getPositionX(), node->getExtraLabel()->getPositionX()) << "the extra stands right";
    } else {
      EXPECT_EQ(node->getExtraNode(), nullptr);
    }
    run(3);
    // Three seconds outlast the fade, the flight and the roll, so this is the final value: 10500
    // for the first row, but 10010 for the second, whose extra is only a promise.
    EXPECT_EQ(node->getShownAmount(), c.amount + (c.flies ? c.extra : 0)) << "only a flying extra is added";
    node->removeFromParent();
  }
}

// The flying extra fades in over 0.5 s, then five copies of the icon fly into the amount, which
// rolls up to amount plus extra while the extra blinks between yellow and white.
TEST_F(PaySuccessInfoNodeTest, AFlyingExtraFadesInFliesRollsTheAmountUpAndBlinks) {
  vipPlayer(3);
  const auto node = show(ItemId::kGold, {{"items", lines({{ItemId::kGold, 10000}})}, {"vipItems", lines({{ItemId::kGold, 500}})}});
  // The flying copies become direct children of the node, so this count is the base for telling
  // when they come and go.
  const std::size_t ownChildren = node->getChildren().size();
  ASSERT_NE(node->getExtraNode(), nullptr);
  EXPECT_EQ(node->getExtraNode()->getOpacity(), 0);
  run(0.25f);
  // Half of the 0.5 s fade puts the opacity near 127. The wide bounds leave room for the size of
  // the frames.
  EXPECT_GT(node->getExtraNode()->getOpacity(), 60);
  EXPECT_LT(node->getExtraNode()->getOpacity(), 200) << "half way through the fade";
  EXPECT_EQ(node->getChildren().size(), ownChildren) << "nothing flies before the extra is in";
  // At 0.55 s the fade has just ended: the copies are on their way, but none has changed the
  // amount yet.
  run(0.3f);
  EXPECT_EQ(node->getExtraNode()->getOpacity(), 255);
  EXPECT_EQ(node->getChildren().size(), ownChildren + PayIconFlight::kCopies);
  EXPECT_EQ(node->getShownAmount(), 10000) << "the roll waits a moment";

  // Sets keep each value once, however many frames it stayed on screen.
  std::set<long long> shown;
  std::set<std::uint8_t> blues;
  // The 150 small steps cover 1.5 s, fine enough to catch the amounts in between and both colours
  // of the blink.
  for (int i = 0; i < 150; ++i) {
    step(0.01f);
    shown.insert(node->getShownAmount());
    // Blue alone tells the colours apart: 6 in the yellow and 255 in the white.
    blues.insert(node->getExtraLabel()->getTextColor().b);
  }
  EXPECT_GT(shown.size(), 5u) << "the amount climbs in steps";
  // The set is sorted, so its first and last entries are the lowest and highest amounts seen. A
  // dip below 10000 or an overshoot past 10500 at any step would fail.
  EXPECT_EQ(*shown.begin() >= 10000, true);
  EXPECT_EQ(*shown.rbegin(), 10500) << "and lands on amount plus extra, not beyond";
  EXPECT_EQ(node->getChildren().size(), ownChildren) << "the copies are gone";
  // Exactly two values also means that the colour switches at once, since a blend would leave
  // others in the set.
  EXPECT_EQ(blues, (std::set<std::uint8_t>{6, 255})) << "yellow and white";
}

// The points bar starts its gain 0.3 s after creation; under the gift dialog's id at 0.6 s, and
// again once the amount has rolled up.
TEST_F(PaySuccessInfoNodeTest, TheVipGainStartsAfterItsDelayAndForTheGiftDialogAgainAfterTheRoll) {
  struct Case {
    const char* what;
    int configId;
    pf::Table vipItems;
    float firstAt;
    int total;
  };
  // The paid order rolls its amount as well but plays the gain once. Only the gift dialog's id
  // repeats it, and only if an extra has flown in.
  const Case cases[] = {
      {"paid order", AlertId::kReferencBillingBuySuccess, lines({{ItemId::kGold, 500}}), 0.3f, 1},
      {"gift dialog with a roll", AlertId::kVipBuySuccessfulWithGift, lines({{ItemId::kGold, 500}}), 0.6f, 2},
      {"gift dialog without a roll", AlertId::kVipBuySuccessfulWithGift, pf::Table::array(), 0.6f, 1},
  };
  vipPlayer(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Table award = {{"items", lines({{ItemId::kGold, 10000}})}};
    // The key is left out when there are no VIP lines. A VIP 3 player then gets no flying extra,
    // so nothing rolls.
    if (!c.vipItems.empty()) award["vipItems"] = c.vipItems;
    const auto node = show(ItemId::kGold, award, c.configId);
    // The start is pinned to a narrow window: for 0.3 s, nothing has begun at 0.28 and one gain
    // has at 0.32.
    run(c.firstAt - 0.02f);
    EXPECT_EQ(node->getVipGainStarts(), 0);
    run(0.04f);
    EXPECT_EQ(node->getVipGainStarts(), 1);
    EXPECT_NE(node->getVipInfoNode()->getVipExpProgressNode()->getMeteor(), nullptr) << "the gain flies its meteor";
    // This leaves time for the roll to finish and for a second start, if one is due, so the total
    // is final.
    run(3);
    EXPECT_EQ(node->getVipGainStarts(), c.total);
    node->removeFromParent();
  }
}

// A goods without an item shows the award's lines and then its VIP lines as item nodes at 0.6,
// 120 apart and centred.
TEST_F(PaySuccessInfoNodeTest, AGoodsWithoutAnItemShowsItsLinesInACentredRow) {
  struct Case {
    const char* what;
    pf::Table award;
    std::vector<long long> counts;
  };
  // Gold appears both as a line and as a VIP line in the first case. The two are not merged, so
  // 20000 and 1000 stay separate nodes.
  const Case cases[] = {
      {"lines and VIP lines",
       {{"items", lines({{ItemId::kGold, 20000}, {ItemId::kDiamond, 30}, {ItemId::kHeart, 5}})},
        {"vipItems", lines({{ItemId::kGold, 1000}})}},
       {20000, 30, 5, 1000}},
      {"one line", {{"items", lines({{ItemId::kDiamond, 30}})}}, {30}},
      {"no award", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Item id 0 selects the row in place of the amount. A null award is accepted and leaves the
    // row empty.
    const auto node = show(0, c.award);
    EXPECT_EQ(node->getAmountLabel(), nullptr);
    const auto& row = node->getItemRow();
    // The sizes must match before the loop uses the same index in both lists.
    ASSERT_EQ(row.size(), c.counts.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
      const auto item = std::dynamic_pointer_cast<ItemNode>(row[i]);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->getData()->getCount(), c.counts[i]);
      EXPECT_FLOAT_EQ(item->getScale(), 0.6f);
      EXPECT_FLOAT_EQ(item->getPositionY(), row[0]->getPositionY());
      if (i > 0) {
        EXPECT_FLOAT_EQ(item->getPositionX() - row[i - 1]->getPositionX(), 120);
      }
    }
    if (!row.empty()) {
      // In a centred row the first and last positions add up to the full width. Four nodes in a
      // width of 630 stand at 135, 255, 375 and 495, and 135 + 495 = 630.
      EXPECT_FLOAT_EQ(row.front()->getPositionX() + row.back()->getPositionX(), PaySuccessInfoNode::kWidth);
    }
    node->removeFromParent();
  }
}

// The composition knows the node by its view name, built from plain tables.
TEST_F(PaySuccessInfoNodeTest, TheNodeIsBuiltByItsViewName) {
  ASSERT_TRUE(ViewRegistry::hasView(PaySuccessInfoNode::kViewName));
  // The goods is passed on as a table, so the node has to rebuild it and cannot lean on this
  // object.
  auto bought = goods(ItemId::kDiamond, lines({{ItemId::kDiamond, 60}}));
  const auto built = std::dynamic_pointer_cast<PaySuccessInfoNode>(ViewRegistry::createView(
      PaySuccessInfoNode::kViewName,
      {pf::Table{{"configId", AlertId::kReferencBillingBuySuccess},
                 {"goodsData", bought->totable()},
                 {"awardData", {{"items", lines({{ItemId::kDiamond, 60}})}}}}}));
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->getAmount(), 60);
  EXPECT_EQ(textOf(built->getCaptionLabel()), "获得钻石");
  EXPECT_EQ(built->getContentSize(), pf::Size(630, 240));
}

// In a dialog frame: a VIP 3 player's gold with its VIP extra half way through the roll; and a
// VIP 1 player's package, whose items stand in a row over the points bar.
TEST_F(PaySuccessInfoNodeTest, ScreenshotsOfTheRollAndOfAnItemRow) {
  // The frame is placed by its corner, so half its size is taken off the centre: 569 - 321.5 =
  // 247.5 across and 320 - 165 = 155 up. The node moves down from 320 to 300 to sit inside it.
  auto framed = [](const PaySuccessInfoNodePtr& node) {
    auto frame = AlertFrameNode::create(pf::Table{{"title", "支付成功"}, {"frameSize", {{"width", 643}, {"height", 330}}}});
    frame->setPosition(569 - 643 / 2.0f, 320 - 330 / 2.0f);
    runningScene().addChild(frame, 49);
    node->setPosition(569, 300);
    return frame;
  };
  vipPlayer(3);
  auto rolling = show(ItemId::kGold, {{"items", lines({{ItemId::kGold, 10000}})}, {"vipItems", lines({{ItemId::kGold, 2000}})}});
  auto frame = framed(rolling);
  // At 0.75 s the fade is over and the roll is under way, so the amount lies strictly between
  // 10000 and 12000. A later picture could show the finished sum.
  run(0.75f);
  const pf::Image shot = testsupport::screenshotWithAllArt("pay_success_info_roll");
  EXPECT_EQ(shot.width(), 1138);
  EXPECT_GT(rolling->getShownAmount(), 10000);
  EXPECT_LT(rolling->getShownAmount(), 12000);
  rolling->removeFromParent();
  frame->removeFromParent();

  vipPlayer(1);
  // Without VIP lines and at VIP 1, this picture shows the note about a higher level instead of a
  // flying extra.
  auto note = show(ItemId::kGold, {{"items", lines({{ItemId::kGold, 10000}})}});
  frame = framed(note);
  run(0.5f);
  testsupport::screenshotWithAllArt("pay_success_info_note");
  note->removeFromParent();
  frame->removeFromParent();

  auto row = show(0, {{"items", lines({{ItemId::kGold, 20000}, {ItemId::kDiamond, 30}, {ItemId::kHeart, 5}})},
                      {"vipItems", lines({{ItemId::kGold, 1000}})}});
  // The frame is not kept here, because the scene holds it and no later picture needs it gone.
  framed(row);
  run(0.5f);
  testsupport::screenshotWithAllArt("pay_success_info_items");
}

}  // namespace
}  // namespace mj
