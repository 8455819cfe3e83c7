/*
 * Reaches the application's controller side by casting app(), so a null at either step comes back
 * as null.
 */
#include "ui/controllers/ControllerContext.h"

#include "ui/uikit/AppContext.h"

namespace mj {

ControllerContext* controllers() { return dynamic_cast<ControllerContext*>(app()); }

std::shared_ptr<ControllerBase> currentController() {
  ControllerContext* context = controllers();
  return context ? context->getController() : nullptr;
}

}  // namespace mj
