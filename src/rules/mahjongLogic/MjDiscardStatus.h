#pragma once

// Bit flags on a discard; a status is the sum of its flags.
namespace mj::MjDiscardStatus {

inline constexpr int kNormal = 0;
inline constexpr int kTing = 1;
inline constexpr int kGang = 2;
inline constexpr int kBeChow = 4;
inline constexpr int kBePeng = 8;
inline constexpr int kBeGang = 16;
inline constexpr int kBeWin = 32;
inline constexpr int kChongFengJi = 64;

// Whether a status carries all bits of the flags; kNormal only matches a status of exactly 0.
inline constexpr bool hasFlag(int status, int flags) {
  return flags == kNormal ? status == kNormal : (status & flags) == flags;
}

}  // namespace mj::MjDiscardStatus
