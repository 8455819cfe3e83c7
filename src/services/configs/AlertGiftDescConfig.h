#pragma once

// The gift-note templates of the pay dialogs, keyed by which notes are present: "a11" both the gift
// and the first-purchase note, "a10" the gift note only, "a01" the first-purchase note only.
namespace mj::AlertGiftDescConfig {

inline constexpr const char* a11 = ",并赠送#giftItemStr#,首次购买额外赠送#firstItemStr#";
inline constexpr const char* a10 = ",并赠送#giftItemStr#";
inline constexpr const char* a01 = ",首次购买额外赠送#firstItemStr#";

}  // namespace mj::AlertGiftDescConfig
