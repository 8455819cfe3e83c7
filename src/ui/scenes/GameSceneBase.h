#pragma once
#include <string>

#include "ui/controllers/GameControllerBase.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The common base of the table scenes: the table music.
class GameSceneBase : public SceneBase {
 public:
  GameSceneBase() : SceneBase("GameSceneBase") {}
  void ctor(const pf::Table& params) override {
    SceneBase::ctor(params);
    setMusicName(musicPath("paiju"));
  }

 protected:
  explicit GameSceneBase(std::string sceneName) : SceneBase(std::move(sceneName)) {}
  void initController(const pf::Table& params) override { addController<GameControllerBase>(params); }
};

}  // namespace mj
