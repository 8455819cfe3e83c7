#pragma once
#include <memory>

#include "ui/views/SceneRootLayer.h"
#include "ui/views/login/LoadingBackgroundMediator.h"

namespace mj {

// The login screen's content: the loading background of the login layout, whose bar shows how far
// the login has come. The screen takes no input.
class LoginSceneRootLayer : public SceneRootLayer {
 public:
  static constexpr const char* kLayout = "ccs/app/login/scene_login";
  static constexpr const char* kBackgroundNode = "layer_loading_bg";

  explicit LoginSceneRootLayer(const pf::Table& params = pf::Table::object());

  // The bar moves to fraction × 100 per cent within the seconds.
  void setProgressValueTo(float fraction, float seconds);
  // Loads the login layout at the screen's size; none when the file is missing.
  pf::NodePtr newSceneLayout();

  const pf::NodePtr& getLayout() const { return layout_; }
  // None when the layout could not be loaded.
  LoadingBackgroundMediator* getLoadingBackground() const { return background_.get(); }

 private:
  pf::NodePtr layout_;
  std::unique_ptr<LoadingBackgroundMediator> background_;
};

}  // namespace mj
