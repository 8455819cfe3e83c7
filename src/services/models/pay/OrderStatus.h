#pragma once

namespace mj {

// Where a pay order stands, as the pay subsystem and the pay server report it.
namespace OrderStatus {
inline constexpr int kPayFailed = 0;
inline constexpr int kPaySucceeded = 1;
inline constexpr int kCallPaySucceeded = 2;
inline constexpr int kCallPayFailed = 3;
inline constexpr int kSubmitOrderSucceeded = 4;
inline constexpr int kSubmitOrderFailed = 5;
inline constexpr int kSubmitOrderUnkown = 6;
}  // namespace OrderStatus

}  // namespace mj
