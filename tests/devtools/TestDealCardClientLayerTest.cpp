// The deal-model steppers: wrapping through the models, fresh draws and the scoring of a draw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/utils/GameState.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestDealCardClientLayerBase.h"
#include "devtools/TestPointReport.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

// Counts matches that do not overlap, since each search resumes behind the whole match: "aa" is
// found twice in "aaaa". `part` must not be empty, as an empty match moves the search on by
// nothing and the loop would not end.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(TestDealCardClientIndex, ThePositionWrapsAtBothEnds) {
  // Positions and indexes both count from 1, and a count of 0 has the index 0. Whole rounds are
  // added or taken until the position fits: -9 of 5 is -9 + 10 = 1, and -10 of 5 is -10 + 15 = 5,
  // not 0.
  const struct {
    int position, count, index;
  } cases[] = {{1, 5, 1}, {5, 5, 5}, {6, 5, 1}, {0, 5, 5}, {-1, 5, 4}, {-9, 5, 1}, {-10, 5, 5}, {12, 1, 1}, {3, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TestDealCardClientLayerBase::indexOf(c.position, c.count), c.index) << c.position << " of " << c.count;
}

class TestDealCardClientLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The skip returns from SetUp, so a release build neither registers the views nor enters the
    // store, and no test body runs.
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
  }
  // Null stands both for a name that creates nothing and for a view of another type, so callers
  // assert on it first. The window is settled before it is handed back.
  std::shared_ptr<TestDealCardClientLayerBase> open(const std::string& view) {
    auto layer = std::dynamic_pointer_cast<TestDealCardClientLayerBase>(ViewRegistry::createView(view));
    if (!layer) return nullptr;
    app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
    settle();
    return layer;
  }
  // `index` counts from 1 while the model list counts from 0: index 1 reads element 0 and gives
  // its name followed by "_1". An index of 0 is out of range and makes at() throw.
  static std::string labelOf(const TestDealCardClientLayerBase& layer, int index) {
    return layer.getAllModel().at(static_cast<std::size_t>(index - 1))->getName() + "_" + std::to_string(index);
  }
};

TEST_F(TestDealCardClientLayerTest, EveryStepperWrapsThroughItsModels) {
  for (const char* view : {"test.TestDealCardClientDaZhongLayer", "test.TestDealCardClientErRenLayer",
                           "test.TestDealCardClientGuiYangZhuoJiLayer", "test.TestDealCardClientSiChuanLayer"}) {
    SCOPED_TRACE(view);
    auto layer = open(view);
    ASSERT_NE(layer, nullptr);
    const int n = static_cast<int>(layer->getAllModel().size());
    // With a single model each click would land on the same label, and the wrapping below would
    // show nothing.
    ASSERT_GT(n, 1);
    EXPECT_EQ(layer->getLabel()->getString(), labelOf(*layer, 1));
    EXPECT_FALSE(layer->getCardDataArr().empty());
    // One step back from the first model has to land on the last, and the step forward after it
    // returns to the first.
    layer->frontOnClicked();
    EXPECT_EQ(layer->getLabel()->getString(), labelOf(*layer, n));
    layer->nextOnClicked();
    EXPECT_EQ(layer->getLabel()->getString(), labelOf(*layer, 1));
    // n - 1 clicks lead from model 1 to model n: with five models, four clicks show 2, 3, 4 and 5.
    // The click after the loop is the one that wraps.
    for (int i = 1; i < n; ++i) layer->nextOnClicked();
    EXPECT_EQ(layer->getLabel()->getString(), labelOf(*layer, n));
    layer->nextOnClicked();
    EXPECT_EQ(layer->getLabel()->getString(), labelOf(*layer, 1));
    layer->randomOnClicked();
    EXPECT_EQ(layer->getLabel()->getString(), labelOf(*layer, 1)) << "a new draw stays on the model";
    layer->close();
    settle();
  }
}

TEST_F(TestDealCardClientLayerTest, ScoringADrawShowsTheReportOverTheWindow) {
  auto layer = open("test.TestDealCardClientDaZhongLayer");
  ASSERT_NE(layer, nullptr);
  // Guards the access to the fourth button below, which is the one that scores the draw.
  ASSERT_EQ(layer->getButtons().size(), 4u);
  testsupport::screenshot("deal_stepper");
  testsupport::tap(*layer->getButtons()[3]);
  settle();
  auto dialog = layer->getResultDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getParent(), layer.get());
  // The expected text is worked out from the tiles the window holds at this moment, so the check
  // holds for whatever hand was drawn. A label without a string compares as "".
  EXPECT_EQ(dialog->getMessageLabel()->getString().value_or(""),
            TestPointReport::report(TestPointFamily::kGuoBiao, {}, layer->getCardDataArr()));
  testsupport::screenshot("deal_stepper_report");
  // A model row with an id and a name but no tiles still gets its label, yet leaves an empty hand,
  // so scoring answers with a toast.
  layer->resetData(pf::Table{{"id", 1}, {"name", "empty"}});
  EXPECT_EQ(layer->getLabel()->getString(), "empty_1");
  layer->settleOnClicked();
  settle();
  EXPECT_EQ(testsupport::toastTexts(*app_->getController()), (std::vector<std::string>{"无牌可算"}));
}

TEST(TestDealCardClientReport, EachFamilyScoresTheDrawnHand) {
  // This test runs without the screen fixture, so it points the resources at the source tree
  // itself before the first report.
  testsupport::useSourceResources();
  // Sichuan without a void suit scores a hand of all three suits.
  const CardDataArr threeSuits = CardData::createArr({1, 2, 3, 10, 11, 12, 19, 20, 21, 5, 5, 5, 9, 9});
  // Fourteen tiles make four sets and a pair: 1-2-3, 10-11-12, 19-20-21, 5-5-5 and 9-9.
  const std::string sichuan = TestPointReport::report(TestPointFamily::kSiChuanNoLack, {}, threeSuits);
  // Exactly one is wanted: 0 would mean that no grouping was reported, 2 that the heading was
  // repeated.
  EXPECT_EQ(count(sichuan, "种分组"), 1u) << sichuan;
  EXPECT_EQ(TestPointReport::report(TestPointFamily::kSiChuan, {}, threeSuits).find("没法胡"), std::string::npos)
      << "the calculator's void suit does not keep the decomposition out";
  const std::string guiYang = TestPointReport::report(TestPointFamily::kGuiYang, {}, threeSuits);
  EXPECT_EQ(count(guiYang, "种分组"), 1u) << guiYang;
  EXPECT_NE(guiYang.find("总计："), std::string::npos);
  // Three tiles that form no set give the bare "no win" text with its two line ends, and the empty
  // hand below gives exactly the same.
  EXPECT_EQ(TestPointReport::report(TestPointFamily::kGuiYang, {}, CardData::createArr({1, 2, 4})), "没法胡\n\n");
  EXPECT_EQ(TestPointReport::report(TestPointFamily::kGuoBiao, {}, {}), "没法胡\n\n");
}

}  // namespace
}  // namespace mj
