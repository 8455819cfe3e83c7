#pragma once
#include "ui/controllers/ChooseMjModeController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the variant chooser.
class ChooseMjModeScene : public SceneBase {
 public:
  ChooseMjModeScene() : SceneBase("ChooseMjModeScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<ChooseMjModeController>(params); }
};

}  // namespace mj
