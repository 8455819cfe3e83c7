/*
 * Turns hex text into raw bytes and back, two digits to a byte, so bytes written by toHex come
 * back unchanged through fromHex.
 */
#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

// "03 00 1c" -> bytes; spaces are ignored.
inline std::string fromHex(std::string_view hex) {
  std::string out;
  // Holds the first digit of a pair, or -1 when none is waiting: "1c" gives 1 * 16 + 12 = 28.
  int high = -1;
  for (char c : hex) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

inline std::string toHex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

}  // namespace testsupport
