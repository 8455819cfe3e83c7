/*
 * Pairs the popular and the two-player game type with the factory of the seat layer for its table,
 * in a list built anew on each call.
 */
#include "ui/views/game/mjGuoBiao/GuoBiaoVariantViews.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjGuoBiao/DaZhongSeatLayer.h"
#include "ui/views/game/mjGuoBiao/ErRenSeatLayer.h"

namespace mj {

std::vector<SeatVariantView> GuoBiaoVariantViews::getViews() {
  return {{.gameType = kGuoBiaoDaZhongGame, .createSeatLayer = seatLayerFactory<DaZhongSeatLayer>()},
          {.gameType = kGuoBiaoErRenGame, .createSeatLayer = seatLayerFactory<ErRenSeatLayer>()}};
}

}  // namespace mj
