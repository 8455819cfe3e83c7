#pragma once
#include "rules/mahjongLogic/SeatConfig.h"

// Display states of a tile view at the table. Each side owns a block of 16 ids (top 1-16, bottom
// 17-32, left 33-48, right 49-64): the standing tile, the fallen hidden and fallen shown tile, then
// the discards (C1 ... C7 are the seven screen columns of a top or bottom discard row, C1 leftmost).
namespace mj::MjConfig {

inline constexpr int kTopHandStandHideState = 1;
inline constexpr int kTopHandFallHideState = 2;
inline constexpr int kTopHandFallShowState = 3;
inline constexpr int kTopOutFallShowC1State = 4;
inline constexpr int kTopOutFallShowC2State = 5;
inline constexpr int kTopOutFallShowC3State = 6;
inline constexpr int kTopOutFallShowC4State = 7;
inline constexpr int kTopOutFallShowC5State = 8;
inline constexpr int kTopOutFallShowC6State = 9;
inline constexpr int kTopOutFallShowC7State = 10;

inline constexpr int kBottomHandStandShowState = 17;
inline constexpr int kBottomHandFallHideState = 18;
inline constexpr int kBottomHandFallShowState = 19;
inline constexpr int kBottomOutFallShowC1State = 20;
inline constexpr int kBottomOutFallShowC2State = 21;
inline constexpr int kBottomOutFallShowC3State = 22;
inline constexpr int kBottomOutFallShowC4State = 23;
inline constexpr int kBottomOutFallShowC5State = 24;
inline constexpr int kBottomOutFallShowC6State = 25;
inline constexpr int kBottomOutFallShowC7State = 26;

inline constexpr int kLeftHandStandHideState = 33;
inline constexpr int kLeftHandFallHideState = 34;
inline constexpr int kLeftHandFallShowState = 35;
inline constexpr int kLeftOutFallShowState = 36;

inline constexpr int kRightHandStandHideState = 49;
inline constexpr int kRightHandFallHideState = 50;
inline constexpr int kRightHandFallShowState = 51;
inline constexpr int kRightOutFallShowState = 52;

using SeatConfig::kBottomDirection;
using SeatConfig::kLeftDirection;
using SeatConfig::kRightDirection;
using SeatConfig::kTopDirection;

}  // namespace mj::MjConfig
