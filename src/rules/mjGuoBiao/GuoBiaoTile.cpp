/*
 * Condenses a card into a small value, taken from a table for known ids and read from the card
 * itself otherwise.
 */
#include "rules/mjGuoBiao/GuoBiaoTile.h"

#include <array>

#include "rules/mahjongLogic/MjCardId.h"

namespace mj {

GuoBiaoTile GuoBiaoTile::read(const CardData& card) {
  GuoBiaoTile tile;
  tile.id_ = static_cast<std::int8_t>(card.getId());
  tile.type_ = static_cast<std::int8_t>(card.getType());
  tile.num_ = static_cast<std::int8_t>(card.getNum());
  // One bit per kind: a card that is both honour and wind gets 2 | 4 = 6.
  tile.kinds_ = static_cast<std::uint8_t>((card.isOrdinalCard() ? kOrdinal : 0) | (card.isHonorCard() ? kHonor : 0) |
                                          (card.isWindCard() ? kWind : 0) | (card.isDragonCard() ? kDragon : 0) |
                                          (card.isTerminalCard() ? kTerminal : 0));
  return tile;
}

GuoBiaoTile GuoBiaoTile::of(const CardData& card) {
  // Filled once, on the first call; slot 0 keeps a default tile that the range check below never
  // hands out.
  static const auto table = [] {
    std::array<GuoBiaoTile, kMaxCardId + 1> made{};
    for (int id = 1; id <= kMaxCardId; ++id) made[static_cast<std::size_t>(id)] = read(CardData(id));
    return made;
  }();
  const int id = card.getId();
  return id >= 1 && id <= kMaxCardId ? table[static_cast<std::size_t>(id)] : read(card);
}

}  // namespace mj
