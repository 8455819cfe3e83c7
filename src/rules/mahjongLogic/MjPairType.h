#pragma once
#include "rules/mahjongLogic/MjAction.h"

// Kinds of groups: the five meld kinds share the action numbers, the hand-analysis kinds have their
// own.
namespace mj::MjPairType {

inline constexpr int kChow = MjAction::kChow;
inline constexpr int kPeng = MjAction::kPeng;
inline constexpr int kChowGang = MjAction::kChowGang;  // kong on a claimed discard
inline constexpr int kMingGang = MjAction::kMingGang;  // fourth tile added to an own pung
inline constexpr int kAnGang = MjAction::kAnGang;      // concealed kong
inline constexpr int kShunzi = 100;
inline constexpr int kAnKe = 101;
inline constexpr int kJiang = 102;
inline constexpr int kKnittedStraight = 103;

}  // namespace mj::MjPairType
