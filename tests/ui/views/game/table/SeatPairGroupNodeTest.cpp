/*
 * Drives a meld choice panel through its whole cycle: a request to show, the short delay before it
 * opens, a tap on a cell or on the back button, and closing. The fixture adds one fresh panel to
 * the scene for each test, and time moves only when a test calls step, so the state before and
 * after the delay can be checked apart. Taps are sent to world positions worked out from the nodes
 * themselves. The callbacks record what they saw, which lets the tests check the order of closing
 * and calling back as well as the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/SeatPairGroupNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

class SeatPairGroupNodeTest : public testsupport::SeatViewFixture {
 protected:
  // The base SetUp has to run first, because the panel is added to the scene_ it inherits.
  void SetUp() override {
    SeatViewFixture::SetUp();
    panel = SeatPairGroupNode::create();
    scene_->addChild(panel);
  }
  // Opens the panel and lets its 0.01 s pass.
  void open(const PairDataArr& pairs, SeatPairGroupNode::PickCallback pick = {}, SeatPairGroupNode::BackCallback back = {}) {
    panel->showGroup(pairs, std::move(pick), std::move(back));
    // One frame is about 0.0167 s, just over the delay, so the cells exist when this returns.
    step(1.0f / 60);
  }
  std::vector<pf::NodePtr> cells() const { return panel->getListNode()->getChildren(); }
  // False as well when the frame is not in the cache, so a missing atlas cannot pass as null equal
  // to null.
  static bool showsFrame(const pf::Node& cell, const char* name, const char* frame) {
    auto sprite = std::dynamic_pointer_cast<pf::Sprite>(cell.getChildByName(name));
    const auto wanted = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    return sprite && wanted && sprite->getSpriteFrame() == wanted;
  }
  // Gives a point tap can use: half the content size in the node's own space, turned into world
  // space.
  static pf::Vec2 centreOf(const pf::Node& node) {
    return node.convertToWorldSpace(pf::Vec2(node.getContentSize().width / 2, node.getContentSize().height / 2));
  }

  std::shared_ptr<SeatPairGroupNode> panel;
  // Two chows on a claimed 3 of characters: 1-2-3 and 3-4-5.
  PairDataArr twoChows = {PairData::createChow(2, 3), PairData::createChow(4, 3)};
};

// getIsShown turns true with the request itself, while visibility and the cells wait for the
// delay.
TEST_F(SeatPairGroupNodeTest, OpensAHundredthOfASecondAfterTheRequest) {
  EXPECT_FALSE(panel->isVisible());
  panel->showGroup(twoChows);
  EXPECT_TRUE(panel->getIsShown());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(cells().empty());
  step(1.0f / 60);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(cells().size(), 2u);
}

TEST_F(SeatPairGroupNodeTest, EachFurtherCellStandsFifteenPointsOverThePreviousOneToItsLeft) {
  open(twoChows);
  ASSERT_EQ(cells().size(), 2u);
  EXPECT_FLOAT_EQ(cells()[0]->getPosition().x, 0);
  // A cell is 255 wide and 15 of that overlaps, so the second one stands at x = -240.
  EXPECT_FLOAT_EQ(cells()[1]->getPosition().x, -(255 - 15));
  // The first cell's right edge lies one back button left of the right edge of the table.
  const float right = cells()[0]->convertToWorldSpace(pf::Vec2(0, 0)).x;
  // The back button's 110 is scaled by 1138 / 1136 to about 110.19, which puts the edge near
  // 1027.81.
  EXPECT_NEAR(right, 1138 - 110 * 1138.0f / 1136, 0.01);
}

TEST_F(SeatPairGroupNodeTest, FrameByMeldSizeAndTheGuiyangFlagWhenTheMeldCarriesOne) {
  auto flagged = PairData::createAnGang(5);
  // The flag belongs to the meld, not to the panel, so only this case expects a flag child.
  flagged->setGyzjFlag("#table_icon_zdou.png");
  struct Case {
    PairDataPtr pair;
    const char* frame;
    bool flag;
  };
  const std::vector<Case> cases = {
      {PairData::createChow(2, 3), "table_action_mjgrow_chi.png", false},
      {PairData::createPeng(7), "table_action_mjgrow_chi.png", false},
      {PairData::createMingGang(7), "table_action_mjgrow_gang.png", false},
      {flagged, "table_action_mjgrow_gang.png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair->tostring());
    auto cell = panel->newPairNode(c.pair);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(showsFrame(*cell, "frame", c.frame));
    const auto flag = cell->getChildByName("flag");
    // Compares presence both ways: a flag on a plain meld fails just as a missing one does.
    ASSERT_EQ(flag != nullptr, c.flag);
    // The flag stands at the cell's top right.
    if (flag) {
      EXPECT_EQ(flag->getPosition(), pf::Vec2(0, 40.5f));
    }
  }
  // A null meld gives a null cell.
  EXPECT_FALSE(panel->newPairNode(nullptr));
}

TEST_F(SeatPairGroupNodeTest, TappingAMeldClosesThePanelBeforeThePickRuns) {
  PairDataPtr picked;
  // Starts true so that a pick callback that never runs fails the test.
  bool openWhenPicked = true;
  open(twoChows, [&](const PairDataPtr& pair) {
    picked = pair;
    openWhenPicked = panel->getIsShown() || panel->isVisible();
  });
  auto meld = cells()[1]->getChildByName("meld");
  ASSERT_TRUE(meld);
  tap(centreOf(*meld));
  EXPECT_EQ(picked, twoChows[1]);
  EXPECT_FALSE(openWhenPicked);

  // The second round taps the "action" child instead of "meld"; both must hand back the very
  // object passed in, since the pointers are compared.
  picked.reset();
  open(twoChows, [&](const PairDataPtr& pair) { picked = pair; });
  tap(centreOf(*cells()[0]->getChildByName("action")));
  EXPECT_EQ(picked, twoChows[0]);
}

TEST_F(SeatPairGroupNodeTest, EmptyPanelShowsTheBackButtonAloneAndBackClosesBeforeItsCallback) {
  int backs = 0;
  bool openWhenBack = true;
  open({}, {}, [&] {
    ++backs;
    openWhenBack = panel->getIsShown();
  });
  EXPECT_TRUE(cells().empty());
  EXPECT_TRUE(panel->isVisible());
  tap(centreOf(*panel->getBackButton()));
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(openWhenBack);
  EXPECT_FALSE(panel->isVisible());
}

// Each showGroup replaces cells and both callbacks together. The second call passes no back
// callback, so the first one's must not survive, and tapping back with none set still closes the
// panel.
TEST_F(SeatPairGroupNodeTest, ShowingWhileOpenSwapsTheCellsAndTheCallbacks) {
  int firstPicks = 0, secondPicks = 0, backs = 0;
  open(twoChows, [&](const PairDataPtr&) { ++firstPicks; }, [&] { ++backs; });
  const PairDataArr kong = {PairData::createAnGang(9)};
  open(kong, [&](const PairDataPtr&) { ++secondPicks; });
  ASSERT_EQ(cells().size(), 1u);
  tap(centreOf(*cells()[0]->getChildByName("meld")));
  EXPECT_EQ(firstPicks, 0);
  EXPECT_EQ(secondPicks, 1);

  open(kong);
  tap(centreOf(*panel->getBackButton()));
  EXPECT_EQ(backs, 0);
  EXPECT_FALSE(panel->getIsShown());
}

// The ready choice's way back may open the panel again from inside its own callback.
TEST_F(SeatPairGroupNodeTest, ABackCallbackThatReopensThePanelGivesTheNextBackItsNewCallback) {
  std::vector<std::string> calls;
  open({}, {}, [&] {
    calls.push_back("first");
    const std::string word = "second";  // a capture that must outlive the replaced callback
    // Runs while the first back callback is still executing. The panel must already have closed by
    // then, or closing afterwards would undo this new request.
    panel->showGroup({}, {}, [&calls, word] { calls.push_back(word); });
  });
  tap(centreOf(*panel->getBackButton()));
  // The reopening waits for the same delay as any other, so a frame has to pass before the button
  // is tapped again.
  step(1.0f / 60);
  EXPECT_TRUE(panel->isVisible());
  tap(centreOf(*panel->getBackButton()));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SeatPairGroupNodeTest, HidingBeforeTheOpeningDelayKeepsThePanelClosed) {
  panel->showGroup(twoChows);
  panel->hideGroup();
  // Five times the opening delay, so an opening still pending after hideGroup would have shown
  // itself by now.
  step(0.05f);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(panel->getIsShown());
}

}  // namespace
}  // namespace mj
