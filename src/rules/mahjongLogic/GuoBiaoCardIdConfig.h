#pragma once
#include <array>

namespace mj {

// Every tile kind of the national-standard rules: the three suits and the seven honours, no
// flowers.
inline constexpr std::array<int, 34> GuoBiaoCardIdConfig = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};

}  // namespace mj
