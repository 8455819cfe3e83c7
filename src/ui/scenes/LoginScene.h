#pragma once
#include "ui/controllers/LoginController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the login screen; it plays no music.
class LoginScene : public SceneBase {
 public:
  LoginScene() : SceneBase("LoginScene") {}
  void ctor(const pf::Table& params) override {
    SceneBase::ctor(params);
    setMusicName("");
  }

 protected:
  void initController(const pf::Table& params) override { addController<LoginController>(params); }
};

}  // namespace mj
