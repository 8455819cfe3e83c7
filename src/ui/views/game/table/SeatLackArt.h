#pragma once
#include <optional>
#include <string>

#include "rules/mahjongLogic/MjCardId.h"

namespace mj {

// The void suits' pictures in the table action atlas; none for a value that is no void suit.
struct SeatLackArt {
  static bool isSuit(std::optional<int> suit) { return suit && *suit >= kWanType && *suit <= kTongType; }
  static std::optional<std::string> buttonBackground(std::optional<int> suit);
  static std::optional<std::string> bigSymbol(std::optional<int> suit);
  static std::optional<std::string> smallMark(std::optional<int> suit);
};

}  // namespace mj
