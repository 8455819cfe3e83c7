#pragma once
#include "ui/controllers/GainController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the award screen.
class GainScene : public SceneBase {
 public:
  GainScene() : SceneBase("GainScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<GainController>(params); }
};

}  // namespace mj
