#pragma once
#include <optional>
#include <string>

namespace mj {

class SeatData;

// Whether a table the server sent can be played: every shown hand holds a hand's 13 or 14 tiles
// with its melds, the own hand is dealt once the round is, each meld is a peng or kong of one tile
// or a chow of three in a row, and no tile is known more than four times on the whole table.
class SeatTableCheck {
 public:
  // The most copies of one tile a set holds.
  static constexpr int kCopiesOfATile = 4;

  // Why the round cannot be played; none for a sound table.
  static std::optional<std::string> refusal(const SeatData& round);
};

}  // namespace mj
