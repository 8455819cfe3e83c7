#include "ui/scenes/TestScene.h"

#include "ui/controllers/StandInController.h"

namespace mj {

void TestScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
  StandInController::addTitle(*getController()->getSceneRootLayer(), "测试");
}

}  // namespace mj
