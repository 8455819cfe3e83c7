/*
 * Checks the coin drop: five columns under one node, coins that fall, bounce once and vanish, and
 * a callback at the maximum total time. The random source is scripted, so start delays, heights
 * and sideways shifts are known and positions can be worked out. It must be set before the node is
 * made, because the delays are drawn by then. A zero-length step then starts undelayed coins, and
 * later steps count from there.
 */
#include "ui/uikit/GoldDropAnimateNode.h"

#include <gtest/gtest.h>

#include "ui/uikit/EffectFixture.h"
#include "support/Screenshot.h"

namespace {

using mj::GoldDropAnimateNode;
using Rest = testsupport::DrawScript::Rest;

class GoldDropAnimateNodeTest : public testsupport::EffectFixture {
 protected:
  std::shared_ptr<GoldDropAnimateNode> addDrop(int count, double maxTotalTime = 2.5, GoldDropAnimateNode::Callback callback = {}) {
    auto node = std::make_shared<GoldDropAnimateNode>(
        pf::Table{{"count", count}, {"minTotalTime", 1.5}, {"maxTotalTime", maxTotalTime}, {"shuaijian", 0.2}}, std::move(callback));
    scene_->addChild(node);
    return node;
  }
  // Coins are children of the columns, not of the node itself, so this adds up the grandchildren.
  static std::size_t coins(const pf::Node& node) {
    std::size_t all = 0;
    for (const auto& column : node.getChildren()) all += column->getChildrenCount();
    return all;
  }
};

TEST_F(GoldDropAnimateNodeTest, AColumnOf640PointsGetsItsAccelerationAndLongestTime) {
  const double a = GoldDropAnimateNode::accelerationOf(640, 1.5, 0.2);
  // From 960 up, the fall takes about 0.75 s and the rise to 960 × 0.2 = 192 about 0.34 s, which
  // leaves 0.41 s of the 1.5 for the way down.
  EXPECT_NEAR(a, 3409, 1);
  EXPECT_NEAR(GoldDropAnimateNode::totalTimeOf(1.5 * 640, a, 0.2), 1.5, 1e-9);
  EXPECT_NEAR(GoldDropAnimateNode::totalTimeOf(2.5 * 640, a, 0.2), 1.899, 1e-3);
  // Without a bounce the rise takes no time and the coin sinks straight on.
  const double flat = GoldDropAnimateNode::accelerationOf(640, 1.5, 0);
  EXPECT_NEAR(GoldDropAnimateNode::totalTimeOf(960, flat, 0), 1.5, 1e-9);
}

TEST_F(GoldDropAnimateNodeTest, FiveColumnsShareTheCoinsAndStartThemWithinTheDelayWindow) {
  struct Case {
    int count;
    std::size_t dropped;
  };
  // Each column gets the whole part of count / 5 and the remainder is dropped: 52 gives 5 × 10 =
  // 50, and 4 gives none.
  for (const Case& c : {Case{52, 50}, Case{4, 0}, Case{5, 5}}) {
    auto source = script({}, Rest::Highest);
    auto node = addDrop(c.count);
    EXPECT_EQ(node->getContentSize(), pf::Size(1138, 640));
    ASSERT_EQ(node->getChildrenCount(), 5u);
    EXPECT_EQ(node->getChildren()[4]->getPosition(), pf::Vec2(4 * 1138 / 5.0f, 0));
    std::size_t delays = 0;
    // The window is what the longest coin leaves of the maximum, 2.5 - 1.899 = 0.60 s, drawn in
    // hundredths. One such draw belongs to each coin.
    for (const auto& range : source->ranges) delays += range == std::make_pair(0, 60);  // 0 to 0.60 s
    EXPECT_EQ(delays, c.dropped);
    step(0.7f);  // the last coin has started (at 0.60 s) and the first has not ended
    EXPECT_EQ(coins(*node), c.dropped) << c.count;
    node->removeFromParent();
  }
}

TEST_F(GoldDropAnimateNodeTest, TheLowestCoinTakesMinTotalTimeAndTheCallbackComesAtMaxTotalTime) {
  script();  // no delay, the lowest start (960): the shortest coin
  int calls = 0;
  GoldDropAnimateNode* calledWith = nullptr;
  auto node = addDrop(5, 2.5, [&](GoldDropAnimateNode& dropped) {
    ++calls;
    calledWith = &dropped;
  });
  step(0);
  ASSERT_EQ(coins(*node), 5u);
  const auto& coin = node->getChildren().front()->getChildren().front();
  EXPECT_EQ(coin->getPosition(), pf::Vec2(0, 960));
  EXPECT_EQ(coin->getAnchorPoint(), pf::Vec2(0.5f, 0));
  EXPECT_FLOAT_EQ(coin->getScale(), 1);
  // The steps bracket both limits: 1.45 s and 1.55 s around the coin's 1.5, then 2.45 s and 2.55 s
  // around the callback at 2.5.
  step(1.45f);
  EXPECT_EQ(coins(*node), 5u);
  step(0.1f);
  EXPECT_EQ(coins(*node), 0u);
  step(0.9f);
  EXPECT_EQ(calls, 0);
  step(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledWith, node.get());
  EXPECT_EQ(node->getParent(), scene_.get());  // the node never removes itself
}

TEST_F(GoldDropAnimateNodeTest, ACoinBouncesToItsStartHeightTimesTheRatioOneDxAcross) {
  // The lowest draws: a coin at (0, 960) with dx -50 in every column.
  struct Case {
    double ratio;
    float at;       // seconds after its start
    pf::Vec2 where;
  };
  const Case cases[] = {
      {0.2, 1.0861f, pf::Vec2(-50, 192)},  // the bounce peak: 960 x 0.2, one dx across
      {0.0, 1.2f, pf::Vec2(-52, -4)},      // no bounce: shifted by dx at once, 0.066 s into the sink
  };
  for (const Case& c : cases) {
    script();
    auto node = std::make_shared<GoldDropAnimateNode>(
        pf::Table{{"count", 5}, {"minTotalTime", 1.5}, {"maxTotalTime", 2.5}, {"shuaijian", c.ratio}});
    scene_->addChild(node);
    step(0);
    step(c.at);
    const auto& column = node->getChildren().front();
    ASSERT_EQ(column->getChildrenCount(), 1u) << c.at;
    const pf::Vec2 at = column->getChildren().front()->getPosition();
    EXPECT_NEAR(at.x, c.where.x, 1.5) << c.at;
    EXPECT_NEAR(at.y, c.where.y, 2.5) << c.at;
    node->removeFromParent();
  }
}

TEST_F(GoldDropAnimateNodeTest, AMaxTotalTimeBelowTheLongestStartsEveryCoinAtOnceAndStillCallsBackThen) {
  auto source = script({}, Rest::Highest);
  int calls = 0;
  auto node = addDrop(10, 1.0, [&](GoldDropAnimateNode&) { ++calls; });
  // The longest coin needs 1.899 s, more than the 1.0 allowed, so the window closes to zero
  // instead of turning negative. Before the first step just the delays have been drawn, so every
  // range must match.
  for (const auto& range : source->ranges) EXPECT_EQ(range, std::make_pair(0, 0));
  step(0);
  EXPECT_EQ(coins(*node), 10u);
  step(0.95f);
  EXPECT_EQ(calls, 0);
  step(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(coins(*node), 10u);  // the highest coins take 1.899 s
}

TEST_F(GoldDropAnimateNodeTest, ANodeThatLeavesEarlyCallsNobodyBack) {
  script();
  int calls = 0;
  auto node = addDrop(5, 2.5, [&](GoldDropAnimateNode&) { ++calls; });
  step(1);
  node->removeFromParent(false);
  // Leaving drops the callback for good. Back in the scene the node sees 3 s in all, past the 2.5,
  // and still nobody is called.
  scene_->addChild(node);
  step(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(GoldDropAnimateNodeTest, TheCoinDropMidFall) {
  // A fixed seed gives the same coins in every run, so the picture can be compared between runs.
  pf::setRandom(std::make_shared<pf::Random>(11));
  addDrop(50);
  step(0.9f);
  const pf::Image picture = testsupport::screenshot("gold_drop_mid_fall");
  EXPECT_EQ(picture.width(), 1138);
}

}  // namespace
