// The random-deal statistics window: a pass of steps, one a frame, counted beside the K table.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "services/utils/GameState.h"
#include "services/utils/VKData.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "table/ai/AiKParamsManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestDealRandomLayer.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

// Splits at line ends and keeps empty lines, so that indexes match the lines on screen. As `start`
// may equal the size, a closing line end yields one more empty entry: "a\n" gives "a" and "", and
// an empty text gives one empty line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    list.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

// Collects the whole numbers that follow an "=", with their sign, from left to right: "玩家=8，极好=0"
// gives 8 and 0. Numbers elsewhere in the line, as in "玩家A1=2", count only behind the "=".
std::vector<long long> numbers(const std::string& line) {
  std::vector<long long> list;
  static const std::regex number("=(-?\\d+)");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
    list.push_back(std::stoll((*it)[1]));
  return list;
}

TEST(TestDealRandomText, TheResultLinesCountAndScale) {
  TestDealRandomLayer::Counts counts;
  // The figures fit eight rounds of four seats: 6 + 2 player deals, 7 + 1 robot deals, and 8 + 8 +
  // 16 = 32 seats over the AI levels.
  counts.playerDeal = {{0, 6}, {21, 2}, {22, 0}, {23, 0}};
  counts.robotDeal = {{0, 7}, {11, 1}, {12, 0}, {13, 0}};
  counts.aiLevel = {{0, 8}, {1, 0}, {2, 8}, {3, 16}, {4, 0}};
  const std::vector<std::string> text = lines(TestDealRandomLayer::resultText(counts, 8, 10, nullptr, 0));
  ASSERT_EQ(text.size(), 11u);
  EXPECT_EQ(text[0], "正在计算8/10");
  EXPECT_EQ(text[1], "玩家发牌类型：玩家不发牌=6，玩家A1=2，玩家A2=0，玩家A3=0");
  EXPECT_EQ(text[2], "机器人发牌类型：机器人不发牌=7，机器人A1=1，机器人A2=0，机器人A3=0");
  EXPECT_EQ(text[3], "AI等级：玩家=8，极好=0，较好=8，普通=16，笨笨=0");
  EXPECT_EQ(text[4], "");
  EXPECT_EQ(text[7], "");
  EXPECT_EQ(numbers(text[8]), (std::vector<long long>{0, 0, 0})) << "no K row";
  // The heading changes from running to finished once the steps done reach the steps asked for.
  EXPECT_EQ(lines(TestDealRandomLayer::resultText(counts, 10, 10, nullptr, 0))[0], "完成计算10/10");
}

class TestDealRandomLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
    layer_ = std::dynamic_pointer_cast<TestDealRandomLayer>(ViewRegistry::createView("test.TestDealRandomLayer"));
    ASSERT_NE(layer_, nullptr);
    app_->getController()->getAlertRootLayer()->pushAlertLayer(layer_);
    settle();
  }
  // Each call to step() is one frame of 1/60 s, and a running pass does one step of work in it.
  void frames(int n) {
    for (int i = 0; i < n; ++i) step(1.0f / 60);
  }
  std::shared_ptr<TestDealRandomLayer> layer_;
};

TEST_F(TestDealRandomLayerTest, APassRunsOneStepAFrameAndAtLeastOne) {
  // The boxes are addressed by position: 0 holds K, 2 the hall and 3 the number of steps.
  ASSERT_EQ(layer_->getBoxes().size(), 15u);
  EXPECT_EQ(layer_->getResultText(), "无结果");
  layer_->getBoxes()[2]->setText("0");
  layer_->getBoxes()[3]->setText("0");
  // A fixed K left in the shared data has to be removed by start(), which also says so in a toast.
  VKData()[AiKParamsManager::kAkTestK] = 5;
  layer_->start();
  EXPECT_FALSE(VKData().contains(AiKParamsManager::kAkTestK));
  EXPECT_EQ(testsupport::toastTexts(*app_->getController()), (std::vector<std::string>{"已清理固定的k系数"}));
  EXPECT_EQ(layer_->getBoxes()[2]->getText(), "10") << "hall 0 reads as 10";
  // More frames than needed: after the first step 1 is already past the 0 asked for, so the pass
  // ends there and the other frames add nothing. The heading keeps the 0 as typed.
  frames(5);
  EXPECT_EQ(layer_->getCurrentTimes(), 1) << "0 steps still run one";
  EXPECT_EQ(lines(layer_->getResultText())[0], "完成计算1/0");
  layer_->getBoxes()[3]->setText("3");
  // A new start counts from zero. Had the step of the first pass been kept, two frames would give
  // 3 here, not 2.
  layer_->start();
  frames(2);
  EXPECT_EQ(layer_->getCurrentTimes(), 2);
  EXPECT_EQ(lines(layer_->getResultText())[0], "正在计算2/3");
  // One step is left and five frames are given, so this also shows that the pass stops at 3.
  frames(5);
  EXPECT_EQ(layer_->getCurrentTimes(), 3);
  // Each round falls into exactly one player deal type, so the types add up to the rounds. The sum
  // of 3, not 4, shows that the earlier pass's counts were cleared.
  int rounds = 0;
  for (const auto& [id, n] : layer_->getCounts().playerDeal) rounds += n;
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(layer_->getCounts().aiLevel.at(0), 3) << "the player's own seat counts at level 0";
}

TEST_F(TestDealRandomLayerTest, WithoutRhythmWeightsTheObservedWeightsApproachTheKRow) {
  layer_->getBoxes()[0]->setText("-8");  // a K row with every level and deal weight in play
  layer_->getBoxes()[3]->setText("3000");
  // tick() is called directly from here on, so the 3000 steps need no 3000 frames of the screen.
  layer_->start();
  while (layer_->getCurrentTimes() < 3000) layer_->tick();
  layer_->stop();
  const std::vector<std::string> text = lines(layer_->getResultText());
  ASSERT_EQ(text.size(), 11u);
  testsupport::screenshot("deal_statistics");
  // Line indexes in the result text: each observed line is held against the configured line three
  // below it.
  const struct {
    std::size_t observed, configured;
  } pairs[] = {{5, 8}, {6, 9}};
  for (const auto& p : pairs) {
    const std::vector<long long> seen = numbers(text[p.observed]), wanted = numbers(text[p.configured]);
    ASSERT_EQ(seen.size(), wanted.size()) << text[p.observed];
    // The draws are random, so each weight may be off by 8% of the row's sum, plus 1 for rounding
    // and for small rows. A row that sums to 100 allows 9 either way.
    long long total = 0;
    for (long long w : wanted) total += w;
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_NEAR(static_cast<double>(seen[i]), static_cast<double>(wanted[i]), 0.08 * static_cast<double>(total) + 1)
          << text[p.observed] << " / " << text[p.configured];
  }
}

// The K table has rows for whole-number K only: a fractional K is compared with the neutral row,
// not with the row of its whole part.
TEST_F(TestDealRandomLayerTest, TheConfiguredLinesShowTheRowOfAWholeKAndTheNeutralRowOtherwise) {
  // One step is enough, because the configured line is read from the K table and does not depend
  // on what was drawn. It is still needed, as the result text is written by a running pass.
  auto configuredLevels = [&](const char* k) {
    layer_->getBoxes()[0]->setText(k);
    layer_->getBoxes()[3]->setText("1");
    layer_->start();
    layer_->tick();
    layer_->stop();
    return numbers(lines(layer_->getResultText())[8]);
  };
  const std::vector<long long> neutral{0, 100, 0};
  // Checked first to differ from the neutral row; if the two were equal, the comparison for -8.5
  // would prove nothing.
  const std::vector<long long> rowOfMinus8 = configuredLevels("-8");
  EXPECT_NE(rowOfMinus8, neutral) << "-8 has a row of its own";
  EXPECT_EQ(configuredLevels("-8.5"), neutral);
  // Asking for -8 again shows that the fractional K in between left nothing behind.
  EXPECT_EQ(configuredLevels("-8"), rowOfMinus8);
}

}  // namespace
}  // namespace mj
