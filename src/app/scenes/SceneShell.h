#pragma once
#include <memory>
#include <string>

#include "app/SceneLink.h"
#include "app/scenes/ShellController.h"
#include "platform/engine/Scene.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"

namespace mj {

// Base of the first scene shells: runs the day check, takes the hall music and creates its
// controller when built, and plays its music when it enters. It shows its title centred on a
// coloured background, so that the window shows the program is running.
class SceneShell : public pf::Scene, public SceneLink {
 public:
  static constexpr pf::Color4B kBackgroundColor{24, 92, 70, 255};
  static constexpr float kTitleFontSize = 56;

  SceneShell(std::string sceneName, const std::string& title);

  std::shared_ptr<ControllerLink> getController() const override { return controller_; }
  std::string getMusicName() const override { return musicName_; }
  const std::string& getSceneName() const { return sceneName_; }
  const pf::LayerColorPtr& getBackground() const { return background_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }
  void onEnter() override;

 protected:
  std::shared_ptr<ShellController> controller_;

 private:
  std::string sceneName_;
  std::string musicName_;
  pf::LayerColorPtr background_;
  pf::LabelPtr titleLabel_;
};

}  // namespace mj
