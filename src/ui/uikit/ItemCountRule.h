#pragma once
#include <optional>
#include <string>

#include "platform/base/Geometry.h"

namespace mj {

// The system's one rule for showing an item amount in an icon, as rich-label markup: large amounts
// in ten-thousands (万) and hundred-millions (亿), timed items in days or expired, red-envelope
// money (in fen) in yuan. The item icon writes amounts as text; the sign-in icon draws digits and
// the day mark as white sprite digits and has no red-envelope case.
class ItemCountRule {
 public:
  enum class Digits { Text, WhiteImages };

  // An absent count is 0. The red-envelope case applies to text digits only.
  static std::string getCountStr(std::optional<long long> count, bool timed, bool hongBao,
                                 Digits digits = Digits::Text);
  // Red for a timed item at 0 or below, else white.
  static pf::Color3B getCountColor(std::optional<long long> count, bool timed);

  // The amount alone: 万 / 亿 above 9,999,999, the digits from 1, empty below 1.
  static std::string amountText(long long count, Digits digits);
  // Money in fen as yuan, in its shortest decimal form (at most 14 significant digits).
  static std::string yuanText(long long fen);
};

}  // namespace mj
