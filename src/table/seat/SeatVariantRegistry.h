#pragma once
#include <memory>

#include "table/seat/SeatVariant.h"

namespace mj {

// The rule variants keyed by game type. The national-standard popular (2) and two-player (1)
// games are built in; the regional variants register themselves when they load. This is the one
// place of the table engine that knows the families: the round base reaches them only through it.
class SeatVariantRegistry {
 public:
  // Registers the built-in families once (their variants and their pattern makers); every lookup
  // does it first.
  static void load();
  // The game type of a room that names none: the popular game.
  static int getDefaultGameType();
  // Adds the variant, replacing one of the same game type.
  static void registerVariant(SeatVariant variant);
  // The variant of a game type, or none.
  static const SeatVariant* find(int gameType);
  // A round model of the game type's class, or none for an unknown type.
  static std::shared_ptr<SeatData> createSeatData(int gameType, const pf::Table& seatTable);
  // Back to the built-in variants only.
  static void reset();
};

}  // namespace mj
