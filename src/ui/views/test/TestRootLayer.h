#pragma once
#include "ui/uikit/LayerBase.h"

namespace mj {

// The developer layer of developer builds. Still empty: the developer entry button and its test
// menu come with the developer tools.
class TestRootLayer : public LayerBase {
 public:
  explicit TestRootLayer(const pf::Table& params = pf::Table::object()) : LayerBase(params) {}

  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }

 private:
  TargetRef controller_;
};

}  // namespace mj
