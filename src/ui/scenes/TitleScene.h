#pragma once
#include "ui/controllers/TitleController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the title screen.
class TitleScene : public SceneBase {
 public:
  TitleScene() : SceneBase("TitleScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<TitleController>(params); }
};

}  // namespace mj
