/*
 * Tells whether a guide hides a screen's dialogs, asking for the step guide first and then for a
 * guide of the screen's own.
 */
#include "ui/views/guide/GuideCover.h"

#include "ui/uikit/AppContext.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/RootLayerHost.h"

namespace mj {

bool GuideCover::covers(const ViewTarget* screen) {
  if (!screen) return false;
  if (const auto* host = dynamic_cast<const RootLayerHost*>(screen)) {
    const auto guides = host->getGuideRootLayer();
    if (guides && guides->getGuideLayer()) return true;
  }
  const auto* own = dynamic_cast<const OwnGuideScreen*>(screen);
  return own && own->isOwnGuideShowing();
}

bool GuideCover::coversCurrent() {
  AppContext* context = app();
  // No context, or one without a screen, counts as uncovered.
  return context && covers(context->getScreen().get());
}

}  // namespace mj
