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
  // The guide layer shown now, none when no step shows.
  const pf::NodePtr& getGuideLayer() const { return guideLayer_; }
  void setGuideLayer(const pf::NodePtr& layer) { guideLayer_ = layer; }
  // Takes the tutorial step shown now off the screen.
  virtual void removeGuideLayer() {
    if (!guideLayer_) return;
    guideLayer_->removeFromParent();
    guideLayer_ = nullptr;
  }

 private:
  TargetRef controller_;
  pf::NodePtr guideLayer_;
};

}  // namespace mj
