/*
 * Runs the arena team controller under its own music.
 */
#pragma once
#include "ui/controllers/ArenaTeamController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the arena team screen.
class ArenaTeamScene : public SceneBase {
 public:
  ArenaTeamScene() : SceneBase("ArenaTeamScene") {}
  void ctor(const pf::Table& params) override {
    SceneBase::ctor(params);
    // Must follow the base ctor, which sets the hall music and would overwrite this choice.
    setMusicName(musicPath("jingji"));
  }

 protected:
  void initController(const pf::Table& params) override { addController<ArenaTeamController>(params); }
};

}  // namespace mj
