#include "devtools/TestScene.h"

#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AppContext.h"
#include "devtools/TestEnterNode.h"
#include "devtools/TestMenuLayer.h"

namespace mj {

// The menu is the scene's only content: closing it (its button or the back key) leaves for the
// home screen.
void TestScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
  auto layer = getController()->getTestRootLayer();
  auto menu = layer ? TestEnterNode::showTestMenu(*layer) : nullptr;
  if (menu) {
    menu->setHiddenListener([](TestMenuLayer&) {
      if (AppContext* context = app()) context->enterScene("HomeScene");
    });
  }
}

}  // namespace mj
