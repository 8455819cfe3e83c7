#pragma once
#include "app/scenes/SceneBase.h"

namespace mj {

// The scene of the channel authorization, run by a plain controller; `mode` is 1 when guest play is
// open, else 0. Until its own screen is built it shows its name.
class AuthorizeScene : public SceneBase {
 public:
  AuthorizeScene() : SceneBase("AuthorizeScene") {}
  void ctor(const pf::Table& params) override;
  int getMode() const { return mode_; }

 private:
  int mode_ = 0;
};

}  // namespace mj
