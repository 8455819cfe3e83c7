#pragma once
#include <cstddef>
#include <vector>

// Action codes of a round. The numbers also order competing claims on one discard.
namespace mj::MjAction {

inline constexpr int kUnkown = 0;
inline constexpr int kGameStart = 1;
inline constexpr int kDraw = 2;
inline constexpr int kGangDraw = 3;
inline constexpr int kDiscard = 4;
inline constexpr int kTing = 5;
inline constexpr int kChow = 6;
inline constexpr int kPeng = 7;
inline constexpr int kChowGang = 8;
inline constexpr int kMingGang = 9;
inline constexpr int kAnGang = 10;
inline constexpr int kChowWin = 11;
inline constexpr int kDrawWin = 12;
inline constexpr int kQiangGangWin = 13;
inline constexpr int kDouble = 14;
inline constexpr int kPass = 15;
inline constexpr int kDiscardGangWin = 16;
inline constexpr int kGangDrawWin = 17;
inline constexpr int kTuiShui = 18;
inline constexpr int kChaHuaZhu = 19;
inline constexpr int kChaDaJiao = 20;
inline constexpr int kHuJiaoZhuanYi = 21;
inline constexpr int kGang = 200;  // generic kong request, before the concrete kind is chosen
inline constexpr int kWin = 201;   // generic win request, before the concrete kind is chosen

// The answers to one discard that stand: a pass withdraws its seat, a larger number outranks a
// smaller one, and answers of equal number (several wins) stand together. Gives their positions.
inline std::vector<std::size_t> getStandingClaims(const std::vector<int>& answers) {
  int best = -1;
  for (int a : answers) {
    if (a != kPass && a > best) best = a;
  }
  std::vector<std::size_t> standing;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers[i] != kPass && answers[i] == best) standing.push_back(i);
  }
  return standing;
}

}  // namespace mj::MjAction
