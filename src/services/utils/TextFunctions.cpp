/*
 * Text helpers that work on raw UTF-8 bytes without checking them. Counting, splitting and cutting
 * step from character to character by the length the first byte announces; continuation bytes are
 * not examined. Number and value formatting feeds the placeholder replacement, which writes its
 * inserted values through valueText.
 */
#include "services/utils/TextFunctions.h"

#include <charconv>
#include <cmath>
#include <regex>

namespace mj {

namespace {

// Byte length of the UTF-8 character that starts with byte b; a stray continuation or invalid
// byte stands alone, so no character is ever split.
std::size_t charLength(unsigned char b) {
  if (b >= 0xC0 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF7) return 4;
  return 1;
}

// Only three-byte characters, the range of common Chinese characters, count double; two-byte and
// four-byte ones count 1.
int nicknameUnits(std::size_t length) { return length == 3 ? 2 : 1; }

}  // namespace

std::string numberText(double value) {
  // The bound stays just under the largest long long (about 9.22e18), beyond which the cast would
  // be undefined. So 3.0 gives "3", while 0.5, infinities and NaN go to to_chars.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.2e18) {
    return std::to_string(static_cast<long long>(value));
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string valueText(const pf::Table& value) {
  if (value.is_null()) return "nil";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number()) return numberText(value.get<double>());
  return value.dump();
}

// Numbers are not read as truth values: a numeric 1 or 0 falls through to the default, as does
// unknown text.
bool BoolWithString(const pf::Table& value, const pf::Table& defaultValue) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (s == "true" || s == "True" || s == "TRUE" || s == "1") return true;
    if (s == "false" || s == "False" || s == "FALSE" || s == "0") return false;
  }
  if (defaultValue.is_null()) return false;
  if (defaultValue.is_boolean()) return defaultValue.get<bool>();
  // A default that is neither null nor boolean counts as true, even 0 or "".
  return true;
}

std::vector<std::string> workListWithString(const std::string& text) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = charLength(static_cast<unsigned char>(text[i]));
    // substr stops at the end of the text, so a character cut off there is returned with the bytes
    // it has.
    chars.push_back(text.substr(i, len));
    i += len;
  }
  return chars;
}

int getCharCount(const std::string& text) { return static_cast<int>(workListWithString(text).size()); }

// The width covers the whole text even after the prefix has ended. "a中b" with limit 3 runs through
// widths 1, 3, 4: width 4, prefix "a中". An empty text has no prefix at all, whereas a first
// character that is too wide gives an empty one.
NicknameCharCount getNicknameCharCount(const std::string& text, int limit) {
  NicknameCharCount result;
  if (text.empty()) return result;
  std::size_t prefixEnd = 0;
  bool fits = true;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = charLength(static_cast<unsigned char>(text[i]));
    result.width += nicknameUnits(len);
    i = std::min(text.size(), i + len);
    if (fits && result.width <= limit) {
      prefixEnd = i;
    } else {
      fits = false;
    }
  }
  result.prefix = text.substr(0, prefixEnd);
  return result;
}

std::string SubStringWithLength(const std::string& text, int n) {
  // Here n is compared with bytes, below it counts characters: "中文ab" (8 bytes) with n = 3 is cut
  // to "中文a".
  if (static_cast<long long>(text.size()) <= n) return text;
  std::size_t end = 0;
  int count = 0;
  // The body runs before the test, so n = 0 still yields one character of a non-empty text.
  do {
    end = std::min(text.size(), end + charLength(static_cast<unsigned char>(text[end])));
    ++count;
  } while (count < n && end < text.size());
  return text.substr(0, end);
}

double getCharLen(const std::string& text, double unit) {
  double width = 0;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The same byte ranges as charLength, in decimal. With unit 20, "a中" measures 10 + 20 = 30.
    std::size_t len = 1;
    if (b >= 192 && b <= 223) len = 2;
    if (b >= 224 && b <= 239) len = 3;
    if (b >= 240 && b <= 247) len = 4;
    width += len == 1 ? unit / 2 : unit;
    i += len;
  }
  return width;
}

std::string convertFormatTxt(const std::string& text, const pf::Table& values) {
  if (!values.is_object() || values.empty()) return text;
  // One pass from left to right, so an inserted value is never read as a placeholder itself.
  std::string out;
  std::size_t pos = 0;
  // In "#x#name#" with a value only for name, "#x" is copied first and the second sign then opens
  // "#name#", which is replaced.
  for (std::size_t open; (open = text.find('#', pos)) != std::string::npos;) {
    const std::size_t close = text.find('#', open + 1);
    if (close == std::string::npos) break;
    const auto value = values.find(text.substr(open + 1, close - open - 1));
    if (value == values.end()) {
      out.append(text, pos, close - pos);  // the closing sign may open the next placeholder
      pos = close;
      continue;
    }
    out.append(text, pos, open - pos);
    out += valueText(*value);
    pos = close + 1;
  }
  // Copies what follows the last replacement, including a lone "#" without a partner.
  out.append(text, pos, std::string::npos);
  return out;
}

bool CheckIsMobile(const std::string& text) {
  // Compiled once and kept; regex_match must cover the whole text, so surrounding spaces or a
  // country prefix fail.
  static const std::regex mobile("1[34578][0-9]{9}");
  return std::regex_match(text, mobile);
}

std::string DicountString(std::int64_t discount) {
  if (discount % 10 == 0) return std::to_string(discount / 10) + "折";
  return std::to_string(discount) + "折";
}

}  // namespace mj
