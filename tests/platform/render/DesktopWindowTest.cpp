#include "platform/render/DesktopWindow.h"

#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/EditBox.h"

#include <SDL.h>

#include <cstring>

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

// Typing in the window reaches the focused edit box; without a focused box keys stay the engine's.
TEST(DesktopWindowTest, TypingReachesTheFocusedEditBox) {
  Director::reset();
  auto window = DesktopWindow::open("mahjong", Size(569, 320));
  ASSERT_TRUE(window);
  auto scene = Scene::create();
  auto box = EditBox::create(Size(300, 40));
  scene->addChild(box);
  Director::getInstance().runWithScene(scene);
  Director::getInstance().mainLoopStep(1.0f / 60);
  box->openKeyboard();

  auto push = [](const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
  };
  push("麻将");
  push("x");
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&back);
  EXPECT_TRUE(window->pumpEvents());
  EXPECT_EQ(box->getText(), "麻将");

  box->closeKeyboard();
  push("y");
  EXPECT_TRUE(window->pumpEvents());
  EXPECT_EQ(box->getText(), "麻将");
  window.reset();
  Director::reset();
}

}  // namespace
}  // namespace pf
