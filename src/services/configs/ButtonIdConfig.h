#pragma once

// Button type ids: the rows of the button table (ids 1 to 3 have a second name after their look).
namespace mj {

inline constexpr int kGreenButton = 1;
inline constexpr int kNewGreenButton = 1;
inline constexpr int kBlueButton = 2;
inline constexpr int kNewOrangeButton = 2;
inline constexpr int kOrangeButton = 3;
inline constexpr int kNewYellowButton = 3;
inline constexpr int kFangJianBtn = 7;
inline constexpr int kJieShuanBtn = 8;
inline constexpr int kZhuanBeiBtn = 9;
inline constexpr int kBiaoQianBtn = 10;
inline constexpr int kPrivateBlueBtn = 11;
inline constexpr int kPrivateGreenBtn = 12;
inline constexpr int kPrivateGrayBtn = 13;
inline constexpr int kPrivateAnteBtn = 14;
inline constexpr int kShouHuiBtn = 15;
inline constexpr int kZhanKuangBtn = 16;
inline constexpr int kKeHuPaiBtn = 17;
inline constexpr int kNewSmallGreenButton = 21;
inline constexpr int kNewSmallRedButton = 22;  // no row: a button of this type cannot be built
inline constexpr int kNewSmallYellowButton = 23;
inline constexpr int kA2GreenButton = 24;
inline constexpr int kA2OrangeButton = 25;
inline constexpr int kA2YellowButton = 26;
inline constexpr int kA3GreenButton = 27;
inline constexpr int kA3OrangeButton = 28;
inline constexpr int kA3YellowButton = 29;
inline constexpr int kA4GreenButton = 30;
inline constexpr int kA4OrangeButton = 31;
inline constexpr int kA4YellowButton = 32;

}  // namespace mj
