/*
 * Sets the visited flag whenever the scene is built, even before it is shown.
 */
#include "ui/scenes/BagScene.h"

#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {

void BagScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
  VKData()[kDidEnterBag] = true;
}

}  // namespace mj
