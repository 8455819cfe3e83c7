#pragma once
#include <array>
#include <string_view>

namespace mj {

// Kinds of the in-round task of the two-player game; the task's value is a tile id, a pattern id
// or a double count, by kind.
namespace SeatTaskId {
inline constexpr int kChow = 1;
inline constexpr int kPeng = 2;
inline constexpr int kGang = 3;
inline constexpr int kWinCard = 4;
inline constexpr int kWinPoint = 5;
inline constexpr int kDouble = 6;
}  // namespace SeatTaskId

// The range of a task's multiplier per kind; the server picks the multiplier, the client only
// carries the table.
struct SeatTaskConfigRow {
  int id;
  std::string_view name;
  int minTimes;
  int maxTimes;
};

inline constexpr std::array<SeatTaskConfigRow, 6> SeatTaskConfig{{
    {SeatTaskId::kChow, "吃某万牌", 2, 2},
    {SeatTaskId::kPeng, "碰某个牌", 2, 2},
    {SeatTaskId::kGang, "杠某个牌", 3, 3},
    {SeatTaskId::kWinCard, "胡某个牌", 3, 3},
    {SeatTaskId::kWinPoint, "胡某个牌型", 3, 4},
    {SeatTaskId::kDouble, "加倍几次", 2, 2},
}};

}  // namespace mj
