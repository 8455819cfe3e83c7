// The weighted-choice test window: counts of many draws over typed weights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "services/utils/GameState.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestQuanzhong.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

TEST(TestQuanzhongDraws, CountsFollowTheWeights) {
  // A fixed seed makes the draws repeatable, so the tolerance below cannot fail by chance from run
  // to run.
  pf::random().seed(7);
  // The weights add up to 100, so 1000 draws give about ten per unit of weight: 10 becomes 100 and
  // 80 becomes 800. A weight of 0 gets no tolerance and must never be drawn.
  const std::vector<int> counts = TestQuanzhong::countDraws({10, 80, 10, 0, 0}, 1000);
  const int expected[] = {100, 800, 100, 0, 0};
  int sum = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_NEAR(counts[i], expected[i], expected[i] == 0 ? 0 : 50) << "category " << i + 1;
    sum += counts[i];
  }
  EXPECT_EQ(sum, 1000);
  // With no weight at all, every draw falls to the first category, so the counts still add up to
  // the number of draws.
  EXPECT_EQ(TestQuanzhong::countDraws({0, 0, 0, 0, 0}, 100), (std::vector<int>{100, 0, 0, 0, 0}));
  EXPECT_EQ(TestQuanzhong::countDraws({0, 0, 0, 3, 0}, 50), (std::vector<int>{0, 0, 0, 50, 0}));
}

class TestQuanzhongTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
  }
};

TEST_F(TestQuanzhongTest, EachPressCountsAfreshAndAWordWeighsNothing) {
  auto layer = std::dynamic_pointer_cast<TestQuanzhong>(ViewRegistry::createView("test.TestQuanzhong"));
  ASSERT_NE(layer, nullptr);
  app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
  settle();
  EXPECT_EQ(layer->getBox(1)->getText(), "80");
  EXPECT_EQ(layer->getBox(0)->getMaxLength(), 5);
  EXPECT_EQ(layer->getCountLabel(0)->getString(), "x 0次");
  ASSERT_EQ(layer->getButtons().size(), 3u);
  // A word counts as weight 0, which takes the 80 out of the choice and leaves the first and third
  // categories to share the draws.
  layer->getBox(1)->setText("abc");
  testsupport::tap(*layer->getButtons()[2]);
  settle();
  EXPECT_EQ(layer->getCountLabel(1)->getString(), "x 0次");
  EXPECT_EQ(layer->getCountLabel(3)->getString(), "x 0次");
  const std::string first = layer->getCountLabel(0)->getString();
  EXPECT_NE(first, "x 0次");
  testsupport::screenshot("weighted_choice");
  testsupport::tap(*layer->getButtons()[0]);
  settle();
  // Each comparison adds 0 or 1, so a sum of 1 means that exactly one of the two weighted
  // categories was drawn. Had the earlier counts stayed, the first label would be past 1.
  const int once = (layer->getCountLabel(0)->getString() == "x 1次") + (layer->getCountLabel(2)->getString() == "x 1次");
  EXPECT_EQ(once, 1) << "one draw counts one, from zero";
}

}  // namespace
}  // namespace mj
