/*
 * Records in VKData, while the scene is being set up, that the bag was entered.
 */
#include "app/scenes/BagScene.h"

#include "app/utils/LocalDataKeys.h"
#include "app/utils/VKData.h"

namespace mj {

void BagScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
  VKData()[kDidEnterBag] = true;
}

}  // namespace mj
