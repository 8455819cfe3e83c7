#pragma once
#include "ui/controllers/RoomController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the room picker.
class RoomScene : public SceneBase {
 public:
  RoomScene() : SceneBase("RoomScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<RoomController>(params); }
};

}  // namespace mj
