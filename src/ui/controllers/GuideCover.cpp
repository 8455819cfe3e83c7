/*
 * Looks for a guide in the controller's own guide layer first and then, for table controllers
 * only, in the table's UI layer.
 */
#include "ui/controllers/GuideCover.h"
#include "ui/controllers/ControllerContext.h"

#include "ui/uikit/AppContext.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/GameUiLayerBase.h"

namespace mj {

bool GuideCover::covers(const ControllerBase* controller) {
  if (!controller) return false;
  const auto guides = controller->getGuideRootLayer();
  if (guides && guides->getGuideLayer()) return true;
  const auto* table = dynamic_cast<const GameControllerBase*>(controller);
  // Other screens fail the cast, which leaves root null and the answer false.
  const auto root = table ? table->getTableRootLayer() : nullptr;
  return root && root->getUiLayer() && root->getUiLayer()->getIsGuideShowing();
}

bool GuideCover::coversCurrent() {
  AppContext* context = app();
  const auto controller = currentController();
  // With no current controller this passes null, which covers answers with false.
  return covers(controller.get());
}

}  // namespace mj
