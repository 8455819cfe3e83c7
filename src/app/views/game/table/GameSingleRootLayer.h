#pragma once
#include "app/views/game/table/GameRootLayerBase.h"

namespace mj {

// The root layer of the single-play table: the table base with the single-play mode manager.
class GameSingleRootLayer : public GameRootLayerBase {
 public:
  using GameRootLayerBase::GameRootLayerBase;
};

}  // namespace mj
