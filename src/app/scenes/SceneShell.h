#pragma once
#include <memory>
#include <string>

#include "app/SceneLink.h"
#include "app/scenes/ShellController.h"
#include "platform/engine/Scene.h"

namespace mj {

// Base of the first scene shells: runs the day check, takes the hall music and creates its
// controller when built, and plays its music when it enters.
class SceneShell : public pf::Scene, public SceneLink {
 public:
  explicit SceneShell(std::string sceneName);

  std::shared_ptr<ControllerLink> getController() const override { return controller_; }
  std::string getMusicName() const override { return musicName_; }
  const std::string& getSceneName() const { return sceneName_; }
  void onEnter() override;

 protected:
  std::shared_ptr<ShellController> controller_;

 private:
  std::string sceneName_;
  std::string musicName_;
};

}  // namespace mj
