/*
 * Runs the arena home controller under its own music.
 */
#pragma once
#include "ui/controllers/ArenaHomeController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the arena home screen.
class ArenaHomeScene : public SceneBase {
 public:
  ArenaHomeScene() : SceneBase("ArenaHomeScene") {}
  void ctor(const pf::Table& params) override {
    SceneBase::ctor(params);
    // Must follow the base ctor, which sets the hall music and would overwrite this choice.
    setMusicName(musicPath("jingji"));
  }

 protected:
  void initController(const pf::Table& params) override { addController<ArenaHomeController>(params); }
};

}  // namespace mj
