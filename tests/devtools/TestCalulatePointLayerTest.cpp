// The scoring calculators: what the typed ids become, the scoring report and the ready listing of
// both rule families, and the window around them.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "services/utils/GameState.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestCalulateGuoBiaoPointLayer.h"
#include "devtools/TestCalulateSiChuanPointLayer.h"
#include "devtools/TestPointReport.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

using Family = TestPointFamily;

// Counts matches that do not overlap, because the search goes on behind the whole match: "aa" is
// found twice in "aaaa". The part must not be empty, or the search would stay where it is.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The report split into its blocks, each from its title line to the empty line.
std::vector<std::string> blocks(const std::string& text) {
  std::vector<std::string> list;
  std::size_t start = 0;
  // Stepping 2 past the match skips both line breaks, so the next block starts at its title. Text
  // behind the last empty line is left out, and a text without an empty line gives no blocks.
  for (auto end = text.find("\n\n"); end != std::string::npos; end = text.find("\n\n", start)) {
    list.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return list;
}

// The pattern points of a block and its total.
struct Scored {
  std::vector<int> points;
  // Stays -1 when a block has no total row. A sum of points cannot be negative, so the comparison
  // with the sum then fails.
  int total = -1;
};
Scored scored(const std::string& block) {
  Scored result;
  // Matches a pattern row such as "  8番 | 51 | 无番和" and captures 8 and 51; only the first number
  // is used below.
  static const std::regex line(R"(^ *(\d+)番 \| *(\d+) \| .+$)");
  static const std::regex sum(R"(^总计：(-?\d+)番$)");
  std::size_t start = 0;
  while (start < block.size()) {
    auto end = block.find('\n', start);
    // The last row has no line break, since blocks cuts it off. The row then runs to the end of
    // the block, and start moves beyond it, which ends the loop.
    if (end == std::string::npos) end = block.size();
    const std::string row = block.substr(start, end - start);
    std::smatch m;
    // Rows that fit neither expression, such as the title and the dashes, are passed over.
    if (std::regex_match(row, m, line)) result.points.push_back(std::stoi(m[1]));
    if (std::regex_match(row, m, sum)) result.total = std::stoi(m[1]);
    start = end + 1;
  }
  return result;
}

// The tile names come from the resources.
class TestPointReportTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::useSourceResources(); }
};

// The first text under a node.
std::string title(const pf::NodePtr& node) {
  if (auto text = std::dynamic_pointer_cast<pf::Text>(node)) return text->getString();
  // The search goes depth first. A text node with an empty string counts as nothing found, so the
  // next sibling is tried.
  for (const auto& child : node->getChildren())
    if (std::string found = title(child); !found.empty()) return found;
  return "";
}

// A piece counts only if all of it is a number from 1 to 42, apart from spaces around it. "5abc"
// and "2.5" are dropped whole, not cut to 5 and 2, and the pieces after them are still read.
TEST_F(TestPointReportTest, TheParserKeepsOnlyPositiveWholeTileIds) {
  const struct {
    const char* text;
    std::vector<int> ids;
  } cases[] = {
      {"0,-3,abc,,5", {5}},
      {"1，2，3", {}},  // full-width commas make one piece that is no number
      {"", {}},
      {" 7 , 8 ,", {7, 8}},
      {"2.5,35,34,1", {35, 34, 1}},  // flowers are tiles too
      {"42,43", {42}},
      {"5abc,3", {3}},
  };
  for (const auto& c : cases) EXPECT_EQ(TestPointReport::numArrWithStr(c.text), c.ids) << c.text;
}

// The first field of each input is the chow box and the last is the hand. In "2,9" the 2 passes
// and the toast names the 9. The chow box also reports 43, an id that numArrWithStr drops without
// a word.
TEST_F(TestPointReportTest, RefusalsStopTheRunWithTheirToast) {
  const struct {
    TestPointInput input;
    const char* toast;
  } cases[] = {
      {{"2,9", "", "", "", "1,2,3"}, "ID为9的牌不能创建吃"},
      {{"28", "", "", "", "1,2,3"}, "ID为28的牌不能创建吃"},
      {{"43", "", "", "", "1,2,3"}, "ID为43的牌不能创建吃"},
      {{"", "", "", "", "1，1"}, "没有手牌，不能胡牌"},
      {{"", "", "", "", "0,abc"}, "没有手牌，不能胡牌"},
      // the chow box is read before the thirteen orphans could be seen
      {{"9", "", "", "", "1,9,10,18,19,27,28,29,30,31,32,33,34,1"}, "ID为9的牌不能创建吃"},
  };
  for (Family family : {Family::kGuoBiao, Family::kSiChuan}) {
    for (const auto& c : cases) {
      const TestPointOutcome outcome = TestPointReport::score(family, c.input);
      EXPECT_EQ(outcome.toast, c.toast) << c.input.chow << " / " << c.input.hand;
      EXPECT_TRUE(outcome.text.empty());
    }
    // A lone full-width comma parses to no tile, so the ready listing stops with the same toast as
    // an empty hand.
    EXPECT_EQ(TestPointReport::ting(family, "，").toast, TestPointReport::kNoHand);
  }
}

// The hand holds the thirteen different ends and honours plus a second 1. It must give the one
// special block and no numbered decomposition, with or without a claimed peng of 5.
TEST_F(TestPointReportTest, ThirteenOrphansGiveOneSpecialBlockWhateverTheMelds) {
  const char* hand = "1,9,10,18,19,27,28,29,30,31,32,33,34,1";
  for (const char* peng : {"", "5"}) {
    const std::string text = TestPointReport::score(Family::kGuoBiao, {"", peng, "", "", hand}).text;
    EXPECT_EQ(count(text, TestPointReport::kSpecialTitle), 1u) << text;
    EXPECT_EQ(count(text, "种分组"), 0u) << text;
    EXPECT_NE(text.find("十三幺"), std::string::npos) << text;
    EXPECT_NE(text.find("\n" + std::string(30, '-') + "\n"), std::string::npos);
    const Scored s = scored(blocks(text).at(0));
    int sum = 0;
    for (int p : s.points) sum += p;
    EXPECT_EQ(s.total, sum);
  }
}

TEST_F(TestPointReportTest, ANationalHandGetsOneBlockPerDecompositionSevenPairsFirst) {
  const std::string text = TestPointReport::score(Family::kGuoBiao, {"", "", "", "", "1,1,2,2,3,3,4,4,5,5,6,6,7,7"}).text;
  const std::vector<std::string> list = blocks(text);
  ASSERT_GE(list.size(), 2u) << text;
  // rfind with position 0 can only match at the very start, so a result of 0 means that the block
  // begins with this title.
  EXPECT_EQ(list[0].rfind("====第1种分组====\n", 0), 0u) << list[0];
  EXPECT_EQ(count(list[0], "[将: "), 7u) << list[0];
  EXPECT_EQ(list[1].rfind("====第2种分组====\n", 0), 0u) << list[1];
  // The same fourteen tiles also split into runs and one pair, for example 1,1 with 2,3,4 twice
  // and 5,6,7 twice. This is why a second block must follow the seven pairs.
  EXPECT_EQ(count(list[1], "[将: "), 1u) << list[1];
  EXPECT_NE(list[1].find("[顺子: "), std::string::npos) << list[1];
  for (const std::string& block : list) {
    const Scored s = scored(block);
    int sum = 0;
    for (int p : s.points) sum += p;
    EXPECT_FALSE(s.points.empty()) << block;
    // In the national rules a block's total is the plain sum of its rows, unlike the doubling
    // checked for Sichuan below.
    EXPECT_EQ(s.total, sum) << block;
  }
}

TEST_F(TestPointReportTest, ADecompositionWithoutAPatternShowsTheChickenHand) {
  // Two claimed chows and a claimed peng over three suits, a wind pair and a two-sided wait.
  const std::string text = TestPointReport::score(Family::kGuoBiao, {"3,15", "23", "", "", "31,31,6,7,8"}).text;
  ASSERT_EQ(count(text, "种分组"), 1u) << text;
  EXPECT_NE(text.find("[吃: "), std::string::npos) << text;
  // Tile 23 prints as 5筒 because the dots start at 19: 23 - 18 = 5.
  EXPECT_NE(text.find("[碰: 5筒]"), std::string::npos) << text;
  EXPECT_NE(text.find("  8番 | 51 | 无番和\n总计：8番\n\n"), std::string::npos) << text;
}

// A wrong number of tiles is no refusal: both runs answer in the report text that the hand cannot
// win.
TEST_F(TestPointReportTest, ThirteenTilesCannotWinNorWait) {
  const char* hand = "1,2,3,4,5,6,7,8,9,10,11,12,13";
  for (Family family : {Family::kGuoBiao, Family::kSiChuan}) {
    EXPECT_EQ(TestPointReport::score(family, {"", "", "", "", hand}).text, "没法胡\n\n");
    EXPECT_EQ(TestPointReport::ting(family, hand).text, "没法胡\n\n");
  }
}

TEST_F(TestPointReportTest, AFlowerInTheHandBoxIsAHandTileThatCannotWin) {
  for (Family family : {Family::kGuoBiao, Family::kSiChuan}) {
    // Inside this loop the name hides the helper scored. The flower 35 is a valid tile id, so the
    // run is not stopped with the toast for a missing hand and reaches the report.
    const TestPointOutcome scored = TestPointReport::score(family, {"", "", "", "", "35"});
    EXPECT_FALSE(scored.stopped()) << scored.toast;
    EXPECT_EQ(scored.text, "没法胡\n\n");
    EXPECT_EQ(TestPointReport::ting(family, "35").text, "没法胡\n\n");
  }
}

TEST_F(TestPointReportTest, TheReadyListingNamesEachDiscardAndItsWinningTiles) {
  // nine gates beside a wind: the wind's discard waits on every character
  const std::string text = TestPointReport::ting(Family::kGuoBiao, "1,1,1,2,3,4,5,6,7,8,9,9,9,28").text;
  EXPECT_NE(text.find("[东]1万;2万;3万;4万;5万;6万;7万;8万;9万;\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[5万]东;\n\n"), std::string::npos) << text;
  // Four discards leave a waiting hand: the wind, and 2, 5 or 8. Without the 5, for example, 1,1,1
  // 2,3,4 6,7,8 9,9,9 are four complete sets, and the single wind waits for its pair.
  EXPECT_EQ(count(text, "["), 4u) << text;
}

TEST_F(TestPointReportTest, SichuanTreatsDotsAsTheVoidSuit) {
  // The hand holds two dots, 19 and 20. One discard still leaves a dot, so no discard makes it
  // ready.
  EXPECT_EQ(TestPointReport::ting(Family::kSiChuan, "1,1,1,2,3,4,5,6,7,8,9,9,19,20").text, "没法胡\n\n");
  // With a single dot, 19, the only discard that helps is that dot, so the listing has one entry
  // and starts with it.
  const std::string one = TestPointReport::ting(Family::kSiChuan, "1,1,1,2,3,4,5,6,7,8,9,9,9,19").text;
  EXPECT_EQ(one.rfind("[1筒]", 0), 0u) << one;
  EXPECT_EQ(count(one, "["), 1u) << one;
  // the report still scores a hand that holds dots
  const std::string dots = TestPointReport::score(Family::kSiChuan, {"", "", "", "", "19,19,19,2,3,4,5,6,7,8,9,9,9,1"}).text;
  EXPECT_NE(dots.find("种分组"), std::string::npos) << dots;
}

TEST_F(TestPointReportTest, SichuanTotalsDoubleWithEveryPoint) {
  const char* hands[] = {TestCalulateSiChuanPointLayer::kInitialHand, "1,1,1,2,3,4,5,6,7,8,9,9,9,1",
                         "1,1,2,2,3,3,4,4,5,5,6,6,7,7", "2,3,4,12,13,14,15,16,17,5,5,5,18,18"};
  for (const char* hand : hands) {
    const std::vector<std::string> list = blocks(TestPointReport::score(Family::kSiChuan, {"", "", "", "", hand}).text);
    ASSERT_FALSE(list.empty()) << hand;
    for (const std::string& block : list) {
      const Scored s = scored(block);
      int sum = 0;
      for (int p : s.points) sum += p;
      // Points of 1, 2, 3 and 4 give totals of 1, 2, 4 and 8. A block without points also totals
      // 1, and it needs its own case because the shift by sum - 1 would be negative.
      EXPECT_EQ(s.total, sum == 0 ? 1 : 1 << (sum - 1)) << block;
    }
  }
}

TEST_F(TestPointReportTest, TheLegendHasOneLinePerSuit) {
  const std::string national = TestPointReport::legend(34);
  // Each suit's line begins with a line break, so 34 tiles give four: three suits of nine and the
  // seven honours. Eighteen tiles give two.
  EXPECT_EQ(count(national, "\n"), 4u);
  EXPECT_EQ(national.rfind("\n1万[01]  | 2万[02]", 0), 0u) << national;
  EXPECT_NE(national.find("9万[09]\n1索[10]"), std::string::npos);
  const std::string last = "  | 白[34]";
  // Compares the tail of the legend, which shows that nothing follows the last tile, neither a
  // separator nor a line break.
  EXPECT_EQ(national.substr(national.size() - last.size()), last);
  EXPECT_EQ(count(TestPointReport::legend(18), "\n"), 2u);
}

// Opens a calculator window over the store screen, as a player's dialog would be. The tests fill
// its boxes by index, call the button handlers directly and let the screen settle before they look
// at the result.
class TestCalulatePointLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
  }
  template <class Layer>
  std::shared_ptr<Layer> open(const std::string& view) {
    auto layer = std::dynamic_pointer_cast<Layer>(ViewRegistry::createView(view));
    // An unknown name or a view of another class comes back as null and is never pushed, so the
    // caller's ASSERT_NE reports it.
    if (!layer) return nullptr;
    app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
    settle();
    return layer;
  }
  static void expectBoxesShown(const TestCalulatePointLayerBase& layer, bool shown) {
    // The cast relies on the Box values running from 0 to kBoxCount - 1 without a gap. A failure
    // prints the index of the box.
    for (int i = 0; i < TestCalulatePointLayerBase::kBoxCount; ++i) {
      const auto& box = layer.getBox(static_cast<TestCalulatePointLayerBase::Box>(i));
      EXPECT_EQ(box->isVisible(), shown) << i;
      EXPECT_EQ(box->isEnabled(), shown) << i;
    }
  }
};

TEST_F(TestCalulatePointLayerTest, TheWindowsOpenWithTheirHandAndButtons) {
  auto national = open<TestCalulateGuoBiaoPointLayer>("test.TestCalulateGuoBiaoPointLayer");
  ASSERT_NE(national, nullptr);
  EXPECT_EQ(national->getBox(TestCalulatePointLayerBase::kHandBox)->getText(), "1,1,1,1,2,2,2,2,3,3,3,3,4,4");
  EXPECT_EQ(national->getBox(TestCalulatePointLayerBase::kChowBox)->getText(), "");
  // The national button has a space between its two characters and the Sichuan one below has none;
  // both captions are compared exactly.
  EXPECT_EQ(title(national->getConfirmButton()), "确 定");
  EXPECT_EQ(title(national->getTingButton()), "听");
  EXPECT_EQ(count(national->getLegendLabel()->getString(), "\n"), 4u);
  auto sichuan = open<TestCalulateSiChuanPointLayer>("test.TestCalulateSiChuanPointLayer");
  ASSERT_NE(sichuan, nullptr);
  EXPECT_EQ(sichuan->getBox(TestCalulatePointLayerBase::kHandBox)->getText(), "5,5,7,7,8,8,11,11,13,13,13,13,16,16");
  EXPECT_EQ(title(sichuan->getConfirmButton()), "确定");
  const std::string legend = sichuan->getLegendLabel()->getString();
  // The Sichuan legend must end with the line that names the dots as the void suit, the rule that
  // its ready listing follows.
  EXPECT_EQ(legend.substr(legend.size() - std::string("\n筒子是缺牌").size()), "\n筒子是缺牌");
}

TEST_F(TestCalulatePointLayerTest, TheResultDialogHidesTheBoxesUntilItCloses) {
  auto layer = open<TestCalulateGuoBiaoPointLayer>("test.TestCalulateGuoBiaoPointLayer");
  ASSERT_NE(layer, nullptr);
  // The 27 is also read back at the end, to show that hiding and showing the boxes keeps the typed
  // text.
  layer->getBox(TestCalulatePointLayerBase::kPengBox)->setText("27");
  layer->getBox(TestCalulatePointLayerBase::kHandBox)->setText("1,1,1,2,3,4,5,6,7,8,9,9,9,2");
  layer->confirmOnClicked();
  settle();
  auto dialog = layer->getResultDialog();
  ASSERT_NE(dialog, nullptr);
  // The dialog is a child of the calculator itself and not an entry of its own on the dialog
  // stack.
  EXPECT_EQ(dialog->getParent(), layer.get());
  EXPECT_NE(dialog->getMessageLabel()->getString().value_or("").find("====第1种分组===="), std::string::npos);
  expectBoxesShown(*layer, false);
  testsupport::screenshot("calculator_report");
  dialog->close();
  settle();
  // Closing has to clear the layer's reference as well as bring the boxes back; both are checked
  // after the dialog has settled.
  EXPECT_EQ(layer->getResultDialog(), nullptr);
  expectBoxesShown(*layer, true);
  EXPECT_EQ(layer->getBox(TestCalulatePointLayerBase::kPengBox)->getText(), "27");
  testsupport::screenshot("calculator_window");
}

TEST_F(TestCalulatePointLayerTest, ARefusedRunToastsAndOpensNoDialog) {
  auto layer = open<TestCalulateSiChuanPointLayer>("test.TestCalulateSiChuanPointLayer");
  ASSERT_NE(layer, nullptr);
  layer->getBox(TestCalulatePointLayerBase::kChowBox)->setText("2,9");
  // The hand box still holds the starting hand here, so the refusal can only come from the chow
  // box.
  layer->confirmOnClicked();
  layer->getBox(TestCalulatePointLayerBase::kHandBox)->setText("1，2");
  // The chow box still reads "2,9", yet the toast is about the hand, because the ready listing
  // looks at the hand box alone. "1，2" with a full-width comma is one piece and no number.
  layer->tingOnClicked();
  settle();
  EXPECT_EQ(layer->getResultDialog(), nullptr);
  expectBoxesShown(*layer, true);
  // Both refusals come before the single settle, so the list also checks that the toasts keep
  // their order.
  EXPECT_EQ(testsupport::toastTexts(*app_->getController()),
            (std::vector<std::string>{"ID为9的牌不能创建吃", "没有手牌，不能胡牌"}));
}

}  // namespace
}  // namespace mj
