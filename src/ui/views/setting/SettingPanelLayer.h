#pragma once
#include "ui/uikit/LayerBase.h"

namespace mj {

// A page of the settings window: the brown panel background of the given size, hidden until the
// window shows it.
class SettingPanelLayer : public LayerBase {
 public:
  static constexpr float kWidth = 660;
  static constexpr float kHeight = 460;
  static constexpr const char* kBackground = "res/image/alert/alert_frame_04.png";

  // Params: size ({width, height}).
  explicit SettingPanelLayer(const pf::Table& params = pf::Table::object());

  virtual void showPanel() { setVisible(true); }
  virtual void hidePanel() { setVisible(false); }

 protected:
  // Adds the background; subclasses call it first when they build.
  void addBackground();
};

}  // namespace mj
