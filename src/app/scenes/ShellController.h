#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/SceneLink.h"

namespace mj {

// Stand-in controller of the first scene shells: makes itself the current controller, keeps the
// scene history shared by all controllers and goes back through it.
class ShellController : public ControllerLink {
 public:
  static std::shared_ptr<ShellController> create();

  void didShowScene(const std::string& sceneName) override;
  void popScene() override;
  void setWillEnterController(const std::shared_ptr<ControllerLink>& next) override { next_ = next; }
  std::vector<std::string> getPlistArr() const override { return {}; }
  void addToast(const std::string& text, double seconds) override;

  static std::vector<std::string>& getSceneHistory();

 private:
  std::weak_ptr<ControllerLink> next_;
};

}  // namespace mj
