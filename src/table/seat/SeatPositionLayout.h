#pragma once
#include <optional>
#include <vector>

namespace mj {

// Where the seats of a round sit: positions 1..n give the order of play, and each position is
// shown on the screen side (direction) seen from the own seat, which is always at the bottom.
class SeatPositionLayout {
 public:
  // The position of every seat in list order: a given position above 0 stays, an absent one
  // (0 or less) becomes the seat's 1-based place in the list.
  static std::vector<int> resolvePositions(const std::vector<int>& given);
  // The direction of a position: i = position - own + 1, wrapped once round the table; none for a
  // position that the direction list cannot place.
  static std::optional<int> directionOf(int position, int ownPosition, const std::vector<int>& directionList);
};

}  // namespace mj
