#pragma once
#include "app/views/SceneRootLayer.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/LoadingBar.h"

namespace mj {

// The login screen's content: the screen's name on its background and the loading bar that shows
// how far the login has come. The screen takes no input.
class LoginSceneRootLayer : public SceneRootLayer {
 public:
  static constexpr float kBarWidth = 760;
  static constexpr float kBarHeight = 26;
  static constexpr float kBarY = 120;
  static constexpr const char* kBarImage = "login/loading_bar.png";

  explicit LoginSceneRootLayer(const pf::Table& params = pf::Table::object());

  // The bar moves to fraction × 100 per cent within the seconds (at once for 0 s).
  void setProgressValueTo(float fraction, float seconds);
  const pf::LoadingBarPtr& getLoadingBar() const { return loadingBar_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }

 private:
  pf::LabelPtr titleLabel_;
  pf::LayerColorPtr track_;
  pf::LoadingBarPtr loadingBar_;
};

}  // namespace mj
