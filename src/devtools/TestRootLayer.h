#pragma once
#include "platform/render/LayerColor.h"
#include "platform/ui/Text.h"
#include "ui/uikit/LayerBase.h"

namespace mj {

// The developer layer of developer builds, under the dialogs: the developer entry button, which
// carries the version line and opens the test menu.
class TestRootLayer : public LayerBase {
 public:
  explicit TestRootLayer(const pf::Table& params = pf::Table::object());

  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }
  // The version line on the entry button.
  pf::TextPtr getVersionLabel() const;

  // Layout guides for the tools: a white line one point high across the whole screen, and one one
  // point wide from bottom to top, both at the origin. The layer itself places neither.
  static pf::LayerColorPtr getHLine();
  static pf::LayerColorPtr getVLine();

 private:
  TargetRef controller_;
};

}  // namespace mj
