/*
 * Describes the game to the table as a single entry: its game type, a factory for its seat layer
 * and the kong tip switch.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiVariantViews.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLayer.h"

namespace mj {

std::vector<SeatVariantView> GuiYangZhuoJiVariantViews::getViews() {
  return {{.gameType = kGuiYangZhuoJiGame,
           .createSeatLayer = seatLayerFactory<GuiYangZhuoJiSeatLayer>(),
           .kongShowsTutorialTip = true}};
}

}  // namespace mj
