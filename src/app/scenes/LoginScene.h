#pragma once
#include "app/scenes/SceneShell.h"

namespace mj {

// Shell of the login scene; the login flow lands with the scenes subsystem.
class LoginScene : public SceneShell {
 public:
  LoginScene() : SceneShell("LoginScene", "登录") {}
};

}  // namespace mj
