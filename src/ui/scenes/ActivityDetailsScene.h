#pragma once
#include "ui/controllers/ActivityDetailsController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the activity details screen.
class ActivityDetailsScene : public SceneBase {
 public:
  ActivityDetailsScene() : SceneBase("ActivityDetailsScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<ActivityDetailsController>(params); }
};

}  // namespace mj
