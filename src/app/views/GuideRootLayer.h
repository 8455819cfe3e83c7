#pragma once
#include "app/uikit/LayerBase.h"

namespace mj {

// The tutorial overlay of a screen, above the dialogs. Still empty: the tutorial steps come with the
// guide.
class GuideRootLayer : public LayerBase {
 public:
  explicit GuideRootLayer(const pf::Table& params = pf::Table::object()) : LayerBase(params) {}

  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }
  // Takes the tutorial step off the screen; there is none yet.
  virtual void removeGuideLayer() {}

 private:
  TargetRef controller_;
};

}  // namespace mj
