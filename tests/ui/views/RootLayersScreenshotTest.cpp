#include <gtest/gtest.h>

#include "ui/uikit/MarqueeBox.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/MarqueeFixture.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"

namespace {

pf::Image::Pixel at(const pf::Image& img, int x, int y) { return img.pixel(x, img.height() - 1 - y); }

// Pixels of the row band [y0, y1) between x0 and x1 that differ from the colour at (x0, y0).
int changedPixels(const pf::Image& img, int x0, int x1, int y0, int y1) {
  const pf::Image::Pixel base = at(img, x0, y0);
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += at(img, x, y) == base ? 0 : 1;
  return count;
}

using RootLayersScreenshotTest = testsupport::MarqueeFixture;

// A plain screen as a controller stacks it: content with a scrolling marquee at z 0, the loading
// indicator at z 300 and three toasts at z 400.
TEST_F(RootLayersScreenshotTest, APlainScreenWithTheMarqueeTheIndicatorAndThreeToasts) {
  auto content = mj::LayerBase::create<mj::SceneRootLayer>();
  content->addChild(pf::LayerColor::create(pf::Color4B(30, 90, 60, 255)), -1);
  auto strip = content->addMarqueeBox(0, 590, 5);
  auto loading = mj::LayerBase::create<mj::LoadingRootLayer>();
  auto toasts = mj::ToastRootLayer::create();
  scene_->addChild(content, 0);
  scene_->addChild(loading, 300);
  scene_->addChild(toasts, 400);

  marquee().addInfo("<div fontcolor=#FFD700>系统公告：</div>欢迎来到牌桌，祝您游戏愉快～");
  marquee().addInfo("第二条跑马灯消息");
  content->scrollShowMarquee();
  step(8.5f);  // the second text has entered behind the first
  ASSERT_TRUE(strip->isShowing());
  ASSERT_GE(strip->getContentNode()->getChildrenCount(), 2u);

  loading->showLoading([] {
    mj::LoadingParams params;
    params.text = "正在连接服务器...";
    params.needBlock = true;
    params.pos = pf::Vec2(569, 200);
    return params;
  }());
  toasts->addToast("第一条提示", 5);
  step(0.1f);
  toasts->addToast("第二条较长的提示信息", 5);
  step(0.1f);
  toasts->addToast("第三条", 5);
  step(0.5f);

  const pf::Image shot = testsupport::screenshot("root_layers_marquee_loading_toasts");
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  // The strip's texts show inside its window (x 160 to 1013) and are cut at its right edge.
  EXPECT_GT(changedPixels(shot, 170, 1000, 596, 616), 50);
  EXPECT_EQ(changedPixels(shot, 1016, 1136, 596, 616), 0);
  // The screen is dimmed: the content's green is darker than it was drawn.
  EXPECT_LT(at(shot, 40, 40).g, 90);
  // The toasts stand above the centre line, in the middle.
  EXPECT_GT(changedPixels(shot, 469, 669, 321, 420), 100);
}

}  // namespace
