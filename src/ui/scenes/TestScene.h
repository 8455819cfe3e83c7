#pragma once
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the developer test menu, run by a plain controller. Until the menu is built it shows
// its name.
class TestScene : public SceneBase {
 public:
  TestScene() : SceneBase("TestScene") {}
  void ctor(const pf::Table& params) override;
};

}  // namespace mj
