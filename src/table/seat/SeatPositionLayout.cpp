/*
 * Fills in missing seat positions and turns a position into a screen direction relative to the own
 * seat.
 */
#include "table/seat/SeatPositionLayout.h"

namespace mj {

std::vector<int> SeatPositionLayout::resolvePositions(const std::vector<int>& given) {
  std::vector<int> positions;
  positions.reserve(given.size());
  for (std::size_t i = 0; i < given.size(); ++i) {
    positions.push_back(given[i] > 0 ? given[i] : static_cast<int>(i) + 1);
  }
  return positions;
}

std::optional<int> SeatPositionLayout::directionOf(int position, int ownPosition,
                                                   const std::vector<int>& directionList) {
  const int count = static_cast<int>(directionList.size());
  // With four directions, own position 3 and position 1, i is -1, wraps to 3 and picks the third
  // entry.
  int i = position - ownPosition + 1;
  if (i <= 0) i += count;
  if (i < 1 || i > count) return std::nullopt;
  return directionList[static_cast<std::size_t>(i - 1)];
}

}  // namespace mj
