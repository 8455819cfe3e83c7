#include "platform/render/DesktopWindow.h"

#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SdlRenderer.h"

namespace pf {
namespace {

// CTest runs with SDL's dummy video driver, which still gives a window with a software surface.
TEST(DesktopWindowTest, WindowTakesTheDirectorsFrames) {
  Director::reset();
  auto window = DesktopWindow::open("mahjong", Size(569, 320));
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->renderer().isWindow());
  EXPECT_EQ(Director::getInstance().getFrameSize(), Size(569, 320));
  Director::getInstance().setDesignSize(Size(1138, 640), ResolutionPolicy::FixedWidth);
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(200, 10, 10, 255)));
  Director::getInstance().runWithScene(scene);
  EXPECT_TRUE(window->pumpEvents());
  Director::getInstance().mainLoopStep(1.0f / 60);
  EXPECT_EQ(window->renderer().drawCalls(), 1);
  EXPECT_FLOAT_EQ(window->renderer().getScale(), 0.5f);
  window.reset();
  Director::getInstance().mainLoopStep(1.0f / 60);  // the hook went with the window
  Director::reset();
}

}  // namespace
}  // namespace pf
