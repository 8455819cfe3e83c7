#pragma once

namespace mj {

// Stacking orders of the table's shared layers on the root layer: the seat layer's pictures
// interleave with the overlay's (seat bottom < ui bottom < seat middle < ui middle < seat top < ui top).
inline constexpr int kGameSeatZorderBottom = 10;
inline constexpr int kGameUiZorderBottom = 20;
inline constexpr int kGameSeatZorderMiddle = 30;
inline constexpr int kGameUiZorderMiddle = 40;
inline constexpr int kGameSeatZorderTop = 50;
inline constexpr int kGameUiZorderTop = 60;

}  // namespace mj
