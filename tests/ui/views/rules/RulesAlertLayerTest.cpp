/*
 * Opens the rules dialog on chosen game types and pages, and checks what it selects, how its menu
 * scrolls and where its text stands. A dialog is made from a table with the game type in markTabId
 * and the page position in subId; the menu on it picks the game type and the content layer's tabs
 * pick the page. The chosen game type is remembered outside the dialog, so one opening affects the
 * next. Other tests read the rule texts from the source tree and hold them against the point
 * tables of the rules engine.
 */
#include "ui/views/rules/RulesAlertLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjPointConfig.h"
#include "rules/mjGuiYangZhuoJi/MjGYZJPointConfig.h"
#include "ui/views/rules/RulesFixture.h"
#include "platform/render/Label.h"
#include "support/Screenshot.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

class RulesAlertLayerTest : public testsupport::RulesFixture {
 protected:
  // The dialog stays in the scene until the caller removes it, so a test that opens several takes
  // each one out first.
  std::shared_ptr<RulesAlertLayer> open(const pf::Table& params) {
    auto dialog = RulesAlertLayer::create(params);
    scene_->addChild(dialog);
    frames(3);  // the cells exist and the chosen ones are marked
    return dialog;
  }
  static std::vector<std::string> tabNames(const RulesContentLayer& content) {
    std::vector<std::string> names;
    // A tab without a name becomes an empty entry, so the names after it keep their positions.
    for (const auto& tab : content.getTabs()) names.push_back(tab.getName().value_or(""));
    return names;
  }
  // The position whose page is on screen, 0 for none.
  static int shownPosition(const RulesContentLayer& content) {
    // Four is the largest number of tabs a game type has in these tests. A page that has not been
    // made yet is null in the cache and is passed over.
    for (int position = 1; position <= 4; ++position) {
      auto page = content.getCachedPage(content.getCurGameType(), position);
      if (page && page->isVisible()) return position;
    }
    return 0;
  }
  // The node's box in screen coordinates.
  static pf::Rect worldBox(const pf::Node& node) {
    // Both corners are converted, so the size comes out in screen units even where a parent node
    // is scaled.
    const pf::Vec2 lower = node.convertToWorldSpace(pf::Vec2(0, 0));
    const pf::Vec2 upper = node.convertToWorldSpace(pf::Vec2(node.getContentSize().width, node.getContentSize().height));
    return pf::Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
  }
  static std::string source(const std::string& name) {
    // Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an
    // empty text, which then fails in the section lookups.
    std::ifstream in(std::string(MJ_SOURCE_DIR) + "/res/txt/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(RulesAlertLayerTest, OpensOnTheTabsAndPageItWasGiven) {
  struct Case {
    int gameType;
    int position;
    std::vector<std::string> tabs;
  };
  // Game type 5 has a tab of special rules in third place, which moves the patterns to position 4;
  // the same position can therefore mean different pages.
  const Case cases[] = {
      {1, 1, {"游戏简介", "游戏规则", "番型介绍"}},
      {5, 3, {"游戏简介", "游戏规则", "特殊规则", "番型介绍"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    auto dialog = open(pf::Table{{"markTabId", c.gameType}, {"subId", c.position}});
    const RulesContentLayer& content = *dialog->getContentLayer();
    EXPECT_EQ(tabNames(content), c.tabs);
    EXPECT_EQ(shownPosition(content), c.position);
    ASSERT_TRUE(content.getCell(c.position));
    EXPECT_TRUE(content.getCell(c.position)->getSelected());
    EXPECT_EQ(content.getCell(c.position)->getLocalZOrder(), 100);
    ASSERT_TRUE(dialog->getTabMenuNode()->getSelectedTabCell());
    EXPECT_EQ(dialog->getTabMenuNode()->getSelectedTabCell()->getData().getTId(), c.gameType);
    EXPECT_EQ(RulesAlertLayer::getRememberedTabId(), c.gameType);
    dialog->removeFromParent();
  }
  auto again = open(pf::Table::object());
  // Relies on the order of the cases above: game type 5 was opened last.
  EXPECT_EQ(again->getSelectedTabId(), 5) << "without a game type the last one chosen opens";
}

TEST_F(RulesAlertLayerTest, AMenuChoiceOpensItsIntroductionAndAChosenTabDoesNothing) {
  auto dialog = open(pf::Table{{"markTabId", 5}, {"subId", 3}});
  auto& menu = *dialog->getTabMenuNode();
  // Looks a row up by its game type, since the rows do not follow the order of the type numbers.
  // Rows without a cell are skipped, and a type that is not found gives null.
  auto cellOf = [&](int gameType) {
    for (int index = 1; index <= 6; ++index) {
      auto cell = std::dynamic_pointer_cast<RulesTabCell>(menu.getGrid()->getCell(index));
      if (cell && cell->getData().getTId() == gameType) return cell;
    }
    return RulesTabCellPtr();
  };
  // The dialog was opened on position 3; choosing another game type starts again at position 1.
  menu.cellOnClicked(*cellOf(3));
  frames(3);
  EXPECT_EQ(dialog->getSelectedTabId(), 3);
  EXPECT_EQ(dialog->getContentLayer()->getCurGameType(), 3);
  EXPECT_EQ(shownPosition(*dialog->getContentLayer()), 1);
  EXPECT_FALSE(cellOf(5)->getSelected());
  // A row that is no longer chosen drops to 1 in the drawing order; a chosen tab stands at 100.
  EXPECT_EQ(cellOf(5)->getLocalZOrder(), 1);

  auto& content = *dialog->getContentLayer();
  content.cellOnClicked(*content.getCell(2));
  EXPECT_EQ(shownPosition(content), 2);
  // A second choice of the same tab must leave its page on screen rather than hide it.
  content.cellOnClicked(*content.getCell(2));
  EXPECT_EQ(shownPosition(content), 2);
  EXPECT_FALSE(content.getCell(1)->getSelected());
}

TEST_F(RulesAlertLayerTest, ALowRowScrollsTheMenuIntoView) {
  // Six rows of 96 in a menu 464 high: the top shows at -112, the last row touches the bottom at 0.
  struct Case {
    int gameType;  // its row: 血战到底 1st, 二人模式 5th, 大众模式 6th
    float offset;
  };
  // For the fifth row the offset is 384 - 464 = -80. One row of 96 lies below it, so its lower
  // edge stands 96 - 80 = 16 above the menu's bottom and the whole row is in view.
  for (const Case& c : {Case{2, 0}, Case{1, 4 * 96 - 464}, Case{6, 464 - 6 * 96}}) {
    SCOPED_TRACE(c.gameType);
    auto dialog = open(pf::Table{{"markTabId", c.gameType}});
    auto grid = dialog->getTabMenuNode()->getGrid();
    // Gives the scrolling time to come to rest before the offset is read.
    frames(30);
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, c.offset);
    // The whole chosen row lies inside the visible height.
    auto cell = dialog->getTabMenuNode()->getSelectedTabCell();
    ASSERT_TRUE(cell);
    const float bottom = cell->convertToWorldSpace(pf::Vec2(0, 0)).y;
    const float gridBottom = grid->convertToWorldSpace(pf::Vec2(0, 0)).y;
    EXPECT_GE(bottom, gridBottom);
    EXPECT_LE(bottom + RulesTabCell::kHeight, gridBottom + grid->getViewSize().height);
    if (c.gameType == 2) testsupport::screenshot("rules_menu_last_row");
    dialog->removeFromParent();
  }
}

TEST_F(RulesAlertLayerTest, EveryGameTypeHasItsThreeTextSections) {
  for (const char* file : {"ClassicTwo.txt", "ClassicFour.txt", "Xlch.txt", "Fkxz.txt", "Gyzj.txt", "Xzdz.txt"}) {
    const std::string text = source(file);
    for (const char* section : {"游戏简介", "游戏规则", "番型介绍"}) {
      EXPECT_TRUE(RulesContentLayer::getSubText(text, section)) << file << " " << section;
    }
  }
  // The national-standard pattern pages list the scoring table; two players play without the
  // patterns that need the other suits.
  const std::string two = *RulesContentLayer::getSubText(source("ClassicTwo.txt"), "番型介绍");
  const std::string four = *RulesContentLayer::getSubText(source("ClassicFour.txt"), "番型介绍");
  // With an empty table the loop below would pass without having compared anything.
  ASSERT_FALSE(MjPointConfig::getRows().empty());
  for (const PointRow& row : MjPointConfig::getRows()) {
    const std::string entry = row.name + "：" + std::to_string(row.point.value_or(0)) + "番";
    EXPECT_NE(four.find(entry), std::string::npos) << entry;
    // The check works both ways: a pattern meant for two players has to be on their page, and any
    // other must be missing from it.
    EXPECT_EQ(two.find(entry) != std::string::npos, row.isTwo) << entry;
  }
}

// The Guiyang pattern page lists each winning pattern with the points the rules engine scores.
TEST_F(RulesAlertLayerTest, TheGuiyangPatternPageNamesTheEnginesPoints) {
  const std::string page = *RulesContentLayer::getSubText(source("Gyzj.txt"), "番型介绍");
  int listed = 0;
  for (const PointRow& row : MjGYZJPointConfig::getRows()) {
    if (row.id < 2005 || row.id > 2012) continue;  // the winning patterns
    ++listed;
    const std::string entry = row.name + "：" + std::to_string(row.point.value_or(0)) + "分";
    EXPECT_NE(page.find(entry), std::string::npos) << entry;
  }
  // The ids 2005 to 2012 are eight rows; the count shows that the filter found them all and that
  // the loop did compare something.
  EXPECT_EQ(listed, 8);
}

// The lines of a text page stand on the page's panel: the panel is painted over the content
// layer's whole box, and no line reaches past its sides.
TEST_F(RulesAlertLayerTest, TheTextPageStandsOnItsPanel) {
  auto dialog = open(pf::Table{{"markTabId", 6}, {"subId", 2}});
  frames(10);
  const pf::Image shot = testsupport::screenshot("rules_dialog_text_panel");
  const RulesContentLayer& content = *dialog->getContentLayer();
  const pf::Rect panel = worldBox(content);
  // Converts a screen point, measured from the bottom, into an image row counted from the top.
  auto at = [&shot](float x, float y) { return shot.pixel(static_cast<int>(x), shot.height() - 1 - static_cast<int>(y)); };
  constexpr float kInset = 14;  // inside the rounded corners and the border, clear of the text and the tabs
  // The top left corner gives the reference colour. The comparisons are exact, so the panel has to
  // be one flat colour at all five points.
  const auto fill = at(panel.getMinX() + kInset, panel.getMaxY() - kInset);
  EXPECT_EQ(at(panel.getMaxX() - kInset, panel.getMaxY() - kInset), fill);
  EXPECT_EQ(at(panel.getMinX() + kInset, panel.getMinY() + kInset), fill) << "the panel reaches the bottom";
  EXPECT_EQ(at(panel.getMaxX() - kInset, panel.getMinY() + kInset), fill) << "the panel reaches the bottom";
  EXPECT_EQ(at(panel.getMidX(), panel.getMinY() + kInset), fill) << "the panel reaches the bottom";

  const auto page = content.getCachedPage(6, 2);
  ASSERT_TRUE(page && page->isVisible());
  const pf::Rect view = worldBox(*page);
  // Height is checked on the page's own box, while the lines inside are checked for their sides
  // alone.
  EXPECT_GE(view.getMinY(), panel.getMinY());
  EXPECT_LE(view.getMaxY(), panel.getMaxY());
  int lines = 0;
  // Labels can sit at any depth, so the walk goes into each child, whether it is a label or not.
  std::function<void(const pf::Node&)> walk = [&](const pf::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (auto label = std::dynamic_pointer_cast<pf::Label>(child)) {
        ++lines;
        const pf::Rect line = worldBox(*label);
        EXPECT_GE(line.getMinX(), panel.getMinX()) << label->getString();
        EXPECT_LE(line.getMaxX(), panel.getMaxX()) << label->getString();
      }
      walk(*child);
    }
  };
  walk(*page);
  // Without a minimum number of lines, a page with no labels would pass the checks in the walk.
  EXPECT_GT(lines, 5);
}

TEST_F(RulesAlertLayerTest, Screenshots) {
  auto dialog = open(pf::Table{{"markTabId", 6}, {"subId", 2}});
  frames(10);
  pf::Image text = testsupport::screenshot("rules_dialog_text_page");
  EXPECT_EQ(text.width(), 1138);
  // Removed so that it does not appear in the second picture.
  dialog->removeFromParent();
  open(pf::Table{{"markTabId", 5}, {"subId", 3}});
  frames(30);
  pf::Image pictures = testsupport::screenshot("rules_dialog_picture_page");
  EXPECT_EQ(pictures.height(), 640);
}

}  // namespace
}  // namespace mj
