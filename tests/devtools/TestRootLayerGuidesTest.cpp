// The layout guides the developer layer makes for the tools, drawn on a running screen.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/LayerColor.h"
#include "platform/render/ScreenCapture.h"
#include "services/utils/DebugSwitches.h"
#include "support/ScreenFixture.h"
#include "ui/controllers/ControllerBase.h"
#include "devtools/TestRootLayer.h"

namespace mj {
namespace {

class TestRootLayerGuidesTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    enterStore();
  }
};

bool white(const pf::Image::Pixel& p) { return p.r == 255 && p.g == 255 && p.b == 255; }

// True for the nodes under `root` that look like a guide: a one-point line of colour.
bool holdsGuide(const pf::Node& root) {
  for (const auto& child : root.getChildren()) {
    const pf::Size size = child->getContentSize();
    if (dynamic_cast<const pf::LayerColor*>(child.get()) && (size.width == 1 || size.height == 1)) return true;
    if (holdsGuide(*child)) return true;
  }
  return false;
}

// A horizontal guide at height 300 and a vertical one at 500 are white across the whole screen and
// one pixel thick; the developer layer carries neither of its own.
TEST_F(TestRootLayerGuidesTest, GuidesCrossTheWholeScreenOnePointThick) {
  if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer layer";
  const auto& layer = app_->getController()->getTestRootLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(holdsGuide(*layer)) << "the layer adds no guide itself";

  auto across = TestRootLayer::getHLine();
  auto upright = TestRootLayer::getVLine();
  across->setPosition(0, 300);
  upright->setPosition(500, 0);
  runningScene().addChild(across, 1000);
  runningScene().addChild(upright, 1000);
  const pf::Image shot = pf::ScreenCapture::captureRunningScene();
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  const int row = shot.height() - 1 - 300;  // pictures count rows from the top
  int rowWhite = 0, columnWhite = 0, besideRow = 0, besideColumn = 0;
  for (int x = 0; x < shot.width(); ++x) {
    rowWhite += white(shot.pixel(x, row));
    besideRow += white(shot.pixel(x, row - 1)) && white(shot.pixel(x, row + 1));
  }
  for (int y = 0; y < shot.height(); ++y) {
    columnWhite += white(shot.pixel(500, y));
    besideColumn += white(shot.pixel(499, y)) && white(shot.pixel(501, y));
  }
  EXPECT_EQ(rowWhite, shot.width());
  EXPECT_EQ(columnWhite, shot.height());
  EXPECT_LT(besideRow, shot.width() / 10) << "the horizontal guide is thicker than a point";
  EXPECT_LT(besideColumn, shot.height() / 10) << "the vertical guide is thicker than a point";
}

}  // namespace
}  // namespace mj
