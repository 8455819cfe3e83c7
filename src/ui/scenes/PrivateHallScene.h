#pragma once
#include "ui/controllers/PrivateHallController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the private-room hall.
class PrivateHallScene : public SceneBase {
 public:
  PrivateHallScene() : SceneBase("PrivateHallScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<PrivateHallController>(params); }
};

}  // namespace mj
