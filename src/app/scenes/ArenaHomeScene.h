/*
 * Sets up the arena home screen: the base ctor() runs first, then the scene picks its own music,
 * and initController() supplies an ArenaHomeController.
 */
#pragma once
#include "app/controllers/ArenaHomeController.h"
#include "app/scenes/SceneBase.h"

namespace mj {

// The scene of the arena home screen.
class ArenaHomeScene : public SceneBase {
 public:
  ArenaHomeScene() : SceneBase("ArenaHomeScene") {}
  void ctor(const pf::Table& params) override {
    SceneBase::ctor(params);
    setMusicName(musicPath("jingji"));
  }

 protected:
  void initController(const pf::Table& params) override { addController<ArenaHomeController>(params); }
};

}  // namespace mj
