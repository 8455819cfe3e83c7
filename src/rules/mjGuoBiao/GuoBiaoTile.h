#pragma once
#include <cstdint>

#include "rules/mahjongLogic/CardData.h"

namespace mj {

// A tile as the scoring patterns read it: its id, type and number and the kinds it belongs to, as
// a plain value. Tiles of one id are equal for every rule, so one value per id serves all hands.
class GuoBiaoTile {
 public:
  GuoBiaoTile() = default;
  // The value of the tile's id (the tile's own answers for an id outside the tile table).
  static GuoBiaoTile of(const CardData& card);

  int getId() const { return id_; }
  int getType() const { return type_; }
  int getNum() const { return num_; }
  bool isOrdinalCard() const { return kinds_ & kOrdinal; }
  bool isHonorCard() const { return kinds_ & kHonor; }
  bool isWindCard() const { return kinds_ & kWind; }
  bool isDragonCard() const { return kinds_ & kDragon; }
  bool isTerminalCard() const { return kinds_ & kTerminal; }

 private:
  enum Kind : std::uint8_t { kOrdinal = 1, kHonor = 2, kWind = 4, kDragon = 8, kTerminal = 16 };
  static GuoBiaoTile read(const CardData& card);

  std::int8_t id_ = 0;
  std::int8_t type_ = 0;
  std::int8_t num_ = 0;
  std::uint8_t kinds_ = 0;
};

}  // namespace mj
