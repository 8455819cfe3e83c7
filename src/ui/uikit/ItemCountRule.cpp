/*
 * Turns an amount into label markup and a colour without keeping any state. getCountStr chooses
 * between money, plain amount and timed item, then builds the result from yuanText or amountText
 * and a unit mark.
 */
#include "ui/uikit/ItemCountRule.h"

#include <cstdio>

namespace mj {
namespace {

constexpr long long kLargestPlain = 9999999;
constexpr long long kWan = 10000;
constexpr long long kYi = 100000000;
constexpr long long kLargestWan = 9999;

std::string small(const std::string& text) { return "<div fontSize=20>" + text + "</div>"; }

std::string digitImage(const std::string& name) { return "<img src='#white_num_s_" + name + ".png'/>"; }

// Rounds down and marks a dropped remainder with "+": in units of 10,000, 12,345,678 gives 1234万+
// and 12,340,000 gives 1234万.
std::string roundedUnit(long long count, long long unit, const char* name) {
  const long long whole = count / unit;
  return std::to_string(whole) + name + (count == whole * unit ? "" : "+");
}

}  // namespace

std::string ItemCountRule::yuanText(long long fen) {
  char text[32];
  // The g format drops trailing zeros, so 150 fen gives 1.5 and 100 fen gives 1.
  std::snprintf(text, sizeof text, "%.14g", static_cast<double>(fen) / 100);
  return text;
}

std::string ItemCountRule::amountText(long long count, Digits digits) {
  if (count > kLargestPlain) {
    // The larger unit starts at 100,000,000; 99,999,999 still gives 9999万+.
    return count / kWan > kLargestWan ? roundedUnit(count, kYi, "亿") : roundedUnit(count, kWan, "万");
  }
  if (count < 1) return "";
  const std::string plain = std::to_string(count);
  if (digits == Digits::Text) return plain;
  std::string images;
  for (char digit : plain) images += digitImage(std::string(1, digit));
  return images;
}

std::string ItemCountRule::getCountStr(std::optional<long long> count, bool timed, bool hongBao, Digits digits) {
  const long long n = count.value_or(0);
  // Tested before the timed case, so a timed red envelope in text digits shows its money and not
  // its days.
  if (hongBao && digits == Digits::Text) return yuanText(n) + small("元");
  if (!timed) return amountText(n, digits);
  // Returning here keeps a day mark from appearing after the empty text that amountText gives
  // below 1.
  if (n <= 0) return small("过期");
  return amountText(n, digits) + (digits == Digits::Text ? small("天") : digitImage("tian"));
}

pf::Color3B ItemCountRule::getCountColor(std::optional<long long> count, bool timed) {
  return timed && count.value_or(0) <= 0 ? pf::Color3B(255, 0, 0) : pf::Color3B(255, 255, 255);
}

}  // namespace mj
