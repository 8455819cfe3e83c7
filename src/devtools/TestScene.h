#pragma once
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the developer test menu, run by a plain controller: the menu opens as soon as the
// scene is built, and closing it goes to the home screen.
class TestScene : public SceneBase {
 public:
  TestScene() : SceneBase("TestScene") {}
  void ctor(const pf::Table& params) override;
};

}  // namespace mj
