#pragma once
#include <string>
#include <vector>

#include "ui/controllers/components/ControllerComponent.h"

namespace mj {

// The history of screens that going back walks through. One history serves the whole program: it
// outlives scenes and controllers. A name occurs at most once; once the home screen has been shown
// it is the first entry until the history is cleared.
class SceneProtocal : public ControllerComponent {
 public:
  SceneProtocal() : ControllerComponent("SceneProtocal") {}

  // Every scene switch reports the entered scene's name here.
  virtual void didShowScene(const std::string& sceneName);
  virtual bool isDidShowScene(const std::string& sceneName) const;
  // Enters the screen before the current one, else the home screen, with {isPopScene = true}. The
  // switch reports the entered name, which cuts the history back to it.
  virtual void popScene();
  virtual void clearAllScene();

  static const std::vector<std::string>& getSceneHistory();
  // Back to the empty history of a program start.
  static void reset();
};

}  // namespace mj
