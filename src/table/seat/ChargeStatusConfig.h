#pragma once

// A seat's money state. A seat that is not in kInit takes no part in play: it ignores applied
// actions, offers nothing and cannot win.
namespace mj::ChargeStatus {

inline constexpr int kInit = 0;
inline constexpr int kCharge = 1;  // out of gold in a running settlement: must top up or give up
inline constexpr int kGiveUp = 2;  // confirmed the loss; out of the round
inline constexpr int kWinEnd = 3;  // won and left the round, where a win ends a seat's play

}  // namespace mj::ChargeStatus
