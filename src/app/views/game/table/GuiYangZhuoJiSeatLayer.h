#pragma once
#include "app/models/seat/mahjongLogic/MjGameType.h"
#include "app/views/game/table/GameSeatLayerBase.h"

namespace mj {

// Stand-in for the Guiyang seat layer: so far it only draws the four sides with the Guiyang tile
// views; the chicken catch, the end-of-round chicken marks and the Guiyang settlement screen come
// with the full layer, which replaces this one in place.
class GuiYangZhuoJiSeatLayer : public GameSeatLayerBase {
 public:
  using GameSeatLayerBase::GameSeatLayerBase;
  std::optional<int> getGameType() const override { return kGuiYangZhuoJiGame; }

 protected:
  std::shared_ptr<PlayerCardsNodeBase> newPlayerCardsNode(int direction) override;
};

}  // namespace mj
