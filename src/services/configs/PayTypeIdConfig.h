#pragma once

namespace mj {

// The pay types by id. The ids are powers of two but are used as plain ids, never combined; 32, 64
// and 128 are the test types of developer builds.
namespace PayType {
inline constexpr int kSms = 1;
inline constexpr int kAlipay = 2;
inline constexpr int kWeixinPay = 4;
inline constexpr int kBankPay = 8;
inline constexpr int kOtherPay = 16;
inline constexpr int kTestSuccess = 32;
inline constexpr int kTestFail = 64;
inline constexpr int kTestUnknown = 128;
}  // namespace PayType

// The top of the pay-error score; from it on, phone-bill payment is not recommended.
inline constexpr int kMaxPayErrorScore = 5;

}  // namespace mj
