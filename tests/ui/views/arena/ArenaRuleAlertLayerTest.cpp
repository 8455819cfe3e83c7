/*
 * Checks the arena rules dialog: its level chart, the switch between its two pages, the ways to
 * close it, and the rules text taken from the alert table. The dialog tests open it on the running
 * scene and let 0.3 virtual seconds pass before looking or tapping. The text tests work below the
 * dialog: one builds the rule panel alone after replacing the alert rows, the other reads the row
 * directly. Since the panel is built from those rows, they have to be set before it is
 * constructed.
 */
#include "ui/views/arena/ArenaRuleAlertLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/models/alert/AlertManager.h"
#include "support/DrawnScreen.h"
#include "support/Tap.h"
#include "ui/views/arena/ArenaLevelPanel.h"
#include "ui/views/arena/ArenaRulePanel.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace mj {
namespace {

class ArenaRuleAlertLayerTest : public testsupport::ArenaViewFixture {
 protected:
  std::shared_ptr<ArenaRuleAlertLayer> open() {
    auto dialog = ArenaRuleAlertLayer::create();
    alerts()->pushAlertLayer(dialog);
    run(0.3f);
    return dialog;
  }
  // Adds two booleans as integers: 1 means that exactly one page shows, while 0 or 2 reveals a
  // switch that hid both or left both visible.
  static int shownPages(const ArenaRuleAlertLayer& dialog) {
    return dialog.getLevelPanel()->isVisible() + dialog.getRulePanel()->isVisible();
  }
  // Tabs are addressed from 1, in line with the selected tab id: 1 is the level page and 2 the
  // rules page. The reference points into the dialog's list, so the dialog must outlive it.
  static ArenaRuleTabCell& tab(const ArenaRuleAlertLayer& dialog, int index) {
    return static_cast<ArenaRuleTabCell&>(*dialog.getTabMenu()->getListView()->getCell(index));
  }
  // Row 75 replaced by one with this text, or dropped for none.
  static void setRulesRow(const std::optional<std::string>& msg) {
    // The whole table is replaced, not merged. The row with id 1 stays in both variants, so
    // dropping the rules row tests a missing entry and not an empty table.
    pf::Table rows = pf::Table::array();
    if (msg) rows.push_back({{"id", AlertId::kArenaRules}, {"title", "竞技场规则"}, {"msg", *msg}});
    rows.push_back({{"id", 1}, {"msg", "其他"}});
    gMgr().getAlertManager()->setAlertDataDict(rows);
  }
};

TEST_F(ArenaRuleAlertLayerTest, TheLevelChartGrowsWithThePointsAndNamesEachRange) {
  const auto& levels = gMgr().getArenaManager()->getArenaLevelDataList();
  const std::vector<float> heights = ArenaLevelPanel::barHeights(levels);
  // The bars rise by 10, 20, 40, 70 and 70.1, so the steps grow with the points. The size is
  // asserted first because the loop indexes both vectors.
  const std::vector<float> expected{112, 122, 142, 182, 252, 322.1f};
  ASSERT_EQ(heights.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 1e-3) << i;

  auto dialog = open();
  std::vector<std::string> ranges;
  for (const auto& label : dialog->getLevelPanel()->getRangeLabels()) ranges.push_back(label->getString());
  // A range ends one point below the start of the next, as in 1000~1099 before 1100~1199; the last
  // has no successor and gets a plus sign.
  EXPECT_EQ(ranges, (std::vector<std::string>{"0~999", "1000~1099", "1100~1199", "1200~1399", "1400~1699", "1700+"}));
  // Ties the drawn chart to the static calculation above: the last bar must really have the
  // computed height.
  EXPECT_NEAR(dialog->getLevelPanel()->getBars().back()->getContentSize().height, 322.1f, 1e-3);
}

TEST_F(ArenaRuleAlertLayerTest, TabsShowOnePageEachAndTheSelectedTabDoesNothing) {
  auto dialog = open();
  EXPECT_TRUE(dialog->getLevelPanel()->isVisible());
  EXPECT_EQ(shownPages(*dialog), 1);
  testsupport::screenshotWithAllArt("arena_rules_levels");

  testsupport::tap(tab(*dialog, 1));
  EXPECT_TRUE(dialog->getLevelPanel()->isVisible()) << "the selected tab tapped again";
  EXPECT_EQ(dialog->getTabMenu()->getSelectedTabId(), 1);
  testsupport::tap(tab(*dialog, 2));
  EXPECT_TRUE(dialog->getRulePanel()->isVisible());
  EXPECT_EQ(shownPages(*dialog), 1);
  EXPECT_TRUE(tab(*dialog, 2).getSelected());
  EXPECT_FALSE(tab(*dialog, 1).getSelected());
  testsupport::screenshotWithAllArt("arena_rules_text");
  testsupport::tap(tab(*dialog, 1));
  EXPECT_TRUE(dialog->getLevelPanel()->isVisible());
  EXPECT_EQ(shownPages(*dialog), 1);
}

// The standard dialog frame names the dialog, and its close button closes it; the tab column
// scrolls even though both tabs fit.
TEST_F(ArenaRuleAlertLayerTest, TheFrameIsTitledAndTheTabsAlwaysScroll) {
  auto dialog = open();
  ASSERT_TRUE(dialog->getFrameNode()->getTitleLabel());
  EXPECT_EQ(dialog->getFrameNode()->getTitleLabel()->getString(), "规则说明");
  EXPECT_TRUE(dialog->getTabMenu()->getListView()->isScrollEnabled());
  ASSERT_TRUE(dialog->getFrameNode()->getCloseBtn());
  testsupport::tap(*dialog->getFrameNode()->getCloseBtn());
  run(0.3f);
  EXPECT_FALSE(dialog->getParent()) << "the close button closes the dialog";
}

TEST_F(ArenaRuleAlertLayerTest, ATapOnTheDialogKeepsItAndATapOutsideClosesIt) {
  auto dialog = open();
  testsupport::tap(*dialog->getLevelPanel());
  run(0.3f);
  EXPECT_TRUE(dialog->getParent()) << "a tap on the page";
  // The point lies near the screen's corner, clear of the dialog, while the tap before it landed
  // on the page and had to leave the dialog open.
  testsupport::tapAt(pf::Vec2(10, 10));
  run(0.3f);
  EXPECT_FALSE(dialog->getParent());
}

TEST_F(ArenaRuleAlertLayerTest, TheRulesTextStaysAtTheTopOrScrollsFromItsFirstLine) {
  const std::string longText = [] {
    std::string text;
    for (int i = 1; i <= 40; ++i) text += std::to_string(i) + ".组队后即可开始匹配对手。\n";
    return text;
  }();
  struct Case {
    std::string msg;
    bool scrolls;
  };
  // One line must fit in the view and forty must overflow it, so both sides of the scrolling
  // decision are covered.
  for (const Case& c : {Case{"1.短规则。", false}, Case{longText, true}}) {
    setRulesRow(c.msg);
    ArenaRulePanel panel;
    ASSERT_TRUE(panel.getScrollView());
    const auto& scroll = *panel.getScrollView();
    const float inner = scroll.getInnerContainerSize().height;
    const float area = scroll.getContentSize().height;
    EXPECT_EQ(inner > area, c.scrolls);
    EXPECT_FLOAT_EQ(panel.getLabel()->getPositionY(), inner) << "the label hangs from the content's top";
    // With y pointing up, the content's top meets the view's top at area - inner. For an area of
    // 400 and content of 1000 that is -600; a position of 0 would show the last lines first.
    EXPECT_FLOAT_EQ(scroll.getInnerContainerPosition().y, area - inner) << "the first line shows";
  }
  // Without the row the constructor must still succeed, and it creates no scroll view, so callers
  // have to expect null from getScrollView().
  setRulesRow(std::nullopt);
  ArenaRulePanel empty;
  EXPECT_FALSE(empty.getScrollView()) << "without the row the page is an empty frame";
}

// Reads the row without setRulesRow and looks for topic words only, so the wording may change as
// long as these five subjects remain.
TEST_F(ArenaRuleAlertLayerTest, TheShippedRulesRowTellsLevelsTeamsAndThePooledGold) {
  const auto row = gMgr().getAlertManager()->getAlertData(AlertId::kArenaRules);
  ASSERT_TRUE(row);
  const std::string msg = (*row)["msg"].get<std::string>();
  for (const char* part : {"段位", "积分", "三人", "入场", "金币"}) EXPECT_NE(msg.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace mj
