// The table effect previews: the Bézier editor's handles and caption, the falling gold's typed
// parameters and the chicken catch with its ten tiles.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/base/Random.h"
#include "platform/render/Sprite.h"
#include "services/utils/DebugSwitches.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestBezierLayer.h"
#include "devtools/TestGYZJAnimsLayer.h"
#include "devtools/TestGoldDropAnimateNode.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

template <class T>
int countIn(const pf::NodePtr& node) {
  int count = std::dynamic_pointer_cast<T>(node) ? 1 : 0;
  for (const auto& child : node->getChildren()) count += countIn<T>(child);
  return count;
}

template <class T>
std::shared_ptr<T> childOf(const pf::Node& parent) {
  for (const auto& child : parent.getChildren())
    if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
  return nullptr;
}

void touch(pf::TouchPhase phase, const pf::Vec2& at) {
  pf::Director::getInstance().getEventDispatcher().dispatchTouch(phase, 0, at);
}

class TestAnimationPreviewTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
  }
  void TearDown() override {
    pf::setRandom(nullptr);
    ScreenFixture::TearDown();
  }
  template <class Window>
  std::shared_ptr<Window> open(const std::string& view) {
    auto window = std::dynamic_pointer_cast<Window>(ViewRegistry::createView(view, {}));
    app_->getController()->getAlertRootLayer()->pushAlertLayer(window);
    settle();
    return window;
  }
  static std::string line(const std::string& text, int index) {
    std::size_t from = 0;
    for (int i = 0; i < index; ++i) from = text.find('\n', from) + 1;
    return text.substr(from, text.find('\n', from) - from);
  }
};

// The starting layout reads as the path's shape; dragging a handle moves its point by the finger's
// way and rewrites the caption on release; a touch beside every handle is not taken.
TEST_F(TestAnimationPreviewTest, TheBezierEditorDescribesAndDragsItsHandles) {
  auto window = open<TestBezierLayer>("test.TestBezierLayer");
  ASSERT_NE(window, nullptr);
  const std::string text = window->getDescription();
  EXPECT_EQ(line(text, 0), "起始点固定为(0, 0)。整体等比缩放、等量偏移，形状一样。");
  EXPECT_EQ(line(text, 1), "相对距离：start:(0.0, 0.0); p1:(-400.0, 0.0); p2:(0.0, 400.0); end:(-400.0, 400.0)");
  EXPECT_EQ(line(text, 2), "相对比例：start:(0.00, 0.00); p1:(1.00, 0.00); p2:(0.00, 1.00); end:(1.00, 1.00)");
  step(1.2f);
  testsupport::screenshot("test_bezier_editor");

  const pf::Vec2 before = window->getPoint(TestBezierLayer::kControl1);
  const pf::Vec2 grab = window->getHandleNode(TestBezierLayer::kControl1)->convertToWorldSpace(pf::Vec2(20, 20));
  touch(pf::TouchPhase::Began, grab);
  touch(pf::TouchPhase::Moved, grab + pf::Vec2(30, 10));
  touch(pf::TouchPhase::Moved, grab + pf::Vec2(50, 40));
  EXPECT_EQ(window->getPoint(TestBezierLayer::kControl1), before + pf::Vec2(50, 40));
  EXPECT_EQ(line(window->getCaption()->getString(), 1), line(text, 1)) << "the caption waits for the release";
  touch(pf::TouchPhase::Ended, grab + pf::Vec2(50, 40));
  EXPECT_EQ(line(window->getCaption()->getString(), 1),
            "相对距离：start:(0.0, 0.0); p1:(-350.0, 40.0); p2:(0.0, 400.0); end:(-400.0, 400.0)");

  const pf::Vec2 start = window->getPoint(TestBezierLayer::kStart);
  touch(pf::TouchPhase::Began, pf::Vec2(5, 5));
  touch(pf::TouchPhase::Moved, pf::Vec2(60, 60));
  touch(pf::TouchPhase::Ended, pf::Vec2(60, 60));
  EXPECT_EQ(window->getPoint(TestBezierLayer::kStart), start);
}

// An end on the start's height gives no finite y ratios; the caption still prints.
TEST_F(TestAnimationPreviewTest, AnEndLevelWithTheStartPrintsUnboundedRatios) {
  std::array<pf::Vec2, TestBezierLayer::kHandleCount> points;
  points[TestBezierLayer::kStart] = {100, 100};
  points[TestBezierLayer::kEnd] = {300, 100};
  points[TestBezierLayer::kControl1] = {150, 200};
  points[TestBezierLayer::kControl2] = {250, 200};
  const std::string ratios = line(TestBezierLayer::describe(points), 2);
  EXPECT_NE(ratios.find("p1:(0.25, inf)"), std::string::npos) << ratios;
  EXPECT_NE(ratios.find("end:(1.00, "), std::string::npos) << ratios;
  EXPECT_NE(ratios.find("nan)"), std::string::npos) << "0 / 0 on the end's own axis: " << ratios;
}

// The typed values reach the effect: fewer than 5 coins drop none; each effect removes itself
// after the longest time, and taps overlap.
TEST_F(TestAnimationPreviewTest, TheFallingGoldTakesTheTypedValues) {
  auto window = open<TestGoldDropAnimateNode>("test.TestGoldDropAnimateNode");
  const auto& inputs = window->getInputs();
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(inputs[0]->getText(), "50");
  EXPECT_EQ(inputs[3]->getText(), "0.2");
  auto full = window->play();
  for (int i = 0; i < 10; ++i) step(0.08f);
  EXPECT_GE(countIn<pf::Sprite>(full), 50);
  testsupport::screenshot("test_gold_drop");

  inputs[0]->setText("4");
  inputs[2]->setText("1.6");
  auto none = window->play();
  EXPECT_EQ(countIn<pf::Sprite>(none), 0) << "4 coins make 0 a column";
  EXPECT_EQ(none->getParent(), window.get());
  step(1.0f);
  step(0.65f);
  EXPECT_EQ(none->getParent(), nullptr) << "gone after the longest time";
  EXPECT_EQ(full->getParent(), window.get()) << "the first effect runs on";
  step(0.5f);
  EXPECT_EQ(full->getParent(), nullptr);
}

// Every face wraps within its suit: the flipped tile before a one is that suit's nine.
TEST(TestGYZJAnimsLayerFaces, TheFlippedTileNamesTheChickenOfTheFace) {
  for (int face = 1; face <= 27; ++face) EXPECT_EQ(ZhuoJiAlertLayer::chickenOf(TestGYZJAnimsLayer::flippedFor(face)), face);
  EXPECT_EQ(TestGYZJAnimsLayer::flippedFor(10), 18);
  EXPECT_EQ(TestGYZJAnimsLayer::flippedFor(27), 26);
}

// The button hides for good; the ten tiles come 2.5 s after the tap.
TEST_F(TestAnimationPreviewTest, TheChickenCatchShowsTenTilesLate) {
  auto window = open<TestGYZJAnimsLayer>("test.TestGYZJAnimsLayer");
  auto catchLayer = window->play();
  ASSERT_NE(catchLayer, nullptr);
  EXPECT_EQ(catchLayer->getParent(), window.get());
  const auto& tiles = catchLayer->getMjNode();
  ASSERT_NE(tiles, nullptr);
  step(1.0f);
  EXPECT_FALSE(tiles->isVisible());
  step(1.6f);
  EXPECT_TRUE(tiles->isVisible());
  EXPECT_EQ(tiles->getChildrenCount(), 20u) << "ten tiles over ten glows";
  testsupport::screenshot("test_chicken_catch");
  for (const auto& child : window->getChildren()) {
    auto button = std::dynamic_pointer_cast<VKButton>(child);
    if (button && button != window->getCloseButton()) {
      EXPECT_FALSE(button->isVisible());
    }
  }
}

}  // namespace
}  // namespace mj
