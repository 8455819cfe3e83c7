#pragma once
#include <memory>

#include "app/views/game/table/GameSingleStartMenuNode.h"
#include "app/views/game/table/GameUiLayerBase.h"

namespace mj {

// Stand-in: the overlay of the single-play table, for now the base overlay with the single-play
// start menu (start alone).
class GameSingleUiLayer : public GameUiLayerBase {
 public:
  using GameUiLayerBase::GameUiLayerBase;

 protected:
  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override {
    return GameStartMenuNode::create<GameSingleStartMenuNode>();
  }
};

}  // namespace mj
