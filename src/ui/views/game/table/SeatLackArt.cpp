/*
 * Turns a void suit into the frame name of its button background, large symbol or small mark; each
 * lookup gives nothing for an absent or out-of-range suit.
 */
#include "ui/views/game/table/SeatLackArt.h"

#include <array>

namespace mj {
namespace {

// The names must stand in suit order, since kWanType itself gives index 0. The isSuit check comes
// first because it also rules out an empty optional.
std::optional<std::string> pick(std::optional<int> suit, const std::array<const char*, 3>& names) {
  if (!SeatLackArt::isSuit(suit)) return std::nullopt;
  return std::string(names[*suit - kWanType]);
}

}  // namespace

std::optional<std::string> SeatLackArt::buttonBackground(std::optional<int> suit) {
  return pick(suit, {"#table_action_btn_red.png", "#table_action_btn_green.png", "#table_action_btn_yellow.png"});
}

std::optional<std::string> SeatLackArt::bigSymbol(std::optional<int> suit) {
  return pick(suit, {"#table_action_btn_wan.png", "#table_action_btn_tiao.png", "#table_action_btn_tong.png"});
}

std::optional<std::string> SeatLackArt::smallMark(std::optional<int> suit) {
  return pick(suit, {"#table_action_s_wan.png", "#table_action_s_tiao.png", "#table_action_s_tong.png"});
}

}  // namespace mj
