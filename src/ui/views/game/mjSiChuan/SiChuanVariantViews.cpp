/*
 * Builds the list of view descriptions for three game types, pairing each type with the factory of
 * its own seat layer. The shared flags are set in one helper, so the entries differ in type and
 * layer only.
 */
#include "ui/views/game/mjSiChuan/SiChuanVariantViews.h"

#include <utility>

#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSeatLayer.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeSeatLayer.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSeatLayer.h"

namespace mj {

namespace {

SeatVariantView sichuanView(int gameType, SeatVariantView::SeatLayerFactory createSeatLayer) {
  // Designated initialisers must follow the order in which SeatVariantView declares its fields.
  return {.gameType = gameType,
          .createSeatLayer = std::move(createSeatLayer),
          .hasRealTimeSettleButton = true,
          .kongsSoundAsWindAndRain = true};
}

}  // namespace

std::vector<SeatVariantView> SiChuanVariantViews::getViews() {
  return {sichuanView(kSiChuanXueLiuGame, seatLayerFactory<XueLiuChengHeSeatLayer>()),
          sichuanView(kSiChuanFengKuangGame, seatLayerFactory<FengKuangXueZhanSeatLayer>()),
          sichuanView(kSiChuanXueZhanGame, seatLayerFactory<XueZhanDaoDiSeatLayer>())};
}

}  // namespace mj
