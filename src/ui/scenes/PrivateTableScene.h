/*
 * Runs the private table controller under the table music.
 */
#pragma once
#include "ui/controllers/PrivateTableController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the private-room table.
class PrivateTableScene : public SceneBase {
 public:
  PrivateTableScene() : SceneBase("PrivateTableScene") {}
  void ctor(const pf::Table& params) override {
    SceneBase::ctor(params);
    // Must follow the base ctor, which sets the hall music and would overwrite this choice.
    setMusicName(musicPath("paiju"));
  }

 protected:
  void initController(const pf::Table& params) override { addController<PrivateTableController>(params); }
};

}  // namespace mj
