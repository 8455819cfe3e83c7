#pragma once
#include "app/controllers/TitleController.h"
#include "app/scenes/SceneBase.h"

namespace mj {

// The scene of the title screen.
class TitleScene : public SceneBase {
 public:
  TitleScene() : SceneBase("TitleScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<TitleController>(params); }
};

}  // namespace mj
