#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/views/game/SeatVariantView.h"

namespace mj {

// The table views of the rule variants keyed by game type, beside the variants' round models
// (SeatVariantRegistry). Each family registers its views once; this is the one place of the views
// that knows the families: the shared table views reach them only through it.
class SeatVariantViewRegistry {
 public:
  // Adds the views, replacing those of the same game type.
  static void registerView(SeatVariantView view);
  // The views of a game type, or none (no type, or a type without views of its own).
  static const SeatVariantView* find(std::optional<int> gameType);
  // The game type's seat layer, or none for a type without one: the table then uses the base layer.
  static std::shared_ptr<GameSeatLayerBase> createSeatLayer(std::optional<int> gameType, pf::Node& rootLayer,
                                                            std::shared_ptr<GameManagerBase> gameManager,
                                                            std::string settleCellName);
  // Back to the families' views only.
  static void reset();
};

}  // namespace mj
