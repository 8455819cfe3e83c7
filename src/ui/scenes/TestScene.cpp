#include "ui/scenes/TestScene.h"

#include "ui/controllers/ControllerBase.h"
#if !MJ_IS_RELEASE
#include "ui/views/test/TestEnterNode.h"
#endif

namespace mj {

void TestScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
#if !MJ_IS_RELEASE
  if (auto layer = getController()->getTestRootLayer()) TestEnterNode::showTestMenu(*layer);
#endif
}

}  // namespace mj
