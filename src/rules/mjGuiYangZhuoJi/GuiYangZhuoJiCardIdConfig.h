#pragma once
#include <array>

namespace mj {

// The tiles of the Guiyang game: the three suits only, characters 1 to dots 9.
inline constexpr std::array<int, 27> GuiYangZhuoJiCardIdConfig = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                                  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                                  19, 20, 21, 22, 23, 24, 25, 26, 27};

}  // namespace mj
