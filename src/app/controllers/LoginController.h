#pragma once
#include "app/controllers/StandInController.h"

namespace mj {

// The controller of the login screen, standing in until that screen is built.
class LoginController : public StandInController {
 public:
  LoginController() : StandInController("LoginController", "登录") {}
};

}  // namespace mj
