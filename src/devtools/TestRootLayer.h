#pragma once
#include "platform/render/LayerColor.h"
#include "platform/ui/Text.h"
#include "ui/uikit/LayerBase.h"

namespace mj {

// The developer layer of developer builds, under the dialogs: the version line at the top centre,
// where large dialogs have their titles, so that a dialog covers it. The line keeps to the top
// edge, above the screens' own centred titles. Above it stands the developer entry button, which
// opens the test menu.
class TestRootLayer : public LayerBase {
 public:
  static constexpr const char* kVersionFormat = "版本：%s";
  static constexpr float kVersionSize = 18;
  static constexpr float kVersionBelowTop = 11;

  explicit TestRootLayer(const pf::Table& params = pf::Table::object());

  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }
  const pf::TextPtr& getVersionLabel() const { return versionLabel_; }

  // Layout guides for the tools: a white line one point high across the whole screen, and one one
  // point wide from bottom to top, both at the origin. The layer itself places neither.
  static pf::LayerColorPtr getHLine();
  static pf::LayerColorPtr getVLine();

 private:
  void addVersionLine();

  TargetRef controller_;
  pf::TextPtr versionLabel_;
};

}  // namespace mj
