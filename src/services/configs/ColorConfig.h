#pragma once
#include <cstdint>

// Named colours. Alpha is kept as a real number because the dialog shade is 70 % of 255.
namespace mj {

struct ConfigColor {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  double a;
};

inline constexpr ConfigColor kRedColor{255, 3, 3, 255};
inline constexpr ConfigColor kGreenColor{0, 255, 0, 255};
inline constexpr ConfigColor kBlueColor{0, 0, 255, 255};
inline constexpr ConfigColor kYellowColor{255, 255, 0, 255};
inline constexpr ConfigColor kOrangeColor{255, 255, 0, 255};  // the same as yellow
inline constexpr ConfigColor kBlackColor{0, 0, 0, 255};
inline constexpr ConfigColor kWhiteColor{255, 255, 255, 255};
inline constexpr ConfigColor kGreyColor{85, 85, 85, 255};
inline constexpr ConfigColor kNormalColor{255, 255, 255, 255};
inline constexpr ConfigColor kVipColor{255, 0, 0, 255};
inline constexpr ConfigColor kAlertBgColor{0, 0, 0, 178.5};  // the shade behind dialogs

}  // namespace mj
