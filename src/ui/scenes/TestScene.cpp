#include "ui/scenes/TestScene.h"

#include "ui/controllers/ControllerBase.h"
#if !MJ_IS_RELEASE
#include "ui/uikit/AppContext.h"
#include "ui/views/test/TestEnterNode.h"
#include "ui/views/test/TestMenuLayer.h"
#endif

namespace mj {

// The menu is the scene's only content: closing it (its button or the back key) leaves for the
// home screen.
void TestScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
#if !MJ_IS_RELEASE
  auto layer = getController()->getTestRootLayer();
  auto menu = layer ? TestEnterNode::showTestMenu(*layer) : nullptr;
  if (menu) {
    menu->setHiddenListener([](TestMenuLayer&) {
      if (AppContext* context = app()) context->enterScene("HomeScene");
    });
  }
#endif
}

}  // namespace mj
