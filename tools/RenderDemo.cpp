// Opens the desktop window on a small table scene, to look at the window by hand (CI stays
// headless). Not part of the build; after `cmake --build --preset default`:
//   c++ -std=c++20 -O2 -Isrc -Itests tools/RenderDemo.cpp build/default/libplatform.a
//       $(pkg-config --libs sdl2 SDL2_ttf SDL2_image SDL2_mixer) -o build/default/render_demo
//   (one line)
//   build/default/render_demo [frames]     (no frame count: runs until the window closes)
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "support/TableScene.h"

int main(int argc, char** argv) {
  using namespace pf;
  const long frames = argc > 1 ? std::atol(argv[1]) : -1;
  auto window = DesktopWindow::open("mahjong", Size(1138, 640));
  if (!window) return 1;
  Director& director = Director::getInstance();
  director.setDesignSize(Size(1138, 640), ResolutionPolicy::FixedWidth);

  testsupport::TableScene table;
  auto& scene = table.scene;
  auto spinner = Sprite::create("#majiang_1_zhong.png");
  spinner->setPosition(900, 540);
  spinner->runAction(RepeatForever::create(RotateBy::create(2, 360)));
  scene->addChild(spinner);
  auto dot = DrawNode::create();
  dot->drawDot(Vec2(1000, 540), 30, Color4F{1, 0.8f, 0.2f, 1});
  scene->addChild(dot);
  director.runWithScene(scene);

  for (long i = 0; frames < 0 || i < frames; ++i) {
    if (!window->pumpEvents()) break;
    director.mainLoopStep(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return 0;
}
