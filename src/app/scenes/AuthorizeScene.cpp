/*
 * Reads the authorization mode and puts a title on the controller's root layer.
 */
#include "app/scenes/AuthorizeScene.h"

#include "app/controllers/StandInController.h"

namespace mj {

void AuthorizeScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
  // Only an integer is accepted; a text such as "1" leaves the mode at 0.
  if (params.is_object() && params.contains("mode") && params["mode"].is_number_integer()) {
    mode_ = params["mode"].get<int>();
  }
  StandInController::addTitle(*getController()->getSceneRootLayer(), "账号授权");
}

}  // namespace mj
