/*
 * Drives the arena home's level area with hand-made level records and checks that the points bar,
 * the carousel, the win-rate panel and the introduction follow them. A reload hands the record to
 * the area, which passes the player's level on to the carousel. The carousel reports its moves
 * back as events, and the area answers by showing or hiding its arrows and the win-rate panel.
 * Slides and jumps take time, so the tests advance the clock with run before they read where the
 * carousel rests. Level indexes count from 1, while the list of cells counts from 0.
 */
#include "ui/views/arena/ArenaHomeLevelNode.h"
#include "ui/views/arena/ArenaHomeRootTarget.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/utils/NodeHelpers.h"
#include "support/Tap.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace mj {
namespace {

// Records the carousel's events on their way to the level area.
struct EventLog : public ArenaHomeLevelListTarget {
  std::vector<int> events;
  std::shared_ptr<ArenaHomeLevelNode> area;
  void levelListViewMoveEvent(ArenaHomeLevelListView& list, int event) override {
    // Recorded and then passed on. Without the second step the area would no longer hear of the
    // moves, and its arrows and win-rate panel would stay as they were.
    events.push_back(event);
    area->levelListViewMoveEvent(list, event);
  }
};

class ArenaHomeLevelNodeTest : public testsupport::ArenaViewFixture {
 protected:
  // The level area on screen, reloaded for the player, with the carousel's events recorded.
  std::shared_ptr<ArenaHomeLevelNode> areaAt(int level, long long points, const pf::Table& winrate = pf::Table::object()) {
    auto area = std::make_shared<ArenaHomeLevelNode>();
    addToScene(area);
    area->reloadView(levelInfo(level, points, winrate));
    return area;
  }
  // The carousel's later events recorded on their way to the area.
  static std::shared_ptr<EventLog> logEvents(const std::shared_ptr<ArenaHomeLevelNode>& area) {
    // Attached after areaAt has reloaded the area, so whatever the first reload reported is not in
    // the log and a test can compare the whole list.
    auto log = std::make_shared<EventLog>();
    log->area = area;
    area->getLevelListView()->setTarget(log);
    return log;
  }
  static std::vector<bool> greys(const ArenaHomeLevelListView& list) {
    std::vector<bool> grey;
    // A cell whose grey state cannot be told counts as coloured.
    for (const auto& cell : list.getCells()) grey.push_back(NodeHelpers::isGray(*cell).value_or(false));
    return grey;
  }
  // The number of the one visible cell, counted from 1. Gives 0 when none is visible and -1 when
  // there are several: with cells 2 and 4 shown the value goes from 2 to -1, and any further
  // visible cell keeps it at -1.
  static int visibleCell(const ArenaHomeLevelListView& list) {
    int shown = 0;
    for (std::size_t i = 0; i < list.getCells().size(); ++i) {
      if (list.getCells()[i]->isVisible()) shown = shown ? -1 : static_cast<int>(i) + 1;
    }
    return shown;
  }
};

TEST_F(ArenaHomeLevelNodeTest, PointsBarFillAndTipFollowTheLevels) {
  struct Case {
    const char* what;
    int level;
    long long points;
    float fill;
    // Kept apart from the width: with 0 points the fill still has its smallest width of 42 but
    // must be hidden.
    bool fillShown;
    // An empty tip also means that the label is hidden.
    const char* tip;
  };
  // The widths fit a level 1 bar running from 42 to 162, so 500 of 1000 points give 42 + 60 = 102.
  // From level 2 on the bar starts in the middle at 102 and reaches 162 at the next level: 1050
  // lies half way between 1000 and 1100, which gives 102 + 30 = 132. The top level has no next
  // one, so its bar is full and the tip is empty.
  const Case cases[] = {
      {"level 2 half way to level 3", 2, 1050, 132, true, "再获得50竞技积分晋升为【麻将初学者】"},
      {"level 1 half way", 1, 500, 102, true, "再获得500竞技积分晋升为【麻将爱好者】"},
      {"level 1 without points", 1, 0, 42, false, "再获得1000竞技积分晋升为【麻将爱好者】"},
      {"level 3 at its minimum", 3, 1100, 102, true, "再获得100竞技积分晋升为【麻将高手】"},
      {"the top level", 6, 1800, 162, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto area = areaAt(c.level, c.points);
    const auto& fill = area->getProgressBar()->getFill();
    EXPECT_FLOAT_EQ(fill->getContentSize().width, c.fill);
    EXPECT_EQ(fill->isVisible(), c.fillShown);
    EXPECT_EQ(area->getTipLabel()->getString(), c.tip);
    EXPECT_EQ(area->getTipLabel()->isVisible(), *c.tip != '\0');
    EXPECT_EQ(*area->getProgressBar()->getPointLabel()->getString(),
              "<img src='#public_icon_jf.png' />" + [&] {
                std::string digits;
                // The number is drawn as one picture for each digit, so 1050 becomes the pictures
                // 1, 0, 5 and 0 in that order.
                for (char d : std::to_string(c.points)) digits += std::string("<img src='#white_num_s_") + d + ".png' />";
                return digits;
              }());
    area->removeFromParent();
  }
}

TEST_F(ArenaHomeLevelNodeTest, BeforeTheFirstLevelRecordTheAreaKeepsItsStartState) {
  auto area = std::make_shared<ArenaHomeLevelNode>();
  addToScene(area);
  // The record has the list of levels but not the player's own level, so there is nothing to
  // centre the carousel on and no cells are built. Both arrows stay visible, whereas a player at
  // level 1 would have the left one hidden.
  area->reloadView({{"arenaLevelDataList", levelInfo(2, 1050)["arenaLevelDataList"]}});
  EXPECT_TRUE(area->getLevelListView()->getCells().empty());
  EXPECT_TRUE(area->getLeftArrow()->isVisible());
  EXPECT_TRUE(area->getRightArrow()->isVisible());
  EXPECT_FALSE(area->getProgressBar()->getFill()->isVisible());
  EXPECT_EQ(*area->getWinrateNode()->getRateLabel()->getString(), ArenaLevelWinrateNode::rateText(0));
}

TEST_F(ArenaHomeLevelNodeTest, WinRateRoundsToOnePlaceAndARankShowsOnlyAboveZero) {
  struct Case {
    pf::Table info;
    const char* rate;
    bool rankShown;
  };
  // 85.26 rounds up to 85.3. A missing win rate reads as 0.0, and a rank of 0 is treated like no
  // rank at all.
  const Case cases[] = {
      {{{"winrate", 85.26}, {"rank", 12}}, "85.3%", true},
      {{{"rank", 0}}, "0.0%", false},
      {pf::Table::object(), "0.0%", false},
  };
  for (const Case& c : cases) {
    ArenaLevelWinrateNode panel;
    panel.reloadView(c.info);
    EXPECT_EQ(*panel.getRateLabel()->getString(),
              std::string("<div fontcolor=#ffee06 fontsize=20 >") + c.rate + "</div>的玩家");
    EXPECT_EQ(panel.getRankBlock()->isVisible(), c.rankShown);
    // With a rank shown, the rate has to move down from its top place to make room. Without one,
    // the huge limit lets any position pass.
    EXPECT_LT(panel.getRateBlock()->getPositionY(), c.rankShown ? ArenaLevelWinrateNode::kRateTopY : 1e9f);
  }
  ArenaLevelWinrateNode ranked;
  ranked.reloadView({{"rank", 305}});
  // The rank is drawn digit by digit at half size between a leading and a closing picture, with
  // blank pieces as gaps: 305 gives 3, 0 and 5.
  EXPECT_EQ(*ranked.getRankLabel()->getString(),
            "<img src='#arena_pm_fonts_di.png' /><div>  </div><img src='#jiesuan_num_yellow_3.png' scale=0.5 />"
            "<img src='#jiesuan_num_yellow_0.png' scale=0.5 /><img src='#jiesuan_num_yellow_5.png' scale=0.5 />"
            "<div>  </div><img src='#arena_pm_fonts_ming.png' />");
}

TEST_F(ArenaHomeLevelNodeTest, AtLevelOneTheLeftStepIsRefusedAndOnlyReportsTheEndAgain) {
  auto area = areaAt(1, 300);
  auto log = logEvents(area);
  auto& list = *area->getLevelListView();
  EXPECT_FALSE(area->getLeftArrow()->isVisible());
  EXPECT_TRUE(area->getRightArrow()->isVisible());
  EXPECT_EQ(visibleCell(list), 1);

  list.moveToLeft();
  // The end is the only event. A step that really began would have reported normal first, as the
  // next test shows.
  EXPECT_EQ(log->events, std::vector<int>{ArenaHomeLevelListView::endLeft});
  EXPECT_FALSE(list.getIsMoving()) << "a refused step leaves nothing running";
  // A full second passes, longer than a slide takes, so a step that was merely delayed would show
  // in the checks below.
  run(1);
  EXPECT_EQ(list.getSelectedIndex(), 1);
  EXPECT_EQ(visibleCell(list), 1);
}

TEST_F(ArenaHomeLevelNodeTest, SteppingAwayHidesTheWinRatePanelAndSteppingBackShowsIt) {
  auto area = areaAt(3, 1150);
  auto log = logEvents(area);
  auto& list = *area->getLevelListView();
  ASSERT_TRUE(area->getWinrateNode()->isVisible());

  // The arrow's listener is called directly. The second call follows with no time passed, so it
  // falls inside the slide the first one started.
  area->getRightArrow()->getClickedListener()(*area->getRightArrow(), false);
  EXPECT_EQ(log->events, std::vector<int>{ArenaHomeLevelListView::normal}) << "reported before the slide";
  area->getRightArrow()->getClickedListener()(*area->getRightArrow(), false);
  EXPECT_EQ(log->events.size(), 1u) << "a tap during the slide is dropped";
  // Long enough for one slide to finish. The selected index is read only after that.
  run(0.6f);
  EXPECT_EQ(list.getSelectedIndex(), 4);
  EXPECT_EQ(visibleCell(list), 4);
  EXPECT_FALSE(area->getWinrateNode()->isVisible());
  // Index 3 is level 4, the cell now in the middle, which rests at full size.
  EXPECT_FLOAT_EQ(list.getCells()[3]->getScale(), 1);

  list.moveToLeft();
  run(0.6f);
  EXPECT_EQ(list.getSelectedIndex(), 3);
  // Level 3 is the player's own level, the only one here for which the win-rate panel may show.
  EXPECT_TRUE(area->getWinrateNode()->isVisible());
  EXPECT_EQ(visibleCell(list), 3);
}

TEST_F(ArenaHomeLevelNodeTest, AReloadJumpsBackToThePlayersLevelGreyingOnlyTheJumpedRange) {
  auto area = areaAt(2, 1050);
  auto& list = *area->getLevelListView();
  // Levels above the player's own are grey, so at level 2 the first two are in colour.
  EXPECT_EQ(greys(list), (std::vector<bool>{false, false, true, true, true, true}));
  // Each step runs to its end before the next, because a step asked for during a slide would be
  // dropped.
  list.moveToRight();
  run(0.6f);
  list.moveToRight();
  run(0.6f);
  ASSERT_EQ(list.getSelectedIndex(), 4);
  // Levels 3 and 6 put in colour by hand: only the jumped range (3 and 4) may change them.
  NodeHelpers::setGray(*list.getCells()[2], false);
  NodeHelpers::setGray(*list.getCells()[5], false);

  area->reloadView(levelInfo(2, 1050));
  run(0.5f);
  EXPECT_EQ(list.getSelectedIndex(), 4) << "the jump takes 1 s";
  // Together with the 0.5 s above this makes 1.05 s, just past the end of the jump. The index
  // changes when the jump ends, not on the way.
  run(0.55f);
  EXPECT_EQ(list.getSelectedIndex(), 2);
  EXPECT_EQ(visibleCell(list), 2);
  EXPECT_EQ(greys(list), (std::vector<bool>{false, false, true, true, true, false}))
      << "levels 3 and 4 grey again, level 6 untouched";
  EXPECT_TRUE(area->getWinrateNode()->isVisible());
  EXPECT_TRUE(area->getLeftArrow()->isVisible());
}

TEST_F(ArenaHomeLevelNodeTest, AJumpDuringASlideIsDroppedAndTheCarouselRestsWhereTheSlideEnds) {
  auto area = areaAt(3, 1150);
  auto& list = *area->getLevelListView();
  list.moveToRight();
  // Stops inside the slide, which takes less than 0.6 s.
  run(0.2f);
  list.updateCurrentIndex(1);
  EXPECT_EQ(list.getDefaultIndex(), 1) << "the default still follows the player";
  // Covers the rest of the slide and a whole 1 s jump after it, so a jump that was put off and not
  // dropped would be caught here.
  run(1.5f);
  EXPECT_EQ(list.getSelectedIndex(), 4);
  EXPECT_EQ(visibleCell(list), 4);
  EXPECT_FALSE(area->getWinrateNode()->isVisible());
  EXPECT_FALSE(list.getIsMoving());
}

TEST_F(ArenaHomeLevelNodeTest, TheRulesButtonReachesTheTarget) {
  struct Target : public ArenaHomeRootTarget {
    int taps = 0;
    void arenaHomeSceneMenuDidClickedRule(ArenaHomeLevelNode&, VKButton&) override { ++taps; }
  };
  auto area = areaAt(1, 0);
  auto target = std::make_shared<Target>();
  area->setTarget(target);
  ASSERT_TRUE(area->getRuleButton());
  step(0.016f);
  testsupport::tap(*area->getRuleButton());
  EXPECT_EQ(target->taps, 1);
}

// The introduction shows whenever the controller hands a text, with or without a level record,
// wrapped inside its plate; anything else keeps it hidden.
TEST_F(ArenaHomeLevelNodeTest, TheIntroShowsForAnyTextWrappedInsideItsPlate) {
  // Long enough to need more than one line, yet short enough to fit the plate at full size. The
  // checks on line count and scale depend on both.
  const std::string text = "每局按名次获得竞技积分，积分达到段位要求即可晋级，赛季结束按段位发放奖励。";
  struct Case {
    const char* what;
    pf::Table intro;  // null: no key
    bool withLevel;
    bool shown;
  };
  const Case cases[] = {
      {"a text", text, true, true},
      {"a text before the first level record", text, false, true},
      {"an empty text", "", true, false},
      {"no key", nullptr, true, false},
      {"not a text", 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto area = std::make_shared<ArenaHomeLevelNode>();
    addToScene(area);
    pf::Table info = c.withLevel ? levelInfo(2, 1050) : pf::Table::object();
    // Leaves the key out for a null intro, so a missing text and an empty one are tested as
    // separate inputs.
    if (!c.intro.is_null()) info["arenaIntro"] = c.intro;
    area->reloadView(info);
    const auto& panel = area->getIntroPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->isVisible(), c.shown);
    EXPECT_EQ(panel->getContentSize(), panel->getBackground()->getContentSize()) << "the panel takes the plate's size";
    if (!c.shown) continue;
    const auto& label = *panel->getIntroLabel();
    EXPECT_EQ(label.getString(), text);
    EXPECT_GT(label.getLinesCount(), 1) << "a long text wraps";
    // The padding counts twice, once for each side of the plate.
    EXPECT_LE(label.getSize().width, panel->getContentSize().width - 2 * ArenaHomeIntroPanel::kPadding);
    EXPECT_LE(label.getSize().height, panel->getContentSize().height - 2 * ArenaHomeIntroPanel::kPadding)
        << "this text fits the plate";
    EXPECT_FLOAT_EQ(label.getScale(), 1);
    // A text three times as long is drawn smaller, inside the plate.
    panel->reloadView({{"intro", text + text + text}});
    EXPECT_LT(label.getScale(), 1);
    // The label's size does not include its scale, so the drawn height is the product of the two.
    // The small allowance is for float rounding.
    EXPECT_LE(label.getSize().height * label.getScale(), panel->getContentSize().height - 2 * ArenaHomeIntroPanel::kPadding + 0.01f);
    EXPECT_LE(label.getSize().width * label.getScale(), panel->getContentSize().width - 2 * ArenaHomeIntroPanel::kPadding);
    panel->reloadView({{"intro", text}});
    // Going back to the short text has to restore full size. If the scale were only ever made
    // smaller, the label would stay shrunk after one long text.
    EXPECT_FLOAT_EQ(label.getScale(), 1);
    // A later reload without a text hides it again; a panel given no record keeps its text.
    panel->reloadView(nullptr);
    EXPECT_EQ(label.getString(), text);
    // This record has no introduction key, so the area has to hide a panel that was showing a
    // moment ago.
    area->reloadView(levelInfo(2, 1050));
    EXPECT_FALSE(panel->isVisible());
  }
}

}  // namespace
}  // namespace mj
