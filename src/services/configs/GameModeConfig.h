#pragma once

// Game modes; there is no mode 3.
namespace mj {

inline constexpr int kGameSingleMode = 1;
inline constexpr int kGameOnlineMode = 2;
inline constexpr int kGamePrivateMode = 4;
inline constexpr int kGameArenaMode = 5;

}  // namespace mj
