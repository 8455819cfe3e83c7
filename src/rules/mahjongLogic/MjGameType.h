#pragma once

// Rule variants, numbered by game type.
namespace mj {

inline constexpr int kGuoBiaoErRenGame = 1;      // national-standard two-player
inline constexpr int kGuoBiaoDaZhongGame = 2;    // national-standard popular
inline constexpr int kSiChuanXueLiuGame = 3;     // Sichuan blood-flowing
inline constexpr int kSiChuanFengKuangGame = 4;  // Sichuan crazy blood battle
inline constexpr int kGuiYangZhuoJiGame = 5;     // Guiyang catch-the-chicken
inline constexpr int kSiChuanXueZhanGame = 6;    // Sichuan blood battle

}  // namespace mj
