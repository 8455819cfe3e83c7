/*
 * Checks how a rule text becomes a page: a tag picks each line's format, a tag pair cuts out a
 * section, and the section's lines turn into labels, the first five at once and the rest over
 * later frames. The page tests write their own text file through the fixture before they ask the
 * layer for a page, then run frames to let it fill up. The special rules page takes another path,
 * from picture numbers worked out of the guide table. Positions count upwards from the bottom of
 * the page.
 */
#include "ui/views/rules/RulesContentLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/guide/GuideManager.h"
#include "ui/views/rules/RulesFixture.h"

namespace mj {
namespace {

class RulesContentLayerTest : public testsupport::RulesFixture {
 protected:
  // A layer on game type 6 (its text is "Xzdz.txt"), in the scene so that its steps run.
  std::shared_ptr<RulesContentLayer> layer(int gameType = 6) {
    auto node = RulesContentLayer::create(pf::Table{{"markTabId", gameType}, {"subId", 1}});
    scene_->addChild(node);
    return node;
  }
  // The labels or pictures hang one level below the scroll view's inner container, in its first
  // child, so a page without that child must not be passed in.
  static pf::Node& contentOf(const pf::ScrollView& page) { return *page.getInnerContainer()->getChildren().front(); }
  static std::vector<std::string> lineTexts(const pf::ScrollView& page) {
    std::vector<std::string> texts;
    // The cast is unchecked, so this suits text pages only; the picture test reads the children
    // directly.
    for (const auto& child : contentOf(page).getChildren()) texts.push_back(std::static_pointer_cast<pf::Label>(child)->getString());
    return texts;
  }
  // Every line ends in a break, so the closing tag that follows stands on a line of its own, which
  // the page drops: a count of 12 gives 12 labels, not 13.
  static std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "第" + std::to_string(i) + "行\n";
    return text;
  }
};

TEST_F(RulesContentLayerTest, LineFormatsComeFromTheTagAnywhereInTheLine) {
  struct Case {
    const char* line;
    const char* format;
    const char* shown;
  };
  // A line without a tag falls back to the text format. In the last case both tags go and the
  // outer spaces are trimmed.
  const Case cases[] = {
      {"<title>【用牌】", "title", "【用牌】"},
      {"【用牌】<title>", "title", "【用牌】"},
      {"<text>正文", "text", "正文"},
      {"没有标记", "text", "没有标记"},
      {"  <title>两个<title>标记 ", "title", "两个标记"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto [format, line] = RulesContentLayer::getStringFormat(c.line);
    EXPECT_EQ(format.contents, c.format);
    EXPECT_EQ(line, c.shown);
  }
  const auto title = RulesContentLayer::getStringFormat("<title>x").first;
  EXPECT_EQ(title.size, 20);
  EXPECT_EQ(title.color, (pf::Color4B{0x71, 0x38, 0x15, 255}));
  // The two colours differ only in blue, 0x15 against 0x16, so nothing looser than an exact
  // comparison tells them apart.
  EXPECT_EQ(RulesContentLayer::getStringFormat("x").first.color, (pf::Color4B{0x71, 0x38, 0x16, 255}));
}

TEST_F(RulesContentLayerTest, SectionsAreCutBetweenTheirFirstTags) {
  const std::string text = "前言<游戏规则>一\n二\n</游戏规则><游戏规则>再来</游戏规则>";
  EXPECT_EQ(RulesContentLayer::getSubText(text, "游戏规则"), "一\n二\n");
  EXPECT_EQ(RulesContentLayer::getSubText(text, "番型介绍"), std::nullopt);
  // An opening tag without its closing tag gives no section at all, not the rest of the text.
  EXPECT_EQ(RulesContentLayer::getSubText("<番型介绍>没有结尾", "番型介绍"), std::nullopt);
}

TEST_F(RulesContentLayerTest, ALongSectionShowsFiveLinesAtOnceAndAtMostFiveAFrameAfter) {
  writeRuleText("Xzdz.txt", "<游戏简介>" + numberedLines(12) + "</游戏简介>");
  auto content = layer();
  auto page = content->getContentById(1);
  ASSERT_TRUE(page);
  EXPECT_EQ(contentOf(*page).getChildrenCount(), 5u);
  std::size_t shown = 5;
  // Seven lines remain after the first five, which takes at least two frames at five a frame; ten
  // leave slack.
  for (int frame = 0; frame < 10; ++frame) {
    frames(1);
    const std::size_t now = contentOf(*page).getChildrenCount();
    // Both counts are unsigned, so a page that lost lines would wrap to a huge difference and fail
    // here too.
    EXPECT_LE(now - shown, 5u) << "frame " << frame;
    shown = now;
  }
  EXPECT_EQ(shown, 12u);
  const std::vector<std::string> texts = lineTexts(*page);
  EXPECT_EQ(texts.front(), "第1行");
  EXPECT_EQ(texts.back(), "第12行");
  // Lines read downwards in file order.
  const auto& labels = contentOf(*page).getChildren();
  for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_GT(labels[i - 1]->getPositionY(), labels[i]->getPositionY());
  EXPECT_EQ(content->getContentById(1), page) << "a built page is kept";
}

TEST_F(RulesContentLayerTest, AShortTextStartsAtTheTopWithItsGapsAndWithoutItsClosingLine) {
  // The opening tag's own line break makes an empty first line; the closing tag's line is dropped.
  writeRuleText("Xzdz.txt", "<游戏简介>\n<title>标题\n\n正文\n丢掉</游戏简介>");
  auto content = layer();
  auto page = content->getContentById(1);
  ASSERT_TRUE(page);
  frames(3);
  EXPECT_EQ(lineTexts(*page), (std::vector<std::string>{"", "标题", "", "正文"}));
  const auto& labels = contentOf(*page).getChildren();
  const float lineHeight = labels[1]->getContentSize().height;
  ASSERT_GT(lineHeight, 0);
  // Gap, title, gap, body, from the top down. A label's position is its bottom edge, so the last
  // one sits this far below the view's top.
  const float textHeight = 46 + lineHeight + 46 + lineHeight;
  EXPECT_EQ(page->getInnerContainerSize().height, RulesContentLayer::kViewHeight);
  // The first gap's top edge meets the view's top edge; the gaps are 46 high.
  EXPECT_FLOAT_EQ(labels[0]->getPositionY() + 46, RulesContentLayer::kViewHeight);
  EXPECT_FLOAT_EQ(labels[1]->getPositionY(), RulesContentLayer::kViewHeight - 46 - lineHeight);
  EXPECT_FLOAT_EQ(labels[3]->getPositionY(), RulesContentLayer::kViewHeight - textHeight);
}

TEST_F(RulesContentLayerTest, AMissingSectionOrFileKeepsThePageShownSoFar) {
  writeRuleText("Xzdz.txt", "<游戏简介>\n简介\n</游戏简介>");
  auto content = layer();
  content->updateTab(1, 6);
  content->showView(1);
  auto intro = content->getCachedPage(6, 1);
  ASSERT_TRUE(intro);
  content->showView(2);  // 游戏规则 is not in this text
  EXPECT_EQ(content->getCachedPage(6, 2), nullptr);
  EXPECT_TRUE(intro->isVisible());
  content->showView(4);
  EXPECT_EQ(content->getCachedPage(6, 4), nullptr);
  EXPECT_TRUE(intro->isVisible());
}

TEST_F(RulesContentLayerTest, SpecialRulesShowTheFirstThreeGuidePictures) {
  struct Case {
    int gameType;
    std::vector<int> pictures;
  };
  const Case cases[] = {{3, {5, 6, 7}}, {4, {5, 6, 8}}, {5, {1, 2, 3, 4}}, {6, {5, 6, 9}}};
  for (const Case& c : cases) {
    const auto row = gMgr().getGuideManager()->getGameTypeGuideConfigById(c.gameType);
    ASSERT_TRUE(row) << c.gameType;
    EXPECT_EQ(RulesContentLayer::parseGuideConfig(*row), c.pictures) << c.gameType;
  }
  // The private range is 7 alone and the public one is 5 and 6; the lower start goes first, which
  // gives 5, 6, 7.
  EXPECT_EQ(RulesContentLayer::parseGuideConfig(pf::Table{{"privateStart", 7}, {"privateLength", 1}, {"publicStart", 5}, {"publicLength", 2}}),
            (std::vector<int>{5, 6, 7}))
      << "ranges are taken by their start";

  auto content = layer(5);
  auto page = content->getContentById(3);
  ASSERT_TRUE(page);
  const auto& pictures = contentOf(*page).getChildren();
  ASSERT_EQ(pictures.size(), 3u) << "Guiyang's fourth picture is left out";
  // Pictures follow each other at three quarters of their height, so the first of three stands two
  // steps above the last.
  const float step = pictures[2]->getContentSize().height * 0.75f;
  EXPECT_FLOAT_EQ(pictures[0]->getPositionY(), 2 * step);
  EXPECT_FLOAT_EQ(page->getInnerContainerSize().height, std::max(3 * step, RulesContentLayer::kViewHeight));
}

}  // namespace
}  // namespace mj
