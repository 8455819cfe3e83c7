#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ui/views/game/table/GameSeatLayerBase.h"

namespace mj {

class GameManagerBase;

// What the table views of one rule variant choose by its game type: the seat layer, and the
// family's marks on the shared views.
struct SeatVariantView {
  using SeatLayerFactory = std::function<std::shared_ptr<GameSeatLayerBase>(
      pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager, std::string settleCellName)>;

  int gameType = 0;
  // The variant's seat layer on the table's root layer.
  SeatLayerFactory createSeatLayer;
  // The table shows the button that opens the running settlement.
  bool hasRealTimeSettleButton = false;
  // Claimed and concealed kongs sound as wind and rain.
  bool kongsSoundAsWindAndRain = false;
  // A kong among the claim offers points to its tutorial tip.
  bool kongShowsTutorialTip = false;
};

// The factory of the seat layer class Layer, built and laid out as GameSeatLayerBase::createFor does.
template <class Layer>
SeatVariantView::SeatLayerFactory seatLayerFactory() {
  return [](pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager, std::string settleCellName) {
    return std::shared_ptr<GameSeatLayerBase>(
        GameSeatLayerBase::createFor<Layer>(rootLayer, std::move(gameManager), std::move(settleCellName)));
  };
}

}  // namespace mj
