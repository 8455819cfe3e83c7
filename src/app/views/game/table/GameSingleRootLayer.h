#pragma once
#include "app/views/game/table/GameRootLayerBase.h"
#include "app/views/game/table/GameSingleUiLayer.h"

namespace mj {

// The root layer of the single-play table: the table base with the single-play mode manager.
class GameSingleRootLayer : public GameRootLayerBase {
 public:
  using GameRootLayerBase::GameRootLayerBase;

 protected:
  std::shared_ptr<GameUiLayerBase> newUiLayer() override {
    return GameUiLayerBase::createFor<GameSingleUiLayer>(*this, getGameManager());
  }
};

}  // namespace mj
