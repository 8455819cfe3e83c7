#pragma once
#include <memory>

#include "ui/uikit/ViewTarget.h"

namespace mj {

class AlertRootLayer;
class GuideRootLayer;
class LoadingRootLayer;
class ToastRootLayer;

// What a screen's root layers ask of the controller that owns them: its other root layers, so
// that any view of the screen reaches the dialog stack, the guide, the indicator and the toasts.
class RootLayerHost : public virtual ViewTarget {
 public:
  virtual std::shared_ptr<AlertRootLayer> getAlertRootLayer() const = 0;
  virtual std::shared_ptr<GuideRootLayer> getGuideRootLayer() const = 0;
  virtual std::shared_ptr<LoadingRootLayer> getLoadingRootLayer() const = 0;
  virtual std::shared_ptr<ToastRootLayer> getToastRootLayer() const = 0;
};

}  // namespace mj
