#pragma once

// Event keys of the outside analytics service. Nothing sends them; the keys are kept so that
// the names stay reserved.
namespace mj {

inline constexpr const char* kSTHallHeadClicked = "hall_1";
inline constexpr const char* kSTGameQuickClicked = "15_2";
inline constexpr const char* kSTLoadingTime = "loading_time";
inline constexpr const char* kSTFKXZBeChowWin = "15_13_4";

}  // namespace mj
