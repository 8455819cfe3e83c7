#pragma once
#include <memory>
#include <string>
#include <vector>

namespace mj {

// What the application object needs of a scene's controller.
class ControllerLink {
 public:
  virtual ~ControllerLink() = default;
  // The controller keeps the scene history from the names of the scenes shown.
  virtual void didShowScene(const std::string& sceneName) = 0;
  virtual void popScene() = 0;
  virtual void setWillEnterController(const std::shared_ptr<ControllerLink>& next) = 0;
  // Base names of the atlas files its views loaded.
  virtual std::vector<std::string> getPlistArr() const = 0;
  virtual void addToast(const std::string& text, double seconds) = 0;
};

// What the application object needs of a scene: its controller and its music.
class SceneLink {
 public:
  virtual ~SceneLink() = default;
  virtual std::shared_ptr<ControllerLink> getController() const = 0;
  virtual std::string getMusicName() const = 0;
};

}  // namespace mj
