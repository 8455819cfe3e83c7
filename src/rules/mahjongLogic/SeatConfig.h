#pragma once
#include <string_view>

// Names of the four sides of the table, shared by the table views.
namespace mj::SeatConfig {

inline constexpr std::string_view kBottomDirection = "BOTTOM";
inline constexpr std::string_view kLeftDirection = "LEFT";
inline constexpr std::string_view kRightDirection = "RIGHT";
inline constexpr std::string_view kTopDirection = "TOP";

}  // namespace mj::SeatConfig
