#pragma once
#include "ui/controllers/BagController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the bag. Entering it marks the bag as visited in the local settings (stored with
// their next save).
class BagScene : public SceneBase {
 public:
  BagScene() : SceneBase("BagScene") {}
  void ctor(const pf::Table& params) override;

 protected:
  void initController(const pf::Table& params) override { addController<BagController>(params); }
};

}  // namespace mj
