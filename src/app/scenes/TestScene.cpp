#include "app/scenes/TestScene.h"

#include "app/controllers/StandInController.h"

namespace mj {

void TestScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
  StandInController::addTitle(*getController()->getSceneRootLayer(), "测试");
}

}  // namespace mj
