#pragma once
#include "ui/controllers/StoreController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the store.
class StoreScene : public SceneBase {
 public:
  StoreScene() : SceneBase("StoreScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<StoreController>(params); }
};

}  // namespace mj
