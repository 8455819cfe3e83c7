/*
 * Checks the standings panel of an arena table by feeding it records from StandingsFixture and
 * reading its nodes back. A test calls panel(), which attaches the layer and loads a record; later
 * reloadView() calls on the same layer show that its state follows the newest record. Button and
 * outside taps go to the RecordingOwner, while row taps go to the controller that is current at
 * that moment. Both receivers write strings in order of arrival, so comparing the whole vector
 * also proves that no extra call came.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/SpriteFrameCache.h"
#include "ui/controllers/ControllerContext.h"
#include "services/configs/VKEventKeyConfig.h"
#include "support/Tap.h"
#include "support/ScreenBox.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "ui/views/game/arena/StandingsFixture.h"

namespace mj {
namespace {

// The panel's owner, as the table's root layer is.
class RecordingOwner : public SituationSettleTarget {
 public:
  // The flag goes into the text, so a test can tell leaving after the final result from leaving
  // during play.
  void situationBackSeatOnClicked(SituationSettleLayer&, bool allDone) override { calls.push_back(allDone ? "leave final" : "leave live"); }
  void situationBackTeamOnClicked(SituationSettleLayer&) override { calls.push_back("again"); }
  void situationSettleLayerClose(SituationSettleLayer&) override { calls.push_back("closed"); }
  // The panels of one test share this list through owner_, so it is cleared before a new panel's
  // calls are compared.
  std::vector<std::string> calls;
};

// A current controller that takes the rows' taps.
class RowTapController : public ControllerBase, public SituationSettleControllerTarget {
 public:
  void clickedSituationSettleLayerGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) override {
    taps.push_back("head " + std::to_string(member.getData()->getUid()) + " row " + std::to_string(rowOf(cell)));
  }
  void clickedSituationSettleLayerGroupOnlookers(SituationGroupCell& cell, VKButton&) override {
    taps.push_back("watch row " + std::to_string(rowOf(cell)));
  }
  void clickedSituationSettleLayerGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) override {
    taps.push_back("envelope " + std::to_string(button.getTag()) + " row " + std::to_string(rowOf(cell)));
  }
  // The row comes from the fixture's uids, which start at 100 times the row number: 202 / 100
  // gives row 2. The second member is read because the first one of the player's own row carries
  // kOwn, and 78 / 100 would give row 0.
  static int rowOf(const SituationGroupCell& cell) {
    return cell.getData().at("playerArr").at(1).at("uid").get<int>() / 100;
  }
  std::vector<std::string> taps;
};

class SituationSettleLayerTest : public testsupport::StandingsFixture {
 protected:
  // The owner is set before the layer is attached and loaded, so it is in place for the first
  // callback. The scene then runs 0.3 s before a test reads or taps the panel.
  SituationSettleLayerPtr panel(const pf::Table& data) {
    auto layer = SituationSettleLayer::create();
    layer->setAlertTarget(owner_);
    addToScene(layer, 100);
    layer->reloadView(data);
    run(0.3f);
    return layer;
  }
  static bool showsFrame(const pf::SpritePtr& sprite, const char* name) {
    return sprite->getSpriteFrame() == pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
  }
  std::shared_ptr<RecordingOwner> owner_ = std::make_shared<RecordingOwner>();
};

// The totals keep their column order; every team tied at a positive top is red, the rest yellow.
TEST_F(SituationSettleLayerTest, TotalsAreRedForTheLeadersAboveZero) {
  struct Case {
    std::array<long long, 4> totals;
    std::array<bool, 4> red;
    std::array<const char*, 4> shown;
  };
  // The highest total decides. In the first case it is 3000, found in columns 0 and 2, so both are
  // red. In the second it is 0 and in the third -1; neither is above zero, so no column is red.
  const Case cases[] = {
      {{3000, -1000, 3000, -5000}, {true, false, true, false}, {"+3000", "-1000", "+3000", "-5000"}},
      {{0, -200, -100, 0}, {false, false, false, false}, {"0", "-200", "-100", "0"}},
      {{-1, -2, -3, -4}, {false, false, false, false}, {"-1", "-2", "-3", "-4"}},
      {{10, 0, 0, 0}, {true, false, false, false}, {"+10", "0", "0", "0"}},
  };
  // One layer serves the cases in turn, so colours must also be taken back: column 2 is red in the
  // first case and yellow in the second.
  auto layer = panel(liveStandings());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown[0]);
    EXPECT_EQ(SituationSettleLayer::redTotals(c.totals), c.red);
    // The record has no table rows; the totals must be shown without them.
    const pf::Table data = standings(c.totals, {}, false);
    // The second pass loads the same record again and must give the same picture.
    for (int again = 0; again < 2; ++again) {
      layer->reloadView(data);
      for (int i = 0; i < 4; ++i) {
        const auto& total = *layer->getTotals()[i];
        EXPECT_EQ(total.getIsRed(), c.red[i]) << i;
        EXPECT_TRUE(showsFrame(total.getBackground(), c.red[i] ? "table_settle_red.png" : "table_settle_yellow.png"));
        EXPECT_EQ(*total.getGoldLabel()->getString(), SituationTotalGoldNode::goldMarkup(c.totals[i]));
        EXPECT_NE(total.getGoldLabel()->getString()->find(c.shown[i]), std::string::npos);
      }
    }
  }
  EXPECT_EQ(layer->getTotals()[0]->getTitleLabel()->getString(), "我的队伍合计");
  EXPECT_FLOAT_EQ(layer->getTotals()[0]->getBackground()->getScaleX(), 1.51f);
  EXPECT_EQ(layer->getTotals()[1]->getTitleLabel()->getString(), "队伍合计");
  EXPECT_NE(SituationTotalGoldNode::goldMarkup(5).find("ffee00"), std::string::npos) << "a gain in yellow";
  EXPECT_NE(SituationTotalGoldNode::goldMarkup(-5).find("ffffff"), std::string::npos) << "a loss in white";
}

// Live standings close by an outside tap; the final result offers playing again, has its own title
// and closes only by its button. A missing or empty record changes nothing.
TEST_F(SituationSettleLayerTest, LiveAndFinalStandingsDifferInTitleButtonsAndClosing) {
  auto live = panel(liveStandings());
  EXPECT_FALSE(live->getIsAllDone());
  EXPECT_TRUE(showsFrame(live->getTitleImage(), "alert_title_f_jk.png"));
  EXPECT_FALSE(live->getAgainButton()->isVisible());
  EXPECT_TRUE(live->getCloseButton()->isVisible());
  EXPECT_TRUE(live->getEnableOutside());
  // A null table and an empty object are both tried; the three rows loaded before must survive
  // them.
  live->reloadView(pf::Table());
  live->reloadView(pf::Table::object());
  EXPECT_EQ(live->getListView()->getCells().size(), 3u) << "ignored";

  // The same panel goes from live to final, so title, buttons and the outside-tap setting have to
  // change on a reload and not just at creation.
  live->reloadView(finalStandings());
  EXPECT_TRUE(live->getIsAllDone());
  EXPECT_TRUE(showsFrame(live->getTitleImage(), "alert_title_f_js.png"));
  EXPECT_TRUE(live->getAgainButton()->isVisible());
  EXPECT_TRUE(live->getCloseButton()->isVisible());
  EXPECT_FALSE(live->getEnableOutside());
  // The handler is called directly, so it must itself refuse to close while outside taps are
  // disabled.
  live->blockLayerDidClicked(*live->getBlockLayer());
  EXPECT_TRUE(owner_->calls.empty()) << "no closing by an outside tap";
  testsupport::tap(*live->getAgainButton());
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"again"});
  EXPECT_FALSE(live->getHiding()) << "the panel stays";
  // Closing passes on the all-done flag of the record loaded last and starts the hiding; the layer
  // is still attached then and is gone from its parent 0.2 s later.
  testsupport::tap(*live->getCloseButton());
  EXPECT_EQ(owner_->calls, (std::vector<std::string>{"again", "leave final"}));
  EXPECT_TRUE(live->getHiding());
  run(0.2f);
  EXPECT_EQ(live->getParent(), nullptr);

  owner_->calls.clear();
  auto other = panel(liveStandings());
  // The button reports a leave and nothing else: "closed" belongs to the outside tap, as the next
  // panel shows.
  testsupport::tap(*other->getCloseButton());
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"leave live"});
  owner_->calls.clear();
  auto outside = panel(liveStandings());
  // This point is in the window's own coordinates, just inside its corner. The tap after it takes
  // a screen point, which lies outside the window.
  testsupport::tapAt(*outside->getRootNode(), pf::Vec2(12, 12));
  EXPECT_TRUE(owner_->calls.empty()) << "a tap on the window is no outside tap";
  testsupport::tapAt(pf::Vec2(5, 5));
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"closed"});
  EXPECT_TRUE(outside->getHiding());
}

// Each member's name reads at full size under its head, clear of the head's frame, and stays inside
// the collapsed row above the member's first line.
TEST_F(SituationSettleLayerTest, MemberNamesStandReadableUnderTheirHeads) {
  using testsupport::screenBox;
  auto layer = panel(finalStandings());
  // Counting the members keeps the loop from passing without checking anything: three rows of four
  // give 12.
  int members = 0;
  for (const auto& cell : layer->getListView()->getCells()) {
    for (const auto& member : cell->getMembers()) {
      if (!member->getData()) continue;
      ++members;
      SCOPED_TRACE(member->getData()->getNickname());
      const pf::LabelPtr& name = member->getNicknameLabel();
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->getString(), member->getData()->getNickname());
      EXPECT_FALSE(member->getHead()->getNicknameLabel() && member->getHead()->getNicknameLabel()->isVisible())
          << "no second, shrunken name inside the head";
      // The world distance between the label's local x = 0 and x = 1 is its scale on the screen,
      // with the scales of its parents included. Times the font size it gives the visible size: a
      // 20-point font at scale 0.8 would read as 16 and pass.
      const float shown = SituationGroupMemberNode::kNicknameSize * name->convertToWorldSpace(pf::Vec2(1, 0)).x -
                          SituationGroupMemberNode::kNicknameSize * name->convertToWorldSpace(pf::Vec2(0, 0)).x;
      EXPECT_GE(shown, 15.0f) << "points of the name's font on the screen";
      const pf::Rect head = screenBox(*member->getHead());
      const pf::Rect label = screenBox(*name);
      // y grows upwards, so "below" means that the label's top is not above the head's lower edge.
      // The 1 allows for rounding.
      EXPECT_LE(label.getMaxY(), head.getMinY() + 1) << "below the head";
      EXPECT_GE(label.getMinY(), screenBox(*member->getPointsLine()).getMaxY() - 1) << "above the points line";
      EXPECT_LE(label.getMaxX() - label.getMinX(), SituationGroupMemberNode::kNicknameWidth + 1);
    }
  }
  EXPECT_EQ(members, 12);
}

// Three collapsed rows (399) fit the 400 of the view; expanding one (490) makes the list scroll and
// shows the fade strip, collapsing stops both. A reload brings every row back collapsed.
TEST_F(SituationSettleLayerTest, ExpandingARowMakesTheListScroll) {
  auto layer = panel(finalStandings());
  const auto& list = *layer->getListView();
  ASSERT_EQ(list.getCells().size(), 3u);
  EXPECT_FLOAT_EQ(list.getContentHeight(), 399);
  EXPECT_FALSE(list.getIsScrollEnabled());
  EXPECT_FALSE(layer->getFadeStrip()->isVisible());
  const float top = list.getScrollView()->getInnerContainerSize().height;
  // A collapsed row is 124 high and takes 133 with its gap of 9, hence 3 * 133 = 399. A cell's
  // position is its lower edge, so adding 124 gives its top.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(list.getCells()[i]->getPositionY() + 124, top - 133.0f * i);

  // The open row grows from 124 to 215, which adds 91: 399 + 91 = 490. It now takes 215 + 9 = 224,
  // so the third row starts 133 + 224 below the top while the first stays put.
  list.getCells()[1]->arrowOnClicked();
  EXPECT_FLOAT_EQ(list.getContentHeight(), 490);
  EXPECT_TRUE(list.getIsScrollEnabled());
  EXPECT_TRUE(layer->getFadeStrip()->isVisible());
  const auto& scroll = *list.getScrollView();
  const float innerTop = scroll.getInnerContainerPosition().y + scroll.getInnerContainerSize().height;
  EXPECT_FLOAT_EQ(innerTop, 400) << "the top of the list stays in view";
  const float rowTop = scroll.getInnerContainerSize().height;
  EXPECT_FLOAT_EQ(list.getCells()[0]->getPositionY() + 124, rowTop);
  EXPECT_FLOAT_EQ(list.getCells()[1]->getPositionY() + 215, rowTop - 133);
  EXPECT_FLOAT_EQ(list.getCells()[2]->getPositionY() + 124, rowTop - 133 - 224);

  list.getCells()[1]->arrowOnClicked();
  EXPECT_FLOAT_EQ(list.getContentHeight(), 399);
  EXPECT_FALSE(list.getIsScrollEnabled());
  EXPECT_FALSE(layer->getFadeStrip()->isVisible());
  EXPECT_FLOAT_EQ(scroll.getInnerContainerPosition().y, 0) << "back at the top";

  // One row is left open on purpose, so that the reload has something to collapse.
  list.getCells()[0]->arrowOnClicked();
  layer->reloadView(finalStandings());
  for (const auto& cell : list.getCells()) EXPECT_FALSE(cell->getIsExpanded());
  EXPECT_FLOAT_EQ(list.getContentHeight(), 399);
  EXPECT_FALSE(layer->getFadeStrip()->isVisible());
}

// Row taps reach the current controller when it takes them; a watch tap is counted first.
TEST_F(SituationSettleLayerTest, RowTapsGoToTheCurrentController) {
  statistics_->startSendEventScheduler();  // events stay queued where the test reads them
  auto layer = panel(liveStandings());
  const auto& cells = layer->getListView()->getCells();
  // With a controller that does not take them nothing happens, but the watch tap is still counted.
  testsupport::tap(*cells[1]->getWatchButton());
  // The controller is created after the panel and still gets the taps, so the receiver is looked
  // up at the tap and not stored when the panel is built.
  auto controller = ControllerBase::create<RowTapController>();
  ASSERT_EQ(currentController(), controller);
  testsupport::tap(*cells[1]->getWatchButton());
  // The third member of the third row has uid 300 + 3.
  testsupport::tap(*cells[2]->getMembers()[2]->getHead());
  layer->reloadView(finalStandings());
  testsupport::tap(*layer->getListView()->getCells()[2]->getRedEnvelopes()[2]);
  // The earlier watch tap is absent here, as no controller took it, yet it counts below: two watch
  // taps, one delivered.
  EXPECT_EQ(controller->taps, (std::vector<std::string>{"watch row 2", "head 303 row 3", "envelope 3 row 3"}));
  int counted = 0;
  for (const auto& event : statistics_->getAllEvent())
    counted += event.id == kLEArenaSeatBtnClicked && event.label.find("围观") != std::string::npos;
  EXPECT_EQ(counted, 2);
}

}  // namespace
}  // namespace mj
